/*
 * A one-line text field that holds UTF-8 text with a caret and an anchor, both byte offsets; the
 * selection is what lies between them. Typing, deleting and setting the text all go through
 * Change, which brings the offsets back within the new text, while moves of the caret alone go
 * through MoveCaret. Painting first scrolls by whole characters until the caret is in view, and a
 * mouse press measures from that same first shown character.
 */
#include "platform/Edit.h"

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"

#include <algorithm>

namespace {
constexpr int Padding = 3;
// The selection as desktop fields show it: light words on a blue band.
constexpr Color SelectionColor{40, 90, 180};

size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at = NextCharStart(text, at)) ++count;
    return count;
}

// The head of `text` of at most `characters` characters.
std::string FirstCharacters(const std::string& text, size_t characters)
{
    size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters) end = NextCharStart(text, end);
    return text.substr(0, end);
}

// Leaves out control characters; what the text input gives is UTF-8.
std::string Printable(std::string_view text)
{
    // The cast matters where char is signed: the bytes of a multi-byte character are 0x80 and
    // above, would compare as negative and be dropped.
    std::string kept;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    return kept;
}
} // namespace

Edit::Edit(Form& owner, std::string name)
    : TextControl(owner, std::move(name), Colors::Black, Colors::White), typedFilter_(Printable)
{
    ControlLook look;
    look.selectedFace = SelectionColor;
    SetLook(look);
}

// Text set by the program passes neither the typing filter nor the length limit.
void Edit::SetText(const std::string& text)
{
    Change(text, text.size());
}

void Edit::SetMaxLength(int characters)
{
    // Zero, which a negative value becomes, means no limit. Text already longer is not cut; it
    // only leaves no room for typing.
    maxLength_ = std::max(0, characters);
}

void Edit::SetCaretPosition(size_t at)
{
    MoveCaret(at, false);
}

void Edit::MoveCaret(size_t at, bool extend)
{
    // An offset past the end becomes the end. In "aé" (bytes 61 C3 A9) offset 2 falls inside the é
    // and moves back to 1.
    at = std::min(at, text_.size());
    // Snap to the start of the character it falls in.
    while (at > 0 && at < text_.size() && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) --at;
    caret_ = at;
    if (!extend) anchor_ = at;
    Invalidate();
}

void Edit::SelectAll()
{
    anchor_ = 0;
    caret_ = text_.size();
    Invalidate();
}

