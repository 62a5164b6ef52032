// The server routines: per-connection company, rights and permissions by user, error texts and the
// recording of accounting inconsistencies.
#include "platform/rtl/Error.h"
#include "refdb/RefDb.h"
#include "refdb/ResultText.h"
#include "tests/refdb/DemoDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace refdb::testing;

std::string rows(db::Connection& connection, const std::string& sql, db::Params params = {}) {
    return refdb::resultText(connection.execute(sql, params));
}

const std::string kEmpresaAtual = "select NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from dual";

// Two connections on one file, as the host's and the purchase windows' connections are.
class TwoConnections : public testing::Test {
protected:
    void SetUp() override {
        auto maker = connect(server, "NOVRA", file.path());
        refdb::createSchema(*maker);
        refdb::loadDemo(*maker);
        maker.reset();
        first = connect(server, "NOVRA", file.path());
        second = connect(server, "VENDAS", file.path());
    }

    TempDatabaseFile file;
    std::shared_ptr<db::Server> server = demoServer();
    std::unique_ptr<db::Connection> first, second;
};

TEST_F(TwoConnections, EachKeepsItsOwnCompany) {
    EXPECT_EQ(rows(*first, kEmpresaAtual), "EMPRESA\n\\N\n");
    hostConnectSteps(*first, 1);
    hostConnectSteps(*second, 2);
    EXPECT_EQ(rows(*first, kEmpresaAtual), "EMPRESA\n1\n");
    EXPECT_EQ(rows(*second, kEmpresaAtual), "EMPRESA\n2\n");
    hostConnectSteps(*first, 12); // not checked against the companies, as the host's value is taken
    EXPECT_EQ(rows(*first, kEmpresaAtual), "EMPRESA\n12\n");
    EXPECT_EQ(rows(*second, kEmpresaAtual), "EMPRESA\n2\n");
    hostConnectSteps(*first, 0); // an empty or non-numeric "DEFAULT COMPANY" arrives as 0
    EXPECT_EQ(rows(*first, kEmpresaAtual), "EMPRESA\n0\n");
}

TEST_F(TwoConnections, KeyListsAndHandOverRowsArePrivate) {
    first->execute("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 101)");
    first->execute(
        "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '1', 1)");
    EXPECT_EQ(rows(*first, "select count(*) n from novra.clausula_in"), "N\n1\n");
    EXPECT_EQ(rows(*second, "select count(*) n from novra.clausula_in"), "N\n0\n");
    EXPECT_EQ(rows(*second, "select count(*) n from novra.novra_session"), "N\n0\n");
    second->execute("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 102)");
    EXPECT_EQ(rows(*first, "select numero from novra.clausula_in"), "NUMERO\n101\n");
}

