// A read-only block of text, word-wrapped at its width, with a scroll bar on the right. The arrow
// and page keys scroll it when it has the focus; a press on the scroll bar turns a page. Each line
// added may carry its own colour, as a log that tells its speakers apart by colour does. The text
// is wrapped at the scale of the window it was last drawn in, in the glyphs drawn there.
#pragma once

#include "platform/ScrollBar.h"
#include "platform/TextControl.h"

#include <optional>
#include <string>
#include <vector>

class Memo : public TextControl {
public:
    Memo(Form& owner, std::string name);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // Appends a line of its own, in the font's colour or in `color`.
    void AddLine(const std::string& line);
    void AddLine(const std::string& line, Color color);
    void Clear() { SetText(""); }

    // The lines as drawn at the present width and scale, and the colour each is drawn in.
    const std::vector<std::string>& Lines();
    Color LineColor(size_t line);
    int TopLine() const { return scroll_.first; }
    void SetTopLine(int line);
    int VisibleLines();

    bool CanFocus() const override { return true; }
    void KeyDown(int& key, unsigned shift) override;
    void MousePressed(MouseButton button, int x, int y) override;
    bool Wheel(int notches) override;
    void Paint(Canvas& canvas, const Rect& screen) override;

protected:
    void FontChanged() override;

private:
    std::string text_;
    // One per line of the text (as split at its line breaks); none for the font's colour.
    std::vector<std::optional<Color>> paragraphColors_;
    std::vector<std::string> lines_;
    std::vector<std::optional<Color>> lineColors_;
    int linesWidth_ = -1;  // -1 when the lines must be laid out again
    double scale_ = 1.0;   // of the window the memo was last drawn in
    ScrollBar scroll_;

    void Append(const std::string& line, std::optional<Color> color);
    ScrollBar& Scroll();
    Rect TextArea() const;  // relative to the control
    int OutputPixels() const;
    int OutputLineHeight() const;
};
