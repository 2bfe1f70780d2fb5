// The recipes of content/sound/: plain text, one recipe per sound file. A line that starts at the
// left margin opens a recipe ("effect <file> key=value ..." or "track <file> key=value ..."); the
// indented lines below it are its parts ("<kind> key=value ... word ..."). '#' after a blank starts a comment.
#pragma once

#include "generation/SourceText.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace soundgen {

// A recipe that cannot be read, with the file and line it came from.
using RecipeError = generation::SourceError;

// One line: its kind word, its key=value settings and its other words, in order.
struct RecipeLine {
    std::string where;  // "file:line", for messages
    std::string kind;
    std::map<std::string, std::string> values;
    std::vector<std::string> words;
};

struct Recipe {
    std::string fileName;  // the sound file it makes
    RecipeLine header;     // kind "effect" or "track"
    std::vector<RecipeLine> parts;
    std::string text;      // the recipe's own lines, which decide whether its file is made again
};

// Every recipe of the text; `sourceName` names it in messages.
std::vector<Recipe> ParseRecipes(const std::string& text, const std::string& sourceName);
std::vector<Recipe> ReadRecipeFile(const std::string& path);

// Reads the settings of one line and, at the end, refuses the keys nobody asked for (a typo in a
// recipe is an error, not a silently ignored setting).
class LineReader {
public:
    explicit LineReader(const RecipeLine& line) : line_(line) {}
    bool Has(const std::string& key) const { return line_.values.count(key) != 0; }
    double Number(const std::string& key, double fallback);
    // "a>b" glides from a to b; a single value stays put. Values may be note names (A4, C#5, Bb3)
    // where `pitch` is set.
    std::pair<double, double> Glide(const std::string& key, double fallback, bool pitch = false);
    std::vector<double> Numbers(const std::string& key, bool pitch = false);
    std::string Text(const std::string& key, const std::string& fallback);
    // A range of bars "a-b" (1-based, both included), or every bar.
    std::pair<int, int> Bars(const std::string& key, int lastBar);
    [[noreturn]] void Fail(const std::string& message) const;
    void CheckAllUsed() const;

private:
    const RecipeLine& line_;
    std::set<std::string> used_;
    const std::string& Raw(const std::string& key);
    double ParseValue(const std::string& key, const std::string& text, bool pitch) const;
};

// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; a bare number is taken as
// Hz. Returns a negative value for text that is neither.
double NoteFrequency(const std::string& text);
// The semitone of a note letter with accidentals ("C" 0 .. "B" 11), or -1.
int PitchClass(const std::string& letter);

}  // namespace soundgen
