// The statements the frame's own routines and windows send, verbatim: each translates to SQL that
// SQLite compiles against the reference tables.
#include "StandIns.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace {

using dialect_test::StandInDb;

const char* const kSchema[] = {
    "CREATE GLOBAL TEMPORARY TABLE NOVRA.NOVRA_SESSION (NAME VARCHAR2(60) NOT NULL, C_VALUE VARCHAR2(2000), "
    "N_VALUE NUMBER(10)) ON COMMIT PRESERVE ROWS",
    "CREATE GLOBAL TEMPORARY TABLE NOVRA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA DATE, "
    "CARACTER VARCHAR2(4000)) ON COMMIT PRESERVE ROWS",
    "CREATE TABLE NOVRA.CONFIG_NOVRA (ID_CONFIG NUMBER(4) NOT NULL, MOEDA_NACIONAL NUMBER(4))",
    "CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL VARCHAR2(60), "
    "NOME_FANTASIA VARCHAR2(60), UF CHAR(2), LOGOTIPO BLOB, CONSTRAINT PK_EMPRESA PRIMARY KEY "
    "(CODIGO_EMPRESA))",
    "CREATE TABLE NOVRA_FIS.FILIAL (CODIGO_EMPRESA NUMBER(4), CODIGO_EMPRESA_FILIAL NUMBER(4))",
    "CREATE TABLE NOVRA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO NUMBER(9), ATIVA NUMBER(1))",
    "CREATE TABLE NOVRA_VEN.ENTIDADE (ID_ENTIDADE NUMBER(9), ATIVA NUMBER(1))",
    "CREATE TABLE NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA NUMBER(4), DATA DATE, CHAVE "
    "NUMBER(9), "
    "ESPECIE VARCHAR2(10), DOCUMENTO VARCHAR2(20), DESCRICAO_ERRO VARCHAR2(4000))",
};

const char* const kRoutines[] = {
    "NOVRA.PKG_NOVRA.GET_EMPRESA",
    "NOVRA.PKG_NOVRA.SET_EMPRESA",
    "NOVRA.PKG_NOVRA.GET_NO_INSERT",
    "NOVRA.PKG_NOVRA.GET_NO_UPDATE",
    "NOVRA.PKG_NOVRA.GET_NO_DELETE",
    "NOVRA.PKG_ERRO.MENSAGEM_ERRO",
    "NOVRA.SET_NLS_PARAMETERS",
    "NOVRA.PERMISSAO_EMPRESA",
    "NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
    "NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
};

const std::string kSearch =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM NOVRA_FIS.EMPRESA";
const std::string kList = "select codigo_empresa, razao_social, uf from novra_fis.empresa";

