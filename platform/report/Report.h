// A band report: page setup, the bands in their roles, the groups, the data pipeline, the events and
// the output settings. Plain data built in code (or read from a template); ReportRunner prints it.
#pragma once

#include "platform/report/Band.h"
#include "platform/report/PageSetup.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {

class Pipeline;

// A group of consecutive rows with the same value of the break field (no field: one group of every
// row). Its header prints before its first row, its footer after its last.
struct Group {
    std::string name;
    std::string breakField;
    Pipeline* pipeline = nullptr; // none: the report's pipeline
    bool newPage = false;         // each group after the first starts a new page
    bool resetPageNumber = false; // page numbers (and the page count) start again with each group
    bool reprintHeader = false; // the header is printed again at the top of every page the group continues on
    Band header{BandKind::groupHeader};
    Band footer{BandKind::groupFooter};
};

// Output devices by the names the windows give them: "Screen", "Printer", "PDFFile", "PNGFile".
enum class DeviceType { screen, printer, pdfFile, pngFile };
bool deviceTypeFromName(std::string_view name, DeviceType& type);

struct PrinterSettings {
    std::string queue; // empty: the system's default queue
    // Where printing goes when there is no print queue; empty: ORVALIS_PRINT_DIR, else the user's
    // private print folder (os::userPrintFolder: mode 0700, never another user's or a link).
    std::filesystem::path outputFolder;
};

class Report {
public:
    explicit Report(std::string name = {});
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    std::string name;
    std::string title;
    PageSetup page;
    Units units = Units::millimetres; // the unit of length() and of the design's sizes
    Pipeline* pipeline = nullptr; // none: the detail band prints once, inside each group's header and footer
    // With no rows: true prints the report with its title, headers, footers and summary; false prints
    // nothing of it.
    bool printIfEmpty = true;
    int tag = 0;

    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;

    DeviceType deviceType = DeviceType::screen;
    std::filesystem::path textFileName; // the PDF (or first PNG) file of the file devices
    PrinterSettings printer;

    // While the report prints: the absolute number of the page being filled, where the last band went
    // (from 1; a band that does not fit there moves on to the next); 0 otherwise.
    int pageNo = 0;

    // The band of a role other than the groups' (made when missing; the height is set either way).
    Band& addBand(BandKind kind, Length height);
    Band* band(BandKind kind) const;
    Group& addGroup(std::string breakField, std::string name = {});
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }
    // Every band in printing order: title, page header, column header, group headers (outer first),
    // detail, group footers (inner first), summary, page footer.
    std::vector<Band*> bands() const;

    // The width of every band: the printable width of the page.
    Length bandWidth() const { return page.printableWidth(); }
    // A length given in the report's units.
    Length length(double value) const { return fromUnits(value, units); }

    // An item by name on any band of this report or of its sub-reports; null when none.
    Item* findItem(std::string_view name) const;
    // As findItem, raising rtl::Error naming the report and the item when there is none.
    Item& item(std::string_view name) const;
    // The band that holds the item; null when none.
    Band* bandOf(const Item& item) const;

private:
    static constexpr std::size_t slot(BandKind kind);

    std::array<std::unique_ptr<Band>, 6> fixed_;
    std::vector<std::unique_ptr<Group>> groups_;
};

} // namespace report
