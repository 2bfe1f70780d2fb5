#include "platform/Label.h"

#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/TextLayout.h"

#include <algorithm>

namespace {
constexpr Color ShadowColor{16, 16, 24};
constexpr int ShadowOffset = 1;
} // namespace

Label::Label(Form& owner, std::string name) : TextControl(owner, std::move(name), Colors::Black) {}

void Label::SetCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    FontChanged();
}

void Label::SetTransparent(bool on)
{
    transparent_ = on;
    Invalidate();
}

void Label::SetAlignment(TextAlign align)
{
    FitPendingSize();  // fitted as it was aligned
    alignment_ = align;
    Invalidate();
}

void Label::SetLayout(VerticalAlign layout)
{
    layout_ = layout;
    Invalidate();
}

void Label::SetShadowed(bool on)
{
    shadowed_ = on;
    Invalidate();
}

void Label::SetWordWrap(bool on)
{
    wordWrap_ = on;
    FontChanged();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    FontChanged();
}

void Label::SetInkBelowBox(bool on)
{
    Invalidate();  // where its glyphs reached
    inkBelowBox_ = on;
    FontChanged();
}

// As deep as any glyph of the font's size reaches, whatever the caption: a new caption then
// repaints where the last one's descenders lay. One pixel more leaves room for the rounding of
// a scaled window.
int Label::InkBelow() const
{
    if (!inkBelowBox_ || !transparent_ || layout_ != VerticalAlign::Top) return 0;
    if (inkDepthSize_ != PixelSize() || inkDepthStyle_ != FontStyles()) {
        const TextInk deepest = MeasureTextInk("Hgjpqy$|", PixelSize(), FontStyles());
        inkDepth_ = deepest.top + deepest.height;
        inkDepthSize_ = PixelSize();
        inkDepthStyle_ = FontStyles();
    }
    const int below = inkDepth_ - Height();
    return below > 0 ? below + 1 : 0;
}

const std::vector<std::string>& Label::Lines()
{
    if (linesWidth_ != Width()) {
        std::string shown = DisplayCaption(caption_);
        lines_ = wordWrap_ ? WrapText(shown, Width(), PixelSize(), FontStyles()) : SplitLines(shown);
        linesWidth_ = Width();
    }
    return lines_;
}

const FittedText& Label::Fitted(double scale)
{
    if (fittedFor_.w != Width() || fittedFor_.h != Height() || fittedScale_ != scale) {
        const std::string shown = DisplayCaption(caption_);
        if (autoSize_ && scale == 1.0)
            fitted_ = {PixelSize(), FontStyles(), Lines(), true};  // sized to these very lines
        else if (wordWrap_)
            fitted_ = FitWrapped(shown, Width(), Height(), PixelSize(), FontStyles(), scale);
        else
            fitted_ = FitLines(SplitLines(shown), Width(), Height(), PixelSize(), FontStyles(), scale);
        fittedFor_ = Bounds();
        fittedScale_ = scale;
    }
    return fitted_;
}

// The text or its font changed: lay out again, and fit the bounds when sized automatically (on a
// form not shown yet, when they are first asked for).
void Label::FontChanged()
{
    linesWidth_ = -1;
    fittedFor_.w = -1;
    if (autoSize_) SetSizePending();
    // A size left pending is fitted now to the state it was left in: when the label is shown, or
    // before it stops sizing itself.
    if (!autoSize_ || Owner().Visible()) FitPendingSize();
    Invalidate();
}

void Label::FitSize()
{
    Rect r = Bounds();
    if (!wordWrap_) {
        int width = 0;
        for (const std::string& line : Lines()) width = std::max(width, TextWidth(line));
        if (alignment_ == TextAlign::Right) r.x += r.w - width;
        r.w = width;
    }
    r.h = int(Lines().size()) * LineHeight();
    SetBounds(r);
}

// The lines are placed in output pixels, at the height of the size they are drawn in.
void Label::Paint(Canvas& canvas, const Rect& screen)
{
    if (!transparent_) canvas.FillRect(screen, BackColor());
    const FittedText& fitted = Fitted(canvas.Scale());
    if (fitted.Overflows() && !screen.Empty()) ReportTextOverflow(*this, caption_);
    const Rect box = canvas.OutputRect(screen);
    const std::vector<std::string>& lines = fitted.lines;
    const int lineHeight = MeasureText("", fitted.pixelSize, fitted.style).height;
    const int shadow = std::max(ShadowOffset, int(ShadowOffset * canvas.Scale()));
    int y = FirstLineTop(box, int(lines.size()) * lineHeight);
    for (const std::string& line : lines) {
        if (shadowed_)
            canvas.DrawTextLine(line, {box.x + shadow, y + shadow, box.w, lineHeight}, ShadowColor, fitted.pixelSize,
                                alignment_, fitted.style);
        canvas.DrawTextLine(line, {box.x, y, box.w, lineHeight}, TextColor(), fitted.pixelSize, alignment_, fitted.style);
        y += lineHeight;
    }
}

int Label::FirstLineTop(const Rect& box, int textHeight) const
{
    if (layout_ == VerticalAlign::Centre) return box.y + (box.h - textHeight) / 2;
    if (layout_ == VerticalAlign::Bottom) return box.y + box.h - textHeight;
    return box.y;
}

std::vector<Rect> Label::PrintedLines()
{
    const FittedText& fitted = Fitted();
    const Rect box = ScreenRect();
    const int lineHeight = MeasureText("", fitted.pixelSize, fitted.style).height;
    int y = FirstLineTop(box, int(fitted.lines.size()) * lineHeight);
    const int shadow = shadowed_ ? ShadowOffset : 0;
    std::vector<Rect> rects;
    for (const std::string& text : fitted.lines) {
        const int width = MeasureText(text, fitted.pixelSize, fitted.style).width;
        const TextInk ink = MeasureTextInk(text, fitted.pixelSize, fitted.style);
        int x = box.x;
        if (alignment_ == TextAlign::Centre) x += (box.w - width) / 2;
        if (alignment_ == TextAlign::Right) x += box.w - width;
        const Rect line = Rect{x, y + ink.top, width + shadow, ink.height > 0 ? ink.height + shadow : 0}.Intersect(
            {box.x, y, box.w, lineHeight + shadow});
        if (!line.Empty()) rects.push_back(line);
        y += lineHeight;
    }
    return rects;
}
