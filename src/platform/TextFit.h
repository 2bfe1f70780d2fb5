// Fitting a text into its control: wrapped at word boundaries with the font that draws it, and set
// a size smaller, down to a floor, while it still does not fit; bold text that does not fit even
// then is set in the normal weight. A text that does not fit even at
// the floor is told to the overflow report, so such a place can be found and mended.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Control;

// The smallest size a text is set in to make it fit, in pixels: smaller glyphs are hard to read.
inline constexpr int SmallestTextPixels = 8;

struct FittedText {
    int pixelSize = 0;
    unsigned style = 0;
    std::vector<std::string> lines;
    bool fits = true;
};

// Word-wrapped into `width`, no taller than `height`; no word is broken while a smaller size keeps
// it whole. A height of 0 or less sets no limit.
FittedText FitWrapped(const std::string& text, int width, int height, int pixelSize, unsigned style);
// The given lines each no wider than `width` (and together no taller than `height`, when above 0).
FittedText FitLines(std::vector<std::string> lines, int width, int height, int pixelSize, unsigned style);
// One line no wider than `width`; the pixel size to draw it in.
FittedText FitLine(const std::string& text, int width, int pixelSize, unsigned style);

// Whoever wants to hear of texts that leave their controls: the form's name, the control's name
// and the text. None by default; an empty function stops the reports.
using TextOverflowReport = std::function<void(const std::string& form, const std::string& control, const std::string& text)>;
void SetTextOverflowReport(TextOverflowReport report);
// Tells the report that the control's text does not fit it.
void ReportTextOverflow(const Control& control, const std::string& text);
void ReportTextOverflow(const std::string& form, const std::string& control, const std::string& text);
