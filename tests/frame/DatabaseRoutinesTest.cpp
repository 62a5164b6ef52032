// The global database routines on Database1: lookups by key with checked names and bound values,
// configuration, company, sequences, activity checks and the key-list buffer, with their edge cases.
#include "frame/RotinasBanco.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/VariantConvert.h"
#include "tests/frame/FrameDatabase.h"

namespace {

using frametest::FrameFixture;

const db::Bytes kBitmap = {'B', 'M', 1, 2, 3, 4};
const db::Bytes kPng = {0x89, 'P', 'N', 'G'};

class Routines : public FrameFixture {
protected:
    Routines() {
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (1, 'Frigorífico "
             "Alvorada', :L)",
             {{"L", db::Value(kBitmap)}});
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (2, 'Filial "
             "Sul', :L)",
             {{"L", db::Value(kPng)}});
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Sem Logotipo')");
        exec("INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)");
        exec("INSERT INTO NOVRA_VEN.CATEGORIA_PEDIDO VALUES (1, 'Exportação', 1)");
        exec("INSERT INTO NOVRA_VEN.CATEGORIA_PEDIDO VALUES (2, 'Antiga', 0)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE VALUES (101, 'Ativa', 1)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE VALUES (102, 'Sem situação', NULL)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE VALUES (103, 'Inativa', 0)");
    }
    void company(db::Value code) { frametest::serverState().companies[host.get()] = std::move(code); }
};

std::string text(const rtl::Variant& v) {
    return v.isNull() ? "null" : rtl::VarToStr(v);
}

TEST_F(Routines, BuscaCampoFindsByKeyWithAnOptionalConditionAndBoundValues) {
    struct Case {
        const char* name;
        std::string condition;
        rtl::Variant key;
        db::Params params;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"ByTextOfAnInteger", "", rtl::Variant(2), {}, "Filial Sul"},
        {"ByTextOfADouble", "", rtl::Variant(1.0), {}, "Frigorífico Alvorada"},
        {"NoRowIsNull", "", rtl::Variant(99), {}, "null"},
        {"NullKeyFindsNothing", "", rtl::Null(), {}, "null"},
        {"ConditionRefuses", "RAZAO_SOCIAL LIKE 'Fil%'", rtl::Variant(1), {}, "null"},
        {"ConditionAccepts", "RAZAO_SOCIAL LIKE 'Fil%'", rtl::Variant(2), {}, "Filial Sul"},
        {"ConditionWithBoundValue",
         "RAZAO_SOCIAL = :NOME OR CODIGO_EMPRESA = :OUTRA",
         rtl::Variant(2),
         {{"NOME", db::Value("x' OR '1'='1")}, {"OUTRA", db::Value(2)}},
         "Filial Sul"},
        {"BoundValueIsNeverPasted",
         "RAZAO_SOCIAL = :NOME",
         rtl::Variant(2),
         {{"NOME", db::Value("x' OR '1'='1")}},
         "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(frame::BuscaCampo("NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", c.condition,
                                         c.key, c.params)),
                  c.expected);
    }
}

