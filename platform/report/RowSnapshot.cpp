// Row snapshots.
#include "platform/report/RowSnapshot.h"

#include "platform/report/Names.h"
#include "platform/report/Pipeline.h"

namespace report {

void RowSnapshot::capture(const Pipeline& pipeline, const std::vector<std::string>& fields, bool withBytes) {
    source_ = &pipeline;
    cells_.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Cell& cell = cells_[i];
        cell.field = fields[i];
        cell.value = pipeline.value(fields[i]);
        cell.text = pipeline.text(fields[i]);
        if (withBytes) cell.bytes = pipeline.bytes(fields[i]);
    }
}

const RowSnapshot::Cell* RowSnapshot::find(std::string_view field) const {
    for (const Cell& cell : cells_)
        if (sameName(cell.field, field)) return &cell;
    return nullptr;
}

bool RowSnapshot::holds(const Pipeline* pipeline, std::string_view field) const {
    return pipeline == source_ && source_ != nullptr && find(field) != nullptr;
}

rtl::Variant RowSnapshot::value(std::string_view field) const {
    const Cell* cell = find(field);
    return cell ? cell->value : rtl::Null();
}

std::string RowSnapshot::text(std::string_view field) const {
    const Cell* cell = find(field);
    return cell ? cell->text : std::string();
}

std::vector<std::uint8_t> RowSnapshot::bytes(std::string_view field) const {
    const Cell* cell = find(field);
    return cell ? cell->bytes : std::vector<std::uint8_t>();
}

} // namespace report
