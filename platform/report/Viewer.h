// The preview's model: the pages a report produced on the screen device, the page shown, the zoom
// (page width, whole page, a percentage) and the scroll box that zoom gives, the status text, and the
// page images for whoever draws them. Headless; changes are announced by its events.
#pragma once

#include "platform/report/Devices.h"
#include "platform/report/Document.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace report {

class Report;

enum class ZoomSetting { pageWidth, wholePage, percentage };

struct ScrollBar {
    int position = 0;
    int range = 0;     // the extent of the page as shown, its margins included
    int increment = 8; // the line step
};

class Viewer {
public:
    // Space around the page as shown, in screen pixels.
    static constexpr int gap = 10;

    Report* report() const { return report_; }
    void setReport(Report* report) { report_ = report; }

    // The screen device: runs the report and shows its first page. Raises rtl::Error without a report.
    void produce();
    // Pages produced elsewhere; the first is shown.
    void setDocument(Document document);
    const Document& document() const { return document_; }

    int pageCount() const { return document_.pageCount(); }
    // The page shown, from 1; 0 when there are no pages.
    int absolutePageNo() const { return page_; }
    // Shows the page (clamped to the pages there are) from its top.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(page_ - 1); }
    void nextPage() { gotoPage(page_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return zoom_; }
    void setZoomSetting(ZoomSetting zoom);
    int zoomPercentage() const { return percentage_; }
    // Sets the percentage zoom (from 1).
    void setZoomPercentage(int percentage);
    // Screen pixels per pixel of the page at its natural 96 dpi.
    double scale() const;

    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);
    const ScrollBar& vertical() const { return vertical_; }
    const ScrollBar& horizontal() const { return horizontal_; }
    // Scroll positions, clamped to 0 .. range - client size.
    void scrollVertical(int position);
    void scrollHorizontal(int position);
    int verticalMax() const;
    int horizontalMax() const;

    // "Página 2 de 5"; empty with no pages.
    const std::string& status() const { return status_; }

    // The page (from 1) as PNG at the current zoom.
    std::vector<std::uint8_t> pageImage(int page) const;
    // The pages produced to the printer device.
    PrintOutcome print(PrintQueue& queues = systemPrintQueue()) const;

    std::function<void(Viewer&)> onPageChange;
    std::function<void(Viewer&)> onStatusChange;

private:
    void layoutScroll();
    void setStatus(std::string status);

    Report* report_ = nullptr;
    Document document_;
    int page_ = 0;
    ZoomSetting zoom_ = ZoomSetting::pageWidth;
    int percentage_ = 100;
    int clientWidth_ = 1024;
    int clientHeight_ = 768;
    ScrollBar vertical_;
    ScrollBar horizontal_;
    std::string status_;
};

} // namespace report
