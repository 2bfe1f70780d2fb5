#include "platform/Tooltip.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"

#include <algorithm>

namespace {
const Color Face{255, 255, 225};
const Color Frame{0, 0, 0};
constexpr int HintTextSize = 12;
constexpr int Padding = 4;
constexpr int BelowMouse = 20;
// A long hint is wrapped into lines no wider than this, so it stays whole on the desktop.
constexpr int WidestHint = 480;

std::string ShortHint(const std::string& hint)
{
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
    mouse_ = {x, y};
    if (over == control_) return;
    Hide();
    control_ = over;
    if (!control_ || ShortHint(control_->Hint).empty()) return;
    timer_.SetInterval(ShowDelayMs);
    timer_.SetEnabled(true);
}

void Tooltip::MousePressed()
{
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
    bounds_.x = std::max(0, std::min(bounds_.x, app.DesktopWidth() - bounds_.w));
    if (bounds_.y + bounds_.h > app.DesktopHeight()) bounds_.y = mouse_.y - bounds_.h - 2;
    shown_ = true;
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
    canvas.FillRect(bounds_, Face);
    canvas.FrameRect(bounds_, Frame);
    const int lineHeight = MeasureText("", HintTextSize).height;
    int y = bounds_.y + Padding;
    for (const std::string& line : lines_) {
        DrawFittedLine(canvas, line, {bounds_.x + Padding, y, bounds_.w - Padding, lineHeight}, Frame, HintTextSize,
                       TextAlign::Left);
        y += lineHeight;
    }
}
