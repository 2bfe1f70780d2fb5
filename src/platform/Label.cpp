#include "platform/Label.h"

#include "platform/Form.h"
#include "platform/Panel.h"
#include "platform/TextLayout.h"

#include <algorithm>

Label::Label(Form& owner, std::string name) : Control(owner, std::move(name)) {}

void Label::SetCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    TextChanged();
}

void Label::SetFontSize(int points)
{
    fontSize_ = std::max(1, points);
    TextChanged();
}

void Label::SetFontStyle(unsigned style)
{
    fontStyle_ = style;
    TextChanged();
}

void Label::SetFontColor(Color color)
{
    fontColor_ = color;
    Invalidate();
}

Color Label::BackColor() const
{
    if (ownColor_) return color_;
    for (Control* p = Parent(); p; p = p->Parent())
        if (auto* panel = dynamic_cast<Panel*>(p)) return panel->BackColor();
    return Owner().BackColor();
}

void Label::SetColor(Color color)
{
    color_ = color;
    ownColor_ = true;
    Invalidate();
}

void Label::SetTransparent(bool on)
{
    transparent_ = on;
    Invalidate();
}

void Label::SetAlignment(TextAlign align)
{
    alignment_ = align;
    Invalidate();
}

void Label::SetLayout(VerticalAlign layout)
{
    layout_ = layout;
    Invalidate();
}

void Label::SetWordWrap(bool on)
{
    wordWrap_ = on;
    TextChanged();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    TextChanged();
}

int Label::LineHeight() const
{
    return MeasureText("", PointsToPixels(fontSize_), fontStyle_).height;
}

const std::vector<std::string>& Label::Lines()
{
    if (linesWidth_ != Width()) {
        std::string shown = DisplayCaption(caption_);
        lines_ = wordWrap_ ? WrapText(shown, Width(), PointsToPixels(fontSize_), fontStyle_) : SplitLines(shown);
        linesWidth_ = Width();
    }
    return lines_;
}

void Label::TextChanged()
{
    linesWidth_ = -1;
    if (autoSize_) {
        Rect r = Bounds();
        if (!wordWrap_) {
            int width = 0;
            for (const std::string& line : Lines())
                width = std::max(width, MeasureText(line, PointsToPixels(fontSize_), fontStyle_).width);
            if (alignment_ == TextAlign::Right) r.x += r.w - width;
            r.w = width;
        }
        r.h = int(Lines().size()) * LineHeight();
        SetBounds(r);
    }
    Invalidate();
}

void Label::Paint(Canvas& canvas, const Rect& screen)
{
    if (!transparent_) canvas.FillRect(screen, BackColor());
    const std::vector<std::string>& lines = Lines();
    int lineHeight = LineHeight();
    int textHeight = int(lines.size()) * lineHeight;
    int y = screen.y;
    if (layout_ == VerticalAlign::Centre) y += (screen.h - textHeight) / 2;
    if (layout_ == VerticalAlign::Bottom) y += screen.h - textHeight;
    Color color = Enabled() ? fontColor_ : DisabledColor;
    int pixelSize = PointsToPixels(fontSize_);
    for (const std::string& line : lines) {
        canvas.DrawText(line, {screen.x, y, screen.w, lineHeight}, color, pixelSize, alignment_, fontStyle_);
        y += lineHeight;
    }
}
