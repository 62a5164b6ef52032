// Rows held in memory, with named fields: the data of reports built in code and of tests.
#pragma once

#include "platform/report/Pipeline.h"

#include <string>
#include <vector>

namespace report {

class MemoryPipeline : public Pipeline {
public:
    MemoryPipeline(std::string name, std::vector<std::string> fields,
                   std::vector<std::vector<rtl::Variant>> rows = {});

    // A row of values in field order (missing values are null).
    void addRow(std::vector<rtl::Variant> values);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The 0-based index of the current row (rowCount() at eof).
    int index() const { return static_cast<int>(current_); }

    void first() override { current_ = 0; }
    void next() override;
    bool eof() const override { return current_ >= rows_.size(); }
    rtl::Variant value(std::string_view field) const override;

private:
    std::vector<std::string> fields_;
    std::vector<std::vector<rtl::Variant>> rows_;
    std::size_t current_ = 0;
};

} // namespace report
