// The catalogue in content/art/: one row per picture name or name pattern the game can ask for,
//   name | kind | WxH | options | words
// A name may hold one number range "{first..last}" ("Shield_{00..100}.jpg"): the row stands for a
// picture per number, each of which shows its number (the words may say "{n}" for it, or "{pct}"
// for its share of the range in per cent). The options are words and key=value pairs that the
// picture's kind reads (look=lit, glyph=cart, accent=pirate).
//
// A family is a few rows: a line "@set part | options | words" adds an item to the variant set of
// that name, and a row whose name holds "{set}" stands for one picture per item of the set (of
// every set it holds, in every combination), the item's part written into the name and its options
// and words added to the row's. An item's options may give the picture another size ("20x20").
// A set belongs to its file, from its first item on.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct PictureOrder {
    std::string name;
    std::string kind;
    int width = 0;
    int height = 0;
    std::map<std::string, std::string> options;
    std::string words;
    // The number from the name's range and the range's ends, when the row has one.
    int value = -1;
    int first = 0;
    int last = 0;
    std::string source;  // "file:line" for messages

    std::string Option(const std::string& key, const std::string& otherwise = "") const;
    bool Has(const std::string& flag) const { return options.count(flag) > 0; }
    // Everything the drawing depends on, in one line.
    std::string Key() const;
};

// Every picture of one catalogue text, variants and ranges expanded, in row order (the sets
// outermost in the order the name holds them); `sourceName` names the text in messages. Throws
// generation::SourceError naming the line of a row or an item it cannot read.
std::vector<PictureOrder> ParseCatalogue(const std::string& text, const std::string& sourceName);
// Every picture of every "*.txt" catalogue file in the folder, in file and row order. Throws
// generation::SourceError naming the file and line of a row it cannot read, or of a picture name
// that two rows both claim (in any letter case: the game finds its files without regard to case).
std::vector<PictureOrder> ReadCatalogue(const std::filesystem::path& folder);
