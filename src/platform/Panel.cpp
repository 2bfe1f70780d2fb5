/*
 * Draws a rectangular control's ground, then its bevel, then its caption, each layer over the one
 * before. The ground is a flat colour or, once SetGlass has been called, a glass gradient that
 * takes precedence over the colour. The setters store their value and call Invalidate, and Paint
 * reads what is stored when it runs.
 */
#include "platform/Panel.h"

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/TextFit.h"

namespace {
const Color BevelLight{200, 200, 200};
const Color BevelShadow{70, 70, 70};
constexpr int CaptionSize = 13;
constexpr int GlassFrameInset = 3;
constexpr int BandPercent = 45;  // how much of the band's colour lies over the gradient

// `percent` is the share of `b`, from 0 to 100: 200 and 100 at 25 give 175. Fractions are dropped.
Color Mixed(Color a, Color b, int percent)
{
    auto mix = [percent](uint8_t x, uint8_t y) { return uint8_t((x * (100 - percent) + y * percent) / 100); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Color GlassRowColour(const PanelGlass& glass, int row, int height)
{
    // A height of 5 gives 0, 25, 50, 75 and 100 percent; a single row would divide by zero, so it
    // takes the top colour.
    Color colour = Mixed(glass.top, glass.bottom, height > 1 ? row * 100 / (height - 1) : 0);
    // The band thins downwards: with a height of 10 its share falls from 45 percent at row 0 to 26
    // at row 9.
    if (row < glass.bandHeight) colour = Mixed(colour, glass.band, BandPercent - BandPercent / 2 * row / glass.bandHeight);
    if (row == glass.bandHeight && row > 0) colour = glass.bandLine;
    return colour;
}

} // namespace

// Row by row, the rows of one colour in a single fill: a gradient of a few levels changes its colour
// every few rows, and a panel redrawn under a blinking light pays per fill.
void PaintGlass(Canvas& canvas, const Rect& screen, const PanelGlass& glass)
{
    int first = 0;
    Color colour = GlassRowColour(glass, 0, screen.h);
    // Runs one step past the last row, since a run is filled only when it ends; that step fills
    // the last one.
    for (int row = 1; row <= screen.h; ++row) {
        const Color next = row < screen.h ? GlassRowColour(glass, row, screen.h) : colour;
        if (row < screen.h && next == colour) continue;
        canvas.FillRect({screen.x, screen.y + first, screen.w, row - first}, colour);
        first = row;
        colour = next;
    }
    canvas.FrameRect({screen.x + GlassFrameInset, screen.y + GlassFrameInset, screen.w - 2 * GlassFrameInset,
                      screen.h - 2 * GlassFrameInset},
                     glass.frame);
    const Color light = Mixed(glass.top, Colors::White, 35), shadow = Mixed(glass.bottom, Colors::Black, 60);
    canvas.FillRect({screen.x, screen.y, screen.w, 1}, light);
    canvas.FillRect({screen.x, screen.y, 1, screen.h}, light);
    // Drawn after the light, so the shadow takes the top right and bottom left corners.
    canvas.FillRect({screen.x, screen.y + screen.h - 1, screen.w, 1}, shadow);
    canvas.FillRect({screen.x + screen.w - 1, screen.y, 1, screen.h}, shadow);
}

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

void Panel::SetGlass(const PanelGlass& glass)
{
    glass_ = glass;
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
    if (!clear_ && !OneCoversPainted(canvas, Children(), screen)) {
        if (glass_)
            PaintGlass(canvas, screen, *glass_);
        else
            canvas.FillRect(screen, color_);
    }
    // A clear panel still shows its bevel and caption.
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
