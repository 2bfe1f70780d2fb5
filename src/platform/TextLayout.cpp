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

void WrapParagraph(const std::string& paragraph, int width, int pixelSize, unsigned style,
                   std::vector<std::string>& lines, bool& brokeWord)
{
    std::string line;
    bool lineStarted = false;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) space = paragraph.size();
        std::string word = paragraph.substr(start, space - start);
        start = space + 1;
        if (lineStarted) {
            std::string longer = line + " " + word;
            if (Fits(longer, width, pixelSize, style)) {
                line = std::move(longer);
                continue;
            }
            lines.push_back(line);
        }
        // The word begins a line; one wider than the whole line is broken.
        while (!word.empty() && !Fits(word, width, pixelSize, style)) {
            brokeWord = true;
            std::string head = FittingHead(word, width, pixelSize, style);
            lines.push_back(head);
            word.erase(0, head.size());
        }
        line = std::move(word);
        lineStarted = true;
    }
    lines.push_back(line);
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

std::vector<std::string> WrapText(const std::string& text, int width, int pixelSize, unsigned style, bool* brokeWord)
{
    std::vector<std::string> lines;
    bool broke = false;
    for (const std::string& paragraph : SplitLines(text))
        WrapParagraph(paragraph, std::max(width, 1), pixelSize, style, lines, broke);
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
