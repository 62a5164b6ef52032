// The preview model.
#include "platform/report/Viewer.h"

#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <cmath>

namespace report {

void Viewer::produce() {
    if (!report_) throw rtl::Error("The viewer has no report");
    setDocument(report::produce(*report_));
}

void Viewer::setDocument(Document document) {
    document_ = std::move(document);
    page_ = 0;
    layoutScroll();
    if (pageCount() > 0)
        gotoPage(1);
    else
        setStatus({});
}

void Viewer::gotoPage(int page) {
    if (pageCount() == 0) return;
    const int target = std::clamp(page, 1, pageCount());
    const bool changed = target != page_;
    page_ = target;
    vertical_.position = 0;
    setStatus("Página " + std::to_string(page_) + " de " + std::to_string(pageCount()));
    if (changed && onPageChange) onPageChange(*this);
}

void Viewer::setZoomSetting(ZoomSetting zoom) {
    zoom_ = zoom;
    layoutScroll();
}

void Viewer::setZoomPercentage(int percentage) {
    percentage_ = std::max(1, percentage);
    zoom_ = ZoomSetting::percentage;
    layoutScroll();
}

double Viewer::scale() const {
    const double pw = toUnits(document_.setup.width(), Units::screenPixels);
    const double ph = toUnits(document_.setup.height(), Units::screenPixels);
    const double byWidth = (clientWidth_ - 2 * gap) / pw;
    switch (zoom_) {
    case ZoomSetting::pageWidth:
        return std::max(0.01, byWidth);
    case ZoomSetting::wholePage:
        return std::max(0.01, std::min(byWidth, (clientHeight_ - 2 * gap) / ph));
    case ZoomSetting::percentage:
        break;
    }
    return percentage_ / 100.0;
}

void Viewer::setClientSize(int width, int height) {
    clientWidth_ = std::max(1, width);
    clientHeight_ = std::max(1, height);
    layoutScroll();
}

void Viewer::layoutScroll() {
    const double s = scale();
    vertical_.range =
        static_cast<int>(std::lround(toUnits(document_.setup.height(), Units::screenPixels) * s)) + 2 * gap;
    horizontal_.range =
        static_cast<int>(std::lround(toUnits(document_.setup.width(), Units::screenPixels) * s)) + 2 * gap;
    scrollVertical(vertical_.position);
    scrollHorizontal(horizontal_.position);
}

int Viewer::verticalMax() const {
    return std::max(0, vertical_.range - clientHeight_);
}

int Viewer::horizontalMax() const {
    return std::max(0, horizontal_.range - clientWidth_);
}

void Viewer::scrollVertical(int position) {
    vertical_.position = std::clamp(position, 0, verticalMax());
}

void Viewer::scrollHorizontal(int position) {
    horizontal_.position = std::clamp(position, 0, horizontalMax());
}

void Viewer::setStatus(std::string status) {
    if (status == status_) return;
    status_ = std::move(status);
    if (onStatusChange) onStatusChange(*this);
}

std::vector<std::uint8_t> Viewer::pageImage(int page) const {
    return renderPng(document_, page - 1, screenDpi * scale());
}

PrintOutcome Viewer::print(PrintQueue& queues) const {
    const PrinterSettings settings = report_ ? report_->printer : PrinterSettings{};
    return printDocument(document_, settings, queues);
}

} // namespace report
