// What the text controls share: a font (size in points as the screens give it, style, colour) and
// a background colour.
#pragma once

#include "platform/Control.h"
#include "platform/Font.h"

#include <cstdint>
#include <string>

// How the input fields and the plain buttons are drawn: the desktop's stock look unless a screen
// gives its own.
struct ControlLook {
    Color frame{122, 122, 122};
    // A selected row or selected text.
    Color selectedFace{0, 84, 166};
    Color selectedText = Colors::White;
    Color scrollTrack{220, 220, 220};
    Color scrollThumb{150, 150, 150};
    // A button's raised edge; without it the face has a rim of the frame's colour.
    bool bevel = true;
};

class TextControl : public Control {
public:
    // Text drawn for a disabled control.
    static constexpr Color DisabledColor = Colors::Grey;
    static constexpr int DefaultFontSize = 8;

    void SetFontSize(int points);
    unsigned FontStyles() const { return fontStyle_; }
    void SetFontStyle(unsigned style);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color);
    // The screens' blue-green-red integer (0x00BBGGRR).
    void SetFontColorBgr(int32_t bgr) { SetFontColor(Color::FromBgr(bgr)); }

    // The background; for a control made without one, the colour of the panel or form beneath
    // until one is set.
    Color BackColor() const;
    void SetColor(Color color);

    const ControlLook& Look() const { return look_; }
    void SetLook(const ControlLook& look);

    int PixelSize() const;
    // The font's line spacing in pixels.
    int LineHeight() const;

protected:
    TextControl(Form& owner, std::string name, Color fontColor);
    TextControl(Form& owner, std::string name, Color fontColor, Color backColor);

    // After a change of the font's size or style.
    virtual void FontChanged();
    // The font colour, or grey while disabled.
    Color TextColor() const { return Enabled() ? fontColor_ : DisabledColor; }
    int TextWidth(const std::string& text) const;

private:
    int fontSize_ = DefaultFontSize;
    unsigned fontStyle_ = FontNormal;
    Color fontColor_;
    Color color_ = Colors::Black;
    bool ownColor_ = false;
    ControlLook look_;
};
