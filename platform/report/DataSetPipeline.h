// A pipeline over a dataset of the data layer, directly or through a data source: it opens the dataset
// when it finds it closed (also to read a field of its current row, as page bands do), moves its
// cursor, and reads its fields (display texts included).
#pragma once

#include "platform/report/Pipeline.h"

namespace data {
class TDataSet;
class TDataSource;
} // namespace data

namespace report {

class DataSetPipeline : public Pipeline {
public:
    // The name defaults to the dataset's.
    explicit DataSetPipeline(data::TDataSet& dataSet, std::string name = {});
    // The source's dataset at each use (none: no rows).
    explicit DataSetPipeline(data::TDataSource& source, std::string name = {});

    void first() override;
    void next() override;
    bool eof() const override;
    rtl::Variant value(std::string_view field) const override;
    std::string text(std::string_view field) const override;
    std::vector<std::uint8_t> bytes(std::string_view field) const override;

private:
    data::TDataSet* dataSet() const;
    // The dataset, opened when closed; raises as for an unknown field when there is none.
    data::TDataSet& openDataSet(std::string_view field) const;

    data::TDataSet* dataSet_ = nullptr;
    data::TDataSource* source_ = nullptr;
};

} // namespace report
