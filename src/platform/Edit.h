// A single-line edit field: the player types through the window system's text input (any
// character, not only ASCII), with a caret, Backspace, Delete, the arrows, Home and End.
#pragma once

#include "platform/TextControl.h"

#include <functional>
#include <string>
#include <string_view>

class Edit : public TextControl {
public:
    Edit(Form& owner, std::string name);

    const std::string& Text() const { return text_; }
    // Puts the caret at the end. Not cut to MaxLength, which limits typing only.
    void SetText(const std::string& text);
    // In characters; 0 is no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int characters);
    // What the field keeps of a typed text; by default all but the control characters.
    using TypedFilter = std::string (*)(std::string_view typed);
    void SetTypedFilter(TypedFilter filter) { typedFilter_ = filter; }
    // A byte offset into Text(), always at the start of a character.
    size_t CaretPosition() const { return caret_; }
    void SetCaretPosition(size_t at);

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
    size_t firstShown_ = 0;  // where the visible part of a text wider than the field starts

    void Change(std::string text, size_t caret);
    int InnerWidth() const;
    void KeepCaretInView();
};
