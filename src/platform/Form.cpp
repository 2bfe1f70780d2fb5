/*
 * Keeps a window's controls, timers, geometry and visibility, and paints it. The controls are
 * owned by owned_, while rootControls_ and the controls' child lists hold plain pointers whose
 * order is the stacking order: later ones lie on top, so painting walks forward and the mouse
 * search backward. A change of looks ends in Invalidate, which asks the Application for a repaint
 * only while the form is visible. Z-order, activation and modal loops are left to the Application.
 * Paint gathers layers from the bottom up, finds from the top down what stays uncovered, and draws
 * just that.
 */
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "platform/Placeholder.h"
#include "platform/Shape.h"
#include "platform/TextFit.h"
#include "platform/Timer.h"

#include <algorithm>
#include <stdexcept>

namespace {
const Color TitleBarColor{24, 40, 72};
const Color TitleTextColor = Colors::White;
const Color FrameColor{90, 100, 120};
constexpr int TitleTextSize = 13;
// How the overflow report names a form's title bar.
constexpr const char* TitleControlName = "(title bar)";

// Searches depth first, a control before its children, so of several controls with one name the
// earliest in that order is found.
const Control* FindIn(const std::vector<Control*>& controls, const std::string& name)
{
    for (const Control* c : controls) {
        if (c->Name == name) return c;
        if (const Control* inner = FindIn(c->Children(), name)) return inner;
    }
    return nullptr;
}

// Takes the first match in the order the controls were added, a container before what it holds.
Control* FirstFocusable(const std::vector<Control*>& controls)
{
    for (Control* c : controls) {
        if (c->CanFocus() && c->Visible() && c->Enabled()) return c;
        if (Control* inner = FirstFocusable(c->Children())) return inner;
    }
    return nullptr;
}

// Walks backward because later siblings are painted over earlier ones. The clip shrinks to each
// parent's rectangle on the way down, so a child reaching out of its panel cannot be hit outside
// it. A control that is hidden, disabled or passes the mouse on is skipped together with its
// children.
Control* HitIn(const std::vector<Control*>& controls, int x, int y, const Rect& clip)
{
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible() || !c->Enabled() || c->PassesMouse()) continue;
        Rect r = c->ScreenRect().Intersect(clip);
        if (!r.Contains(x, y)) continue;
        if (Control* inner = HitIn(c->Children(), x, y, r)) return inner;
        return c;
    }
    return nullptr;
}
} // namespace

Form::Form(std::string name, int clientWidth, int clientHeight)
    : Name(std::move(name)), clientWidth_(clientWidth), clientHeight_(clientHeight)
{
    // Runs before a derived constructor has built its layout, so the Application receives a form
    // that has no controls yet.
    Application::Instance().AddForm(this);
}

Form::~Form()
{
    Application::Instance().RemoveForm(this);
    // Controls are destroyed before the timers so that nothing outlives the form's registration.
    rootControls_.clear();
    // The plain pointers in rootControls_ are dropped first, so that list never points at a
    // destroyed control while this runs.
    owned_.clear();
}

void Form::Adopt(std::unique_ptr<Control> control, const Rect& bounds, Control* parent)
{
    Control* raw = control.get();
    // The form owns nested controls too; a parent only places them in the tree. Without a parent
    // the control joins rootControls_, where the searches and the painting begin.
    owned_.push_back(std::move(control));
    raw->SetBounds(bounds);
    if (parent)
        raw->SetParent(parent);
    else
        rootControls_.push_back(raw);
    Invalidate();
}

Image* Form::AddImage(std::string name, const Rect& bounds, const std::string& picture, const std::string& caption,
                      const std::string& hint, Control* parent)
{
    Image* image = Add<Image>(std::move(name), bounds, parent);
    image->SetCaption(caption);
    image->Hint = hint;
    image->SetPicture(picture);
    return image;
}

Panel* Form::AddPanel(std::string name, const Rect& bounds, Color color, Control* parent)
{
    Panel* panel = Add<Panel>(std::move(name), bounds, parent);
    panel->SetColor(color);
    return panel;
}

Shape* Form::AddShape(std::string name, const Rect& bounds, Control* parent)
{
    return Add<Shape>(std::move(name), bounds, parent);
}

Label* Form::AddLabel(std::string name, const Rect& bounds, const std::string& caption, Control* parent)
{
    Label* label = Add<Label>(std::move(name), bounds, parent);
    label->SetCaption(caption);
    return label;
}

Edit* Form::AddEdit(std::string name, const Rect& bounds, const std::string& text, Control* parent)
{
    Edit* edit = Add<Edit>(std::move(name), bounds, parent);
    edit->SetText(text);
    return edit;
}

