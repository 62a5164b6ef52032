// The values of a row kept after the pipeline has moved on: group footers and the summary print the
// fields of the last row of their group, read when the cursor is already past it.
#pragma once

#include "platform/rtl/Variant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace report {

class Pipeline;

class RowSnapshot {
public:
    // Keeps the fields' values, texts and bytes of the pipeline's current row.
    void capture(const Pipeline& pipeline, const std::vector<std::string>& fields, bool withBytes);
    bool empty() const { return source_ == nullptr; }
    // Whether it holds the field of that pipeline.
    bool holds(const Pipeline* pipeline, std::string_view field) const;
    rtl::Variant value(std::string_view field) const;
    std::string text(std::string_view field) const;
    std::vector<std::uint8_t> bytes(std::string_view field) const;

private:
    struct Cell {
        std::string field;
        rtl::Variant value;
        std::string text;
        std::vector<std::uint8_t> bytes;
    };
    const Cell* find(std::string_view field) const;

    const Pipeline* source_ = nullptr;
    std::vector<Cell> cells_;
};

} // namespace report
