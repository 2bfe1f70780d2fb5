// The base of every control a form owns: name, bounds, visibility, enabled state and the mouse events
// the screens use. Controls are created by their form (Form::Add...) and live as long as it does.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Canvas;
class Form;

class Control;

// Whether one of the visible controls paints every pixel of the area (a picture laid over all of
// it), so that whatever lies beneath them there need not be painted.
bool OneCovers(const std::vector<Control*>& controls, const Rect& area);
// The same for what a paint of the area reaches on the canvas: all of it, or only its part within
// the canvas's limit when a changed area alone is drawn again (a blinking light under a cover).
bool OneCoversPainted(const Canvas& canvas, const std::vector<Control*>& controls, const Rect& area);

class Control {
public:
    Control(Form& owner, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string Name;
    std::string Hint;
    int32_t Tag = 0;

    Form& Owner() const { return owner_; }
    // The panel this control sits in, or nullptr for the form's client area.
    Control* Parent() const { return parent_; }
    void SetParent(Control* parent);
    const std::vector<Control*>& Children() const { return children_; }

    // Bounds are relative to the parent (or the form's client area).
    int Left() const { return Bounds().x; }
    int Top() const { return Bounds().y; }
    int Width() const { return Bounds().w; }
    int Height() const { return Bounds().h; }
    const Rect& Bounds() const
    {
        FitPendingSize();
        return bounds_;
    }
    void SetBounds(const Rect& bounds);
    void SetLeft(int x) { SetBounds({x, Top(), Width(), Height()}); }
    void SetTop(int y) { SetBounds({Left(), y, Width(), Height()}); }
    void SetHeight(int h) { SetBounds({Left(), Top(), Width(), h}); }
    // Where the control lies on the logical desktop.
    Rect ScreenRect() const;
    // Where its drawing may reach on the desktop: its rectangle, and beneath it what its glyphs may
    // need there (a label whose descenders may leave its box).
    Rect PaintRect() const;
    // Fits a size left pending to the control's content now.
    void FitPendingSize() const
    {
        if (sizePending_) FitSizeNow();
    }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself, inside visible parents, on a visible form.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // A control that only shows something (a pointer laid over others) lets the mouse through to
    // what lies beneath it.
    bool PassesMouse() const { return passesMouse_; }
    void SetPassesMouse(bool on) { passesMouse_ = on; }

    // Z-order among the siblings: later ones lie above earlier ones.
    void BringToFront();
    void SendToBack();

    std::function<void(Control&)> OnClick;
    std::function<void(Control&)> OnDblClick;
    std::function<void(Control&, MouseButton, int x, int y)> OnMouseDown;
    std::function<void(Control&, MouseButton, int x, int y)> OnMouseUp;
    std::function<void(Control&, int x, int y)> OnMouseMove;
    std::function<void(Control&)> OnMouseLeave;
    // Keys for the focused control, after the form's OnKeyDown; setting the key to 0 consumes it.
    std::function<void(Control&, int& key, unsigned shift)> OnKeyDown;

    // Keyboard hooks for the input controls; a key set to 0 is consumed.
    virtual bool CanFocus() const { return false; }
    virtual void KeyDown(int& key, unsigned shift);
    virtual void TextInput(const std::string& text);
    // The control's own answer to a press (a list box selects the row), before OnDblClick and
    // OnMouseDown; x and y are relative to the control.
    virtual void MousePressed(MouseButton button, int x, int y);
    // A turn of the mouse wheel over the control, `notches` positive upwards; true when the
    // control scrolled, else the wheel goes on to the panel it lies in.
    virtual bool Wheel(int notches);

    // Draws the control at its place on the desktop; children are drawn afterwards by the form.
    virtual void Paint(Canvas& canvas, const Rect& screen);
    // Whether Paint covers every pixel of the control's rectangle, so that nothing beneath it shows.
    virtual bool Opaque() const { return false; }

protected:
    // Asks for a redraw of the control's area where it can be seen.
    void Invalidate() const;
    // A control sized by its content (a label by its text) on a form not shown yet leaves its size
    // to be fitted when its bounds are first asked for or its form is shown: most screens built at
    // start-up are not shown for a long while, and some never.
    void SetSizePending() { sizePending_ = true; }
    // Fits the bounds to the content; called once for each time the size was left pending.
    virtual void FitSize() {}
    // Desktop pixels below its rectangle that the control's drawing may reach; none by default.
    virtual int InkBelow() const { return 0; }

private:
    Form& owner_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool passesMouse_ = false;
    mutable bool sizePending_ = false;

    std::vector<Control*>& Siblings();
    void FitSizeNow() const;
    const std::vector<Control*>& Siblings() const;
    // The parts of the control's area that no opaque control painted after it covers: the later
    // siblings of the control and of each panel it lies in.
    std::vector<Rect> UncoveredArea() const;
};