ListBox* Form::AddListBox(std::string name, const Rect& bounds, Control* parent)
{
    return Add<ListBox>(std::move(name), bounds, parent);
}

Memo* Form::AddMemo(std::string name, const Rect& bounds, const std::string& text, Control* parent)
{
    Memo* memo = Add<Memo>(std::move(name), bounds, parent);
    memo->SetText(text);
    return memo;
}

Button* Form::AddButton(std::string name, const Rect& bounds, const std::string& caption, Control* parent)
{
    Button* button = Add<Button>(std::move(name), bounds, parent);
    button->SetCaption(caption);
    return button;
}

Timer* Form::AddTimer(std::string name, int intervalMs, bool enabled)
{
    // Each timer has its own allocation, so the pointer returned here stays valid when the vector
    // grows.
    timers_.push_back(std::make_unique<Timer>(std::move(name), intervalMs, enabled));
    return timers_.back().get();
}

Control* Form::FindControl(const std::string& name) const
{
    // The cast only takes away the const that FindIn puts on its result; rootControls_ holds
    // non-const pointers.
    return const_cast<Control*>(FindIn(rootControls_, name));
}

Timer* Form::FindTimer(const std::string& name) const
{
    for (const auto& t : timers_)
        if (t->Name == name) return t.get();
    return nullptr;
}

void Form::SetPosition(int left, int top)
{
    left_ = left;
    top_ = top;
    // From here on Show, SetClientSize and DesktopResized no longer centre the form.
    positioned_ = true;
    Invalidate();
}

// A shown form without a position of its own stays centred as it grows or shrinks.
void Form::SetClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    if (visible_ && !positioned_) CentreOnDesktop();
    Invalidate();
}

// The title bar adds to the client height. A 400 by 300 client at (10, 20) with a title bar gives
// {10, 20, 400, 322} here, {10, 42, 400, 300} from ClientScreenRect and {388, 20, 22, 22} from
// CloseBoxRect.
Rect Form::ScreenRect() const
{
    int titleHeight = border_ == FormBorder::TitleBar ? TitleBarHeight : 0;
    return {left_, top_, clientWidth_, clientHeight_ + titleHeight};
}

Rect Form::ClientScreenRect() const
{
    int titleHeight = border_ == FormBorder::TitleBar ? TitleBarHeight : 0;
    return {left_, top_ + titleHeight, clientWidth_, clientHeight_};
}

Rect Form::CloseBoxRect() const
{
    if (border_ != FormBorder::TitleBar) return {};
    return {left_ + clientWidth_ - TitleBarHeight, top_, TitleBarHeight, TitleBarHeight};
}

void Form::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Invalidate();
}

void Form::SetColor(Color color)
{
    color_ = color;
    Invalidate();
}

void Form::SetGroundPicture(const std::string& name)
{
    groundPicture_ = name;
    Invalidate();
}

void Form::SetFillBackground(bool fill)
{
    fillBackground_ = fill;
    Invalidate();
}

void Form::SetSkyGround(uint8_t light)
{
    // PaintGround tests this flag first, so the sky takes the place of both the ground picture and
    // the colour.
    skyGround_ = true;
    skyLight_ = light;
    Invalidate();
}

void Form::SetBorder(FormBorder border)
{
    border_ = border;
    Invalidate();
}

void Form::SetStayOnTop(bool stayOnTop)
{
    stayOnTop_ = stayOnTop;
    if (visible_) Application::Instance().Raise(this);
}

void Form::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Invalidate();
}

void Form::SetCoversDesktop(bool on)
{
    coversDesktop_ = on;
    // A zero shift applies the new mode at once: switched on, the form takes the desktop's size
    // and OnResize runs; switched off, it is centred or kept on the desktop at the size it has
    // now.
    DesktopResized({});
}

void Form::CentreOnDesktop()
{
    const Application& app = Application::Instance();
    // Centres the outer rectangle, title bar included: one of 400 by 322 on a desktop of 1280 by
    // 800 lands at (440, 239). A form larger than the desktop gets a negative corner.
    Rect outer = ScreenRect();
    left_ = (app.DesktopWidth() - outer.w) / 2;
    top_ = (app.DesktopHeight() - outer.h) / 2;
}

void Form::DesktopResized(Point shift)
{
    const Application& app = Application::Instance();
    if (coversDesktop_) {
        left_ = top_ = 0;
        clientWidth_ = app.DesktopWidth();
        // The difference in brackets is the title bar's height, 22 or 0, whatever the client
        // height was. On a desktop 800 high a form with a title bar gets a client of 778.
        clientHeight_ = app.DesktopHeight() - (ScreenRect().h - clientHeight_);
        if (OnResize) OnResize();
    } else if (!positioned_) {
        CentreOnDesktop();
    } else {
        left_ += shift.x;
        top_ += shift.y;
        KeepOnDesktop();
    }
    Invalidate();
}

