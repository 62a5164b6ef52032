// Prints a report into a document: walks its pipeline row by row, breaks groups, keeps totals, runs
// the report's and the bands' events, renders each band and flows sub-reports, and feeds the blocks
// to the paginator; page numbers and page counts are filled in once every page is known.
#pragma once

#include "platform/report/BandRenderer.h"
#include "platform/report/Document.h"
#include "platform/report/Paginator.h"
#include "platform/report/Picture.h"
#include "platform/report/Report.h"
#include "platform/report/TextMeasurer.h"
#include "platform/report/Totals.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace report {

class RowSnapshot;

class ReportRunner : private PageFurniture {
public:
    // Both must outlive the runner.
    ReportRunner(Report& report, const TextMeasurer& measurer);
    ~ReportRunner() override;

    // One run: the report's beforePrint, the pages, afterPrint. An empty report that does not print
    // when empty gives no pages. Errors of events and pipelines pass through.
    Document run();

private:
    struct Level {
        Report* report = nullptr;
        Length x = 0;
        Length width = 0;
    };

    Block pageHeader(int page) override;
    Block pageFooter(int page, bool last) override;
    Length footerReserve() override;

    void runBody(const Level& level);
    void runRows(const Level& level);
    void runSubReport(Item& item, const Level& parent);
    // Runs the band's events and emits its stages with the sub-reports between them.
    void flowBand(Band& band, const Level& level, const RowSnapshot* snapshot, bool breakBefore = false,
                  bool restart = false);
    // Runs the band's events and renders it as one block (sub-reports take no room); none when hidden.
    std::optional<Block> renderOne(Band& band, const Level& level, const RowSnapshot* snapshot);
    RenderContext context(const Level& level, const RowSnapshot* snapshot) const;
    void emit(BlockOp op);
    void emitPlace(Block block) { emit({BlockOp::Kind::place, std::move(block)}); }
    void notePage(Report& report);

    Report& report_;
    const TextMeasurer& measurer_;
    double printTime_ = 0;
    std::unique_ptr<Paginator> paginator_;
    std::vector<std::vector<BlockOp>> recordings_; // innermost last; kept-together sub-reports
    std::unordered_map<const Item*, Total> totals_;
    mutable PictureCache pictures_; // files read once per run
    Level main_;
};

} // namespace report
