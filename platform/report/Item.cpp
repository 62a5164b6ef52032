// Printables of a band.
#include "platform/report/Item.h"

#include "platform/report/Report.h"
#include "platform/rtl/Error.h"

namespace report {

Item::Item() = default;
Item::~Item() = default;

bool Item::isText() const {
    switch (kind) {
    case ItemKind::label:
    case ItemKind::dbText:
    case ItemKind::memo:
    case ItemKind::systemData:
    case ItemKind::calc:
        return true;
    default:
        return false;
    }
}

Report& Item::report() const {
    if (!subReport) throw rtl::Error("Item '" + name + "' is not a sub-report");
    return *subReport;
}

std::string_view itemKindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::label:
        return "label";
    case ItemKind::dbText:
        return "data text";
    case ItemKind::memo:
        return "memo";
    case ItemKind::image:
        return "image";
    case ItemKind::line:
        return "line";
    case ItemKind::shape:
        return "shape";
    case ItemKind::systemData:
        return "system data";
    case ItemKind::checkBox:
        return "check box";
    case ItemKind::calc:
        return "total";
    case ItemKind::subReport:
        return "sub-report";
    case ItemKind::region:
        return "region";
    }
    return "item";
}

} // namespace report