void Form::KeepOnDesktop()
{
    const Application& app = Application::Instance();
    const Rect outer = ScreenRect();
    // The 0 is applied last so that it wins for a form wider than the desktop. On a desktop 1280
    // wide, a form of 400 at 1000 moves to 880, while one of 1300 has an upper bound of -20 and
    // ends at 0. std::clamp would not do, as its bounds must not cross.
    left_ = std::max(0, std::min(left_, app.DesktopWidth() - outer.w));
    top_ = std::max(0, std::min(top_, app.DesktopHeight() - outer.h));
}

void Form::Show()
{
    Application& app = Application::Instance();
    const bool wasVisible = visible_;
    if (!wasVisible) {
        // Sized while still hidden, so that the first paint neither measures nor moves a control.
        for (const auto& control : owned_) control->FitPendingSize();
        if (!positioned_) CentreOnDesktop();
        // A focus chosen earlier is kept, whether by SetFocus or from the last time the form was
        // shown.
        if (!focused_) focused_ = FirstFocusable(rootControls_);
        visible_ = true;
    }
    app.FormShown(*this, wasVisible);
    if (!wasVisible && OnShow) OnShow();
    // Read after OnShow, which may itself have changed the active form, and before this form is
    // activated. The test keeps a form that is already active from recording itself.
    if (app.ActiveForm() != this) keysBefore_ = app.ActiveForm();
    app.Activate(this);
}

void Form::Hide()
{
    if (!visible_) return;
    // Cleared before the callbacks, so a Hide called from within OnHide returns at once.
    visible_ = false;
    Application::Instance().FormHidden(this);
    if (OnHide) OnHide();
}

void Form::BringToFront()
{
    Application::Instance().Raise(this);
}

void Form::ShowModal()
{
    Application::Instance().RunModal(*this);
}

void Form::Close()
{
    if (modal_) {
        closeMarked_ = true;
        return;
    }
    Application::Instance().CloseNow(*this);
}

void Form::SetFocus(Control* control)
{
    // Throws before anything changes, so the old focus survives a refusal. A null control is
    // allowed and clears the focus.
    if (control && &control->Owner() != this) throw std::logic_error("focus must stay on the control's own form");
    focused_ = control;
    Invalidate();
}

Control* Form::KeyControl(int key) const
{
    if (key == Keys::Escape)
        if (const Popup* popup = ShowingPopup()) return popup->close;
    const std::vector<Control*>* controls = key == Keys::Escape ? &escapeControls_
                                            : key == Keys::Return ? &enterControls_
                                                                  : nullptr;
    if (!controls) return nullptr;
    for (auto it = controls->rbegin(); it != controls->rend(); ++it)
        if ((*it)->Showing() && (*it)->Enabled()) return *it;
    return nullptr;
}

// Returns a copy that is not filtered by what shows or is enabled now; KeyControl does that
// choosing.
std::vector<Control*> Form::EscapeControls() const
{
    std::vector<Control*> controls = escapeControls_;
    for (const Popup& popup : popups_) controls.push_back(popup.close);
    return controls;
}

void Form::MakePopup(Control& popup, Control& close)
{
    popups_.push_back({&popup, &close});
}

// The pop-up registered last wins, not the one shown last. The result points into popups_, so a
// later MakePopup may invalidate it.
const Form::Popup* Form::ShowingPopup() const
{
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it)
        if (it->panel->Showing()) return &*it;
    return nullptr;
}

Control* Form::ControlAt(int x, int y) const
{
    // A point on the title bar lies outside the client area and gives nullptr.
    Rect client = ClientScreenRect();
    if (!client.Contains(x, y)) return nullptr;
    return HitIn(rootControls_, x, y, client);
}

