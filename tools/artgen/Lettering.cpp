/*
 * Turns words into pixels on a raster by measuring, wrapping and drawing them with SDL_ttf. Fit
 * tries font sizes from large to small: Font hands out the cached face, Wrap breaks the words into
 * lines that TextWidth measures, and Blit draws each line. FittingSize makes the same search
 * without drawing, and Symbol searches by a single glyph's ink. Soft hyphens stay in the text
 * while it is wrapped and are taken out by Shown for measuring and drawing. A LetteringSession
 * must exist before the first font is opened and outlive every Lettering, since closing fonts
 * needs the library still running.
 */
#include "Lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
// Opening faces shares FreeType's library object; drawing with different faces does not.
std::mutex openingFonts;

const char* FontFile(Typeface face)
{
    switch (face) {
    case Typeface::Caption: return "DejaVuSansCondensed-Bold.ttf";
    case Typeface::Body: return "DejaVuSans.ttf";
    case Typeface::Symbol: return "DejaVuSans-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

std::vector<std::string> Words(const std::string& text)
{
    // Runs of spaces give no empty words: in "a  b" the second space is found at its own start, so
    // end equals at and nothing is pushed.
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A soft hyphen shows only as the hyphen that ends a line broken there.
std::string Shown(std::string text)
{
    // The search resumes at the same place after an erase, because the following text has moved
    // there; two soft hyphens in a row both go.
    for (size_t at = text.find(SoftHyphen); at != std::string::npos; at = text.find(SoftHyphen, at))
        text.erase(at, SoftHyphen.size());
    return text;
}

int TextWidth(TTF_Font* font, const std::string& text)
{
    // Measures the text as Blit will draw it, without soft hyphens, so that wrapping and centring
    // agree with the picture.
    int w = 0, h = 0;
    TTF_SizeUTF8(font, Shown(text).c_str(), &w, &h);
    return w;
}

// Greedy wrapping into lines no wider than `width`. A word too long for a line breaks at its last soft
// hyphen that leaves a part that fits, and the rest starts the next line; empty when nothing fits.
std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int width, size_t maxLines)
{
    std::vector<std::string> lines;
    // The word is a copy because breaking it replaces it with the rest that is still to be placed.
    for (std::string word : Words(text)) {
        for (bool brokenOff = false;; brokenOff = true) {
            // The rest of a broken word may not join the line before it, which already ends in the
            // hyphen of the break.
            if (!brokenOff && !lines.empty() && TextWidth(font, lines.back() + " " + word) <= width)
                lines.back() += " " + word;
            else
                lines.push_back(word);
            if (TextWidth(font, lines.back()) <= width) break;
            std::string& line = lines.back();  // the word alone: one that joined a line fits it
            size_t at = line.rfind(SoftHyphen);
            // Steps back one soft hyphen at a time until the part before it fits together with its
            // visible hyphen. The test for at > 0 keeps at - 1 from wrapping round.
            while (at != std::string::npos && at > 0 && TextWidth(font, line.substr(0, at) + "-") > width)
                at = line.rfind(SoftHyphen, at - 1);
            if (at == std::string::npos || at == 0) return {};
            // Take the rest first: line refers to the stored line itself, and the next statement
            // cuts it short.
            word = line.substr(at + SoftHyphen.size());
            line = line.substr(0, at) + "-";
        }
        if (lines.size() > maxLines) return {};
    }
    return lines;
}
} // namespace

// A new Typeface needs an entry here as well as in FontFile, as nothing ties the two together.
std::vector<const char*> FontFiles()
{
    return {FontFile(Typeface::Caption), FontFile(Typeface::Body), FontFile(Typeface::Symbol)};
}

LetteringSession::LetteringSession()
{
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

LetteringSession::~LetteringSession()
{
    TTF_Quit();
}

Lettering::Lettering(std::string fontFolder) : fontFolder_(std::move(fontFolder)) {}

Lettering::~Lettering()
{
    // Closing a face also changes the shared library object, so it takes the same lock as opening
    // one.
    std::lock_guard lock(openingFonts);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* Lettering::Font(Typeface face, int size)
{
    // A new key starts as a null pointer, which marks a font still to be opened. The size is part
    // of the key because a font is opened for one size.
    auto& font = fonts_[{face, size}];
    if (!font) {
        std::lock_guard lock(openingFonts);
        const std::string path = fontFolder_ + "/" + FontFile(face);
        font = TTF_OpenFont(path.c_str(), size);
        if (!font) throw std::runtime_error("cannot open the font " + path);
        // Glyphs placed at fractions of a pixel: whole-pixel advances gap small words ("Crim inal").
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font;
}

void Lettering::Blit(Raster& raster, TTF_Font* font, const std::string& utf8, float x, float y, Rgb colour)
{
    // Drawn in white because only the alpha is used, as each pixel's coverage; the colour comes in
    // through Blend.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, Shown(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!argb) return;
    const int left = int(std::lround(x)), top = int(std::lround(y));
    for (int row = 0; row < argb->h; ++row) {
        // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond w pixels.
        const auto* pixels = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        for (int column = 0; column < argb->w; ++column)
            raster.Blend(left + column, top + row, colour, float(pixels[column] >> 24) / 255.0f);
    }
    SDL_FreeSurface(argb);
}

bool Lettering::Fit(Raster& raster, const Box& box, const std::string& words, Rgb colour, int largest, int smallest,
                    Typeface face, WordsAlign align)
{
    if (words.empty()) return true;
    for (int size = largest; size >= smallest; --size) {
        TTF_Font* font = Font(face, size);
        const int lineHeight = TTF_FontAscent(font) - TTF_FontDescent(font);
        const size_t maxLines = size_t(std::max(1, int(box.h) / std::max(1, lineHeight)));
        const std::vector<std::string> lines = Wrap(font, words, int(box.w), maxLines);
        if (lines.empty() && size > smallest) continue;
        // Only the smallest size gets here without lines; the words are then drawn unwrapped, as
        // one line.
        const std::vector<std::string> shown = lines.empty() ? std::vector<std::string>{Shown(words)} : lines;
        const float blockHeight = float(lineHeight) * float(shown.size());
        float y = box.CentreY() - blockHeight / 2;
        for (const std::string& line : shown) {
            const float x = align == WordsAlign::Left ? box.x : box.CentreX() - float(TextWidth(font, line)) / 2;
            Blit(raster, font, line, x + 1, y + 1, {0, 0, 0});  // the soft shadow of light from the upper left
            Blit(raster, font, line, x, y, colour);
            y += float(lineHeight);
        }
        if (lines.empty()) cutWords_.push_back(Shown(words));
        return !lines.empty();
    }
    // Reached only when largest is below smallest, so that no size was tried and nothing was
    // drawn.
    return false;
}

// Must keep the same line height, line count and wrapping as Fit, or the size returned would not
// be the one Fit picks. Empty words give 0 here, though Fit counts them as fitting.
int Lettering::FittingSize(const Box& box, const std::string& words, int largest, int smallest, Typeface face)
{
    for (int size = largest; size >= smallest; --size) {
        TTF_Font* font = Font(face, size);
        const int lineHeight = TTF_FontAscent(font) - TTF_FontDescent(font);
        const size_t maxLines = size_t(std::max(1, int(box.h) / std::max(1, lineHeight)));
        if (!Wrap(font, words, int(box.w), maxLines).empty()) return size;
    }
    return 0;
}

std::vector<std::string> Lettering::TakeCutWords()
{
    return std::exchange(cutWords_, {});
}

int Lettering::CapHeight(int size, Typeface face)
{
    // An H stands flat on the baseline and has a flat top, so its ink height is the height of the
    // capitals without the overshoot of round letters.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(Font(face, size), U'H', &minX, &maxX, &minY, &maxY, &advance);
    return maxY - minY;
}

int Lettering::SizeForCapHeight(int pixels, Typeface face)
{
    // The search starts at the wanted height and only goes up; each size tried opens a font that
    // stays in fonts_.
    int size = pixels;
    while (CapHeight(size, face) < pixels) ++size;
    return size;
}

void Lettering::Symbol(Raster& raster, const Box& box, char32_t codePoint, Rgb colour, bool shadow)
{
    char utf8[5] = {};
    if (codePoint < 0x80) {
        utf8[0] = char(codePoint);
    } else if (codePoint < 0x800) {
        utf8[0] = char(0xC0 | codePoint >> 6), utf8[1] = char(0x80 | (codePoint & 0x3F));
    } else {
        // For example U+2605 becomes the bytes E2 98 85: its top 4 bits, then 6 and 6. The zeroed
        // array ends the string.
        utf8[0] = char(0xE0 | codePoint >> 12), utf8[1] = char(0x80 | (codePoint >> 6 & 0x3F));
        utf8[2] = char(0x80 | (codePoint & 0x3F));
    }
    // The glyph's own ink box, so that it sits in the middle whatever its bearings.
    int size = std::max(6, int(std::min(box.w, box.h)));
    for (; size > 6; --size) {
        int minX, maxX, minY, maxY, advance;
        TTF_Font* font = Font(Typeface::Symbol, size);
        if (TTF_GlyphMetrics32(font, Uint32(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return;
        if (float(maxX - minX) <= box.w && float(maxY - minY) <= box.h) {
            const float x = box.CentreX() - float(minX + maxX) / 2;
            // Glyph metrics count upwards from the baseline, which lies the ascent below the top
            // of the drawn text. With an ascent of 30 and ink from 0 to 20, the ink's middle is 20
            // below the top, so the text starts 20 above the box's centre.
            const float y = box.CentreY() - float(TTF_FontAscent(font)) + float(minY + maxY) / 2;
            if (shadow) Blit(raster, font, utf8, x + 1, y + 1, {0, 0, 0});
            Blit(raster, font, utf8, x, y, colour);
            return;
        }
    }
}
