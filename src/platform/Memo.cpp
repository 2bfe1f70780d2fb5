#include "platform/Memo.h"

#include "platform/Canvas.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"

#include <algorithm>

namespace {
constexpr int Border = 1;
constexpr int Padding = 3;
} // namespace

Memo::Memo(Form& owner, std::string name) : TextControl(owner, std::move(name), Colors::Black, Colors::White) {}

void Memo::SetText(const std::string& text)
{
    text_ = text;
    paragraphColors_.assign(text.empty() ? 0 : SplitLines(text).size(), std::nullopt);
    scroll_.first = 0;
    FontChanged();
}

void Memo::AddLine(const std::string& line) { Append(line, std::nullopt); }

void Memo::AddLine(const std::string& line, Color color) { Append(line, color); }

void Memo::Append(const std::string& line, std::optional<Color> color)
{
    text_ += paragraphColors_.empty() ? line : "\n" + line;
    paragraphColors_.insert(paragraphColors_.end(), SplitLines(line).size(), color);
    FontChanged();
}

void Memo::FontChanged()
{
    linesWidth_ = -1;
    Invalidate();
}

Rect Memo::TextArea() const
{
    return {Border + Padding, Border, Width() - 2 * (Border + Padding) - ScrollBar::Width, Height() - 2 * Border};
}

int Memo::OutputPixels() const
{
    return ScaledTextPixels(PixelSize(), scale_);
}

int Memo::OutputLineHeight() const
{
    return MeasureText("", OutputPixels(), FontStyles()).height;
}

const std::vector<std::string>& Memo::Lines()
{
    const int width = ScaledLength(TextArea().w, scale_);
    if (linesWidth_ != width) {
        lines_.clear();
        lineColors_.clear();
        const std::vector<std::string> paragraphs =
            paragraphColors_.empty() ? std::vector<std::string>{} : SplitLines(text_);
        for (size_t p = 0; p < paragraphs.size(); ++p) {
            for (std::string& line : WrapText(paragraphs[p], width, OutputPixels(), FontStyles())) {
                lines_.push_back(std::move(line));
                lineColors_.push_back(p < paragraphColors_.size() ? paragraphColors_[p] : std::nullopt);
            }
        }
        linesWidth_ = width;
    }
    return lines_;
}

Color Memo::LineColor(size_t line)
{
    Lines();
    const std::optional<Color> own = line < lineColors_.size() ? lineColors_[line] : std::nullopt;
    return own && Enabled() ? *own : TextColor();
}

ScrollBar& Memo::Scroll()
{
    scroll_.visible = std::max(1, ScaledLength(TextArea().h, scale_) / OutputLineHeight());
    scroll_.total = int(Lines().size());
    scroll_.ScrollTo(scroll_.first);
    return scroll_;
}

int Memo::VisibleLines()
{
    return Scroll().visible;
}

void Memo::SetTopLine(int line)
{
    Scroll().ScrollTo(line);
    Invalidate();
}

bool Memo::Wheel(int notches)
{
    if (!Scroll().Wheel(notches)) return false;
    Invalidate();
    return true;
}

void Memo::KeyDown(int& key, unsigned)
{
    ScrollBar& scroll = Scroll();
    switch (key) {
    case Keys::Up: scroll.ScrollTo(scroll.first - 1); break;
    case Keys::Down: scroll.ScrollTo(scroll.first + 1); break;
    case Keys::PageUp: scroll.ScrollTo(scroll.first - scroll.visible); break;
    case Keys::PageDown: scroll.ScrollTo(scroll.first + scroll.visible); break;
    case Keys::Home: scroll.ScrollTo(0); break;
    case Keys::End: scroll.ScrollTo(scroll.LastFirst()); break;
    default: return;
    }
    key = 0;
    Invalidate();
}

void Memo::MousePressed(MouseButton, int x, int y)
{
    if (x < Width() - Border - ScrollBar::Width) return;
    if (Scroll().Press(y - Border, Height() - 2 * Border)) Invalidate();
}

void Memo::Paint(Canvas& canvas, const Rect& screen)
{
    if (canvas.Scale() != scale_) {
        scale_ = canvas.Scale();
        linesWidth_ = -1;
    }
    canvas.FillRect(screen, BackColor());
    canvas.FrameRect(screen, Look().frame);
    const ScrollBar& scroll = Scroll();
    const Rect area = TextArea();
    const Rect box = canvas.OutputRect({screen.x + area.x, screen.y + area.y, area.w, area.h});
    const int lineHeight = OutputLineHeight();
    int y = box.y;
    for (int line = scroll.first; line < scroll.total && line < scroll.first + scroll.visible; ++line) {
        canvas.DrawTextLine(lines_[size_t(line)], {box.x, y, box.w, lineHeight}, LineColor(size_t(line)), OutputPixels(),
                            TextAlign::Left, FontStyles());
        y += lineHeight;
    }
    scroll.Draw(canvas, {screen.x + screen.w - Border - ScrollBar::Width, screen.y + Border, ScrollBar::Width,
                         screen.h - 2 * Border},
                Look());
}
