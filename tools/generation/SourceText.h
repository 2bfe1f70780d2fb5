// Reading the generators' plain-text sources, the picture catalogue and the sound recipes alike:
// lines with their places for messages, comments, and settings written as key=value words.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace generation {

// A source that cannot be read, its message starting with the file and line ("effects.txt:12: ...").
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    std::string where;  // "<file>:<line>"
    std::string text;   // without its comment and trailing blanks; leading blanks kept
};

// The lines of a text that hold anything besides a comment. A comment runs from a '#' at the start
// of a line or after a blank to the end of the line, so that "G#3" is a note and not a comment.
std::vector<SourceLine> SourceLines(const std::string& text, const std::string& sourceName);
// The whole file; throws SourceError when it cannot be read.
std::string ReadSourceFile(const std::filesystem::path& path);

std::vector<std::string> Words(const std::string& text);

// The key=value settings of some words, and the other words in order.
struct Settings {
    std::map<std::string, std::string> values;
    std::vector<std::string> words;
};

// Throws SourceError, with the place, for "=value", "key=" or a key set twice.
Settings ReadSettings(const std::vector<std::string>& words, const std::string& where);

}  // namespace generation
