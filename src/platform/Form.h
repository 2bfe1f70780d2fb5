// A window of the game: a rectangle on the logical desktop with a z-order, its controls and timers,
// shown, hidden or shown modally. Every screen derives from it and builds its layout in its
// constructor.
#pragma once

#include "platform/Control.h"
#include "platform/Geometry.h"
#include "platform/GroundSlices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Canvas;
class Button;
class Edit;
class Image;
class Label;
class ListBox;
class Memo;
class Panel;
class Shape;
class Timer;

enum class FormBorder { None, TitleBar };

class Form {
public:
    // Height of the title bar of a form with FormBorder::TitleBar, and the size of its close box.
    static constexpr int TitleBarHeight = 22;

    explicit Form(std::string name, int clientWidth = 0, int clientHeight = 0);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string Name;

    // Adds a control owned by this form, inside `parent` (a panel) or the client area.
    template <class T, class... Args>
    T* Add(std::string name, const Rect& bounds, Control* parent = nullptr, Args&&... args)
    {
        auto control = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
        T* raw = control.get();
        Adopt(std::move(control), bounds, parent);
        return raw;
    }
    Image* AddImage(std::string name, const Rect& bounds, const std::string& picture = "",
                    const std::string& caption = "", const std::string& hint = "", Control* parent = nullptr);
    Panel* AddPanel(std::string name, const Rect& bounds, Color color, Control* parent = nullptr);
    Shape* AddShape(std::string name, const Rect& bounds, Control* parent = nullptr);
    Label* AddLabel(std::string name, const Rect& bounds, const std::string& caption = "", Control* parent = nullptr);
    Edit* AddEdit(std::string name, const Rect& bounds, const std::string& text = "", Control* parent = nullptr);
    ListBox* AddListBox(std::string name, const Rect& bounds, Control* parent = nullptr);
    Memo* AddMemo(std::string name, const Rect& bounds, const std::string& text = "", Control* parent = nullptr);
    Button* AddButton(std::string name, const Rect& bounds, const std::string& caption, Control* parent = nullptr);
    Timer* AddTimer(std::string name, int intervalMs, bool enabled);

    Control* FindControl(const std::string& name) const;
    Timer* FindTimer(const std::string& name) const;
    const std::vector<Control*>& Controls() const { return rootControls_; }

    // Geometry on the logical desktop. A form is centred when shown unless it was given a position;
    // when the desktop changes size, a centred form stays centred and a positioned one moves with
    // the desktop's middle, kept on the desktop.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void SetPosition(int left, int top);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);
    Rect ScreenRect() const;
    Rect ClientScreenRect() const;
    // The close box at the right end of the title bar; empty without a title bar. A press on it
    // closes the form (Close), whatever buttons the form has.
    Rect CloseBoxRect() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Color BackColor() const { return color_; }
    void SetColor(Color color);
    // A picture laid over the whole client area in place of the flat colour, which stays where the
    // picture is missing or damaged.
    void SetGroundPicture(const std::string& name);
    // A ground with rims round its sides keeps them, unstretched, when the client takes another
    // shape than the picture's (a window widened for the tutorial's strip); others stretch whole.
    void SetGroundRimmed(bool rimmed) { groundRimmed_ = rimmed; }
    const std::string& GroundPicture() const { return groundPicture_; }
    // A form without its own background shows what lies below (the background window's picture).
    void SetFillBackground(bool fill);
    // The form's ground is the window's sky instead of its colour: the part that lies under it, so
    // that it goes on from the desktop's around it; `light` below 255 dims it for what lies on it.
    void SetSkyGround(uint8_t light);
    // The background window: always as large as the whole desktop, from its top-left corner.
    void SetCoversDesktop(bool on);
    bool CoversDesktop() const { return coversDesktop_; }
    FormBorder Border() const { return border_; }
    void SetBorder(FormBorder border);
    // A floating window: above the screens shown before it, but never above a modal screen or box
    // that began after it was opened (Application keeps the order).
    bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool stayOnTop);
    // A press of the left button on the form's own surface, where no control lies, moves it as a
    // press on its title bar does.
    bool DragBySurface() const { return dragBySurface_; }
    void SetDragBySurface(bool on) { dragBySurface_ = on; }

    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Modal() const { return modal_; }

    void Show();
    void Hide();
    void BringToFront();
    // Runs a nested message loop until the form closes; returns to the caller afterwards.
    void ShowModal();
    // On a modal form: marks it; its loop asks OnCloseQuery once the current handler returns.
    // On any other form: asks OnCloseQuery and closes at once.
    void Close();
    bool CloseMarked() const { return closeMarked_; }

    // The desktop's keys: Escape presses the form's close, back or cancel control, Enter its
    // confirming one, as a click on it would, when the form and the control under focus leave the
    // key alone. Of several, the one added last that is showing and enabled; an open pop-up's
    // close comes before them all.
    void AddEscapeControl(Control& control) { escapeControls_.push_back(&control); }
    void AddEnterControl(Control& control) { enterControls_.push_back(&control); }
    // For a window whose close box is its only way out: Escape acts as the close box when no
    // Escape control shows.
    void SetEscapeCloses(bool on) { escapeCloses_ = on; }
    bool EscapeCloses() const { return escapeCloses_; }
    // The control that a key presses now, or nullptr.
    Control* KeyControl(int key) const;
    // Every control that Escape presses while it shows, pop-up closes included.
    std::vector<Control*> EscapeControls() const;

    // A pop-up of the form (a panel shown over the screen, such as a skill's explanation): while
    // it shows, Escape presses `close` before any other control. The rest of the screen keeps the
    // mouse, so a click beside the pop-up does what it does without one; what then becomes of the
    // pop-up is the screen's business.
    void MakePopup(Control& popup, Control& close);

    // Where the keyboard goes inside the form.
    Control* FocusedControl() const { return focused_; }
    void SetFocus(Control* control);

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void()> OnActivate;
    std::function<bool()> OnCloseQuery;  // false refuses the close
    std::function<bool()> OnDragQuery;   // false refuses moving the form by the mouse
    std::function<void()> OnClose;
    std::function<void()> OnResize;  // a form that covers the desktop took the desktop's new size
    std::function<void(int& key, unsigned shift)> OnKeyDown;
    std::function<void(int id, intptr_t param)> OnMessage;  // messages sent with PostMessage

    // The topmost control at a desktop point that takes the mouse (visible, enabled and not passing it on).
    Control* ControlAt(int x, int y) const;
    void Paint(Canvas& canvas) const;
    // The part of the desktop whose every pixel the shown form paints: its whole rectangle when its
    // ground, or a control laid over all of its client area, covers it; else nothing.
    Rect OpaqueArea() const;

