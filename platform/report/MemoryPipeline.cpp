// Rows in memory.
#include "platform/report/MemoryPipeline.h"

#include "platform/report/Names.h"
#include "platform/rtl/Error.h"

namespace report {

MemoryPipeline::MemoryPipeline(std::string name, std::vector<std::string> fields,
                               std::vector<std::vector<rtl::Variant>> rows)
    : Pipeline(std::move(name)), fields_(std::move(fields)) {
    for (auto& row : rows)
        addRow(std::move(row));
}

void MemoryPipeline::addRow(std::vector<rtl::Variant> values) {
    values.resize(fields_.size(), rtl::Null());
    rows_.push_back(std::move(values));
}

void MemoryPipeline::next() {
    if (current_ < rows_.size()) ++current_;
}

rtl::Variant MemoryPipeline::value(std::string_view field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!sameName(fields_[i], field)) continue;
        if (eof()) return rtl::Null();
        return rows_[current_][i];
    }
    unknownField(field);
}

} // namespace report
