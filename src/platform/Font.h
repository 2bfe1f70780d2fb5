// The user-interface font: "DejaVu Sans" where its Debian package puts it, else the file fontconfig
// finds for it, in any size and style.
#pragma once

#include <cstddef>
#include <string>

inline constexpr const char* UiFontFamily = "DejaVu Sans";

// Styles combine as bits.
enum FontStyle : unsigned { FontNormal = 0, FontBold = 1, FontItalic = 2, FontUnderline = 4 };

// The font file of that family, or an empty string when fontconfig finds none.
std::string FindFontFile(const std::string& family);

// Throws std::runtime_error naming the font when it cannot be found or opened; start-up calls it
// so that a missing font is a clear message rather than screens without text.
void RequireUiFont();

// Closes the fonts opened so far, each size its own; they open again as they are next used. A window
// shown at a new scale asks for other sizes, and lets go of the old ones so.
void ReleaseFonts();
// How many fonts are open now.
size_t OpenFontCount();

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
