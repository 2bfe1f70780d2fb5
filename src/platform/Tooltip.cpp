/*
 * Shows a hint near the mouse, with one timer serving both the delay before it appears and the
 * time until it goes. MouseMoved starts the delay on reaching another control; the first Tick lays
 * out the text and shows it, the next hides it. Paint draws from the lines and bounds that Tick
 * left. Forget drops a control that Tick and Shown would otherwise go on reading.
 */
#include "platform/Tooltip.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"

#include <algorithm>

namespace {
constexpr int HintTextSize = 12;
constexpr int Padding = 4;
constexpr int BelowMouse = 20;
// A long hint is wrapped into lines no wider than this, so it stays whole on the desktop.
constexpr int WidestHint = 480;

std::string ShortHint(const std::string& hint)
{
    // "Save|Saves the game" gives "Save"; without a bar, find returns npos and the whole hint is
    // kept.
    return hint.substr(0, hint.find('|'));
}
} // namespace

Tooltip& Tooltip::Instance()
{
    // Never destroyed: controls of forms that outlive main still report to it.
    static Tooltip* tooltip = new Tooltip;
    return *tooltip;
}

Tooltip::Tooltip() : timer_("Tooltip", ShowDelayMs, false)
{
    timer_.OnTimer = [this](Timer&) { Tick(); };
}

void Tooltip::MouseMoved(Control* over, int x, int y)
{
    // Stored even when the control is the same, so the hint appears where the mouse is when the
    // delay ends.
    mouse_ = {x, y};
    if (over == control_) return;
    Hide();
    control_ = over;
    if (!control_ || ShortHint(control_->Hint).empty()) return;
    // The last hint may have left HideAfterMs as the interval. Hide has stopped the timer, so
    // SetEnabled really starts it.
    timer_.SetInterval(ShowDelayMs);
    timer_.SetEnabled(true);
}

void Tooltip::MousePressed()
{
    // control_ stays set, so the hint does not return until the mouse has moved to something else.
    Hide();
}

void Tooltip::Forget(Control* control)
{
    if (control != control_) return;
    Hide();
    control_ = nullptr;
}

void Tooltip::Tick()
{
    if (shown_ || !control_ || !control_->Showing()) {
        Hide();
        return;
    }
    text_ = ShortHint(control_->Hint);
    if (text_.empty()) {
        Hide();
        return;
    }
    const Application& app = Application::Instance();
    lines_ = WrapText(text_, std::min(WidestHint, app.DesktopWidth() - 2 * Padding), HintTextSize, FontNormal);
    int width = 0;
    for (const std::string& line : lines_) width = std::max(width, MeasureText(line, HintTextSize).width);
    const int lineHeight = MeasureText("", HintTextSize).height;
    bounds_ = {mouse_.x, mouse_.y + BelowMouse, width + 2 * Padding, int(lines_.size()) * lineHeight + 2 * Padding};
    // On a desktop 800 wide, a box 100 wide at 750 moves to 700.
    bounds_.x = std::max(0, std::min(bounds_.x, app.DesktopWidth() - bounds_.w));
    if (bounds_.y + bounds_.h > app.DesktopHeight()) bounds_.y = mouse_.y - bounds_.h - 2;
    shown_ = true;
    // The timer is still enabled, so this restarts it as the countdown to hiding.
    timer_.SetInterval(HideAfterMs);
    Application::Instance().Invalidate();
}

void Tooltip::Hide()
{
    timer_.SetEnabled(false);
    if (!shown_) return;
    shown_ = false;
    Application::Instance().Invalidate();
}

bool Tooltip::Shown() const
{
    return shown_ && control_ && control_->Showing();
}

void Tooltip::Paint(Canvas& canvas) const
{
    if (!Shown()) return;
    canvas.ClearClip();
    // The face shades in bands of one pixel from its top colour to its bottom one.
    const int span = std::max(1, bounds_.h - 1);
    for (int row = 0; row < bounds_.h; ++row) {
        // From 200 to 100 over 11 rows, span is 10 and row 5 gives 150; the last row gets the
        // bottom colour exactly.
        auto mix = [&](uint8_t top, uint8_t bottom) { return uint8_t(top + (bottom - top) * row / span); };
        const Color band{mix(look_.faceTop.r, look_.faceBottom.r), mix(look_.faceTop.g, look_.faceBottom.g),
                         mix(look_.faceTop.b, look_.faceBottom.b)};
        canvas.FillRect({bounds_.x, bounds_.y + row, bounds_.w, 1}, band);
    }
    canvas.FillRect({bounds_.x + 1, bounds_.y + 1, bounds_.w - 2, 1}, look_.rim);
    canvas.FrameRect(bounds_, look_.frame);
    const int lineHeight = MeasureText("", HintTextSize).height;
    int y = bounds_.y + Padding;
    for (const std::string& line : lines_) {
        // The box reaches the tooltip's right edge, leaving slack for glyphs that come out wider
        // at the canvas's scale than Tick measured.
        DrawFittedLine(canvas, line, {bounds_.x + Padding, y, bounds_.w - Padding, lineHeight}, look_.text, HintTextSize,
                       TextAlign::Left);
        y += lineHeight;
    }
}
