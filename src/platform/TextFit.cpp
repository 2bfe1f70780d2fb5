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

// The longest head of `line` that fits `width` with the ellipsis after it, cut at a character (spaces
// before the ellipsis dropped); the ellipsis alone when no character fits beside it.
std::string CutWithEllipsis(const std::string& line, int width, int pixelSize, unsigned style)
{
    std::vector<size_t> ends;  // the heads' ends, one per character, shortest first, the whole line left out
    for (size_t end = NextCharStart(line, 0); end < line.size(); end = NextCharStart(line, end)) ends.push_back(end);
    const auto headWithMark = [&](size_t end) {
        std::string head = line.substr(0, end);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        return head + Ellipsis;
    };
    // Longer heads are wider, so the longest that fits is found by halving.
    size_t low = 0, high = ends.size();  // heads [0, low) fit, [high, ...) do not
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (MeasureText(headWithMark(ends[middle]), pixelSize, style).width <= width) low = middle + 1;
        else high = middle;
    }
    return low == 0 ? std::string(Ellipsis) : headWithMark(ends[low - 1]);
}

// As many lines as the box holds (at least one), the last of them going on with the lines left out,
// and every line too wide cut with the ellipsis.
std::vector<std::string> CutLines(std::vector<std::string> lines, int width, int height, int pixelSize, unsigned style)
{
    if (height > 0) {
        const size_t shown = size_t(std::max(1, height / MeasureText("", pixelSize, style).height));
        for (size_t left = shown; left < lines.size(); ++left) lines[shown - 1] += " " + lines[left];
        lines.resize(std::min(shown, lines.size()));
    }
    for (std::string& line : lines)
        if (MeasureText(line, pixelSize, style).width > width) line = CutWithEllipsis(line, width, pixelSize, style);
    return lines;
}

// The lines cut to the box at that size; whether they keep inside it.
FittedText CutToBox(std::vector<std::string> lines, int width, int height, int pixelSize, unsigned style)
{
    FittedText fitted;
    fitted.lines = CutLines(std::move(lines), width, height, pixelSize, style);
    fitted.fits = LinesFit(fitted.lines, width, height, pixelSize, style);
    return fitted;
}

// The sizes tried, largest first: the control's own, then a pixel smaller each time down to the
// floor (a text already set below the floor is not made smaller still); then the same without bold.
// When none fits, the text is cut at the floor in its own weight, if that keeps it inside the box.
// Sizes and floor are output pixels at the scale.
template <class Attempt, class Cut>
FittedText FitFromSize(int pixelSize, unsigned style, double scale, Attempt attempt, Cut cut)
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
    FittedText shortened = cut(smallest.pixelSize, style);
    if (!shortened.fits) return smallest;
    shortened.pixelSize = smallest.pixelSize;
    shortened.style = style;
    shortened.fits = false;
    shortened.cut = true;
    return shortened;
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
    return FitFromSize(
        pixelSize, style, scale,
        [&](int size, unsigned weight) {
            FittedText fitted;
            bool brokeWord = false;
            fitted.lines = WrapText(text, width, size, weight, &brokeWord);
            // Wrapping keeps every line within the width (of at least a pixel) unless it broke a word.
            fitted.fits = !brokeWord && (width >= 1 ? LinesFitHeight(fitted.lines, height, size, weight)
                                                    : LinesFit(fitted.lines, width, height, size, weight));
            return fitted;
        },
        [&](int size, unsigned weight) {
            // Words too long for a line are cut rather than broken.
            return CutToBox(WrapText(text, width, size, weight, nullptr, WordBreaks::Never), width, height, size, weight);
        });
}

FittedText FitLines(std::vector<std::string> lines, int width, int height, int pixelSize, unsigned style,
                    double scale)
{
    width = ScaledLength(width, scale);
    height = ScaledLength(height, scale);
    return FitFromSize(
        pixelSize, style, scale,
        [&](int size, unsigned weight) {
            FittedText fitted;
            fitted.lines = lines;
            fitted.fits = LinesFit(fitted.lines, width, height, size, weight);
            return fitted;
        },
        [&](int size, unsigned weight) { return CutToBox(lines, width, height, size, weight); });
}

FittedText FitLine(const std::string& text, int width, int pixelSize, unsigned style, double scale)
{
    return FitLines({text}, width, 0, pixelSize, style, scale);
}

bool DrawFittedLine(Canvas& canvas, const std::string& text, const Rect& box, Color color, int pixelSize,
                    TextAlign align, unsigned style)
{
    const FittedText fitted = FitLine(text, box.w, pixelSize, style, canvas.Scale());
    canvas.DrawTextLine(fitted.lines.front(), canvas.OutputRect(box), color, fitted.pixelSize, align, fitted.style);
    return !fitted.Overflows();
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
