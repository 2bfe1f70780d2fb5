// A read-only block of text, word-wrapped at its width, with a scroll bar on the right. The arrow
// and page keys scroll it when it has the focus; a press on the scroll bar turns a page.
#pragma once

#include "platform/ScrollBar.h"
#include "platform/TextControl.h"

#include <string>
#include <vector>

class Memo : public TextControl {
public:
    Memo(Form& owner, std::string name);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // Appends a line of its own.
    void AddLine(const std::string& line);
    void Clear() { SetText(""); }

    // The lines as drawn at the present width.
    const std::vector<std::string>& Lines();
    int TopLine() const { return scroll_.first; }
    void SetTopLine(int line);
    int VisibleLines();

    bool CanFocus() const override { return true; }
    void KeyDown(int& key, unsigned shift) override;
    void MousePressed(MouseButton button, int x, int y) override;
    void Paint(Canvas& canvas, const Rect& screen) override;

protected:
    void FontChanged() override;

private:
    std::string text_;
    std::vector<std::string> lines_;
    int linesWidth_ = -1;  // -1 when the lines must be laid out again
    ScrollBar scroll_;

    ScrollBar& Scroll();
    Rect TextArea() const;  // relative to the control
};
