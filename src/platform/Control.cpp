#include "platform/Control.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <algorithm>
#include <stdexcept>

bool OneCovers(const std::vector<Control*>& controls, const Rect& area)
{
    for (const Control* c : controls)
        if (c->Visible() && c->Opaque() && c->ScreenRect().Intersect(area) == area) return true;
    return false;
}

Control::Control(Form& owner, std::string name) : Name(std::move(name)), owner_(owner) {}

Control::~Control()
{
    Application::Instance().ForgetControl(this);
}

std::vector<Control*>& Control::Siblings()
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
    auto& list = Siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
    Invalidate();
}

void Control::KeyDown(int&, unsigned) {}

void Control::TextInput(const std::string&) {}

bool Control::Wheel(int)
{
    return false;
}

void Control::MousePressed(MouseButton, int, int) {}

void Control::Paint(Canvas&, const Rect&) {}

// A control under another form changes nothing on the screen (a blinker of a screen that another
// covers): no redraw for it, so that a game at rest stays at rest. Otherwise only its own area is
// drawn again.
void Control::Invalidate() const
{
    Application& app = Application::Instance();
    if (owner_.Visible() && !app.Covered(owner_, ScreenRect())) app.Invalidate(ScreenRect());
}
