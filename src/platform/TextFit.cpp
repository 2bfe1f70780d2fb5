#include "platform/TextFit.h"

#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
TextOverflowReport& Report()
{
    static TextOverflowReport report;
    return report;
}

bool LinesFitHeight(const std::vector<std::string>& lines, int height, int pixelSize, unsigned style)
{
    // One line is centred on its box and never cut at the top or bottom, so only more lines ask for height.
    return height <= 0 || lines.size() <= 1 || int(lines.size()) * MeasureText("", pixelSize, style).height <= height;
}

bool LinesFit(const std::vector<std::string>& lines, int width, int height, int pixelSize, unsigned style)
{
    if (!LinesFitHeight(lines, height, pixelSize, style)) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return MeasureText(line, pixelSize, style).width <= width; });
}

// The sizes tried, largest first: the control's own, then a pixel smaller each time down to the
// floor (a text already set below the floor is not made smaller still); then the same without bold.
// Sizes and floor are output pixels at the scale.
template <class Attempt>
FittedText FitFromSize(int pixelSize, unsigned style, double scale, Attempt attempt)
{
    const int floor = ScaledTextPixels(std::min(pixelSize, SmallestTextPixels), scale);
    pixelSize = ScaledTextPixels(pixelSize, scale);
    std::vector<unsigned> weights{style};
    if (style & FontBold) weights.push_back(style & ~unsigned(FontBold));
    FittedText smallest;  // in the text's own weight, when nothing fits
    for (unsigned weight : weights)
        for (int size = pixelSize; size >= floor; --size) {
            FittedText tried = attempt(size, weight);
            tried.pixelSize = size;
            tried.style = weight;
            if (tried.fits) return tried;
            if (weight == style) smallest = std::move(tried);
        }
    return smallest;
}
} // namespace

int ScaledTextPixels(int pixelSize, double scale)
{
    return std::max(1, int(std::lround(pixelSize * scale)));
}

int ScaledLength(int length, double scale)
{
    // A hair above the product, so that 100 x 0.98 counts as the 98 it is.
    return std::max(0, int(std::floor(length * scale + 1e-6)));
}

FittedText FitWrapped(const std::string& text, int width, int height, int pixelSize, unsigned style, double scale)
{
    width = ScaledLength(width, scale);
    height = ScaledLength(height, scale);
    return FitFromSize(pixelSize, style, scale, [&](int size, unsigned weight) {
        FittedText fitted;
        bool brokeWord = false;
        fitted.lines = WrapText(text, width, size, weight, &brokeWord);
        // Wrapping keeps every line within the width (of at least a pixel) unless it broke a word.
        fitted.fits = !brokeWord && (width >= 1 ? LinesFitHeight(fitted.lines, height, size, weight)
                                                : LinesFit(fitted.lines, width, height, size, weight));
        return fitted;
    });
}

FittedText FitLines(std::vector<std::string> lines, int width, int height, int pixelSize, unsigned style,
                    double scale)
{
    width = ScaledLength(width, scale);
    height = ScaledLength(height, scale);
    return FitFromSize(pixelSize, style, scale, [&](int size, unsigned weight) {
        FittedText fitted;
        fitted.lines = lines;
        fitted.fits = LinesFit(fitted.lines, width, height, size, weight);
        return fitted;
    });
}

FittedText FitLine(const std::string& text, int width, int pixelSize, unsigned style, double scale)
{
    return FitLines({text}, width, 0, pixelSize, style, scale);
}

FittedText FitLineWhole(const std::string& text, int width, int height, int pixelSize, unsigned style, double scale)
{
    width = ScaledLength(width, scale);
    height = ScaledLength(height, scale);
    return FitFromSize(pixelSize, style, scale, [&](int size, unsigned weight) {
        FittedText fitted;
        fitted.lines = {text};
        // Every text of the box in one size, whether it has descenders or not: the rows a capital
        // and a descender ink count with the text's own.
        const TextInk ink = MeasureTextInk(text + "Hg", size, weight);
        fitted.fits = LinesFit(fitted.lines, width, 0, size, weight) && ink.top + ink.height <= height;
        return fitted;
    });
}

bool DrawFittedLine(Canvas& canvas, const std::string& text, const Rect& box, Color color, int pixelSize,
                    TextAlign align, unsigned style)
{
    const FittedText fitted = FitLine(text, box.w, pixelSize, style, canvas.Scale());
    canvas.DrawTextLine(text, canvas.OutputRect(box), color, fitted.pixelSize, align, fitted.style);
    return fitted.fits;
}

void SetTextOverflowReport(TextOverflowReport report)
{
    Report() = std::move(report);
}

void ReportTextOverflow(const Control& control, const std::string& text)
{
    ReportTextOverflow(control.Owner().Name, control.Name, text);
}

void ReportTextOverflow(const std::string& form, const std::string& control, const std::string& text)
{
    if (Report()) Report()(form, control, text);
}
