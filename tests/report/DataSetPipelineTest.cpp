// Reports printed from datasets of the data layer: the pipeline walks the dataset's rows from the
// first, prints fields by their display texts and formats, and follows a data source.
#include "ReportFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/MemDataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/rtl/Error.h"

namespace {

using namespace report;

class DataSetPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        products.FieldDefs().Add("CODIGO", data::ftInteger);
        products.FieldDefs().Add("DESCRICAO", data::ftString, 40);
        products.FieldDefs().Add("PESO", data::ftFloat);
        products.CreateDataSet();
        products.AppendRecord({1, "Picanha", 1234.5});
        products.AppendRecord({2, "Fraldinha", 0.25});
        products.FieldByName("PESO").setDisplayFormat("#,0.000");
        products.Last();
    }
    void fill(Report& r, Pipeline& pipeline) {
        r.page = reporttest::page(100);
        r.pipeline = &pipeline;
        Band& detail = r.addBand(BandKind::detail, mm(10));
        reporttest::dbText(detail, "CODIGO", 0, 10);
        reporttest::dbText(detail, "DESCRICAO", 10, 40);
        reporttest::dbText(detail, "PESO", 50, 40);
    }
    data::TMemDataSet products{"Q_Produtos"};
};

TEST_F(DataSetPipelineTest, PrintsTheDataSetsRowsAndDisplayTexts) {
    DataSetPipeline pipeline(products);
    EXPECT_EQ(pipeline.name(), "Q_Produtos");
    Report r;
    fill(r, pipeline);
    const Document d = reporttest::run(r); // from the first row, wherever the cursor was
    EXPECT_EQ(reporttest::pagesText(d), "1 Picanha 1.234,500 2 Fraldinha 0,250");
}

TEST_F(DataSetPipelineTest, ItemFormatWinsOverTheFields) {
    DataSetPipeline pipeline(products);
    Report r;
    fill(r, pipeline);
    r.band(BandKind::detail)->items()[2]->displayFormat = "0.0";
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), "1 Picanha 1234,5 2 Fraldinha 0,3");
}

TEST_F(DataSetPipelineTest, ThroughADataSource) {
    data::TDataSource source;
    DataSetPipeline pipeline(source, "pipe");
    Report r;
    fill(r, pipeline);
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), ""); // no dataset: no rows, nothing else to print
    source.setDataSet(&products);
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), "1 Picanha 1.234,500 2 Fraldinha 0,250");
}

TEST_F(DataSetPipelineTest, ReadingAFieldOpensAClosedDataSet) {
    DataSetPipeline pipeline(products);
    products.Close(); // an in-memory dataset opens again empty
    Report r;
    r.page = reporttest::page(100);
    Band& footer = r.addBand(BandKind::pageFooter, mm(10));
    reporttest::label(footer, "Foot");
    reporttest::dbText(footer, "DESCRICAO", 50).pipeline = &pipeline;
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), "Foot");
    EXPECT_TRUE(products.Active());
}

TEST_F(DataSetPipelineTest, UnknownFieldNamesTheDataSet) {
    DataSetPipeline pipeline(products);
    Report r;
    fill(r, pipeline);
    r.band(BandKind::detail)->items()[0]->field = "PRECO";
    EXPECT_THROW(reporttest::run(r), rtl::Error);
    try {
        reporttest::run(r);
    } catch (const rtl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("PRECO"), std::string::npos) << e.what();
    }
}

} // namespace
