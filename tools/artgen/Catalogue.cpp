/*
 * Turns the text of the art catalogue into a flat list of picture orders. ParseCatalogue goes
 * through a text from top to bottom: an item line adds to the variant sets gathered so far, and a
 * row becomes one order, multiplied by the sets in its name and then by its number range. A row is
 * expanded as soon as it is read, so it sees just the items above it. ReadCatalogue joins the
 * orders of a folder's files and refuses a name claimed twice. Bad sizes, malformed items and
 * clashing settings are reported as a SourceError with the place of the line.
 */
#include "Catalogue.h"

#include "Lettering.h"

#include "generation/MadeFiles.h"
#include "generation/SourceText.h"

#include <algorithm>
#include <regex>
#include <sstream>

using generation::SourceError;

namespace {
constexpr size_t NameField = 0, KindField = 1, SizeField = 2, OptionsField = 3, WordsField = 4;
constexpr size_t LeastFields = 3;
constexpr int LargestSide = 4096;
// Compared with last - first, so the longest range allowed makes 1001 pictures.
constexpr int LongestRange = 1000;
constexpr const char* ItemMark = "@";

// The items of a variant set: a part of a name and what it adds to the row.
struct VariantItem {
    std::string part;
    std::string where;
    int width = 0, height = 0;  // 0: the row's size
    std::map<std::string, std::string> options;
    std::string words;
};

using VariantSets = std::map<std::string, std::vector<VariantItem>>;

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Splits at the bars and trims each part. An empty field between two bars is kept, so the later
// ones hold their place, but nothing follows a final bar: "a|b|" gives two fields.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '|');) fields.push_back(Trim(field));
    return fields;
}

