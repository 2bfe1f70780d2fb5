// Text from the game's tables set safely in groff: escapes, characters beyond ASCII and the cells
// of tbl tables.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The text as groff input within a line: backslashes escaped, characters beyond ASCII as named
// Unicode escapes (the game's texts are UTF-8; a byte that is not is read as Windows-1252, as the
// saved games store text), and a leading dot or quote guarded.
std::string GroffText(const std::string& text);

// A reference table written for tbl: a heading row repeated on every page it runs over, then rows
// of cells. The format names a column's alignment as tbl does ("l", "r", "c"); a column of a given
// width ("lw(2i)") wraps its text, its heading too.
class TblTable {
public:
    TblTable(std::vector<std::string> headings, std::vector<std::string> formats);
    void AddRow(std::vector<std::string> cells);
    // A row across all columns that groups the rows under it.
    void AddGroup(const std::string& title);
    void Write(std::ostream& out) const;
    // The cells of a column, row by row, the group rows left out.
    std::vector<std::string> Column(size_t column) const;

private:
    std::vector<std::string> headings_;
    std::vector<std::string> formats_;
    struct Row {
        bool group;
        std::vector<std::string> cells;
    };
    std::vector<Row> rows_;
};
