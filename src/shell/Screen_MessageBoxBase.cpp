/*
 * Runs the shared life of a box: a derived constructor registers buttons and binds further
 * controls to their numbers, and mouse and keys then meet in ButtonClick. That one method checks
 * the gate, stores the answer, opens the close lock and closes. The hover pictures and the button
 * list use the same numbers, so both are filled together in AddButton.
 */
#include "shell/Screen_MessageBoxBase.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"

MessageBoxForm::MessageBoxForm(std::string name, int clientWidth, int clientHeight, Rules rules)
    : Form(std::move(name), clientWidth, clientHeight), rules_(rules)
{
    UseGlassGround(*this);
    // Above the stay-on-top windows too, whose own refusals and questions come up over them.
    SetStayOnTop(true);
    if (rules_.closeLock) closeLock_.emplace(*this, *rules_.closeLock, CloseLock::AfterClose::Shut);
    OnShow = [this] { ++showCount_; };
    OnKeyDown = [this](int& key, unsigned) {
        int button = KeyAnswer(key);
        if (button == 0) return;
        // The key is a reference: its sender gets 0 back for a key that names a button, and any
        // other key unchanged.
        key = 0;
        ButtonClick(button);
    };
}

// Enter takes the first button (continue or yes); Escape the second of two (no), or the only one
// (close). Boxes with more choices leave Escape to the mouse.
int MessageBoxForm::KeyAnswer(int key) const
{
    // Without this check Enter would name button 1 in a box that has none, and the lookup in
    // ButtonAvailable would throw.
    if (buttons_.empty()) return 0;
    if (key == Keys::Return) return 1;
    if (key == Keys::Escape && ButtonCount() <= 2) return ButtonCount();
    return 0;
}

bool MessageBoxForm::ButtonAvailable(int button) const
{
    // Numbers start at 1 and the vector at 0; a number outside the range makes at() throw.
    const Control* gate = buttons_.at(size_t(button - 1)).gate;
    return !gate || gate->Enabled();
}

Image* MessageBoxForm::AddButton(const std::string& name, const Rect& bounds, const std::string& normalPicture,
                                 const std::string& highlightedPicture)
{
    Image* picture = AddImage(name, bounds, normalPicture, ScreenLook::UnnamedPlaceholder);
    // Stored first, so that ButtonCount() below is already the new button's number, 1 for the
    // first.
    buttons_.push_back({picture});
    hover_.Add(ButtonCount(), picture, normalPicture, highlightedPicture);
    BindToButton(*picture, ButtonCount());
    return picture;
}

void MessageBoxForm::BindToButton(Control& control, int button)
{
    hover_.Bind(button, control, [this, button](Control&) { ButtonClick(button); });
}

void MessageBoxForm::GateButton(int button, const Control& gate)
{
    // Only the address is kept and its state is read at each click, so a caller may enable or
    // disable the control later, and it must live as long as the box.
    buttons_.at(size_t(button - 1)).gate = &gate;
}

Image* MessageBoxForm::AddUnhighlightArea(const std::string& name, const Rect& bounds)
{
    Image* area = AddImage(name, bounds);
    BindUnhighlight(*area);
    return area;
}

void MessageBoxForm::BindUnhighlight(Control& control)
{
    control.OnMouseMove = [this](Control&, int, int) { UnhighlightMouseMove(); };
}

void MessageBoxForm::ButtonMouseMove(int button)
{
    hover_.Hover(button);
}

void MessageBoxForm::UnhighlightMouseMove()
{
    hover_.Reset();
}

void MessageBoxForm::ButtonClick(int button)
{
    // A disabled button leaves everything as it was: no answer, no sound, and the box stays open.
    if (!ButtonAvailable(button)) return;
    if (rules_.answer) *rules_.answer = button;
    if (rules_.sound) PlayButtonSound();
    if (rules_.restoreOnClick) hover_.Reset();
    Answered(button);
    // The lock has to open before Close(), which it would otherwise refuse. The answer is already
    // stored by then, ready for the caller when the box has closed.
    if (closeLock_) closeLock_->Allow();
    Close();
}

Shape* MessageBoxForm::AddFrame()
{
    return AddWindowRim(*this);
}

Label* MessageBoxForm::AddText(const std::string& name, const Rect& bounds, int points, unsigned style, Color color)
{
    Label* label = Add<Label>(name, bounds);
    label->SetTransparent(true);
    label->SetFontSize(points);
    label->SetFontStyle(style);
    label->SetFontColor(color);
    return label;
}

Label* MessageBoxForm::AddTopic(const std::string& name, const Rect& bounds)
{
    Label* topic = AddText(name, bounds, ScreenLook::BoxTitlePoints, FontBold, ScreenLook::TitleColor);
    topic->SetAlignment(TextAlign::Centre);
    topic->SetLayout(VerticalAlign::Centre);
    return topic;
}

Label* MessageBoxForm::AddBodyText(const std::string& name, const Rect& bounds)
{
    Label* text = AddText(name, bounds, ScreenLook::BoxTextPoints, FontNormal, ScreenLook::TextColor);
    text->SetWordWrap(true);
    return text;
}

Label* MessageBoxForm::AddButtonCaption(const std::string& name, const Rect& bounds, const std::string& caption,
                                        int button)
{
    // The leading :: picks the free function; the plain name would find this member, whose
    // parameters do not fit.
    Label* label = ::AddButtonCaption(*this, name, bounds, caption);
    BindToButton(*label, button);
    return label;
}

Image* MessageBoxForm::AddNotePicture()
{
    Image* picture = AddImage("Image1", {12, 12, 93, 87});
    picture->SetProportional(true);
    picture->SetCenter(true);
    return picture;
}

std::string MessageBoxForm::CaptionOf(const Label* label)
{
    return label ? label->Caption() : std::string();
}

std::string MessageBoxForm::PictureOf(const Image* image)
{
    return image ? image->PictureName() : std::string();
}
