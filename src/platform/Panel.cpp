#include "platform/Panel.h"

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/TextFit.h"

namespace {
const Color BevelLight{200, 200, 200};
const Color BevelShadow{70, 70, 70};
constexpr int CaptionSize = 13;
} // namespace

Panel::Panel(Form& owner, std::string name) : Control(owner, std::move(name)) {}

void Panel::SetColor(Color color)
{
    color_ = color;
    Invalidate();
}

void Panel::SetBevel(bool on)
{
    bevel_ = on;
    Invalidate();
}

void Panel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Invalidate();
}

void Panel::SetClear(bool on)
{
    clear_ = on;
    Invalidate();
}

void Panel::Paint(Canvas& canvas, const Rect& screen)
{
    if (!clear_ && !OneCovers(Children(), screen)) canvas.FillRect(screen, color_);
    if (bevel_) {
        canvas.FillRect({screen.x, screen.y, screen.w, 1}, BevelLight);
        canvas.FillRect({screen.x, screen.y, 1, screen.h}, BevelLight);
        canvas.FillRect({screen.x, screen.y + screen.h - 1, screen.w, 1}, BevelShadow);
        canvas.FillRect({screen.x + screen.w - 1, screen.y, 1, screen.h}, BevelShadow);
    }
    if (caption_.empty()) return;
    if (!DrawFittedLine(canvas, caption_, screen, captionColor_, CaptionSize, TextAlign::Centre))
        ReportTextOverflow(*this, caption_);
}