private:
    friend class Application;
    friend class Control;

    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> rootControls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    Control* focused_ = nullptr;
    std::vector<Control*> escapeControls_;
    std::vector<Control*> enterControls_;
    bool escapeCloses_ = false;
    struct Popup {
        Control* panel;
        Control* close;
    };
    std::vector<Popup> popups_;
    const Popup* ShowingPopup() const;

    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_;
    int clientHeight_;
    bool positioned_ = false;
    Color color_ = Colors::Black;
    std::string groundPicture_;
    bool groundRimmed_ = false;
    mutable GroundSlices groundSlices_;
    bool fillBackground_ = true;
    bool skyGround_ = false;
    uint8_t skyLight_ = 255;
    bool coversDesktop_ = false;
    FormBorder border_ = FormBorder::None;
    bool stayOnTop_ = false;
    bool dragBySurface_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    bool modal_ = false;
    bool modalDisabled_ = false;  // disabled by a running modal form, which enables it again
    // How many modal loops ran when the form was last shown (its own included when it is modal):
    // a form stands above those of lower levels.
    size_t modalLevel_ = 0;
    bool closeMarked_ = false;
    // The form that had the keys when this one took them by being shown: it gets them back when
    // this one hides, as long as it still takes input.
    Form* keysBefore_ = nullptr;

    void Adopt(std::unique_ptr<Control> control, const Rect& bounds, Control* parent);
    void CentreOnDesktop();
    void DesktopResized(Point shift);
    // Moves the form as little as it takes to lie wholly on the desktop (its top-left corner, when
    // it is larger).
    void KeepOnDesktop();
    // What the form paints, bottom to top: its ground (control nullptr), then each control and
    // after it its children, each where it lies inside its panels and, in output pixels, the parts
    // of that which no opaque layer above it covers. Every pixel is painted once for what shows
    // there, not once for each layer beneath it.
    struct PaintLayer {
        Control* control;
        Rect screen;
        Rect inner;
        std::vector<Rect> shown = {};
        bool cut = false;  // whether a layer above covers some of it
    };
    void PaintGround(Canvas& canvas, const Rect& client) const;
    void CollectLayers(const Canvas& canvas, const std::vector<Control*>& children, const Rect& clip,
                       std::vector<PaintLayer>& layers) const;
    static void LeaveCoveredParts(const Canvas& canvas, std::vector<PaintLayer>& layers);
    void Invalidate() const;
};
