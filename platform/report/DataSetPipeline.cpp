// The dataset adapter.
#include "platform/report/DataSetPipeline.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"

namespace report {

// Passes the report's cursor moves and field reads on to a dataset, held directly or looked up
// through a data source at each call, so a source may change its dataset between calls. Moving to
// the first row and reading a field open a closed dataset; next and eof do not. A loop over the
// rows must therefore call first before it tests eof.
DataSetPipeline::DataSetPipeline(data::TDataSet& dataSet, std::string name)
    : Pipeline(name.empty() ? dataSet.Name() : std::move(name)), dataSet_(&dataSet) {}

DataSetPipeline::DataSetPipeline(data::TDataSource& source, std::string name)
    : Pipeline(std::move(name)), source_(&source) {}

data::TDataSet* DataSetPipeline::dataSet() const {
    return source_ ? source_->DataSet() : dataSet_;
}

data::TDataSet& DataSetPipeline::openDataSet(std::string_view field) const {
    data::TDataSet* ds = dataSet();
    if (!ds) unknownField(field);
    if (!ds->Active()) ds->Open();
    return *ds;
}

void DataSetPipeline::first() {
    data::TDataSet* ds = dataSet();
    if (!ds) return;
    if (!ds->Active()) ds->Open();
    ds->First();
}

void DataSetPipeline::next() {
    if (data::TDataSet* ds = dataSet(); ds && ds->Active()) ds->Next();
}

bool DataSetPipeline::eof() const {
    const data::TDataSet* ds = dataSet();
    // No dataset, or a closed one, counts as the end, so a loop over the rows stops at once.
    return !ds || !ds->Active() || ds->Eof();
}

rtl::Variant DataSetPipeline::value(std::string_view field) const {
    return openDataSet(field).FieldByName(field).Value();
}

std::string DataSetPipeline::text(std::string_view field) const {
    return openDataSet(field).FieldByName(field).DisplayText();
}

std::vector<std::uint8_t> DataSetPipeline::bytes(std::string_view field) const {
    return openDataSet(field).FieldByName(field).AsBytes();
}

} // namespace report