// Goes on behind the inserted text, so a replacement that itself holds `what` is not replaced
// again. `what` must not be empty: an empty text is found at any position and the loop would not
// end.
std::string Replace(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Adds leading zeros but cuts nothing: 7 at width 2 gives "07", 100 stays "100".
std::string Padded(int value, size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Both sides must lie in 1 to LargestSide, and reading `rest` must fail, so "20x20a" is refused.
// The stream skips blanks, so "20 x 20" passes. The sides may have been written even when the
// answer is false.
bool ReadSize(const std::string& text, int& width, int& height)
{
    char by = 0;
    std::stringstream size(text);
    std::string rest;
    return size >> width >> by >> height && !(size >> rest) && by == 'x' && width >= 1 && height >= 1 && width <= LargestSide &&
           height <= LargestSide;
}

// Tests the form and not the range: "0x20" counts as a size here, so that ReadSize refuses it
// instead of its passing for a flag.
bool IsSize(const std::string& word)
{
    static const std::regex size(R"(\d+x\d+)");
    return std::regex_match(word, size);
}

// The options of a row or an item: flags and key=value pairs, an underscore in a value standing for
// a blank. An item's options may hold its size.
std::map<std::string, std::string> ReadOptions(const std::string& field, const std::string& where, int* width = nullptr,
                                               int* height = nullptr)
{
    std::vector<std::string> words = generation::Words(field);
    // An item passes `width`, a row does not, as its size has a field of its own. The size must
    // leave the words before they are read as flags and settings.
    if (width) {
        auto size = std::find_if(words.begin(), words.end(), IsSize);
        if (size != words.end()) {
            if (!ReadSize(*size, *width, *height)) throw SourceError(where + ": the size \"" + *size + "\" is not WIDTHxHEIGHT");
            words.erase(size);
        }
    }
    const generation::Settings settings = generation::ReadSettings(words, where);
    std::map<std::string, std::string> options;
    // Flags share the map with the values, under an empty setting, so Has() finds both. A value
    // whose key is already there throws instead of replacing it.
    for (const std::string& flag : settings.words) options[flag] = "";
    for (const auto& [key, value] : settings.values) {
        if (options.count(key)) throw SourceError(where + ": \"" + key + "\" is set twice");
        options[key] = Replace(value, "_", " ");
    }
    return options;
}

std::string Words(const std::vector<std::string>& fields)
{
    return fields.size() > WordsField ? Replace(fields[WordsField], BreakMark, SoftHyphen) : "";
}

// The name is kept as a pattern, and value, first and last keep their defaults until ExpandRange
// sets them. The count is tested first, because a short row has fewer entries to index.
PictureOrder ReadRow(const std::vector<std::string>& fields, const std::string& where)
{
    if (fields.size() < LeastFields || fields[NameField].empty() || fields[KindField].empty())
        throw SourceError(where + ": a row needs at least a name, a kind and a size");
    PictureOrder order;
    order.name = fields[NameField];
    order.kind = fields[KindField];
    order.source = where;
    if (!ReadSize(fields[SizeField], order.width, order.height))
        throw SourceError(where + ": the size \"" + fields[SizeField] + "\" is not WIDTHxHEIGHT");
    if (fields.size() > OptionsField) order.options = ReadOptions(fields[OptionsField], where);
    order.words = Words(fields);
    return order;
}

// "@set part | options | words"
void ReadItem(const std::string& line, const std::string& where, VariantSets& sets)
{
    const std::vector<std::string> fields = Fields(line.substr(1));
    const std::vector<std::string> head = generation::Words(fields.front());
    // A part may hold no braces, so writing it into a name cannot bring in a set reference or a
    // range of its own.
    static const std::regex setName(R"([A-Za-z][A-Za-z0-9]*)"), part(R"([^{}\s]+)");
    if (head.size() != 2 || !std::regex_match(head[0], setName) || !std::regex_match(head[1], part))
        throw SourceError(where + ": an item is \"" + ItemMark + "set part | options | words\"");
    VariantItem item;
    item.part = head[1];
    item.where = where;
    if (fields.size() > 1) item.options = ReadOptions(fields[1], where, &item.width, &item.height);
    if (fields.size() > 2) item.words = Replace(fields[2], BreakMark, SoftHyphen);
    // The first item of a name creates its set. Parts must differ within a set, or a row would
    // yield the same picture name twice.
    std::vector<VariantItem>& set = sets[head[0]];
    for (const VariantItem& other : set)
        if (other.part == item.part) throw SourceError(where + ": \"" + item.part + "\" is already an item of " + head[0] + " (" + other.where + ")");
    set.push_back(std::move(item));
}

// One picture per item of the first set the name holds, each expanded again for the sets after it.
void ExpandSets(const PictureOrder& row, const VariantSets& sets, std::vector<PictureOrder>& orders)
{
    static const std::regex reference(R"(\{([A-Za-z][A-Za-z0-9]*)\})");
    std::smatch m;
    if (!std::regex_search(row.name, m, reference)) {
        orders.push_back(row);
        return;
    }
    auto set = sets.find(m[1].str());
    if (set == sets.end()) throw SourceError(row.source + ": no variant set \"" + m[1].str() + "\" above the row");
    for (const VariantItem& item : set->second) {
        PictureOrder one = row;
        one.name = m.prefix().str() + item.part + m.suffix().str();
        // With sized items from two sets, the size from the later set stands.
        if (item.width) one.width = item.width, one.height = item.height;
        // The options already hold what earlier sets added, so two sets that give the same key
        // clash just as a row and an item do.
        for (const auto& [key, value] : item.options)
            if (!one.options.emplace(key, value).second)
                throw SourceError(row.source + ": \"" + key + "\" is set by the row and by " + item.part + " (" + item.where + ")");
        if (!item.words.empty()) {
            if (!one.words.empty()) throw SourceError(row.source + ": the words are given by the row and by " + item.part + " (" + item.where + ")");
            one.words = item.words;
        }
        ExpandSets(one, sets, orders);
    }
}

// One order per number of the name's range, or the row itself.
void ExpandRange(const PictureOrder& row, std::vector<PictureOrder>& orders)
{
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    std::smatch m;
    if (!std::regex_search(row.name, m, range)) {
        orders.push_back(row);
        return;
    }
    const int first = std::stoi(m[1]), last = std::stoi(m[2]);
    if (last < first || last - first > LongestRange) throw SourceError(row.source + ": the range " + m[0].str() + " is backwards or too long");
    // A leading zero in the first number sets the least width: "{00..100}" gives 00, 01 and so on
    // to 99, then 100, while "{0..100}" is not padded.
    const size_t width = m[1].str().size() > 1 && m[1].str()[0] == '0' ? m[1].str().size() : 1;
    for (int n = first; n <= last; ++n) {
        PictureOrder one = row;
        one.name = m.prefix().str() + Padded(n, width) + m.suffix().str();
        // Rounds to the nearest whole per cent by adding half the divisor: in "{0..8}" the number
        // 1 is 12.5 per cent, and (200 + 8) / 16 gives 13. A range of one number has no span to
        // divide by and counts as 0.
        const int percent = last > first ? (200 * (n - first) + (last - first)) / (2 * (last - first)) : 0;
        one.words = Replace(Replace(row.words, "{n}", std::to_string(n)), "{pct}", std::to_string(percent));
        one.value = n, one.first = first, one.last = last;
        orders.push_back(one);
    }
}
} // namespace

// `otherwise` stands in for a missing key only: a flag is present with an empty setting and gives
// back "".
std::string PictureOrder::Option(const std::string& key, const std::string& otherwise) const
{
    auto it = options.find(key);
    return it == options.end() ? otherwise : it->second;
}

// Leaves out `source`, so moving a row to another line keeps its key. The map is sorted, so the
// order of the options in the row does not matter either.
std::string PictureOrder::Key() const
{
    std::ostringstream key;
    key << name << '|' << kind << '|' << width << 'x' << height << '|' << words << '|' << value << '/' << first << '-' << last;
    for (const auto& [option, setting] : options) key << '|' << option << '=' << setting;
    return key.str();
}

std::vector<PictureOrder> ParseCatalogue(const std::string& text, const std::string& sourceName)
{
    VariantSets sets;
    std::vector<PictureOrder> orders;
    for (const generation::SourceLine& line : generation::SourceLines(text, sourceName)) {
        const std::string content = Trim(line.text);
        if (content.rfind(ItemMark, 0) == 0) {
            ReadItem(content, line.where, sets);
            continue;
        }
        std::vector<PictureOrder> variants;
        ExpandSets(ReadRow(Fields(content), line.where), sets, variants);
        for (const PictureOrder& variant : variants) ExpandRange(variant, orders);
    }
    return orders;
}

std::vector<PictureOrder> ReadCatalogue(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting makes the list, and which of two clashing
    // rows is reported, the same on each run.
    std::sort(files.begin(), files.end());
    std::vector<PictureOrder> orders;
    for (const auto& file : files) {
        std::vector<PictureOrder> more = ParseCatalogue(generation::ReadSourceFile(file), file.filename().string());
        orders.insert(orders.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    std::map<std::string, std::string> claimed;
    for (const PictureOrder& order : orders) {
        // emplace leaves an existing entry alone, so `it` then points at the first row that
        // claimed the name.
        auto [it, fresh] = claimed.emplace(generation::FoldedName(order.name), order.source);
        if (!fresh) throw SourceError(order.source + ": \"" + order.name + "\" is already made by " + it->second);
    }
    return orders;
}
