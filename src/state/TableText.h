// A text of the large story tables read from the data files. All-zero bytes are the empty text, so
// a table of them is built by no constructor before main and costs no memory where it holds
// nothing; a text that is set lives on the heap, and the string of a text emptied is kept for the
// next one set. It lives only in those static tables and has no destructor: the end of the program
// walks none of them, and what they hold goes with the process.
#pragma once

#include "state/ZeroFill.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

class TableText {
public:
    constexpr TableText() = default;
    TableText(const TableText&) = delete;
    TableText& operator=(const TableText&) = delete;

    // An empty text gives what the slot held back for the next text set.
    TableText& operator=(std::string_view text);
    TableText& operator=(const char* text) { return *this = std::string_view(text); }
    TableText& operator=(const std::string& text) { return *this = std::string_view(text); }

    bool empty() const { return text_ == nullptr; }
    const std::string& str() const;
    // Read like the texts of the other tables.
    operator const std::string&() const { return str(); }

    friend bool operator==(const TableText& a, std::string_view b) { return std::string_view(a.str()) == b; }
    friend bool operator==(const TableText& a, const TableText& b) { return a.str() == b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const TableText& text) { return out << text.str(); }

private:
    std::string* text_ = nullptr;
};

using TTableTextRow = std::array<TableText, 12>;  // entries 1..10 carry text, as in TTextRow

// Whether all `count` texts are empty, looked at a vector at a time.
inline bool AllEmpty(const TableText* texts, size_t count)
{
    return IsAllZeroBytes(texts, count * sizeof(TableText));
}
