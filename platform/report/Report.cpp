// The report design: bands by role, groups, lookup of items.
#include "platform/report/Report.h"

#include "platform/report/Names.h"
#include "platform/rtl/Error.h"

namespace report {

bool deviceTypeFromName(std::string_view name, DeviceType& type) {
    if (sameName(name, "Screen"))
        type = DeviceType::screen;
    else if (sameName(name, "Printer"))
        type = DeviceType::printer;
    else if (sameName(name, "PDFFile") || sameName(name, "PDF"))
        type = DeviceType::pdfFile;
    else if (sameName(name, "PNGFile") || sameName(name, "PNG"))
        type = DeviceType::pngFile;
    else
        return false;
    return true;
}

Report::Report(std::string name) : name(std::move(name)) {}
Report::~Report() = default;

constexpr std::size_t Report::slot(BandKind kind) {
    switch (kind) {
    case BandKind::title:
        return 0;
    case BandKind::pageHeader:
        return 1;
    case BandKind::columnHeader:
        return 2;
    case BandKind::detail:
        return 3;
    case BandKind::summary:
        return 4;
    case BandKind::pageFooter:
        return 5;
    default:
        return 6;
    }
}

Band& Report::addBand(BandKind kind, Length height) {
    const std::size_t s = slot(kind);
    if (s >= fixed_.size()) throw rtl::Error("Group bands belong to a group: use addGroup");
    if (!fixed_[s]) fixed_[s] = std::make_unique<Band>(kind);
    fixed_[s]->height = height;
    return *fixed_[s];
}

Band* Report::band(BandKind kind) const {
    const std::size_t s = slot(kind);
    return s < fixed_.size() ? fixed_[s].get() : nullptr;
}

Group& Report::addGroup(std::string breakField, std::string name) {
    auto group = std::make_unique<Group>();
    group->breakField = std::move(breakField);
    group->name = std::move(name);
    groups_.push_back(std::move(group));
    return *groups_.back();
}

std::vector<Band*> Report::bands() const {
    std::vector<Band*> all;
    auto add = [&](Band* b) {
        if (b) all.push_back(b);
    };
    add(band(BandKind::title));
    add(band(BandKind::pageHeader));
    add(band(BandKind::columnHeader));
    for (const auto& g : groups_)
        add(&g->header);
    add(band(BandKind::detail));
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        add(&(*it)->footer);
    add(band(BandKind::summary));
    add(band(BandKind::pageFooter));
    return all;
}

Item* Report::findItem(std::string_view wanted) const {
    for (Band* b : bands()) {
        if (Item* found = b->find(wanted)) return found;
        for (const auto& item : b->items())
            if (item->subReport)
                if (Item* nested = item->subReport->findItem(wanted)) return nested;
    }
    return nullptr;
}

Item& Report::item(std::string_view wanted) const {
    if (Item* found = findItem(wanted)) return *found;
    throw rtl::Error("Report '" + name + "' has no item '" + std::string(wanted) + "'");
}

Band* Report::bandOf(const Item& item) const {
    for (Band* b : bands()) {
        for (const auto& own : b->items()) {
            if (own.get() == &item) return b;
            if (own->subReport)
                if (Band* nested = own->subReport->bandOf(item)) return nested;
        }
    }
    return nullptr;
}

} // namespace report