std::string Edit::SelectedText() const
{
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void Edit::DeleteSelection()
{
    const size_t from = SelectionStart();
    Change(text_.substr(0, from) + text_.substr(SelectionEnd()), from);
}

void Edit::Change(std::string text, size_t caret)
{
    bool changed = text != text_;
    text_ = std::move(text);
    // Clamped against the new text, since the old one has been moved over. The first shown offset
    // must not pass the caret either, or taking the text from there could start beyond its end.
    caret_ = std::min(caret, text_.size());
    anchor_ = caret_;
    firstShown_ = std::min(firstShown_, caret_);
    Invalidate();
    // Called last, so that the handler finds text, caret and selection already in agreement.
    if (changed && OnChange) OnChange(*this);
}

// What is typed takes the selection's place; the length limit counts the text without it.
void Edit::TextInput(const std::string& typed)
{
    std::string text = typedFilter_(typed);
    const size_t from = SelectionStart();
    const std::string kept = text_.substr(0, from) + text_.substr(SelectionEnd());
    // With a limit of 5 and "bcd" selected in "abcde", "ae" is kept and three characters may be
    // typed.
    if (maxLength_ > 0) {
        size_t have = CharacterCount(kept);
        size_t room = have < size_t(maxLength_) ? size_t(maxLength_) - have : 0;
        text = FirstCharacters(text, room);
    }
    // When nothing is left to insert, the selected text stays as it is.
    if (text.empty()) return;
    Change(kept.substr(0, from) + text + kept.substr(from), from + text.size());
}

void Edit::KeyDown(int& key, unsigned shift)
{
    const bool extend = (shift & ShiftShift) != 0;
    // Without Shift, Left and Right put the caret at that edge of a selection.
    const bool collapse = HasSelection() && !extend;
    switch (key) {
    case Keys::Back:
        if (HasSelection())
            DeleteSelection();
        else if (caret_ > 0)
            Change(text_.substr(0, PreviousCharStart(text_, caret_)) + text_.substr(caret_),
                   PreviousCharStart(text_, caret_));
        break;
    case Keys::Delete:
        if (HasSelection())
            DeleteSelection();
        else if (caret_ < text_.size())
            Change(text_.substr(0, caret_) + text_.substr(NextCharStart(text_, caret_)), caret_);
        break;
    case Keys::Left:
        MoveCaret(collapse ? SelectionStart() : PreviousCharStart(text_, caret_), extend);
        break;
    case Keys::Right:
        MoveCaret(collapse ? SelectionEnd() : NextCharStart(text_, caret_), extend);
        break;
    case Keys::Home:
        MoveCaret(0, extend);
        break;
    case Keys::End:
        MoveCaret(text_.size(), extend);
        break;
    case 'A':
        if (shift != ShiftCtrl) return;
        SelectAll();
        break;
    default:
        return;
    }
    // Keys handled above are consumed even when they changed nothing, such as Backspace at the
    // start; the others returned earlier and go on.
    key = 0;
}

void Edit::MousePressed(MouseButton button, int x, int)
{
    if (button != MouseButton::Left) return;
    // The character boundary nearest to the press.
    size_t at = firstShown_;
    int left = 0;
    while (at < text_.size()) {
        size_t next = NextCharStart(text_, at);
        // Each edge is measured over the whole run from the first shown character, not summed
        // glyph by glyph. For a character between 10 and 18, a press left of 14 puts the caret
        // before it, any other goes on to the next.
        int right = TextWidth(text_.substr(firstShown_, next - firstShown_));
        if (x - Padding < (left + right) / 2) break;
        left = right;
        at = next;
    }
    SetCaretPosition(at);
}

int Edit::InnerWidth() const
{
    return std::max(1, Width() - 2 * Padding);
}

void Edit::KeepCaretInView()
{
    if (caret_ < firstShown_) firstShown_ = caret_;
    // Drops characters from the left until the run up to the caret fits; it ends at the caret at
    // the latest, where the run is empty.
    while (firstShown_ < caret_ && TextWidth(text_.substr(firstShown_, caret_ - firstShown_)) > InnerWidth())
        firstShown_ = NextCharStart(text_, firstShown_);
}

void Edit::Paint(Canvas& canvas, const Rect& screen)
{
    KeepCaretInView();
    canvas.FillRect(screen, BackColor());
    canvas.FrameRect(screen, Look().frame);
    Rect inner{screen.x + Padding, screen.y, screen.w - 2 * Padding, screen.h};
    // The text in the glyphs of the window's scale; the selection and the caret after the same glyphs.
    const int pixels = ScaledTextPixels(PixelSize(), canvas.Scale());
    canvas.DrawTextLine(text_.substr(firstShown_), canvas.OutputRect(inner), TextColor(), pixels, TextAlign::Left,
                        FontStyles());
    if (Owner().FocusedControl() != this || !Enabled() || !Owner().Enabled()) return;
    // Text is measured in output pixels but the canvas takes desktop ones: at a scale of 1.5, a
    // run 30 wide ends 20 to the right of the inner edge.
    auto xAt = [&](size_t at) {
        return inner.x + int(MeasureText(text_.substr(firstShown_, at - firstShown_), pixels, FontStyles()).width /
                             canvas.Scale());
    };
    const int lineHeight = std::min(LineHeight(), screen.h - 2);
    const int lineTop = screen.y + (screen.h - lineHeight) / 2;
    // A selection may begin left of the first shown character. Without this bound, the unsigned
    // difference in xAt would wrap around.
    const size_t from = std::max(SelectionStart(), firstShown_);
    if (SelectionEnd() > from) {
        const int left = xAt(from);
        canvas.FillRect({left, lineTop, xAt(SelectionEnd()) - left, lineHeight}, Look().selectedFace);
        canvas.DrawTextLine(text_.substr(from, SelectionEnd() - from),
                            canvas.OutputRect({left, screen.y, inner.x + inner.w - left, screen.h}), Look().selectedText,
                            pixels, TextAlign::Left, FontStyles());
    }
    canvas.FillRect({xAt(caret_), lineTop, 1, lineHeight}, FontColor());
}
