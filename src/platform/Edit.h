// A single-line edit field: the player types through the window system's text input (any
// character, not only ASCII), with a caret, Backspace, Delete, the arrows, Home and End, and a
// selection as desktop fields have: Shift with those keys extends it, Ctrl+A selects all, and
// typing, Backspace or Delete replace what is selected.
#pragma once

#include "platform/TextControl.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

class Edit : public TextControl {
public:
    Edit(Form& owner, std::string name);

    const std::string& Text() const { return text_; }
    // Puts the caret at the end, nothing selected. Not cut to MaxLength, which limits typing only.
    void SetText(const std::string& text);
    // In characters; 0 is no limit.
    void SetMaxLength(int characters);
    // What the field keeps of a typed text; by default all but the control characters.
    using TypedFilter = std::string (*)(std::string_view typed);
    void SetTypedFilter(TypedFilter filter) { typedFilter_ = filter; }
    // A byte offset into Text(), always at the start of a character.
    size_t CaretPosition() const { return caret_; }
    // Moves the caret; nothing stays selected.
    void SetCaretPosition(size_t at);
    void SelectAll();
    std::string SelectedText() const;

    // After every change of the text, typed or set.
    std::function<void(Control&)> OnChange;

    bool CanFocus() const override { return true; }
    void KeyDown(int& key, unsigned shift) override;
    void TextInput(const std::string& text) override;
    void MousePressed(MouseButton button, int x, int y) override;
    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    std::string text_;
    int maxLength_ = 0;
    TypedFilter typedFilter_;
    size_t caret_ = 0;
    size_t anchor_ = 0;  // the other end of the selection; at the caret when nothing is selected
    size_t firstShown_ = 0;  // where the visible part of a text wider than the field starts

    void Change(std::string text, size_t caret);
    // The caret goes there; with `extend` the selection grows or shrinks with it.
    void MoveCaret(size_t at, bool extend);
    size_t SelectionStart() const { return std::min(anchor_, caret_); }
    size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    bool HasSelection() const { return anchor_ != caret_; }
    // Takes the selection out of the text, the caret where it began.
    void DeleteSelection();
    int InnerWidth() const;
    void KeepCaretInView();
};
