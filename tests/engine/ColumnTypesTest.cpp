// Result column kinds: from declared Oracle types, from the front end's hints, and from the values.
#include "tests/engine/EngineTest.h"

#include "platform/data/sqlite/ColumnTypes.h"

namespace {

using db::ColumnType;
using enginetest::EngineTest;

struct DeclaredCase {
    const char* declared;
    bool known;
    ColumnType type;
    int precision, scale, size;
};

TEST(DeclaredType, OracleTypesGiveKindPrecisionScaleAndSize) {
    const DeclaredCase cases[] = {
        {"NUMBER(10)", true, ColumnType::Integer, 10, 0, 0},
        {"NUMBER(4,0)", true, ColumnType::Integer, 4, 0, 0},
        {"number(15, 2)", true, ColumnType::Number, 15, 2, 0},
        {"NUMBER", true, ColumnType::Number, 0, 0, 0},
        {"NUMBER(*,0)", true, ColumnType::Integer, 0, 0, 0},
        {"INTEGER", true, ColumnType::Integer, 38, 0, 0},
        {"SMALLINT", true, ColumnType::Integer, 38, 0, 0},
        {"FLOAT", true, ColumnType::Number, 0, 0, 0},
        {"FLOAT(126)", true, ColumnType::Number, 126, 0, 0},
        {"DATE", true, ColumnType::Date, 0, 0, 0},
        {"TIMESTAMP(6)", true, ColumnType::Date, 0, 0, 0},
        {"VARCHAR2(60)", true, ColumnType::Text, 0, 0, 60},
        {"VARCHAR2(20 CHAR)", true, ColumnType::Text, 0, 0, 20},
        {"NVARCHAR2(10)", true, ColumnType::Text, 0, 0, 10},
        {"CHAR(1 BYTE)", true, ColumnType::Text, 0, 0, 1},
        {"CHAR", true, ColumnType::Text, 0, 0, 1},
        {"NCHAR(3)", true, ColumnType::Text, 0, 0, 3},
        {"CLOB", true, ColumnType::Clob, 0, 0, 0},
        {"NCLOB", true, ColumnType::Clob, 0, 0, 0},
        {"LONG", true, ColumnType::Clob, 0, 0, 0},
        {"BLOB", true, ColumnType::Blob, 0, 0, 0},
        {"RAW(16)", true, ColumnType::Blob, 0, 0, 16},
        {"LONG RAW", true, ColumnType::Blob, 0, 0, 0},
        {"INTERVAL DAY TO SECOND", false, ColumnType::Text, 0, 0, 0},
        {"", false, ColumnType::Text, 0, 0, 0},
    };
    for (const auto& c : cases) {
        db::ColumnInfo column;
        ASSERT_EQ(db::engine::describeDeclaredType(c.declared, column), c.known) << c.declared;
        if (!c.known) continue;
        EXPECT_EQ(column.type, c.type) << c.declared;
        EXPECT_EQ(column.precision, c.precision) << c.declared;
        EXPECT_EQ(column.scale, c.scale) << c.declared;
        EXPECT_EQ(column.size, c.size) << c.declared;
        EXPECT_EQ(column.declaredType, c.declared);
    }
}

TEST(ValueType, ValuesGiveTheKindOfAnExpression) {
    using Rows = std::vector<std::vector<db::Value>>;
    const std::pair<Rows, ColumnType> cases[] = {
        {Rows{{1}, {db::Value()}, {2}}, ColumnType::Integer},
        {Rows{{1}, {2.5}}, ColumnType::Number},
        {Rows{{1}, {"a"}}, ColumnType::Text},
        {Rows{{db::Bytes{1, 2}}}, ColumnType::Blob},
        {Rows{{db::Value()}}, ColumnType::Text},
        {Rows{}, ColumnType::Text},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(db::engine::typeFromValues(cases[i].first, 0), cases[i].second) << "case " << i;
}

TEST_F(EngineTest, TableColumnsTakeTheirDeclaredTypes) {
    run({"CREATE TABLE NOVRA.TIPOS (A NUMBER(4) NOT NULL, B NUMBER(15,2), C NUMBER, D DATE, E VARCHAR2(60), "
         "F CHAR(1), G BLOB, H CLOB, CONSTRAINT PK_TIPOS PRIMARY KEY (A))",
         "INSERT INTO NOVRA.TIPOS (A, B, C) VALUES (1, 2, 3.5)"});
    const auto result = conn->execute("SELECT A, B, C, D, E, F, G, H FROM NOVRA.TIPOS");
    ASSERT_TRUE(result.isQuery);
    ASSERT_EQ(result.columns.size(), 8u);
    const std::tuple<const char*, ColumnType, int, int, int> expected[] = {
        {"A", ColumnType::Integer, 4, 0, 0}, {"B", ColumnType::Number, 15, 2, 0},
        {"C", ColumnType::Number, 0, 0, 0},  {"D", ColumnType::Date, 0, 0, 0},
        {"E", ColumnType::Text, 0, 0, 60},   {"F", ColumnType::Text, 0, 0, 1},
        {"G", ColumnType::Blob, 0, 0, 0},    {"H", ColumnType::Clob, 0, 0, 0},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [name, type, precision, scale, size] = expected[i];
        const auto& column = result.columns[i];
        EXPECT_EQ(column.name, name);
        EXPECT_EQ(column.type, type) << name;
        EXPECT_EQ(column.precision, precision) << name;
        EXPECT_EQ(column.scale, scale) << name;
        EXPECT_EQ(column.size, size) << name;
    }
    EXPECT_EQ(result.columns[1].declaredType, "NUMBER(15,2)");
}

// One statement's column typed by its rows, run with these values in turn.
struct RowKindCase {
    db::Value value;
    ColumnType type;
    bool sameStamp; // as the result before
};
const RowKindCase kRowKindCases[] = {{7, ColumnType::Integer, false},
                                     {8, ColumnType::Integer, true},
                                     {"x", ColumnType::Text, false},
                                     {db::Value(), ColumnType::Text, true},
                                     {9, ColumnType::Integer, false}};

TEST_F(EngineTest, ExpressionColumnsTakeTheHintOrTheirValues) {
    server->setFixedTime(45000.5);
    auto result = conn->execute("SELECT SYSDATE AS AGORA, COUNT(*) AS N FROM DUAL");
    ASSERT_EQ(result.columns.size(), 2u);
    EXPECT_EQ(result.columns[0].name, "AGORA");
    EXPECT_EQ(result.columns[0].type, ColumnType::Date);
    EXPECT_EQ(result.columns[0].declaredType, "");
    EXPECT_EQ(result.columns[1].type, ColumnType::Integer);
    EXPECT_EQ(enginetest::render(result), "45000.5|1");

    // Results of one statement share a stamp while the rows give its columns the kinds the last ones
    // gave; other kinds, or another statement, take a new one.
    std::uint64_t last = 0;
    for (const RowKindCase& c : kRowKindCases) {
        db::Params params{{"P", c.value}};
        result = conn->execute("SELECT NVL(:P, :P) AS V FROM DUAL", params);
        EXPECT_EQ(result.columns.at(0).type, c.type) << c.value.asText();
        EXPECT_NE(result.columnsStamp, 0u);
        EXPECT_EQ(result.columnsStamp == last, c.sameStamp) << c.value.asText();
        last = result.columnsStamp;
    }
    db::Params whole{{"P", 9}};
    EXPECT_NE(conn->execute("SELECT NVL(:P, 1) AS V FROM DUAL", whole).columnsStamp, last);
}

// A caller holding the columns of a stamp is not given them again while they are described alike:
// rows come as ever, and columns whose kinds the rows changed come whole.
TEST_F(EngineTest, ColumnsTheCallerHoldsAreLeftOut) {
    db::Reuse reuse;
    std::uint64_t held = 0;
    for (const RowKindCase& c : kRowKindCases) {
        SCOPED_TRACE(c.value.asText());
        db::Params params{{"P", c.value}};
        reuse.heldColumns = held;
        reuse.setText("SELECT NVL(:P, :P) AS V, 'k' AS K FROM DUAL");
        const auto result = conn->execute(reuse, params);
        EXPECT_EQ(result.columnsAsHeld, c.sameStamp);
        if (c.sameStamp) {
            EXPECT_TRUE(result.columns.empty());
            EXPECT_EQ(result.columnsStamp, held);
        } else {
            ASSERT_EQ(result.columns.size(), 2u);
            EXPECT_EQ(result.columns[0].type, c.type);
            EXPECT_EQ(result.columns[1].name, "K");
        }
        EXPECT_EQ(enginetest::render(result), (c.value.isNull() ? "~" : c.value.asText()) + "|k");
        held = result.columnsStamp;
    }
    // Held columns of another statement, or none, bring them.
    db::Params params{{"P", 1}};
    reuse.setText("SELECT NVL(:P, 1) AS V FROM DUAL");
    EXPECT_EQ(conn->execute(reuse, params).columns.size(), 1u);
    reuse.heldColumns = 0;
    reuse.setText("SELECT NVL(:P, :P) AS V, 'k' AS K FROM DUAL");
    EXPECT_EQ(conn->execute(reuse, params).columns.size(), 2u);
}

} // namespace

// A computed column takes its kind from its expression and the declared types it reads, as the
// server types it: opened on an empty table (or on rows of nulls) a product of decimals is a number,
// not the text an absent value would make it; whole operands keep it whole. Each case runs on an
// empty table, on a row of nulls and on a row of values that are whole numbers.
TEST_F(EngineTest, ComputedColumnsKeepTheirKindWithoutRows) {
    run({"CREATE TABLE NOVRA.MOVIMENTO (ID NUMBER(10) NOT NULL, VALOR NUMBER(15,2), TAXA NUMBER(15,6), "
         "NUMERO NUMBER, CODIGO VARCHAR2(2), DATA DATE, CONSTRAINT PK_MOVIMENTO PRIMARY KEY (ID))"});
    server->addRoutine({"NOVRA.PKG_SALDO.SALDO", [](db::RoutineCall&) { return db::Value(); }, false, 1, 1,
                        db::ColumnHint::Number});
    server->addRoutine({"NOVRA.PKG_SALDO.CONTA", [](db::RoutineCall&) { return db::Value(); }, false, 0, 0,
                        db::ColumnHint::Integer});
    struct Case {
        const char* expression;
        ColumnType empty;  // no row, or a row of nulls
        ColumnType filled; // a row of whole values
    };
    const Case cases[] = {
        {"M.VALOR * M.TAXA", ColumnType::Number, ColumnType::Number},
        {"M.VALOR + 1", ColumnType::Number, ColumnType::Number},
        {"NVL(M.VALOR, 0)", ColumnType::Number, ColumnType::Number},
        {"NVL(SUM(M.VALOR), 0) - NVL(MAX(M.TAXA), 0)", ColumnType::Number, ColumnType::Number},
        {"(SELECT X.VALOR * 2 FROM NOVRA.MOVIMENTO X WHERE X.ID = M.ID)", ColumnType::Number,
         ColumnType::Number},
        {"NOVRA.PKG_SALDO.SALDO(M.ID)", ColumnType::Number, ColumnType::Number},
        {"V.DOBRO", ColumnType::Number, ColumnType::Number},
        // Whole operands stay whole; a NUMBER without scale or a bound value leaves it to the rows.
        {"NVL(MAX(M.ID), 0) + 1", ColumnType::Integer, ColumnType::Integer},
        {"DECODE(M.CODIGO, 'A', 1, 'B', 2, 0)", ColumnType::Integer, ColumnType::Integer},
        {"NOVRA.PKG_SALDO.CONTA", ColumnType::Integer, ColumnType::Integer},
        {"M.NUMERO + 1", ColumnType::Number, ColumnType::Integer},
        {"M.NUMERO * :FATOR", ColumnType::Number, ColumnType::Integer},
        // Not numbers: dates and texts keep their kinds, an unknown one still follows the rows.
        {"NVL(M.DATA, SYSDATE)", ColumnType::Date, ColumnType::Date},
        {"M.CODIGO || 'X'", ColumnType::Text, ColumnType::Text},
        {"NVL(:P, M.CODIGO)", ColumnType::Text, ColumnType::Text},
    };
    const auto kindsOf = [&](const std::string& where) {
        std::vector<ColumnType> kinds;
        for (const Case& c : cases) {
            db::Params params{{"FATOR", 3}, {"P", db::Value()}};
            const auto result =
                conn->execute(std::string("SELECT ") + c.expression +
                                  " AS C FROM NOVRA.MOVIMENTO M, (SELECT ID, VALOR * 2 DOBRO FROM "
                                  "NOVRA.MOVIMENTO) V WHERE V.ID = M.ID" +
                                  where,
                              params);
            kinds.push_back(result.columns.at(0).type);
        }
        return kinds;
    };
    const std::vector<ColumnType> empty = kindsOf("");
    run({"INSERT INTO NOVRA.MOVIMENTO (ID) VALUES (1)"});
    const std::vector<ColumnType> nulls = kindsOf(" AND M.ID = 1");
    run({"UPDATE NOVRA.MOVIMENTO SET VALOR = 10, TAXA = 2, NUMERO = 5, CODIGO = 'A', DATA = 45000"});
    const std::vector<ColumnType> filled = kindsOf(" AND M.ID = 1");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].expression);
        EXPECT_EQ(empty[i], cases[i].empty) << "empty table";
        EXPECT_EQ(nulls[i], cases[i].empty) << "a row of nulls";
        EXPECT_EQ(filled[i], cases[i].filled) << "a row of whole values";
    }
}
