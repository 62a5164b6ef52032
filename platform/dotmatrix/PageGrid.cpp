// Rendering of a job's writes into character cells, and the rows' text and runs.
#include "platform/dotmatrix/PageGrid.h"

#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dotmatrix {
namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

PageSettings inRange(PageSettings s) {
    s.lines = std::clamp(s.lines, 1, maxRow);
    s.columns = std::clamp(s.columns, 1, maxColumns);
    return s;
}

} // namespace

PageGrid::PageGrid(const PageSettings& settings, int rows)
    : settings_(inRange(settings)), rows_(std::clamp(rows, settings_.lines, maxRow)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(settings_.columns)) {}

const Cell& PageGrid::at(int row, int column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns())
        throw std::out_of_range("no cell at row " + std::to_string(row) + ", column " +
                                std::to_string(column));
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns()) +
                  static_cast<std::size_t>(column - 1)];
}

Cell& PageGrid::cell(int row, int column) {
    return const_cast<Cell&>(std::as_const(*this).at(row, column));
}

void PageGrid::print(int row, int column, std::string_view text, Style style) {
    if (row < 1 || row > rows_) return;
    const Style s = style != 0 ? style : style::pitch10;
    int c = column;
    for (char32_t ch : rtl::utf8::decode(text)) {
        if (c > columns()) break;
        if (c >= 1) {
            Cell& target = cell(row, c);
            if (ch != U' ' && !isControl(ch))
                target = Cell{ch, s};
            else if (!target.covered())
                target.style = s;
        }
        ++c;
    }
}

std::string PageGrid::line(int row) const {
    std::u32string chars;
    for (int c = 1; c <= columns(); ++c)
        chars.push_back(at(row, c).ch);
    while (!chars.empty() && chars.back() == U' ')
        chars.pop_back();
    return rtl::utf8::encode(chars);
}

std::vector<Run> PageGrid::runs(int row) const {
    std::vector<Run> out;
    int c = 1;
    while (c <= columns()) {
        if (!at(row, c).covered()) {
            ++c;
            continue;
        }
        const Style s = at(row, c).style;
        int last = 0; // last character of the run
        int j = c;
        for (; j <= columns() && at(row, j).style == s; ++j)
            if (!at(row, j).blank()) last = j;
        if (last != 0) {
            Run run{c, {}, s};
            for (int k = c; k <= last; ++k)
                run.text.push_back(at(row, k).ch);
            out.push_back(std::move(run));
        }
        c = j;
    }
    return out;
}

bool PageGrid::rowBlank(int row) const {
    for (int c = 1; c <= columns(); ++c)
        if (!at(row, c).blank()) return false;
    return true;
}

int PageGrid::lastRow() const {
    for (int r = rows_; r >= 1; --r)
        if (!rowBlank(r)) return r;
    return 0;
}

PageGrid renderPage(const PrintJob& job, int page) {
    const auto writes = job.pageWrites(page);
    int rows = 0;
    for (const auto& w : writes)
        if (w.row <= maxRow) rows = std::max(rows, w.row);
    PageGrid grid(job.pageSettings(page), rows);
    for (const auto& w : writes)
        grid.print(w.row, w.column, w.text, w.effective);
    return grid;
}

std::vector<PageGrid> renderPages(const PrintJob& job) {
    std::vector<PageGrid> pages;
    for (int p = 1; p <= job.pageCount(); ++p)
        pages.push_back(renderPage(job, p));
    return pages;
}

} // namespace dotmatrix