const std::string kStatements[] = {
    // Binding to the host connection.
    "select * from novra.novra_session where name like '*BDE*%' order by n_value",
    "delete novra.novra_session where name like '*BDE*%'",
    "SET ROLE NOVRA_USER IDENTIFIED BY A1B2C3D4E5F6G7H8I9J0K1L2M3N4O",
    "BEGIN NOVRA.SET_NLS_PARAMETERS; END;",
    "BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;",
    // The global database routines.
    "select RAZAO_SOCIAL NOME from NOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
    "SELECT LOGOTIPO FROM NOVRA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = NOVRA.PKG_NOVRA.GET_EMPRESA",
    "select user \"USER\" from dual",
    "SELECT RAZAO_SOCIAL FROM NOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
    "SELECT RAZAO_SOCIAL, UF FROM NOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\nAND (UF = 'SP' OR "
    "NOME_FANTASIA IS NULL)",
    "SELECT MOEDA_NACIONAL FROM NOVRA.CONFIG_NOVRA",
    "select NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from dual",
    "SELECT NOVRA.SQ_MENSAGEM_ERRO.NEXTVAL SEQUENCIAL FROM DUAL",
    "SELECT SYSDATE \"Data\" FROM DUAL",
    "DELETE NOVRA.CLAUSULA_IN WHERE CHAVE = :Chave",
    "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )",
    "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , \nDATA )\nVALUES ( :CHAVE , :DADOS )",
    "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , \nCARACTER ) \nVALUES ( :CHAVE , :DADOS )",
    " select codigo_empresa from ( \n                   select codigo_empresa \n"
    "                     from novra_fis.filial \n                    where codigo_empresa_filial = "
    ":codigo_empresa \n"
    "      union all \n                   select codigo_empresa \n                     from "
    "novra_fis.empresa \n"
    "                    where codigo_empresa = :codigo_empresa \n ) where rownum = 1 ",
    " Select Ativa \n   from novra_ven.categoria_pedido \n  where sequencial_categoria_pedido = "
    ":sequencial_categoria_pedido",
    " select ativa \n   from novra_ven.entidade \n  where id_entidade = :id_entidade ",
    // The search window: opening, word search, title sort.
    "SELECT * FROM (\n" + kSearch +
        "\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"Razão Social\"",
    "SELECT * FROM (\n" + kSearch +
        "\n)\n/* Clausula WHERE */\nWHERE Upper(\"Razão Social\") LIKE :PESQUISA\n"
        "/* Clausula ORDER BY */\nORDER BY \"Código\"",
    "SELECT * FROM (\nSELECT ROWID, CODIGO_EMPRESA \"Código\" FROM NOVRA_FIS.EMPRESA\n)\n/* Clausula WHERE "
    "*/\n"
    "WHERE \"Código\" >= :PESQUISA\n/* Clausula ORDER BY */",
    // The error window.
    "select novra.pkg_erro.mensagem_erro(:1) mensagem from dual",
    "BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
    "BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
    "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n  from "
    "novra_fis.inconsistencia_contabilizacao i\n"
    "order by i.data,\n         i.especie",
    // The list window: rights, companies, criteria rows, title sort.
    "SELECT NVL(novra.pkg_novra.get_NO_INSERT,0) NO_INSERT, NVL(novra.pkg_novra.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(novra.pkg_novra.get_NO_DELETE,0) NO_DELETE from DUAL",
    "select codigo_empresa, uf, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social, "
    "razao_social desc_empresa_faturamento, nome_fantasia from novra_fis.empresa "
    "where novra.permissao_empresa(codigo_empresa) = 1 order by razao_social",
    "select rpad(' ', 2) CONECTOR, rpad(' ', 30) CAMPO, rpad(' ', 15) OPERADOR, rpad(' ', 40) VALOR1, "
    "rpad(' ', 40) VALOR2 from dual where 1 = 0",
    kList + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"RAZAO_SOCIAL\"",
    // The criteria filter: the test with no row, then the filtered statement with the sort kept.
    kList +
        "\n/* Clausula WHERE */\nWHERE \n  \"RAZAO_SOCIAL\" LIKE :FILTRO_1\nOR  \"CODIGO_EMPRESA\" BETWEEN "
        ":FILTRO_2 AND :FILTRO_3\nAND  \"UF\" IN (:FILTRO_4, :FILTRO_5)\nAND  \"NOME_FANTASIA\" IS NULL\nAND "
        "1 = 0",
    kList + "\n/* Clausula WHERE */\nWHERE 1 = 0",
    kList + "\n/* Clausula WHERE */\nWHERE \n  \"UF\" = :FILTRO_1\n/* Clausula ORDER BY */\nORDER BY "
            "\"RAZAO_SOCIAL\"",
};

void collectSql(const std::vector<db::BlockStep>& steps, std::vector<std::string>& out) {
    for (const auto& s : steps) {
        if (!s.stmt.sql.empty()) out.push_back(s.stmt.sql);
        collectSql(s.body, out);
    }
}

class FrameStatements : public ::testing::Test {
protected:
    StandInDb db;

    void SetUp() override {
        for (const char* ddl : kSchema)
            db.exec(db::translate(ddl, db.context()).stmt.sql);
        for (const char* routine : kRoutines)
            db.addRoutine(routine, 1);
    }
};

TEST_F(FrameStatements, TranslateToSqlThatSqliteCompiles) {
    for (const auto& text : kStatements) {
        SCOPED_TRACE(text);
        db::Translation t;
        try {
            t = db::translate(text, db.context());
        } catch (const rtl::DatabaseError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        std::vector<std::string> sql;
        if (!t.stmt.sql.empty()) sql.push_back(t.stmt.sql);
        collectSql(t.block, sql);
        EXPECT_EQ(sql.empty(), t.kind == db::StatementKind::SetRole);
        for (const auto& s : sql)
            EXPECT_EQ(db.prepareError(s), "") << s;
    }
}

TEST_F(FrameStatements, ResultColumnsKeepTheirDeclaredTypes) {
    auto sql = [&](const std::string& oracle) { return db::translate(oracle, db.context()).stmt.sql; };
    EXPECT_EQ(db.declaredTypes(
                  sql("select RAZAO_SOCIAL NOME from NOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")),
              (std::vector<std::string>{"VARCHAR2(60)"}));
    EXPECT_EQ(db.declaredTypes(
                  sql("SELECT * FROM (\n" + kSearch + "\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */")),
              (std::vector<std::string>{"NUMBER(4)", "VARCHAR2(60)"}));
    EXPECT_EQ(db.declaredTypes(sql("select * from novra.clausula_in")),
              (std::vector<std::string>{"NUMBER(10)", "NUMBER", "DATE", "VARCHAR2(4000)"}));
}

} // namespace
