// The report run: data, groups, totals, events, sub-reports, pagination.
#include "platform/report/ReportRunner.h"

#include "platform/report/Names.h"
#include "platform/report/Pipeline.h"
#include "platform/report/RowSnapshot.h"
#include "platform/rtl/Clock.h"

#include <algorithm>

namespace report {
namespace {

// Clears the report's page number when the run ends, also by an error.
class RunScope {
public:
    explicit RunScope(Report& report) : report_(report) { report_.pageNo = 1; }
    ~RunScope() { report_.pageNo = 0; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    Report& report_;
};

bool readsRowField(const Item& item) {
    if (item.field.empty()) return false;
    return item.kind == ItemKind::dbText || item.kind == ItemKind::memo || item.kind == ItemKind::image ||
           item.kind == ItemKind::checkBox;
}

// The fields of the report's own pipeline that its group footers and summary print.
std::vector<std::string> footerFields(const Report& report, bool& withBytes) {
    std::vector<const Band*> bands;
    for (const auto& g : report.groups())
        bands.push_back(&g->footer);
    if (const Band* summary = report.band(BandKind::summary)) bands.push_back(summary);
    std::vector<std::string> fields;
    withBytes = false;
    for (const Band* band : bands) {
        for (const auto& item : band->items()) {
            if (!readsRowField(*item) || (item->pipeline && item->pipeline != report.pipeline)) continue;
            withBytes = withBytes || item->kind == ItemKind::image;
            const bool known = std::any_of(fields.begin(), fields.end(),
                                           [&](const std::string& f) { return sameName(f, item->field); });
            if (!known) fields.push_back(item->field);
        }
    }
    return fields;
}

std::vector<Item*> calcItems(const Band& band) {
    std::vector<Item*> calcs;
    for (const auto& item : band.items())
        if (item->kind == ItemKind::calc) calcs.push_back(item.get());
    return calcs;
}

bool sameBreak(const rtl::Variant& a, const rtl::Variant& b) {
    try {
        return rtl::VarSameValue(a, b);
    } catch (const rtl::VariantError&) {
        return false;
    }
}

} // namespace

ReportRunner::ReportRunner(Report& report, const TextMeasurer& measurer)
    : report_(report), measurer_(measurer) {}

ReportRunner::~ReportRunner() = default;

Document ReportRunner::run() {
    RunScope scope(report_);
    totals_.clear();
    printTime_ = rtl::Now();
    if (report_.beforePrint) report_.beforePrint(report_);
    Document document;
    document.title = report_.title;
    document.setup = report_.page;
    if (Pipeline* p = report_.pipeline; p && !report_.printIfEmpty) {
        p->first();
        if (p->eof()) {
            if (report_.afterPrint) report_.afterPrint(report_);
            return document;
        }
    }
    paginator_ = std::make_unique<Paginator>(report_.page, static_cast<PageFurniture&>(*this));
    main_ = Level{&report_, 0, report_.bandWidth()};
    paginator_->start();
    runBody(main_);
    document.pages = paginator_->finish();
    paginator_.reset();
    numberPages(document);
    if (report_.afterPrint) report_.afterPrint(report_);
    return document;
}

RenderContext ReportRunner::context(const Level& level, const RowSnapshot* snapshot) const {
    RenderContext c{measurer_};
    c.printTime = printTime_;
    c.pipeline = level.report->pipeline;
    c.snapshot = snapshot;
    c.totals = &totals_;
    c.pictures = &pictures_;
    c.x = level.x;
    c.width = level.width;
    return c;
}

void ReportRunner::notePage(Report& report) {
    const int page = paginator_ ? std::max(1, paginator_->currentPage()) : 1;
    report_.pageNo = page;
    report.pageNo = page;
}

void ReportRunner::emit(BlockOp op) {
    if (!recordings_.empty())
        recordings_.back().push_back(std::move(op));
    else
        paginator_->apply(std::move(op));
}

Block ReportRunner::pageHeader(int page) {
    Band* band = report_.band(BandKind::pageHeader);
    if (!band || (page == 1 && !band->printOnFirstPage)) return {};
    report_.pageNo = page;
    return renderOne(*band, main_, nullptr).value_or(Block{});
}

Block ReportRunner::pageFooter(int page, bool last) {
    Band* band = report_.band(BandKind::pageFooter);
    if (!band || (last && !band->printOnLastPage)) return {};
    report_.pageNo = page;
    return renderOne(*band, main_, nullptr).value_or(Block{});
}

Length ReportRunner::footerReserve() {
    const Band* band = report_.band(BandKind::pageFooter);
    return band && band->visible ? band->height : 0;
}

std::optional<Block> ReportRunner::renderOne(Band& band, const Level& level, const RowSnapshot* snapshot) {
    if (band.beforePrint) band.beforePrint(band);
    if (!band.visible) return std::nullopt;
    const RenderContext c = context(level, snapshot);
    std::vector<Stage> stages = BandRenderer(c).render(band, false);
    if (band.afterPrint) band.afterPrint(band);
    return std::move(stages.front().block);
}

void ReportRunner::flowBand(Band& band, const Level& level, const RowSnapshot* snapshot, bool breakBefore,
                            bool restart) {
    notePage(*level.report);
    if (band.beforePrint) band.beforePrint(band);
    if (!band.visible) {
        // A hidden group header still starts its group's page.
        if (breakBefore || restart) {
            Block marker;
            marker.breakBefore = breakBefore;
            marker.restartNumbering = restart;
            emitPlace(std::move(marker));
        }
        return;
    }
    const RenderContext c = context(level, snapshot);
    std::vector<Stage> stages = BandRenderer(c).render(band, true);
    for (std::size_t m = 0; m < stages.size(); ++m) {
        Block& block = stages[m].block;
        if (m == 0) {
            block.breakBefore = band.pageBreakBefore || breakBefore;
            block.restartNumbering = restart;
        }
        if (m + 1 == stages.size()) block.breakAfter = band.pageBreakAfter;
        emitPlace(std::move(block));
        if (stages[m].subReport) runSubReport(*stages[m].subReport, level);
    }
    if (band.afterPrint) band.afterPrint(band);
}

void ReportRunner::runSubReport(Item& item, const Level& parent) {
    Report& child = *item.subReport;
    const Level level{&child, parent.x + item.left, item.width};
    notePage(child);
    if (child.beforePrint) child.beforePrint(child);
    if (!item.keepTogether) {
        runBody(level);
    } else {
        recordings_.emplace_back();
        runBody(level);
        std::vector<BlockOp> ops = std::move(recordings_.back());
        recordings_.pop_back();
        if (!recordings_.empty())
            std::move(ops.begin(), ops.end(), std::back_inserter(recordings_.back()));
        else
            paginator_->applyTogether(std::move(ops));
    }
    if (child.afterPrint) child.afterPrint(child);
    child.pageNo = 0;
}

void ReportRunner::runBody(const Level& level) {
    Report& r = *level.report;
    if (Pipeline* p = r.pipeline) {
        p->first();
        if (p->eof() && !r.printIfEmpty) return;
    }
    for (Band* band : r.bands())
        for (Item* calc : calcItems(*band))
            totals_[calc].reset();

    if (Band* title = r.band(BandKind::title)) flowBand(*title, level, nullptr);
    bool repeating = false;
    if (Band* header = r.band(BandKind::columnHeader)) {
        notePage(r);
        if (std::optional<Block> block = renderOne(*header, level, nullptr)) {
            emitPlace(*block);
            emit({BlockOp::Kind::pushRepeat, std::move(*block)});
            repeating = true;
        }
    }
    if (!r.pipeline) {
        // One row: each group's header and footer print once around the detail band.
        for (const auto& g : r.groups())
            flowBand(g->header, level, nullptr);
        if (Band* detail = r.band(BandKind::detail)) flowBand(*detail, level, nullptr);
        for (auto g = r.groups().rbegin(); g != r.groups().rend(); ++g)
            flowBand((*g)->footer, level, nullptr);
        if (Band* summary = r.band(BandKind::summary)) flowBand(*summary, level, nullptr);
    } else {
        runRows(level);
    }
    if (repeating) emit({BlockOp::Kind::popRepeat, {}});
}

void ReportRunner::runRows(const Level& level) {
    Report& r = *level.report;
    Pipeline& p = *r.pipeline;
    const auto& groups = r.groups();
    const std::size_t count = groups.size();
    bool withBytes = false;
    const std::vector<std::string> fields = footerFields(r, withBytes);
    std::vector<Item*> calcs;
    for (Band* band : r.bands())
        if (band->kind() != BandKind::pageHeader && band->kind() != BandKind::pageFooter)
            for (Item* calc : calcItems(*band))
                calcs.push_back(calc);

    RowSnapshot last;
    std::vector<rtl::Variant> previous(count);
    std::vector<bool> repeating(count, false);
    auto breakValue = [&](const Group& g) {
        if (g.breakField.empty()) return rtl::Variant();
        return (g.pipeline ? g.pipeline : &p)->value(g.breakField);
    };
    auto close = [&](std::size_t from) {
        for (std::size_t i = count; i-- > from;) {
            Group& g = *groups[i];
            flowBand(g.footer, level, &last);
            for (const Band* band : {&g.header, &g.footer})
                for (Item* calc : calcItems(*band))
                    totals_[calc].reset();
            if (repeating[i]) emit({BlockOp::Kind::popRepeat, {}});
            repeating[i] = false;
        }
    };
    auto open = [&](std::size_t i, bool later) {
        Group& g = *groups[i];
        const bool breakBefore = later && g.newPage;
        const bool restart = later && g.resetPageNumber;
        if (!g.reprintHeader) {
            flowBand(g.header, level, nullptr, breakBefore, restart);
            return;
        }
        notePage(r);
        Block block = renderOne(g.header, level, nullptr).value_or(Block{});
        Block placed = block;
        placed.breakBefore = breakBefore;
        placed.restartNumbering = restart;
        emitPlace(std::move(placed));
        emit({BlockOp::Kind::pushRepeat, std::move(block)});
        repeating[i] = true;
    };

    bool firstRow = true;
    while (!p.eof()) {
        std::vector<rtl::Variant> values;
        values.reserve(count);
        for (const auto& g : groups)
            values.push_back(breakValue(*g));
        std::size_t from = count;
        if (firstRow)
            from = 0;
        else
            for (std::size_t i = 0; i < count && from == count; ++i)
                if (!sameBreak(values[i], previous[i])) from = i;
        if (!firstRow) close(from);
        for (std::size_t i = from; i < count; ++i)
            open(i, !firstRow);
        for (Item* calc : calcs) {
            Pipeline* cp = calc->pipeline ? calc->pipeline : &p;
            totals_[calc].add(calc->calc == CalcKind::count || calc->field.empty() ? rtl::Variant(1)
                                                                                   : cp->value(calc->field));
        }
        if (Band* detail = r.band(BandKind::detail)) flowBand(*detail, level, nullptr);
        if (!fields.empty()) last.capture(p, fields, withBytes);
        previous = std::move(values);
        p.next();
        firstRow = false;
    }
    if (!firstRow) close(0);
    if (Band* summary = r.band(BandKind::summary)) flowBand(*summary, level, last.empty() ? nullptr : &last);
}

} // namespace report
