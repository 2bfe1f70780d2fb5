#include "Catalogue.h"

#include "Lettering.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {
constexpr size_t NameField = 0, KindField = 1, SizeField = 2, OptionsField = 3, WordsField = 4;
constexpr size_t LeastFields = 3;
constexpr int LargestSide = 4096;

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '|');) fields.push_back(Trim(field));
    return fields;
}

std::string Replace(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string Padded(int value, size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

PictureOrder ReadRow(const std::vector<std::string>& fields, const std::string& source)
{
    if (fields.size() < LeastFields || fields[NameField].empty() || fields[KindField].empty())
        throw std::runtime_error(source + ": a row needs at least a name, a kind and a size");
    PictureOrder order;
    order.name = fields[NameField];
    order.kind = fields[KindField];
    order.source = source;
    char by = 0;
    std::stringstream size(fields[SizeField]);
    if (!(size >> order.width >> by >> order.height) || by != 'x' || order.width < 1 || order.height < 1 ||
        order.width > LargestSide || order.height > LargestSide)
        throw std::runtime_error(source + ": the size \"" + fields[SizeField] + "\" is not WIDTHxHEIGHT");
    if (fields.size() > OptionsField) {
        std::stringstream options(fields[OptionsField]);
        for (std::string option; options >> option;) {
            const size_t equals = option.find('=');
            if (equals == std::string::npos)
                order.options[option] = "";
            else
                order.options[option.substr(0, equals)] = Replace(option.substr(equals + 1), "_", " ");
        }
    }
    if (fields.size() > WordsField) order.words = Replace(fields[WordsField], BreakMark, SoftHyphen);
    return order;
}

// One order per number of the name's range, or the row itself.
void Expand(const PictureOrder& row, std::vector<PictureOrder>& orders)
{
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    std::smatch m;
    if (!std::regex_search(row.name, m, range)) {
        orders.push_back(row);
        return;
    }
    const int first = std::stoi(m[1]), last = std::stoi(m[2]);
    if (last < first || last - first > 1000) throw std::runtime_error(row.source + ": the range " + m[0].str() + " is backwards or too long");
    const size_t width = m[1].str().size() > 1 && m[1].str()[0] == '0' ? m[1].str().size() : 1;
    for (int n = first; n <= last; ++n) {
        PictureOrder one = row;
        one.name = row.name.substr(0, size_t(m.position(0))) + Padded(n, width) + row.name.substr(size_t(m.position(0) + m.length(0)));
        const int percent = last > first ? (200 * (n - first) + (last - first)) / (2 * (last - first)) : 0;
        one.words = Replace(Replace(row.words, "{n}", std::to_string(n)), "{pct}", std::to_string(percent));
        one.value = n, one.first = first, one.last = last;
        orders.push_back(one);
    }
}
} // namespace

std::string PictureOrder::Option(const std::string& key, const std::string& otherwise) const
{
    auto it = options.find(key);
    return it == options.end() ? otherwise : it->second;
}

std::string PictureOrder::Key() const
{
    std::ostringstream key;
    key << name << '|' << kind << '|' << width << 'x' << height << '|' << words << '|' << value << '/' << first << '-' << last;
    for (const auto& [option, setting] : options) key << '|' << option << '=' << setting;
    return key.str();
}

std::vector<PictureOrder> ReadCatalogue(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<PictureOrder> orders;
    for (const auto& file : files) {
        std::ifstream in(file);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            line = Trim(line);
            if (line.empty() || line[0] == '#') continue;
            Expand(ReadRow(Fields(line), file.filename().string() + ":" + std::to_string(lineNumber)), orders);
        }
    }
    std::map<std::string, std::string> claimed;
    for (const PictureOrder& order : orders) {
        std::string lower = order.name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        auto [it, fresh] = claimed.emplace(lower, order.source);
        if (!fresh) throw std::runtime_error(order.source + ": \"" + order.name + "\" is already made by " + it->second);
    }
    return orders;
}
