// Fitting a text into its control: wrapped at word boundaries with the font that draws it, and set
// a size smaller, down to a floor, while it still does not fit; bold text that does not fit even
// then is set in the normal weight. A text that does not fit even at the floor is set there in its
// own weight and cut, each line too wide and the last line the box holds ending in an ellipsis, so
// that nothing is shrunk out of sight and the cut shows; the control's text itself stays whole.
// Only a text that leaves its box even so (a box narrower than the ellipsis, or lower than the
// glyphs) is told to the overflow report, so such a place can be found and mended.
//
// A text is fitted at the scale it is drawn at: the box and the sizes are given on the desktop,
// and the fitting measures the glyphs of the size the window shows (the pixel size times the
// scale) against the box as many output pixels wide as the window gives it, so that what fits is
// what is drawn. The fitted size and lines are those output pixels.
#pragma once

#include "platform/Canvas.h"

#include <functional>
#include <string>
#include <vector>

class Control;

// The smallest size a text is set in to make it fit, in pixels of the desktop, the pixels the
// screens give their fonts in (7 points are 9 of them): smaller glyphs are hard to read. Like every
// size of the desktop it is drawn at the window's scale, so that what fits is the same in every
// window and a shrunk text keeps its proportion to the texts beside it. A text given a smaller size
// keeps it.
inline constexpr int SmallestTextPixels = 9;

// Marks where a cut text goes on.
inline constexpr const char* Ellipsis = "\xE2\x80\xA6";

struct FittedText {
    int pixelSize = 0;  // in output pixels
    unsigned style = 0;
    std::vector<std::string> lines;
    bool fits = true;  // the whole text, in these lines
    bool cut = false;  // not the whole text: set at the floor and cut with an ellipsis, inside the box
    // Whether what is drawn leaves the box.
    bool Overflows() const { return !fits && !cut; }
};

// The glyph size that a font of `pixelSize` desktop pixels shows at in a window of that scale.
int ScaledTextPixels(int pixelSize, double scale);
// The whole output pixels that a length of the desktop holds at that scale, wherever it lies.
int ScaledLength(int length, double scale);

// Word-wrapped into `width`, no taller than `height`; no word is broken while a smaller size keeps
// it whole. A height of 0 or less sets no limit.
FittedText FitWrapped(const std::string& text, int width, int height, int pixelSize, unsigned style, double scale = 1.0);
// The given lines each no wider than `width` (and together no taller than `height`, when above 0).
FittedText FitLines(std::vector<std::string> lines, int width, int height, int pixelSize, unsigned style,
                    double scale = 1.0);
// One line no wider than `width`; the pixel size to draw it in.
FittedText FitLine(const std::string& text, int width, int pixelSize, unsigned style, double scale = 1.0);
// One line fitted into the desktop box at the canvas's scale and drawn there; whether it stays inside
// the box (whole, or cut).
bool DrawFittedLine(Canvas& canvas, const std::string& text, const Rect& box, Color color, int pixelSize,
                    TextAlign align, unsigned style = 0);

// Whoever wants to hear of texts that leave their controls: the form's name, the control's name
// and the text. None by default; an empty function stops the reports.
using TextOverflowReport = std::function<void(const std::string& form, const std::string& control, const std::string& text)>;
void SetTextOverflowReport(TextOverflowReport report);
// Tells the report that the control's text does not fit it.
void ReportTextOverflow(const Control& control, const std::string& text);
void ReportTextOverflow(const std::string& form, const std::string& control, const std::string& text);
