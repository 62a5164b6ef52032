// One page of a job rendered as a grid of character cells: a later character replaces an earlier
// one, a blank erases nothing, text past the last column is cut.
#pragma once

#include "platform/dotmatrix/PageSettings.h"
#include "platform/dotmatrix/PrintJob.h"
#include "platform/dotmatrix/Style.h"

#include <string>
#include <string_view>
#include <vector>

namespace dotmatrix {

struct Cell {
    char32_t ch = U' ';
    Style style = 0; // effective style of the write that covered the cell; 0 where none did
    bool blank() const { return ch == U' '; }
    bool covered() const { return style != 0; }
};

// Consecutive covered cells of one style on a row, from the first (a blank of the write included,
// so that it prints where the write put it) to the last character; the printer places each run at
// its column and prints it at its own pitch, as it would the write.
struct Run {
    int column = 1;
    std::u32string text;
    Style style = 0;
};

class PageGrid {
public:
    // `rows` below the page length count as the page length; lines and columns are kept in range.
    PageGrid(const PageSettings& settings, int rows);

    const PageSettings& settings() const { return settings_; }
    int rows() const { return rows_; }
    int columns() const { return settings_.columns; }
    // 1-based; std::out_of_range outside the grid.
    const Cell& at(int row, int column) const;

    // Prints UTF-8 text from (row, column) with the overwrite rule; a blank covers only a cell that
    // nothing covered yet. Characters outside the grid are dropped, control characters print as
    // blanks, style 0 prints as 10 cpi.
    void print(int row, int column, std::string_view text, Style style);

    // The row as UTF-8 text without trailing blanks.
    std::string line(int row) const;
    // The row's runs, left to right.
    std::vector<Run> runs(int row) const;
    bool rowBlank(int row) const;
    // The last row holding a character, 0 on a blank page.
    int lastRow() const;

private:
    Cell& cell(int row, int column);

    PageSettings settings_;
    int rows_;
    std::vector<Cell> cells_;
};

// Renders one page (1 to pageCount) of the job: as many rows as its length, or as its lowest
// written row when that is further down.
PageGrid renderPage(const PrintJob& job, int page);
std::vector<PageGrid> renderPages(const PrintJob& job);

} // namespace dotmatrix
