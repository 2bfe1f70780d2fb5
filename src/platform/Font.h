// The user-interface font: the file fontconfig finds for "DejaVu Sans", in any size and style.
#pragma once

#include <string>

inline constexpr const char* UiFontFamily = "DejaVu Sans";

// Styles combine as bits.
enum FontStyle : unsigned { FontNormal = 0, FontBold = 1, FontItalic = 2, FontUnderline = 4 };

// The font file of that family, or an empty string when fontconfig finds none.
std::string FindFontFile(const std::string& family);

// Throws std::runtime_error naming the font when it cannot be found or opened; start-up calls it
// so that a missing font is a clear message rather than screens without text.
void RequireUiFont();

struct TextSize {
    int width;
    int height;
};
// One line of UTF-8 text in pixels at that pixel size; the height is the font's line spacing, also
// for empty text. Without a font, an estimate, so layouts still work.
TextSize MeasureText(const std::string& text, int pixelSize, unsigned style = FontNormal);

// The rows of a line that the text's glyphs ink, counted from the line's top as a label draws the
// line (its glyphs centred in the line's height); height 0 for a text that inks nothing. Without a
// font, the whole line.
struct TextInk {
    int top;
    int height;
};
TextInk MeasureTextInk(const std::string& text, int pixelSize, unsigned style = FontNormal);
