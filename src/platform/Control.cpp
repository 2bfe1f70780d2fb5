#include "platform/Control.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Form.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

bool OneCovers(const std::vector<Control*>& controls, const Rect& area)
{
    for (const Control* c : controls)
        if (c->Visible() && c->ScreenRect().Intersect(area) == area && c->Opaque()) return true;
    return false;
}

bool OneCoversPainted(const Canvas& canvas, const std::vector<Control*>& controls, const Rect& area)
{
    Rect painted = canvas.OutputRect(area);
    if (const std::optional<Rect> limit = canvas.Limit()) painted = painted.Intersect(*limit);
    if (painted.Empty()) return true;
    for (const Control* c : controls)
        if (c->Visible() && canvas.OutputRect(c->ScreenRect()).Intersect(painted) == painted && c->Opaque())
            return true;
    return false;
}

Control::Control(Form& owner, std::string name) : Name(std::move(name)), owner_(owner) {}

Control::~Control()
{
    Application::Instance().ForgetControl(this);
}

std::vector<Control*>& Control::Siblings()
{
    return const_cast<std::vector<Control*>&>(std::as_const(*this).Siblings());
}

const std::vector<Control*>& Control::Siblings() const
{
    return parent_ ? parent_->children_ : owner_.rootControls_;
}

void Control::SetParent(Control* parent)
{
    if (parent == parent_) return;
    if (parent && &parent->owner_ != &owner_) throw std::logic_error("a control's parent must be on the same form");
    for (Control* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("a control cannot contain itself");
    Invalidate();  // where it was
    auto& old = Siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = parent;
    Siblings().push_back(this);
    Invalidate();
}

void Control::SetBounds(const Rect& bounds)
{
    FitPendingSize();
    if (bounds == bounds_) return;
    Invalidate();  // where it was
    bounds_ = bounds;
    Invalidate();
}

void Control::FitSizeNow() const
{
    sizePending_ = false;
    // Bounds are the control's state that it keeps up to date even when asked through a const
    // reference; no control is ever made const.
    const_cast<Control*>(this)->FitSize();
}

Rect Control::ScreenRect() const
{
    Rect r = Bounds();
    for (Control* p = parent_; p; p = p->parent_) {
        r.x += p->Left();
        r.y += p->Top();
    }
    Rect client = owner_.ClientScreenRect();
    r.x += client.x;
    r.y += client.y;
    return r;
}

Rect Control::PaintRect() const
{
    Rect r = ScreenRect();
    r.h += InkBelow();
    return r;
}

void Control::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    Invalidate();
}

bool Control::Showing() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return owner_.Visible();
}

void Control::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Invalidate();
}

void Control::BringToFront()
{
    auto& list = Siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    Invalidate();
}

void Control::SendToBack()
{
    // Where it showed above others before: they show there now.
    Invalidate();
    auto& list = Siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
}

void Control::KeyDown(int&, unsigned) {}

void Control::TextInput(const std::string&) {}

bool Control::Wheel(int)
{
    return false;
}

void Control::MousePressed(MouseButton, int, int) {}

void Control::Paint(Canvas&, const Rect&) {}

std::vector<Rect> Control::UncoveredArea() const
{
    std::vector<Rect> parts{PaintRect()};
    for (const Control* c = this; c && !parts.empty(); c = c->parent_) {
        const std::vector<Control*>& siblings = c->Siblings();
        auto above = std::find(siblings.begin(), siblings.end(), c);
        if (above == siblings.end()) continue;
        for (++above; above != siblings.end() && !parts.empty(); ++above) {
            const Control& over = **above;
            if (!over.Visible()) continue;
            const Rect place = over.ScreenRect();
            const bool overlaps = std::any_of(parts.begin(), parts.end(),
                                              [&](const Rect& part) { return !part.Intersect(place).Empty(); });
            if (overlaps && over.Opaque()) parts = Subtract(parts, place);
        }
    }
    return parts;
}

// A control under another form or under an opaque control of its own form changes nothing on the
// screen there (a blinking light behind a panel): no redraw for that part, so that a game at rest
// stays at rest and a blink draws only what it shows. Otherwise only its own area is drawn again.
void Control::Invalidate() const
{
    Application& app = Application::Instance();
    if (!owner_.Visible() || app.Covered(owner_, PaintRect())) return;
    for (const Rect& part : UncoveredArea())
        if (!app.Covered(owner_, part)) app.Invalidate(part);
}
