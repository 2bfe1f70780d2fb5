// A text label: one or more lines in the interface font, word-wrapped on request, with its own
// colours, alignment and size. Like every control it takes the mouse, so a label lying on a
// picture button can carry the button's click.
#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Font.h"

#include <cstdint>
#include <string>
#include <vector>

enum class VerticalAlign { Top, Centre, Bottom };

class Label : public Control {
public:
    // Text drawn for a disabled label.
    static constexpr Color DisabledColor = Colors::Grey;
    static constexpr int DefaultFontSize = 8;

    Label(Form& owner, std::string name);

    // "&&" shows as "&".
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Size in points as the screens give it; style combines FontStyle bits.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int points);
    unsigned FontStyles() const { return fontStyle_; }
    void SetFontStyle(unsigned style);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color);
    // The screens' blue-green-red integer (0x00BBGGRR).
    void SetFontColorBgr(int32_t bgr) { SetFontColor(Color::FromBgr(bgr)); }

    // The background; until one is set, the colour of the panel or form beneath.
    Color BackColor() const;
    void SetColor(Color color);
    void SetColorBgr(int32_t bgr) { SetColor(Color::FromBgr(bgr)); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);

    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign align);
    VerticalAlign Layout() const { return layout_; }
    void SetLayout(VerticalAlign layout);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    // Off by default, as the layouts give each label its box. When on, the label takes the height
    // of its text, and without word wrap also its width (a right-aligned label keeps its right edge).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // The lines as they are drawn at the label's present width.
    const std::vector<std::string>& Lines();
    int LineHeight() const;

    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    std::string caption_;
    int fontSize_ = DefaultFontSize;
    unsigned fontStyle_ = FontNormal;
    Color fontColor_ = Colors::Black;
    Color color_ = Colors::Black;
    bool ownColor_ = false;
    bool transparent_ = false;
    TextAlign alignment_ = TextAlign::Left;
    VerticalAlign layout_ = VerticalAlign::Top;
    bool wordWrap_ = false;
    bool autoSize_ = false;

    std::vector<std::string> lines_;
    int linesWidth_ = -1;  // the width the lines were laid out for; -1 when they must be laid out again

    // After any change to the text or its font.
    void TextChanged();
};
