#include "platform/TextLayout.h"

#include "platform/Font.h"

#include <algorithm>

namespace {
bool Fits(const std::string& text, int width, int pixelSize, unsigned style)
{
    return MeasureText(text, pixelSize, style).width <= width;
}

// Cuts off the longest head of `word` that fits, at least one character.
std::string FittingHead(const std::string& word, int width, int pixelSize, unsigned style)
{
    size_t end = NextCharStart(word, 0);
    for (size_t next = NextCharStart(word, end); end < word.size(); next = NextCharStart(word, end)) {
        if (!Fits(word.substr(0, next), width, pixelSize, style)) break;
        end = next;
    }
    return word.substr(0, end);
}

// How far a line's width may stray from the sum of its words' widths and a space's, per space:
// shaping across the space, the glyphs' overhangs (an italic word's lean most) and rounding. Over
// every text the game wraps, in every style at 6 to 48 pixels, the line was never wider than the sum
// and at most half the pixel size and a pixel narrower per space.
constexpr int WiderPerSpace = 2;
int NarrowerPerSpace(int pixelSize)
{
    return pixelSize * 5 / 8 + 2;
}

// A line being built word by word: its width is known to lie between `width - narrower` and
// `width + wider`. Whether a longer line fits is told by the sum while the sum is clear of the
// limit either way, and by measuring the whole line only when it is close, so that each word is
// measured once and the lines are those that measuring every longer line gives.
struct GrowingLine {
    std::string text;
    int width = 0;
    int wider = 0;
    int narrower = 0;
};

void WrapParagraph(const std::string& paragraph, int width, int pixelSize, unsigned style, WordBreaks breaks,
                   std::vector<std::string>& lines, bool& brokeWord)
{
    const int space = MeasureText(" ", pixelSize, style).width;
    GrowingLine line;
    bool lineStarted = false;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t spaceAt = paragraph.find(' ', start);
        if (spaceAt == std::string::npos) spaceAt = paragraph.size();
        std::string word = paragraph.substr(start, spaceAt - start);
        start = spaceAt + 1;
        const int wordWidth = MeasureText(word, pixelSize, style).width;
        if (lineStarted) {
            const int sum = line.width + space + wordWidth;
            const int wider = line.wider + WiderPerSpace, narrower = line.narrower + NarrowerPerSpace(pixelSize);
            bool fits = sum + wider <= width;
            if (fits) {
                line = {line.text + " " + word, sum, wider, narrower};
            } else if (sum - narrower <= width) {
                std::string longer = line.text + " " + word;
                const int measured = MeasureText(longer, pixelSize, style).width;
                fits = measured <= width;
                if (fits) line = {std::move(longer), measured, 0, 0};
            }
            if (fits) continue;
            lines.push_back(std::move(line.text));
        }
        // The word begins a line; one wider than the whole line is broken, or left whole on it.
        int restWidth = wordWidth;
        while (breaks == WordBreaks::Allowed && !word.empty() && restWidth > width) {
            brokeWord = true;
            std::string head = FittingHead(word, width, pixelSize, style);
            lines.push_back(head);
            word.erase(0, head.size());
            restWidth = MeasureText(word, pixelSize, style).width;
        }
        line = {std::move(word), restWidth, 0, 0};
        lineStarted = true;
    }
    lines.push_back(std::move(line.text));
}
} // namespace

std::string DisplayCaption(const std::string& caption)
{
    std::string shown;
    shown.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> WrapText(const std::string& text, int width, int pixelSize, unsigned style, bool* brokeWord,
                                  WordBreaks breaks)
{
    std::vector<std::string> lines;
    bool broke = false;
    for (const std::string& paragraph : SplitLines(text))
        WrapParagraph(paragraph, std::max(width, 1), pixelSize, style, breaks, lines, broke);
    if (brokeWord) *brokeWord = broke;
    return lines;
}

int PointsToPixels(int points)
{
    return std::max(1, (points * 4 + 1) / 3);
}

size_t NextCharStart(const std::string& text, size_t at)
{
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

size_t PreviousCharStart(const std::string& text, size_t at)
{
    if (at == 0) return 0;
    at = std::min(at, text.size()) - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}