void Form::Paint(Canvas& canvas) const
{
    Rect outer = ScreenRect();
    Rect client = ClientScreenRect();
    canvas.SetClip(outer);
    if (border_ == FormBorder::TitleBar) {
        Rect bar{outer.x, outer.y, outer.w, TitleBarHeight};
        canvas.FillRect(bar, TitleBarColor);
        // Leaves 6 pixels at the left and stops where the close box starts: in a bar 400 wide the
        // title is 372 wide and ends at 378.
        const Rect title{bar.x + 6, bar.y, bar.w - TitleBarHeight - 6, bar.h};
        if (!DrawFittedLine(canvas, caption_, title, TitleTextColor, TitleTextSize, TextAlign::Left))
            ReportTextOverflow(Name, TitleControlName, caption_);
        DrawFittedLine(canvas, "x", CloseBoxRect(), TitleTextColor, TitleTextSize, TextAlign::Centre);
        canvas.FrameRect(outer, FrameColor);
    }
    std::vector<PaintLayer> layers;
    if (skyGround_ || fillBackground_) layers.push_back({nullptr, client, client});
    CollectLayers(canvas, rootControls_, client, layers);
    LeaveCoveredParts(canvas, layers);

    // Kept because LimitTo below replaces the caller's limit, which has to be back before the next
    // layer is drawn.
    const std::optional<Rect> limit = canvas.Limit();
    // A layer covered completely has no pieces and is skipped. One that is not cut has a single
    // piece and is painted once under the caller's limit.
    for (const PaintLayer& layer : layers)
        for (const Rect& piece : layer.shown) {
            // A layer partly covered is drawn in its uncovered pieces alone, the limit keeping it there.
            if (layer.cut) canvas.LimitTo(piece);
            canvas.SetClip(layer.inner);
            if (layer.control)
                layer.control->Paint(canvas, layer.screen);
            else
                PaintGround(canvas, client);
            if (!layer.cut) continue;
            if (limit)
                canvas.LimitTo(*limit);
            else
                canvas.Unlimit();
        }
    canvas.ClearClip();
}

Rect Form::OpaqueArea() const
{
    if (!visible_ || !(fillBackground_ || skyGround_ || OneCovers(rootControls_, ClientScreenRect()))) return {};
    // Paint fills the title bar itself, so a covered client area is enough to vouch for the outer
    // rectangle.
    return ScreenRect();
}

void Form::PaintGround(Canvas& canvas, const Rect& client) const
{
    if (skyGround_) {
        canvas.DrawSky(client, skyLight_);
        return;
    }
    if (!groundPicture_.empty()) {
        if (const PicturePtr ground = LoadPicture(groundPicture_)) {
            if (groundRimmed_)
                groundSlices_.Draw(canvas, *ground, client);
            else
                canvas.DrawPicture(*ground, client);
            return;
        }
        // Reached only when the picture could not be loaded; the colour below then fills the
        // client area.
        ReportMissingPicture(groundPicture_, client);
    }
    canvas.FillRect(client, color_);
}

void Form::CollectLayers(const Canvas& canvas, const std::vector<Control*>& children, const Rect& clip,
                         std::vector<PaintLayer>& layers) const
{
    // A repaint of a changed area (a blinking light) passes over the controls that lie outside it.
    const std::optional<Rect> limit = canvas.Limit();
    for (Control* c : children) {
        if (!c->Visible()) continue;
        const Rect r = c->ScreenRect();
        // Its drawing may reach below its rectangle; what it holds stays inside it.
        const Rect inner = c->PaintRect().Intersect(clip);
        // The limit is in output pixels, so inner is converted before the two are compared. A
        // control skipped here takes its children with it.
        if (inner.Empty() || (limit && canvas.OutputRect(inner).Intersect(*limit).Empty())) continue;
        layers.push_back({c, r, inner});
        if (!c->Children().empty()) CollectLayers(canvas, c->Children(), r.Intersect(clip), layers);
    }
}

void Form::LeaveCoveredParts(const Canvas& canvas, std::vector<PaintLayer>& layers)
{
    const std::optional<Rect> limit = canvas.Limit();
    std::vector<Rect> covers;  // in output pixels, of the opaque layers above
    // Goes from the top layer down, so covers holds only what lies above the current one. With a
    // panel {100, 100, 200, 100} that is opaque over a ground {0, 0, 400, 300}, at one output
    // pixel per unit, the ground keeps four pieces: 400 by 100 above and below, 100 by 100 at each
    // side.
    for (size_t i = layers.size(); i-- > 0;) {
        PaintLayer& layer = layers[i];
        const Rect out = canvas.OutputRect(layer.inner);
        layer.shown = {limit ? out.Intersect(*limit) : out};
        for (const Rect& cover : covers) {
            if (layer.shown.empty()) break;
            if (cover.Intersect(out).Empty()) continue;
            layer.shown = Subtract(layer.shown, cover);
            layer.cut = true;
        }
        // A layer with nothing left to show adds no cover, since those above already hide what it
        // would. The ground has no control and is the lowest layer, so nothing needs its cover.
        if (!layer.shown.empty() && layer.control && layer.control->Opaque()) covers.push_back(out);
    }
}

void Form::Invalidate() const
{
    if (visible_) Application::Instance().Invalidate();
}
