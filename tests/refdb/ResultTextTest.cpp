// The text form of results that orvalis-db prints.
#include "refdb/ResultText.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

db::ColumnInfo column(db::ColumnType type) {
    db::ColumnInfo c;
    c.name = "C";
    c.type = type;
    return c;
}

struct CellCase {
    const char* name;
    db::Value value;
    db::ColumnType type;
    std::string text;
};

class CellText : public testing::TestWithParam<CellCase> {};

TEST_P(CellText, Formats) {
    EXPECT_EQ(refdb::cellText(GetParam().value, column(GetParam().type)), GetParam().text);
}

using T = db::ColumnType;

INSTANTIATE_TEST_SUITE_P(
    ResultText, CellText,
    testing::Values(CellCase{"Null", db::Value(), T::Text, "\\N"},
                    CellCase{"NullDate", db::Value(), T::Date, "\\N"},
                    CellCase{"Integer", db::Value(std::int64_t{-42}), T::Integer, "-42"},
                    CellCase{"WholeReal", db::Value(12.0), T::Number, "12"},
                    CellCase{"DecimalShortest", db::Value((15.0 * 33) / 100), T::Number, "4.95"},
                    CellCase{"SmallDecimal", db::Value(-0.001), T::Number, "-0.001"},
                    CellCase{"DateTime", db::Value(rtl::encodeDateTime(2024, 5, 17, 10, 30, 5)), T::Date,
                             "2024-05-17 10:30:05"},
                    CellCase{"DateAsInteger", db::Value(std::int64_t{45429}), T::Date, "2024-05-17 00:00:00"},
                    CellCase{"DateRoundsToNextDay", db::Value(rtl::encodeDate(2024, 12, 31) + 0.9999999),
                             T::Date, "2025-01-01 00:00:00"},
                    CellCase{"DateBefore1899", db::Value(-1.25), T::Date, "1899-12-29 06:00:00"},
                    CellCase{"NumberInTextColumn", db::Value(2.5), T::Text, "2.5"},
                    CellCase{"TextEscaped", db::Value("a\tb\nc\\d\re"), T::Text, "a\\tb\\nc\\\\d\\re"},
                    CellCase{"TextLookingLikeNull", db::Value("\\N"), T::Text, "\\\\N"},
                    CellCase{"AccentedText", db::Value("Razão"), T::Text, "Razão"},
                    CellCase{"Bytes", db::Value(db::Bytes{0x00, 0x4d, 0xff}), T::Blob, "\\x004dff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultText, PrintsHeaderAndOneLinePerRow) {
    db::Result query;
    query.isQuery = true;
    query.columns = {column(T::Integer), column(T::Date)};
    query.columns[0].name = "ID";
    query.columns[1].name = "Data";
    EXPECT_EQ(refdb::resultText(query), "ID\tData\n");
    query.rows = {{db::Value(1), db::Value(rtl::encodeDate(2024, 1, 2))}, {db::Value(2), db::Value()}};
    EXPECT_EQ(refdb::resultText(query), "ID\tData\n1\t2024-01-02 00:00:00\n2\t\\N\n");

    db::Result dml;
    dml.rowsAffected = 3;
    EXPECT_EQ(refdb::resultText(dml), "");
}

} // namespace
