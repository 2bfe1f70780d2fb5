#include "platform/ListBox.h"

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/TextFit.h"

#include <algorithm>

namespace {
constexpr int Border = 1;
constexpr int RowPadding = 2;
constexpr int TextPadding = 2;  // between a row's text and its edges
constexpr int NoteGap = 16;     // at least this much room between a row's text and its note
} // namespace

ListBox::ListBox(Form& owner, std::string name) : TextControl(owner, std::move(name), Colors::Black, Colors::White) {}

void ListBox::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    notes_.clear();
    itemIndex_ = -1;
    scroll_.first = 0;
    Invalidate();
}

void ListBox::SetNotes(std::vector<std::string> notes)
{
    notes_ = std::move(notes);
    Invalidate();
}

void ListBox::AddItem(const std::string& item)
{
    items_.push_back(item);
    Invalidate();
}

void ListBox::Clear()
{
    SetItems({});
}

void ListBox::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    if (itemIndex_ >= 0) Scroll().Reveal(itemIndex_);
    Invalidate();
}

std::string ListBox::SelectedItem() const
{
    return itemIndex_ >= 0 ? items_[size_t(itemIndex_)] : std::string();
}

int ListBox::ItemHeight() const
{
    return LineHeight() + RowPadding;
}

ScrollBar& ListBox::Scroll() const
{
    scroll_.visible = std::max(1, (Height() - 2 * Border) / ItemHeight());
    scroll_.total = Count();
    scroll_.ScrollTo(scroll_.first);
    return scroll_;
}

bool ListBox::ShowsScrollBar() const
{
    return Scroll().total > Scroll().visible;
}

int ListBox::ItemAt(int x, int y) const
{
    if (x < Border || y < Border || x >= Width() - Border || y >= Height() - Border) return -1;
    if (ShowsScrollBar() && x >= Width() - Border - ScrollBar::Width) return -1;
    int row = Scroll().first + (y - Border) / ItemHeight();
    return row < Count() ? row : -1;
}

void ListBox::MousePressed(MouseButton button, int x, int y)
{
    if (ShowsScrollBar() && x >= Width() - Border - ScrollBar::Width) {
        if (Scroll().Press(y - Border, Height() - 2 * Border)) Invalidate();
        return;
    }
    if (button != MouseButton::Left) return;
    int row = ItemAt(x, y);
    if (row >= 0) SetItemIndex(row);
}

bool ListBox::Wheel(int notches)
{
    if (!Scroll().Wheel(notches)) return false;
    Invalidate();
    return true;
}

void ListBox::KeyDown(int& key, unsigned)
{
    if (items_.empty()) return;
    int page = Scroll().visible;
    int to;
    switch (key) {
    case Keys::Up: to = itemIndex_ - 1; break;
    case Keys::Down: to = itemIndex_ + 1; break;
    case Keys::PageUp: to = itemIndex_ - page; break;
    case Keys::PageDown: to = itemIndex_ + page; break;
    case Keys::Home: to = 0; break;
    case Keys::End: to = Count() - 1; break;
    default: return;
    }
    key = 0;
    to = std::clamp(to, 0, Count() - 1);
    if (to == itemIndex_) return;
    SetItemIndex(to);
    if (OnClick) OnClick(*this);
}

void ListBox::Paint(Canvas& canvas, const Rect& screen)
{
    canvas.FillRect(screen, BackColor());
    canvas.FrameRect(screen, Look().frame);
    const ScrollBar& scroll = Scroll();
    int rowWidth = screen.w - 2 * Border - (ShowsScrollBar() ? ScrollBar::Width : 0);
    int y = screen.y + Border;
    for (int row = scroll.first; row < Count() && row < scroll.first + scroll.visible; ++row) {
        Rect r{screen.x + Border, y, rowWidth, ItemHeight()};
        Color color = TextColor();
        if (row == itemIndex_) {
            canvas.FillRect(r, Look().selectedFace);
            if (Enabled()) color = Look().selectedText;
        }
        const std::string& note = size_t(row) < notes_.size() ? notes_[size_t(row)] : std::string();
        const int noteWidth = note.empty() ? 0 : TextWidth(note) + NoteGap;
        if (noteWidth > 0)
            DrawFittedLine(canvas, note, {r.x, r.y, r.w - TextPadding, r.h}, color, PixelSize(), TextAlign::Right,
                           FontStyles());
        if (!DrawFittedLine(canvas, items_[size_t(row)], {r.x + TextPadding, r.y, r.w - TextPadding - noteWidth, r.h},
                            color, PixelSize(), TextAlign::Left, FontStyles()))
            ReportTextOverflow(*this, items_[size_t(row)]);
        y += ItemHeight();
    }
    if (ShowsScrollBar())
        scroll.Draw(canvas, {screen.x + screen.w - Border - ScrollBar::Width, screen.y + Border, ScrollBar::Width,
                             screen.h - 2 * Border},
                    Look());
}
