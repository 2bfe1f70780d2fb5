// Laying out text for the text controls: accelerator marks, line breaks and word wrap.
#pragma once

#include <string>
#include <vector>

// A caption as shown: "&&" is one "&"; a single "&" only marks the accelerator key and is not shown.
std::string DisplayCaption(const std::string& caption);

// Splits at line breaks ("\r\n", "\n" or "\r").
std::vector<std::string> SplitLines(const std::string& text);

// Whether a word wider than a whole line is broken inside, or left whole on a line of its own.
enum class WordBreaks { Allowed, Never };

// Breaks text into lines no wider than `width` pixels in the interface font: at spaces, and inside
// a word only when the word alone is wider than the line (then `brokeWord`, if given, is set)
// and breaks are allowed. Explicit line breaks are kept.
std::vector<std::string> WrapText(const std::string& text, int width, int pixelSize, unsigned style,
                                  bool* brokeWord = nullptr, WordBreaks breaks = WordBreaks::Allowed);

// The pixel size of a font given in points, as the screens give it (96 pixels per inch).
int PointsToPixels(int points);

// Where the next or previous UTF-8 character starts.
size_t NextCharStart(const std::string& text, size_t at);
size_t PreviousCharStart(const std::string& text, size_t at);
