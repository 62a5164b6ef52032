// The schema: declared column types as the engine reports them, the demo rows, and an all-or-nothing
// creation.
#include "platform/rtl/Error.h"
#include "refdb/RefDb.h"
#include "refdb/ResultText.h"
#include "tests/refdb/DemoDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace refdb::testing;

struct ColumnCase {
    const char* name;
    std::string table;
    std::string column;
    std::string declaredType;
    db::ColumnType type;
};

class SchemaColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(SchemaColumns, KeepTheirOracleTypes) {
    static DemoDatabase demo;
    const auto& c = GetParam();
    const auto result = demo.connection->execute("SELECT " + c.column + " FROM " + c.table + " WHERE 1 = 0");
    ASSERT_EQ(result.columns.size(), 1u);
    EXPECT_EQ(result.columns[0].name, c.column);
    EXPECT_EQ(result.columns[0].declaredType, c.declaredType);
    EXPECT_EQ(result.columns[0].type, c.type);
}

using T = db::ColumnType;

INSTANTIATE_TEST_SUITE_P(
    RefDb, SchemaColumns,
    testing::Values(
        ColumnCase{"CompanyCode", "NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA", "NUMBER(4)", T::Integer},
        ColumnCase{"CompanyName", "NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "VARCHAR2(60)", T::Text},
        ColumnCase{"CompanyLogo", "NOVRA_FIS.EMPRESA", "LOGOTIPO", "BLOB", T::Blob},
        ColumnCase{"DecimalSetting", "NOVRA.CONFIG_NOVRA", "PERCENTUAL_TOLERANCIA", "NUMBER(5,2)", T::Number},
        ColumnCase{"DateSetting", "NOVRA.CONFIG_NOVRA", "DATA_IMPLANTACAO", "DATE", T::Date},
        ColumnCase{"KeyListNumber", "NOVRA.CLAUSULA_IN", "NUMERO", "NUMBER", T::Number},
        ColumnCase{"KeyListDate", "NOVRA.CLAUSULA_IN", "DATA", "DATE", T::Date},
        ColumnCase{"InvoiceDeadLine", "NOVRA_VEN.INVOICE", "DEAD_LINE_DRAFT", "DATE", T::Date},
        ColumnCase{"ContainerLineValue", "NOVRA_VEN.CONTAINER_PRODUTO", "VALOR", "NUMBER(15,6)", T::Number},
        ColumnCase{"InconsistencyText", "NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO", "DESCRICAO_ERRO",
                   "VARCHAR2(4000)", T::Text}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefDbDemo, LoadsTheDemoRows) {
    DemoDatabase demo;
    const auto counts = demo.connection->execute(
        "select (select count(*) from novra_fis.empresa) empresas, (select count(*) from novra_fis.filial) "
        "filiais,"
        " (select count(*) from novra.config_novra) config, (select count(*) from "
        "novra_ven.categoria_pedido) cat,"
        " (select count(*) from novra_ven.categoria_pedido where ativa = 0) inativas,"
        " (select count(*) from novra_ven.entidade) entidades, (select count(*) from novra.direito_usuario) "
        "direitos,"
        " (select count(*) from novra_fis.inconsistencia_contabilizacao) inconsistencias,"
        " (select count(*) from novra_fis.empresa where logotipo is not null) logos from dual");
    EXPECT_EQ(refdb::resultText(counts),
              "EMPRESAS\tFILIAIS\tCONFIG\tCAT\tINATIVAS\tENTIDADES\tDIREITOS\tINCONSISTENCIAS\tLOGOS\n"
              "2\t1\t1\t3\t1\t11\t3\t3\t2\n");
}

TEST(RefDbSchema, FreshSchemaHasOnlyReferenceRows) {
    auto connection = connect(demoServer(), "NOVRA");
    refdb::createSchema(*connection);
    const auto counts =
        connection->execute("select (select count(*) from novra_fis.empresa) empresas,"
                            " (select count(*) from novra.mensagem_erro) mensagens from dual");
    EXPECT_EQ(counts.rows.at(0).at(0).asInteger(), 0);
    EXPECT_GT(counts.rows.at(0).at(1).asInteger(), 0);
}

TEST(RefDbSchema, FailedCreationLeavesNothingAndNamesTheStatement) {
    auto connection = connect(demoServer(), "NOVRA");
    connection->execute("CREATE TABLE NOVRA_VEN.ENTIDADE (ID_ENTIDADE NUMBER(10) PRIMARY KEY)");
    try {
        refdb::createSchema(*connection);
        FAIL() << "created over an existing table";
    } catch (const rtl::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("novra_ven.sql, statement 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(connection->execute("select count(*) from novra_fis.empresa"), rtl::DatabaseError);
}

} // namespace
