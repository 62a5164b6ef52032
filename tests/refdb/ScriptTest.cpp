// Splitting statement scripts at lines holding only "/", and the scripts built into the library.
#include "refdb/Script.h"
#include "refdb/Scripts.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    std::string script;
    std::vector<std::string> statements;
};

class SplitStatements : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStatements, Splits) {
    EXPECT_EQ(refdb::splitStatements(GetParam().script), GetParam().statements);
}

INSTANTIATE_TEST_SUITE_P(
    Script, SplitStatements,
    testing::Values(SplitCase{"OnePerSlashLine",
                              "select 1 from dual\n/\nselect 2\n  from dual\n/\n",
                              {"select 1 from dual", "select 2\n  from dual"}},
                    SplitCase{"SlashWithBlanksAndCrLf",
                              "delete x\r\n  /  \r\nbegin a; end;\r\n/\r\n",
                              {"delete x", "begin a; end;"}},
                    SplitCase{
                        "SlashInsideALineIsText", "select 4 / 2 from dual\n/", {"select 4 / 2 from dual"}},
                    SplitCase{"LastStatementWithoutSlash",
                              "select 1 from dual\n/\nselect 2 from dual",
                              {"select 1 from dual", "select 2 from dual"}},
                    SplitCase{"LeadingCommentsAndBlankLinesDropped",
                              "-- purpose\n\n  -- more\nselect 1\n-- kept inside\n from dual\n\n/",
                              {"select 1\n-- kept inside\n from dual"}},
                    SplitCase{"EmptyStatementsSkipped", "/\n\n/\n-- only a comment\n/\n", {}},
                    SplitCase{"EmptyScript", "", {}},
                    SplitCase{"BlockKeepsItsSemicolons",
                              "BEGIN\n  NOVRA.SET_NLS_PARAMETERS;\nEND;\n/",
                              {"BEGIN\n  NOVRA.SET_NLS_PARAMETERS;\nEND;"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Script, BuildsTheScriptsIntoTheLibraryInFileOrder) {
    std::vector<std::string> names;
    for (const auto& script : refdb::schemaScripts()) {
        names.emplace_back(script.name);
        EXPECT_FALSE(refdb::splitStatements(script.text).empty()) << script.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "novra.sql", "novra_fin.sql", "novra_fin_pagamento.sql", "novra_fis.sql",
                         "novra_mat_compra.sql", "novra_mat_compra_envio.sql", "novra_notificacao.sql",
                         "novra_pec.sql", "novra_ven.sql", "novra_ven_embarque.sql", "novra_ven_ficha.sql",
                         "novra_ven_invoice.sql", "novra_ven_ordem.sql", "novra_ven_ordem_detalhe.sql",
                         "novra_ven_parametro.sql", "novra_ven_proforma.sql", "novra_ven_remetente.sql",
                         "novra_ven_romaneio.sql"}));
    std::vector<std::string> demo;
    for (const auto& script : refdb::demoScripts())
        demo.emplace_back(script.name);
    ASSERT_EQ(demo, (std::vector<std::string>{"demo.sql", "despachante.sql", "ficha.sql", "ordens.sql",
                                              "ordens_cabecalho.sql", "ordens_compra.sql",
                                              "ordens_compra_envio.sql", "parametros.sql",
                                              "pedidos_embarque.sql"}));
    EXPECT_NE(refdb::demoScripts().front().text.find("Frigorífico Tarvena Ltda"), std::string_view::npos);
}

} // namespace
