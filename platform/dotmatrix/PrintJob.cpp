// The print job model: pages, writes and refusals in order.
#include "platform/dotmatrix/PrintJob.h"

#include <stdexcept>
#include <utility>

namespace dotmatrix {

PrintJob::PrintJob(const PageSettings& firstPage) : pages_{firstPage} {}

const PageSettings& PrintJob::pageSettings(int page) const {
    if (page < 1 || page > pageCount())
        throw std::out_of_range("print job has no page " + std::to_string(page));
    return pages_[static_cast<std::size_t>(page - 1)];
}

std::vector<Write> PrintJob::pageWrites(int page) const {
    std::vector<Write> out;
    for (const auto& w : writes_)
        if (w.page == page) out.push_back(w);
    return out;
}

void PrintJob::add(Write write) {
    write.page = currentPage();
    writes_.push_back(std::move(write));
}

void PrintJob::refuse(Refusal refusal) {
    refusal.page = currentPage();
    refusals_.push_back(std::move(refusal));
}

int PrintJob::newPage(const PageSettings& settings) {
    pages_.push_back(settings);
    return currentPage();
}

bool PrintJob::currentPageBlank() const {
    return writes_.empty() || writes_.back().page != currentPage();
}

void PrintJob::setCurrentPageSettings(const PageSettings& settings) {
    pages_.back() = settings;
}

} // namespace dotmatrix
