/*
 * Paints a push button from back to front: background, one-pixel rim, bevel if the look has one,
 * then the caption. Setting a caption only stores it and invalidates, leaving the drawing to
 * Paint.
 */
#include "platform/Button.h"

#include "platform/Canvas.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"

namespace {
const Color Light = Colors::White;
const Color Shadow{105, 105, 105};
const Color Outline{40, 40, 40};
// Room kept between the caption and the button's bevel.
constexpr int CaptionMargin = 2;
} // namespace

Button::Button(Form& owner, std::string name) : TextControl(owner, std::move(name), Colors::Black, Colors::Silver) {}

void Button::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Invalidate();
}

void Button::Paint(Canvas& canvas, const Rect& screen)
{
    canvas.FillRect(screen, BackColor());
    canvas.FrameRect(screen, Look().bevel ? Outline : Look().frame);
    Rect inner{screen.x + 1, screen.y + 1, screen.w - 2, screen.h - 2};
    if (Look().bevel) {
        canvas.FillRect({inner.x, inner.y, inner.w, 1}, Light);
        canvas.FillRect({inner.x, inner.y, 1, inner.h}, Light);
        // Drawn after the light edges, so the shadow takes the top-right and bottom-left corners
        // they share.
        canvas.FillRect({inner.x, inner.y + inner.h - 1, inner.w, 1}, Shadow);
        canvas.FillRect({inner.x + inner.w - 1, inner.y, 1, inner.h}, Shadow);
    }
    const std::string shown = DisplayCaption(caption_);
    // Flat buttons keep the same margin: a width of 100 leaves 98 inside the rim and 94 for the
    // caption.
    const Rect caption{inner.x + CaptionMargin, inner.y, inner.w - 2 * CaptionMargin, inner.h};
    // An overflow is reported with the caption as set, not as converted for display.
    if (!DrawFittedLine(canvas, shown, caption, TextColor(), PixelSize(), TextAlign::Centre, FontStyles()))
        ReportTextOverflow(*this, caption_);
}