TEST_F(Routines, NamesThatAreNotIdentifiersNeverReachAStatement) {
    struct Case {
        std::string table, column, key;
    };
    for (const Case& c :
         std::vector<Case>{{"NOVRA_FIS.EMPRESA WHERE 1=1 --", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
                           {"NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL FROM DUAL --", "CODIGO_EMPRESA"},
                           {"NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "1=1 OR CODIGO_EMPRESA"},
                           {"", "RAZAO_SOCIAL", "CODIGO_EMPRESA"}}) {
        SCOPED_TRACE(c.table + "/" + c.column + "/" + c.key);
        EXPECT_THROW(frame::BuscaCampo(c.table, c.column, c.key, "", 1), rtl::Error);
        EXPECT_THROW(frame::BuscaRegistro(c.table, c.column, c.key, "", 1), rtl::Error);
    }
    EXPECT_THROW(frame::ValorConfiguracao("CALCULO_FATURAMENTO FROM DUAL --"), rtl::Error);
    EXPECT_THROW(frame::BuscaCampo("NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 1,
                                   {{"1", db::Value(2)}}),
                 rtl::Error);
}

TEST_F(Routines, BuscaRegistroGivesTheFirstRowAsTextParametersOfTheColumnsTypes) {
    auto registro = frame::BuscaRegistro("NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO",
                                         "CODIGO_EMPRESA", "", rtl::Variant(3.0));
    ASSERT_NE(registro, nullptr);
    ASSERT_EQ(registro->Count(), 3);
    EXPECT_EQ((*registro)[0].Name(), "CODIGO_EMPRESA");
    EXPECT_EQ((*registro)[0].DataType(), data::ftSmallint);
    EXPECT_EQ((*registro)[0].ParamType(), data::ptInputOutput);
    EXPECT_EQ((*registro)[0].AsString(), "3");
    EXPECT_EQ((*registro)[1].AsString(), "Sem Logotipo");
    EXPECT_EQ((*registro)[2].DataType(), data::ftBlob);
    EXPECT_EQ((*registro)[2].AsString(), "");
    EXPECT_EQ(frame::BuscaRegistro("NOVRA_FIS.EMPRESA", "*", "CODIGO_EMPRESA", "", 99), nullptr);
}

TEST_F(Routines, CompanyNameHeadOfficeAndLogo) {
    EXPECT_EQ(frame::RazaoSocialEmpresa(0), "<Todas>");
    EXPECT_EQ(frame::RazaoSocialEmpresa(-3), "<Todas>");
    EXPECT_EQ(frame::RazaoSocialEmpresa(1), "FRIGORÍFICO ALVORADA");
    EXPECT_EQ(frame::RazaoSocialEmpresa(99), "");
    EXPECT_EQ(frame::CodigoEmpresaMatriz(2), 1); // a branch: its head office
    EXPECT_EQ(frame::CodigoEmpresaMatriz(1), 1); // a head office: itself
    EXPECT_EQ(frame::CodigoEmpresaMatriz(99), 0);

    struct Case {
        const char* name;
        db::Value company;
        bool hasLogo;
    };
    for (const Case& c : std::vector<Case>{{"Bitmap", db::Value(1), true},
                                           {"NotABitmap", db::Value(2), false},
                                           {"NoLogo", db::Value(3), false},
                                           {"NoCompany", db::Value(), false},
                                           {"UnknownCompany", db::Value(99), false}}) {
        SCOPED_TRACE(c.name);
        company(c.company);
        auto logo = frame::LogotipoEmpresa();
        EXPECT_EQ(logo != nullptr, c.hasLogo);
        if (logo) {
            EXPECT_EQ(logo->data, kBitmap);
        }
    }
    company(db::Value(2));
    EXPECT_EQ(frame::EmpresaAtual().kind(), rtl::VarKind::Integer);
    EXPECT_EQ(frame::EmpresaAtual().asInteger(), 2);
}

TEST_F(Routines, LogoNeverRaisesEvenWithoutADatabase) {
    frame::DataModule_Library->Database1().Close();
    EXPECT_EQ(frame::LogotipoEmpresa(), nullptr);
}

TEST_F(Routines, ConfigurationUserClockAndSequences) {
    EXPECT_TRUE(frame::ValorConfiguracao("CALCULO_FATURAMENTO").isNull()); // no row
    exec("INSERT INTO NOVRA.CONFIG_NOVRA (ID_CONFIG, CALCULO_FATURAMENTO) VALUES (1, 'METODO_C')");
    EXPECT_EQ(text(frame::ValorConfiguracao("CALCULO_FATURAMENTO")), "METODO_C");
    EXPECT_TRUE(frame::ValorConfiguracao("PERCENTUAL_TOLERANCIA").isNull());
    EXPECT_EQ(frame::UsuarioBanco(), "NOVRA");

    const rtl::TDateTime noon = rtl::encodeDateTime(2024, 5, 17, 12, 30, 0);
    db::Server::shared()->setFixedTime(noon);
    EXPECT_DOUBLE_EQ(frame::DataHoraServidor(), noon);
    db::Server::shared()->setFixedTime(std::nullopt);

    EXPECT_EQ(frame::ProximoSequencial("  NOVRA_VEN.SQ_ENTIDADE "), 1001);
    EXPECT_EQ(frame::ProximoSequencial("NOVRA_VEN.SQ_ENTIDADE"), 1002);
    for (const std::string name : {" NOVRA_VEN.SQ_NADA ", "DUAL; DELETE NOVRA_VEN.ENTIDADE"}) {
        try {
            frame::ProximoSequencial(name);
            ADD_FAILURE() << name;
        } catch (const rtl::Error& error) {
            EXPECT_EQ(std::string(error.what()), "Sequence " + rtl::Trim(name) + " não existe!");
        }
    }
    EXPECT_EQ(rows("select count(*) from novra_ven.entidade"), "3");
}

TEST_F(Routines, CategoryAndEntityActivity) {
    EXPECT_TRUE(frame::CategoriaPedidoAtiva(0));
    EXPECT_TRUE(frame::CategoriaPedidoAtiva(1));
    script.box(ui::BoxKind::Error, "Atenção! Esta categoria está desativada!", std::nullopt, "Atenção")
        .box(ui::BoxKind::Warning, "Categoria não cadastrada!", std::nullopt, "Atenção");
    EXPECT_FALSE(frame::CategoriaPedidoAtiva(2));
    EXPECT_FALSE(frame::CategoriaPedidoAtiva(99));
    script.verifyDone();
    EXPECT_EQ(frame::EntidadeAtiva(101), 1);
    EXPECT_EQ(frame::EntidadeAtiva(102), 0);
    EXPECT_EQ(frame::EntidadeAtiva(103), 0);
    EXPECT_EQ(frame::EntidadeAtiva(999), 0);
}

TEST_F(Routines, KeyListValuesGoToTheColumnOfTheirKind) {
    struct Case {
        const char* name;
        rtl::Variant value;
        std::string row; // CHAVE|NUMERO|DATA|CARACTER, or "" when refused
    };
    const rtl::TDateTime date = rtl::encodeDate(2024, 5, 17);
    const std::vector<Case> cases = {
        {"SmallInt", rtl::Variant(short{7}), "5|7|~|~"},
        {"Integer", rtl::Variant(70000), "5|70000|~|~"},
        {"Single", rtl::Variant(2.5f), "5|2.5|~|~"},
        {"Double", rtl::Variant(12.25), "5|12.25|~|~"},
        {"Currency", rtl::Variant(rtl::Currency::fromDouble(3.5)), "5|3.5|~|~"},
        {"Byte", rtl::Variant(static_cast<unsigned char>(200)), "5|200|~|~"},
        {"Date", rtl::VarFromDateTime(date), "5|~|" + db::Value(date).asText() + "|~"},
        {"Text", rtl::Variant("CX-01"), "5|~|~|CX-01"},
        {"Boolean", rtl::Variant(true), ""},
        {"Int64", rtl::Variant(7LL), ""},
        {"Word", rtl::Variant(static_cast<unsigned short>(7)), ""},
        {"Null", rtl::Null(), ""},
        {"Empty", rtl::Unassigned(), ""},
        {"OleStr", rtl::Variant::text("x", rtl::VarKind::OleStr), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE NOVRA.CLAUSULA_IN");
        if (c.row.empty()) {
            try {
                frame::InsereClausulaIn(5, c.value);
                ADD_FAILURE() << "accepted";
            } catch (const rtl::Error& error) {
                EXPECT_EQ(std::string(error.what()), "Tipo de dado inválido!");
            }
        } else {
            frame::InsereClausulaIn(5, c.value);
        }
        EXPECT_EQ(rows("select chave, numero, data, caracter from novra.clausula_in"), c.row);
    }
}

TEST_F(Routines, LimpaClausulaInEmptiesOneListOnly) {
    frame::InsereClausulaIn(0, 10);
    frame::InsereClausulaIn(1, 20);
    frame::InsereClausulaIn(1, 21);
    frame::LimpaClausulaIn(1);
    EXPECT_EQ(rows("select chave, numero from novra.clausula_in"), "0|10");
}

} // namespace
