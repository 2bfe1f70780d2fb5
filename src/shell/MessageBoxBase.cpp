/*
 * Gives the message boxes their common look and their handling of buttons. Buttons are numbered
 * from 1 in the order they are added, and captions, gates, keys and the stored answer all use
 * those numbers. Clicks on a picture or its caption and the answering keys meet in ButtonClick,
 * which stores the answer, lets the box react through Answered and closes it. The number of the
 * lit button lives behind hover_, with 0 for none, and must match a button that exists.
 */
#include "shell/MessageBoxBase.h"

#include "audio/Sound.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

namespace {
// The look every box shares, so that they read as parts of one game.
const Color FrameColor{120, 140, 170};
const Color TopicColor{255, 210, 90};
const Color BodyColor{225, 230, 240};
const Color CaptionColor = Colors::White;
constexpr int TopicPoints = 12;
constexpr int BodyPoints = 10;
constexpr int CaptionPoints = 11;
// The caption label on top names the button; its placeholder picture stays without text.
constexpr const char* UnnamedPlaceholder = " ";
} // namespace

MessageBoxForm::MessageBoxForm(std::string name, int clientWidth, int clientHeight, Rules rules)
    : Form(std::move(name), clientWidth, clientHeight), rules_(rules)
{
    SetColor(Colors::Black);
    if (rules_.closeLock) closeLock_.emplace(*this, *rules_.closeLock, CloseLock::AfterClose::Shut);
    OnShow = [this] { ++showCount_; };
    OnKeyDown = [this](int& key, unsigned) {
        int button = KeyAnswer(key);
        if (button == 0) return;
        // Clears the caller's key once it maps to a button, even if that button turns out to be
        // unavailable and the box stays open.
        key = 0;
        ButtonClick(button);
    };
}

// Enter takes the first button (continue or yes); Escape the second of two (no), or the only one
// (close). Boxes with more choices leave Escape to the mouse.
int MessageBoxForm::KeyAnswer(int key) const
{
    // Without buttons Enter would still answer 1, and the lookup of that button would throw.
    if (buttons_.empty()) return 0;
    if (key == Keys::Return) return 1;
    if (key == Keys::Escape && ButtonCount() <= 2) return ButtonCount();
    return 0;
}

bool MessageBoxForm::ButtonAvailable(int button) const
{
    // The gate is asked at each click, so a control enabled or disabled after the box was built
    // counts at once. A number out of range, 0 included, makes at() throw.
    const Control* gate = buttons_.at(size_t(button - 1)).gate;
    return !gate || gate->Enabled();
}

Image* MessageBoxForm::AddButton(const std::string& name, const Rect& bounds, std::string normalPicture,
                                 std::string highlightedPicture)
{
    // The picture name is still needed here, so the image is made before the string is moved into
    // the button's entry.
    Image* picture = AddImage(name, bounds, normalPicture, UnnamedPlaceholder);
    // The entry goes in before the binding, because the new count is the button's number: 1 for
    // the first.
    buttons_.push_back({picture, std::move(normalPicture), std::move(highlightedPicture)});
    BindToButton(*picture, ButtonCount());
    return picture;
}

void MessageBoxForm::BindToButton(Control& control, int button)
{
    control.OnClick = [this, button](Control&) { ButtonClick(button); };
    control.OnMouseMove = [this, button](Control&, int, int) { ButtonMouseMove(button); };
}

void MessageBoxForm::GateButton(int button, const Control& gate)
{
    // Only the address is kept, so the gate has to live as long as the button can be clicked. The
    // button must have been added already.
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
    // Moves within the lit button change nothing, which spares setting the picture on every event.
    if (*hover_ == button) return;
    if (*hover_ != 0) {
        // Numbers start at 1 and the list at 0: button 2 is entry 1.
        const HoverButton& previous = buttons_.at(size_t(*hover_ - 1));
        previous.picture->SetPicture(previous.normal);
    }
    const HoverButton& current = buttons_.at(size_t(button - 1));
    current.picture->SetPicture(current.highlighted);
    *hover_ = button;
}

void MessageBoxForm::UnhighlightMouseMove()
{
    RemoveHighlight();
}

void MessageBoxForm::RemoveHighlight()
{
    if (*hover_ == 0) return;
    const HoverButton& lit = buttons_.at(size_t(*hover_ - 1));
    lit.picture->SetPicture(lit.normal);
    *hover_ = 0;
}

void MessageBoxForm::ButtonClick(int button)
{
    // An unavailable button ends here: no answer, no sound, and the box stays open. Keys pass the
    // same test, as they come through this method too.
    if (!ButtonAvailable(button)) return;
    // Stored before Answered() runs, so the stored answer is already the new one there.
    if (rules_.answer) *rules_.answer = button;
    if (rules_.sound) PlayButtonSound();
    // Boxes without this rule keep the light and the number behind hover_ after closing.
    if (rules_.restoreOnClick) RemoveHighlight();
    Answered(button);
    // Released just before closing, and only once a button has really answered.
    if (closeLock_) closeLock_->Allow();
    Close();
}

Shape* MessageBoxForm::AddFrame()
{
    // Takes the client size as it is at this call; the frame is not resized here later.
    Shape* frame = AddShape("Frame", {0, 0, ClientWidth(), ClientHeight()});
    frame->SetBrush(Colors::Black, true);
    frame->SetPen(FrameColor, 2);
    return frame;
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
    Label* topic = AddText(name, bounds, TopicPoints, FontBold, TopicColor);
    topic->SetAlignment(TextAlign::Centre);
    topic->SetLayout(VerticalAlign::Centre);
    return topic;
}

Label* MessageBoxForm::AddBodyText(const std::string& name, const Rect& bounds)
{
    Label* text = AddText(name, bounds, BodyPoints, FontNormal, BodyColor);
    text->SetWordWrap(true);
    return text;
}

Label* MessageBoxForm::AddButtonCaption(const std::string& name, const Rect& bounds, const std::string& caption,
                                        int button)
{
    Label* label = AddText(name, bounds, CaptionPoints, FontBold, CaptionColor);
    label->SetCaption(caption);
    label->SetAlignment(TextAlign::Centre);
    label->SetLayout(VerticalAlign::Centre);
    // The caption covers part of its picture and would catch the mouse there, so it gets the same
    // click and hover handling. The handlers hold just the number, but the button must exist by
    // the time they run.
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

// A box without this control passes null and gets an empty string, so its content can be read
// without a test; PictureOf does the same.
std::string MessageBoxForm::CaptionOf(const Label* label)
{
    return label ? label->Caption() : std::string();
}

std::string MessageBoxForm::PictureOf(const Image* image)
{
    return image ? image->PictureName() : std::string();
}
