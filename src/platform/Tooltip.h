// Hints shown as tooltips: when the mouse rests on a control with a hint for a short while, its text
// appears in a small box below the mouse, above every form, until the mouse moves to another
// control, a button is pressed or some seconds pass. As elsewhere, only the part of a hint before a
// "|" is shown.
#pragma once

#include "platform/Geometry.h"
#include "platform/Timer.h"

#include <string>
#include <vector>

class Canvas;
class Control;

// The colours of the box: its face shades from `faceTop` down to `faceBottom` inside a one-pixel
// `frame`, with a line of `rim` light along its top. The stock look is a plain pale box.
struct TooltipLook {
    Color faceTop{255, 255, 225};
    Color faceBottom{255, 255, 225};
    Color frame{0, 0, 0};
    Color rim{255, 255, 225};
    Color text{0, 0, 0};
};

class Tooltip {
public:
    static constexpr int ShowDelayMs = 500;
    static constexpr int HideAfterMs = 5000;

    static Tooltip& Instance();

    // The loop reports where the mouse is and what lies under it, and every press.
    void MouseMoved(Control* over, int x, int y);
    void MousePressed();
    // A control that goes away.
    void Forget(Control* control);

    bool Shown() const;
    const std::string& Text() const { return text_; }
    // Where the box lies on the desktop.
    const Rect& Bounds() const { return bounds_; }
    void Paint(Canvas& canvas) const;
    // The program gives the box its own look once at start-up.
    void SetLook(const TooltipLook& look) { look_ = look; }

private:
    TooltipLook look_;
    Timer timer_;
    Control* control_ = nullptr;
    Point mouse_;
    bool shown_ = false;
    std::string text_;
    std::vector<std::string> lines_;
    Rect bounds_;

    Tooltip();
    void Tick();
    void Hide();
};
