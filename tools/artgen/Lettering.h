// Words and symbol glyphs on a picture, through SDL_ttf. One Lettering per drawing thread: a font
// face must not be shared between threads.
#pragma once

#include "Raster.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

// Where a long word may break with a hyphen: `~` in a catalogue's words, a soft hyphen once read.
inline const std::string BreakMark = "~";
inline const std::string SoftHyphen = "\xC2\xAD";

enum class Typeface { Caption, Body, Symbol };
// Where the lines stand across the box: each centred, or all from its left edge.
enum class WordsAlign { Centre, Left };

class Lettering {
public:
    explicit Lettering(std::string fontFolder);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // Writes the words in the box, its lines centred both ways (or from its left edge), at the largest
    // size from `largest` down to `smallest` that fits, wrapping at spaces (and at soft hyphens in a
    // word too long for a line) onto as many lines as fit. False when even the smallest size does not
    // fit; the words are then written at that size, cut at the box's edges, and kept in TakeCutWords.
    bool Fit(Raster& raster, const Box& box, const std::string& words, Rgb colour, int largest, int smallest,
             Typeface face = Typeface::Caption, WordsAlign align = WordsAlign::Centre);
    // The largest size from `largest` down to `smallest` at which the words fit the box; 0 if none.
    int FittingSize(const Box& box, const std::string& words, int largest, int smallest, Typeface face = Typeface::Caption);
    // One symbol glyph (a Unicode code point) centred in the box, as large as fits, with the soft
    // shadow of the upper-left light unless it is drawn into another glyph.
    void Symbol(Raster& raster, const Box& box, char32_t codePoint, Rgb colour, bool shadow = true);
    // The height of a capital letter at that size, in pixels: what a reader sees as the words' size.
    int CapHeight(int size, Typeface face = Typeface::Caption);
    // The smallest size whose capitals stand at least `pixels` tall.
    int SizeForCapHeight(int pixels, Typeface face = Typeface::Caption);
    // The words Fit has had to cut since the last call, so that no picture leaves with a clipped name.
    std::vector<std::string> TakeCutWords();

private:
    std::string fontFolder_;
    std::map<std::pair<Typeface, int>, _TTF_Font*> fonts_;
    std::vector<std::string> cutWords_;

    _TTF_Font* Font(Typeface face, int size);
    void Blit(Raster& raster, _TTF_Font* font, const std::string& utf8, float x, float y, Rgb colour);
};

// The font files the words are written with, in the font folder.
std::vector<const char*> FontFiles();

// SDL_ttf for the whole program, from its start to its end; every Lettering lives inside one.
struct LetteringSession {
    LetteringSession();
    ~LetteringSession();
    LetteringSession(const LetteringSession&) = delete;
    LetteringSession& operator=(const LetteringSession&) = delete;
};
