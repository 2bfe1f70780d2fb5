#include "manual/GroffText.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

// Windows-1252's characters 0x80..0x9F; 0 where it has none.
constexpr uint16_t Cp1252High[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                     0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
                                     0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The code point of the UTF-8 sequence at `i`, advancing past it; a byte that does not start a
// whole sequence is read as Windows-1252.
uint32_t NextCodePoint(const std::string& text, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    int length = first >= 0xF0 && first < 0xF5 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 && first < 0xE0 ? 2 : 0;
    if (length > 0 && i + length <= text.size()) {
        uint32_t point = first & (0x7F >> length);
        bool whole = true;
        for (int k = 1; k < length && whole; ++k) {
            whole = (byte(i + k) & 0xC0) == 0x80;
            point = point << 6 | (byte(i + k) & 0x3F);
        }
        if (whole) {
            i += length;
            return point;
        }
    }
    ++i;
    if (first >= 0x80 && first < 0xA0 && Cp1252High[first - 0x80]) return Cp1252High[first - 0x80];
    return first;
}

} // namespace

std::string GroffText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const uint32_t point = NextCodePoint(text, i);
        if (point == '\\') {
            out += "\\e";
        } else if (point == '\n' || point == '\t') {
            out += ' ';
        } else if (point < 0x80) {
            out += static_cast<char>(point);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(point));
            out += escape;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

TblTable::TblTable(std::vector<std::string> headings, std::vector<std::string> formats)
    : headings_(std::move(headings)), formats_(std::move(formats))
{
    if (headings_.size() != formats_.size()) throw std::logic_error("a table's headings and formats differ in number");
}

void TblTable::AddRow(std::vector<std::string> cells)
{
    if (cells.size() != formats_.size()) throw std::logic_error("a table row has the wrong number of cells");
    rows_.push_back({false, std::move(cells)});
}

void TblTable::AddGroup(const std::string& title)
{
    rows_.push_back({true, {title}});
}

std::vector<std::string> TblTable::Column(size_t column) const
{
    std::vector<std::string> cells;
    for (const Row& row : rows_)
        if (!row.group) cells.push_back(row.cells.at(column));
    return cells;
}

void TblTable::Write(std::ostream& out) const
{
    // '@' separates the cells: none of the game's texts holds it.
    constexpr char Tab = '@';
    // The columns stand 2 ens apart, closer than tbl's own 3, so that wide tables fit the page.
    const auto formatLine = [this](const char* kind) {
        std::string line;
        for (size_t c = 0; c < formats_.size(); ++c) {
            const std::string key = kind == nullptr ? formats_[c] : c > 0 && kind[0] == 's' ? "s" : "lB";
            line += (c ? " " : "") + key + (c + 1 < formats_.size() ? "2" : "");
        }
        return line;
    };
    const char* const Heading = "lB";
    const char* const Group = "s";
    // The text before keeps its own spacing. A word too long for its cell goes to the next line
    // whole: a word broken across two rows of a narrow cell reads as two.
    out << ".br\n.ps 8\n.vs 10p\n.fam H\n.ad l\n.nh\n.TS H\nexpand tab(" << Tab << ");\n" << formatLine(Heading) << "\n";
    // tbl takes a change of format only after a row of the table's body, so the first row's format
    // belongs to the table's own.
    const bool groupFirst = !rows_.empty() && rows_.front().group;
    if (groupFirst) out << formatLine(Group) << "\n";
    out << formatLine(nullptr) << ".\n";
    // A cell of a column of given width wraps; any other sets the column's width.
    const auto writeCells = [&](const std::vector<std::string>& cells) {
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c) out << Tab;
            const bool wrapped = formats_[c].find('w') != std::string::npos;
            out << (wrapped ? "T{\n" + GroffText(cells[c]) + "\nT}" : GroffText(cells[c]));
        }
        out << "\n";
    };
    writeCells(headings_);
    out << "_\n.TH\n";
    for (size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        if (!row.group) {
            writeCells(row.cells);
            continue;
        }
        if (r > 0) out << ".T&\n" << formatLine(Group) << "\n" << formatLine(nullptr) << ".\n";
        out << GroffText(row.cells[0]) << "\n";
    }
    out << ".TE\n.hy \\n[HY]\n.ad b\n.fam P\n.ps\n.vs\n";
}