TEST_F(TwoConnections, RightsAndInconsistenciesFollowTheConnectionsUser) {
    const std::string rights = "SELECT NVL(novra.pkg_novra.get_NO_INSERT,0) NO_INSERT, "
                               "NVL(novra.pkg_novra.get_NO_UPDATE,0) NO_UPDATE, "
                               "NVL(novra.pkg_novra.get_NO_DELETE,0) NO_DELETE from DUAL";
    EXPECT_EQ(rows(*first, rights), "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t0\n");
    EXPECT_EQ(rows(*second, rights), "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t1\n");
    first->execute("UPDATE NOVRA.DIREITO_USUARIO SET NO_INSERT = 1 WHERE USUARIO = 'NOVRA'");
    EXPECT_EQ(rows(*first, rights), "NO_INSERT\tNO_UPDATE\tNO_DELETE\n1\t0\t0\n");

    second->execute("BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    second->execute("BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    const std::string recorded =
        "select chave from novra_fis.inconsistencia_contabilizacao where id_inconsistencia >= 1000";
    EXPECT_EQ(rows(*first, recorded), "CHAVE\n71003\n"); // the other user's pending rows stay unrecorded
    second->execute("BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                    "NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(
        rows(*first, "select usuario, gravada from novra_fis.inconsistencia_pendente order by id_pendente"),
        "USUARIO\tGRAVADA\nNOVRA\t0\nNOVRA\t0\n");
}

struct RoutineCase {
    const char* name;
    std::string sql;
    db::Params params;
    std::string expected;
};

class Routines : public testing::TestWithParam<RoutineCase> {};

TEST_P(Routines, Answer) {
    DemoDatabase demo("CONSULTA");
    EXPECT_EQ(rows(*demo.connection, GetParam().sql, GetParam().params), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RefDb, Routines,
    testing::Values(
        RoutineCase{
            "PermissionOfAllowedCompany", "select novra.permissao_empresa(1) p from dual", {}, "P\n1\n"},
        RoutineCase{
            "PermissionOfOtherCompany", "select novra.permissao_empresa(2) p from dual", {}, "P\n0\n"},
        RoutineCase{"PermissionOfNull",
                    "select novra.permissao_empresa(:c) p from dual",
                    {{"c", db::Value()}},
                    "P\n0\n"},
        RoutineCase{"ErrorTextOfNull",
                    "select novra.pkg_erro.mensagem_erro(:1) mensagem from dual",
                    {{"1", db::Value()}},
                    "MENSAGEM\n\\N\n"},
        RoutineCase{"NotesOfAnOrder", "select novra_ven.notas_pedido(701) n from dual", {}, "N\n7010/7011\n"},
        RoutineCase{
            "NotesOfAnOrderWithoutNotes", "select novra_ven.notas_pedido(703) n from dual", {}, "N\n\\N\n"},
        RoutineCase{"CertificateOfAContainer",
                    "select novra_ven.pkg_container.certificado_container(:c) hc from dual",
                    {{"c", db::Value(1003.0)}},
                    "HC\n1234/2024-0312\n"},
        RoutineCase{"CertificateOfAnUnknownContainer",
                    "select novra_ven.pkg_container.certificado_container(4) hc from dual",
                    {},
                    "HC\n\\N\n"},
        RoutineCase{"BillingDateOfACompanyWithoutInvoicesIsToday",
                    "select case when novra_ven.pkg_nota_saida.data_faturamento(2) = trunc(sysdate) then 1 "
                    "else 0 end d from dual",
                    {},
                    "D\n1\n"},
        RoutineCase{"BillingDateOfNull",
                    "select novra_ven.pkg_nota_saida.data_faturamento(:c) d from dual",
                    {{"c", db::Value()}},
                    "D\n\\N\n"},
        RoutineCase{"BrandOfTheActiveContainers",
                    "select novra_ven.pkg_container.marca_container(901) m from dual",
                    {},
                    "M\nTARVENA\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A real engine error of each kind reaches the user as the known text, not as the technical one.
TEST(RefDbErrors, EngineErrorsBecomeUserTexts) {
    DemoDatabase demo;
    auto& connection = *demo.connection;
    const std::string failing[] = {
        "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Outra')",
        "INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (99, 2)",
        "INSERT INTO NOVRA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (9, "
        "NULL, 1)",
    };
    const auto known = connection.execute("SELECT MENSAGEM FROM NOVRA.MENSAGEM_ERRO");
    for (const auto& statement : failing) {
        std::string technical;
        try {
            connection.execute(statement);
        } catch (const rtl::DatabaseError& e) {
            technical = e.what();
        }
        ASSERT_FALSE(technical.empty()) << "no error from: " << statement;
        db::Params params{{"1", db::Value(technical)}};
        const auto user =
            connection.execute("select novra.pkg_erro.mensagem_erro(:1) mensagem from dual", params)
                .rows.at(0)
                .at(0);
        bool isKnown = false;
        for (const auto& row : known.rows)
            isKnown = isKnown || row.at(0) == user;
        EXPECT_TRUE(isKnown) << technical << " became " << user.asText();
    }
}

} // namespace
