// Page text and the refusal log.
#include "platform/dotmatrix/PageText.h"

namespace dotmatrix {

std::string pageText(const PageGrid& page) {
    std::string out;
    for (int r = 1; r <= page.lastRow(); ++r)
        out += page.line(r) + "\n";
    return out;
}

std::string jobText(const PrintJob& job) {
    std::string out;
    for (const auto& page : renderPages(job)) {
        for (int r = 1; r <= page.rows(); ++r)
            out += page.line(r) + "\n";
        out += "\f";
    }
    return out;
}

std::string refusalLog(const PrintJob& job) {
    std::string out;
    for (const auto& r : job.refusals())
        out += "Página " + std::to_string(r.page) + ": " + r.message + ": " + r.text + "\n";
    return out;
}

} // namespace dotmatrix
