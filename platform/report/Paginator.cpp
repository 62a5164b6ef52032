// Pagination.
#include "platform/report/Paginator.h"

namespace report {

Paginator::Paginator(const PageSetup& setup, PageFurniture& furniture)
    : setup_(setup), furniture_(furniture) {}

void Paginator::start() {
    if (pages_.empty()) openPage();
}

void Paginator::openPage() {
    pages_.emplace_back();
    pages_.back().absolute = currentPage();
    y_ = setup_.margins.top;
    Block header = furniture_.pageHeader(currentPage());
    y_ += header.height;
    put(std::move(header), setup_.margins.top);
    bodyBottom_ = setup_.height() - setup_.margins.bottom - furniture_.footerReserve();
    for (const Block& repeat : repeats_) {
        put(repeat, y_);
        y_ += repeat.height;
    }
    bodyTop_ = y_;
    hasBody_ = false;
}

void Paginator::closePage(bool last) {
    Block footer = furniture_.pageFooter(currentPage(), last);
    const Length y = setup_.height() - setup_.margins.bottom - footer.height;
    put(std::move(footer), y);
}

void Paginator::newPage() {
    closePage(false);
    openPage();
}

void Paginator::put(const Block& block, Length y) {
    auto& elements = pages_.back().elements;
    for (const Element& e : block.elements) {
        elements.push_back(e);
        elements.back().box.x += setup_.margins.left;
        elements.back().box.y += y;
    }
}

void Paginator::put(Block&& block, Length y) {
    auto& elements = pages_.back().elements;
    for (Element& e : block.elements) {
        e.box.x += setup_.margins.left;
        e.box.y += y;
        elements.push_back(std::move(e));
    }
}

void Paginator::place(Block block) {
    start();
    if ((block.breakBefore || block.restartNumbering || breakPending_) && hasBody()) newPage();
    breakPending_ = false;
    if (block.height > remaining() && hasBody()) newPage();
    if (block.restartNumbering) pages_.back().restartsNumbering = currentPage() > 1;
    if (block.height > 0 || !block.elements.empty()) hasBody_ = true;
    if (block.breakAfter) breakPending_ = true;
    const Length height = block.height;
    put(std::move(block), y_);
    y_ += height;
}

void Paginator::pushRepeat(Block block) {
    start(); // repeats belong to the pages after the one open now
    repeats_.push_back(std::move(block));
}

void Paginator::popRepeat() {
    if (!repeats_.empty()) repeats_.pop_back();
}

void Paginator::apply(BlockOp op) {
    switch (op.kind) {
    case BlockOp::Kind::place:
        place(std::move(op.block));
        break;
    case BlockOp::Kind::pushRepeat:
        pushRepeat(std::move(op.block));
        break;
    case BlockOp::Kind::popRepeat:
        popRepeat();
        break;
    }
}

void Paginator::applyTogether(std::vector<BlockOp> ops) {
    start();
    Length total = 0;
    bool breaks = false;
    for (const BlockOp& op : ops) {
        if (op.kind != BlockOp::Kind::place) continue;
        total += op.block.height;
        breaks = breaks || op.block.breakBefore || op.block.breakAfter || op.block.restartNumbering;
    }
    // A fresh page offers what this one offered below its header and repeats.
    const Length fresh = bodyBottom_ - bodyTop_;
    if (!breaks && hasBody() && total > remaining() && total <= fresh) newPage();
    for (BlockOp& op : ops)
        apply(std::move(op));
}

std::vector<Page> Paginator::finish() {
    start();
    closePage(true);
    std::vector<Page> pages = std::move(pages_);
    pages_.clear();
    return pages;
}

} // namespace report
