// Pagination: measured blocks placed down the pages, with the page header at the top of every page,
// the page footer at its foot, and blocks repeated at the top of continuation pages. Pure over the
// blocks' heights and the page setup; the furniture (header, footer) is asked for as pages open and
// close, so it can show the page it is on.
#pragma once

#include "platform/report/Document.h"
#include "platform/report/PageSetup.h"

#include <vector>

namespace report {

// A measured piece of a report (a band, or the part of a band between sub-reports).
struct Block {
    Length height = 0;
    std::vector<Element> elements; // x from the printable area's left, y from the block's top
    bool breakBefore = false;      // start a new page unless the page has no body yet
    bool breakAfter = false;       // the next block starts a new page
    bool restartNumbering = false; // page numbers start again on the page this block starts (a new one)
};

// What the paginator is fed: a block to place, or the repeat stack pushed or popped.
struct BlockOp {
    enum class Kind { place, pushRepeat, popRepeat };
    Kind kind = Kind::place;
    Block block;
};

class PageFurniture {
public:
    virtual ~PageFurniture() = default;
    // The page header of the page opening (1-based absolute number); an empty block for none.
    virtual Block pageHeader(int page) = 0;
    // The page footer of the page closing; `last` when no page follows.
    virtual Block pageFooter(int page, bool last) = 0;
    // The height kept free for the page footer at the foot of every page.
    virtual Length footerReserve() = 0;
};

// Rules. A page's body starts below its header (and the repeated blocks) and ends above the footer
// reserve. A block that does not fit in what is left starts a new page, unless the page has no body
// yet: there it is placed anyway (a block taller than a page overflows rather than loop). A break
// flag on a page with no body starts no extra page. The footer is placed at the foot of the page, so
// a footer taller than its reserve reaches up into the body.
class Paginator {
public:
    Paginator(const PageSetup& setup, PageFurniture& furniture);

    void apply(BlockOp op);
    void place(Block block);
    // Repeated at the top of every later page until popped (a column header, a group's header).
    void pushRepeat(Block block);
    void popRepeat();
    // The ops as one unit: when their blocks together do not fit in what is left of the page but do
    // fit on a new one, a new page starts first.
    void applyTogether(std::vector<BlockOp> ops);

    // Opens the first page when none is open yet.
    void start();
    // The page being filled, from 1 (0 before the first opens).
    int currentPage() const { return static_cast<int>(pages_.size()); }
    Length remaining() const { return bodyBottom_ - y_; }
    // Closes the last page (opening one when none was); numberPages numbers them.
    std::vector<Page> finish();

private:
    void openPage();
    void closePage(bool last);
    void newPage();
    void put(const Block& block, Length y);
    void put(Block&& block, Length y);
    bool hasBody() const { return hasBody_; }

    PageSetup setup_;
    PageFurniture& furniture_;
    std::vector<Page> pages_;
    std::vector<Block> repeats_;
    Length y_ = 0;
    Length bodyTop_ = 0;
    Length bodyBottom_ = 0;
    bool hasBody_ = false;
    bool breakPending_ = false;
};

} // namespace report
