// The catalogue in content/art/: one row per picture name or name pattern the game can ask for,
//   name | kind | WxH | options | words
// A name may hold one number range "{first..last}" ("Shield_{00..100}.jpg"): the row stands for a
// picture per number, each of which shows its number (the words may say "{n}" for it, or "{pct}"
// for its share of the range in per cent). The options
// are words and key=value pairs that the picture's kind reads (look=lit, glyph=cart, accent=pirate).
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

// Every row of every "*.txt" catalogue file in the folder, ranges expanded, in file and row order.
// Throws std::runtime_error naming the file and line of a row it cannot read, or of a picture name
// that two rows both claim.
std::vector<PictureOrder> ReadCatalogue(const std::filesystem::path& folder);
