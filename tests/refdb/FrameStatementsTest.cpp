// The frame's own statements, verbatim, each with its parameters and the rows it gives on the demo
// database: proof that the engine runs the system's SQL as the frame writes it.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Utf8.h"
#include "refdb/DemoLogo.h"
#include "refdb/ResultText.h"
#include "tests/refdb/StatementCase.h"

#include <gtest/gtest.h>

namespace {

using refdb::testing::date;
using refdb::testing::StatementCase;

std::string hexOf(const db::Bytes& bytes) {
    return refdb::cellText(db::Value(bytes), {});
}

const std::string kInconsistenciaLonga =
    "Lançamento sem contrapartida: o adiantamento de câmbio 4410 não tem conta de banco. Verifique o "
    "cadastro do "
    "banco da filial, o contrato de câmbio vinculado, a moeda do adiantamento e a taxa do dia, e contabilize "
    "o "
    "documento de novo depois de corrigir o cadastro; o período contábil de março permanece aberto.";

// --- the host's hand-over rows and the connect steps
const std::string kSessionRows[] = {
    "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '2', 3)",
    "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', 'NOVRA', 1)",
    "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*DEFAULT COMPANY', NULL, 2)",
    "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*X*BDE*', 'v', 4)",
    "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('HOST*BDE*', 'host', 0)",
};
const std::vector<std::string> kSession(std::begin(kSessionRows), std::end(kSessionRows));

// --- the global database routines
const std::string kMatriz = " select codigo_empresa from ( \n"
                            "                   select codigo_empresa \n"
                            "                     from novra_fis.filial \n"
                            "                    where codigo_empresa_filial = :codigo_empresa \n"
                            "      union all \n"
                            "                   select codigo_empresa \n"
                            "                     from novra_fis.empresa \n"
                            "                    where codigo_empresa = :codigo_empresa \n"
                            " ) where rownum = 1 ";
const std::string kCategoria = " Select Ativa \n"
                               "   from novra_ven.categoria_pedido \n"
                               "  where sequencial_categoria_pedido = :sequencial_categoria_pedido";
const std::string kEntidade = " select ativa \n"
                              "   from novra_ven.entidade \n"
                              "  where id_entidade = :id_entidade ";
const std::string kInsereNumero =
    "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )";
const std::string kInsereData =
    "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , \nDATA )\nVALUES ( :CHAVE , :DADOS )";
const std::string kInsereTexto =
    "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , \nCARACTER ) \nVALUES ( :CHAVE , :DADOS )";
const std::string kClausula =
    "SELECT CHAVE, NUMERO, DATA, CARACTER FROM NOVRA.CLAUSULA_IN ORDER BY CHAVE, NUMERO";

// --- the search window: the caller's statement wrapped, then the word search and the title sort
const std::string kEmpresas =
    "select codigo_empresa \"Código\", razao_social \"Razão Social\" from novra_fis.empresa";
const std::string kEntidades =
    "select id_entidade \"Código\", nome \"Nome\", nome_fantasia \"Fantasia\" from novra_ven.entidade";

std::string search(const std::string& caller, const std::string& condition, const std::string& order) {
    std::string sql = "SELECT * FROM (\n" + caller + "\n)\n/* Clausula WHERE */\n";
    if (!condition.empty()) sql += condition + "\n";
    sql += "/* Clausula ORDER BY */";
    if (!order.empty()) sql += "\nORDER BY \"" + order + "\"";
    return sql;
}

// --- the error window
const std::string kInconsistencias = "select i.*,\n"
                                     "       substr(i.descricao_erro, 1, 250) descricao\n"
                                     "  from novra_fis.inconsistencia_contabilizacao i\n"
                                     "order by i.data,\n"
                                     "         i.especie";
const std::string kGrava = "BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
const std::string kZera = "BEGIN  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                          "NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
const std::string kMensagem = "select novra.pkg_erro.mensagem_erro(:1) mensagem from dual";

// --- the list window: rights, the purchase twin's companies, the criteria rows, title sort and filter
const std::string kDireitos = "SELECT NVL(novra.pkg_novra.get_NO_INSERT,0) NO_INSERT, "
                              "NVL(novra.pkg_novra.get_NO_UPDATE,0) NO_UPDATE, "
                              "NVL(novra.pkg_novra.get_NO_DELETE,0) NO_DELETE from DUAL";
const std::string kEmpresasPermitidas =
    "select codigo_empresa, uf, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,\n"
    "       razao_social desc_empresa_faturamento, nome_fantasia\n"
    "  from novra_fis.empresa\n"
    " where novra.permissao_empresa(codigo_empresa) = 1\n"
    " order by razao_social";
const std::string kCriterios = "select rpad(' ', 2) CONECTOR, rpad(' ', 30) CAMPO, rpad(' ', 15) OPERADOR,\n"
                               "       rpad(' ', 40) VALOR1, rpad(' ', 40) VALOR2\n"
                               "  from dual\n"
                               " where 1 = 0";
const std::string kCategorias = "select sequencial_categoria_pedido, descricao, ativa\n"
                                "  from novra_ven.categoria_pedido";
const std::string kEntidadesLista = "select id_entidade, nome, data_cadastro\n"
                                    "  from novra_ven.entidade";
const std::string kCategoriasHeader = "SEQUENCIAL_CATEGORIA_PEDIDO\tDESCRICAO\tATIVA\n";

const StatementCase kCases[] = {
    // The host's hand-over rows: read in N_VALUE order, then deleted; other rows stay.
    {.name = "SessionRowsRead",
     .sql = "select * from novra.novra_session where name like '*BDE*%' order by n_value",
     .expected = "NAME\tC_VALUE\tN_VALUE\n*BDE*USER NAME\tNOVRA\t1\n*BDE*DEFAULT COMPANY\t\\N\t2\n"
                 "*BDE*LANGUAGE\t2\t3\n*BDE*X*BDE*\tv\t4\n",
     .setup = kSession},
    {.name = "SessionRowsDeleted",
     .sql = "delete novra.novra_session where name like '*BDE*%'",
     .expected = "NAME\nHOST*BDE*\n",
     .setup = kSession,
     .check = "select name from novra.novra_session"},
    {.name = "NoSessionRows",
     .sql = "select * from novra.novra_session where name like '*BDE*%' order by n_value",
     .expected = "NAME\tC_VALUE\tN_VALUE\n"},
    {.name = "ConnectStepsSetCompany",
     .sql = "BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;",
     .params = {{"empresa", db::Value(2.0)}},
     .expected = "EMPRESA\n2\n",
     .setup = {"BEGIN NOVRA.SET_NLS_PARAMETERS; END;"},
     .check = "select NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from dual"},

    // Company name, logo, user.
    {.name = "CompanyName",
     .sql = "select RAZAO_SOCIAL NOME from NOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
     .params = {{"empresa", db::Value(2.0)}},
     .expected = "NOME\nFrigorífico Tarvena Ltda - Filial Ribeirão\n"},
    {.name = "CompanyNameUnknown",
     .sql = "select RAZAO_SOCIAL NOME from NOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
     .params = {{"empresa", db::Value(99.0)}},
     .expected = "NOME\n"},
    {.name = "LogoOfCurrentCompany",
     .sql = "SELECT LOGOTIPO FROM NOVRA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = NOVRA.PKG_NOVRA.GET_EMPRESA",
     .expected = "LOGOTIPO\n" + hexOf(refdb::demoLogo(1)) + "\n"},
    {.name = "DatabaseUser", .sql = "select user \"USER\" from dual", .expected = "USER\nNOVRA\n"},
    {.name = "DatabaseUserOfAnotherLogin",
     .sql = "select user \"USER\" from dual",
     .expected = "USER\nVENDAS\n",
     .user = "VENDAS"},

    // One value by key: bound as text, with and without the condition line; a null key finds nothing.
    {.name = "FieldByKeyAsText",
     .sql = "SELECT RAZAO_SOCIAL FROM NOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
     .params = {{"1", db::Value("1")}},
     .expected = "RAZAO_SOCIAL\nFrigorífico Tarvena Ltda\n"},
    {.name = "FieldByKeyWithCondition",
     .sql = "SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1\nAND (ATIVA = 1)",
     .params = {{"1", db::Value("101")}},
     .expected = "NOME\nKessel Fleischimport GmbH\n"},
    {.name = "FieldByKeyConditionFails",
     .sql = "SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1\nAND (ATIVA = 1)",
     .params = {{"1", db::Value("103")}},
     .expected = "NOME\n"},
    {.name = "FieldByNullKey",
     .sql = "SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1",
     .params = {{"1", db::Value("")}},
     .expected = "NOME\n"},
    {.name = "RecordByKeyInOwnType",
     .sql = "SELECT SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA FROM NOVRA_VEN.CATEGORIA_PEDIDO WHERE "
            "SEQUENCIAL_CATEGORIA_PEDIDO = :1",
     .params = {{"1", db::Value(3.0)}},
     .expected = kCategoriasHeader + "3\tCota Hilton (encerrada)\t0\n"},
    {.name = "RecordByDateKey",
     .sql = "SELECT ID_ENTIDADE FROM NOVRA_VEN.ENTIDADE WHERE DATA_CADASTRO = :1",
     .params = {{"1", date(2021, 2, 3)}},
     .expected = "ID_ENTIDADE\n102\n"},

    // Configuration values, the current company, sequences, the server clock.
    {.name = "ConfigurationText",
     .sql = "SELECT CALCULO_FATURAMENTO FROM NOVRA.CONFIG_NOVRA",
     .expected = "CALCULO_FATURAMENTO\nMETODO_J\n"},
    {.name = "ConfigurationDate",
     .sql = "SELECT DATA_IMPLANTACAO FROM NOVRA.CONFIG_NOVRA",
     .expected = "DATA_IMPLANTACAO\n2015-03-01 00:00:00\n"},
    {.name = "ConfigurationDecimal",
     .sql = "SELECT PERCENTUAL_TOLERANCIA FROM NOVRA.CONFIG_NOVRA",
     .expected = "PERCENTUAL_TOLERANCIA\n2.5\n"},
    {.name = "ConfigurationEmpty",
     .sql = "SELECT CALCULO_FATURAMENTO FROM NOVRA.CONFIG_NOVRA",
     .expected = "CALCULO_FATURAMENTO\n",
     .setup = {"DELETE FROM NOVRA.CONFIG_NOVRA"}},
    {.name = "CurrentCompany",
     .sql = "select NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from dual",
     .expected = "EMPRESA\n1\n"},
    {.name = "NextSequenceValue",
     .sql = "SELECT NOVRA_VEN.SQ_ENTIDADE.NEXTVAL SEQUENCIAL FROM DUAL",
     .expected = "SEQUENCIAL\n1001\n"},
    {.name = "NextSequenceValueAdvances",
     .sql = "SELECT NOVRA_VEN.SQ_ENTIDADE.NEXTVAL SEQUENCIAL FROM DUAL",
     .expected = "SEQUENCIAL\n1002\n",
     .setup = {"SELECT NOVRA_VEN.SQ_ENTIDADE.NEXTVAL SEQUENCIAL FROM DUAL"}},
    {.name = "MissingSequenceFails",
     .sql = "SELECT NOVRA_VEN.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL",
     .fails = true},
    {.name = "ServerClock",
     .sql = "SELECT SYSDATE \"Data\" FROM DUAL",
     .expected = "Data\n2024-05-17 10:30:00\n"},

    // The key-list buffer: values written in their text form, one column by kind; cleared by key.
    {.name = "KeyListWholeNumber",
     .sql = kInsereNumero,
     .params = {{"CHAVE", db::Value(1)}, {"DADOS", db::Value("1040")}},
     .expected = "CHAVE\tNUMERO\tDATA\tCARACTER\n1\t1040\t\\N\t\\N\n",
     .check = kClausula},
    {.name = "KeyListDecimalComma",
     .sql = kInsereNumero,
     .params = {{"CHAVE", db::Value(1)}, {"DADOS", db::Value("12,5")}},
     .expected = "CHAVE\tNUMERO\tDATA\tCARACTER\n1\t12.5\t\\N\t\\N\n",
     .check = kClausula},
    {.name = "KeyListDate",
     .sql = kInsereData,
     .params = {{"CHAVE", db::Value(0)}, {"DADOS", db::Value("17/05/2024")}},
     .expected = "CHAVE\tNUMERO\tDATA\tCARACTER\n0\t\\N\t2024-05-17 00:00:00\t\\N\n",
     .check = kClausula},
    {.name = "KeyListText",
     .sql = kInsereTexto,
     .params = {{"CHAVE", db::Value(1)}, {"DADOS", db::Value("CX-01")}},
     .expected = "CHAVE\tNUMERO\tDATA\tCARACTER\n1\t\\N\t\\N\tCX-01\n",
     .check = kClausula},
    {.name = "KeyListClearedByKey",
     .sql = "DELETE NOVRA.CLAUSULA_IN WHERE CHAVE = :Chave",
     .params = {{"Chave", db::Value(1)}},
     .expected = "CHAVE\tNUMERO\tDATA\tCARACTER\n0\t7\t\\N\t\\N\n",
     .setup = {"INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 7)",
               "INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 8)",
               "INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (1, 'x')"},
     .check = kClausula},
    {.name = "KeyListReadInsideIn",
     .sql = "SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE IN (SELECT NUMERO FROM NOVRA.CLAUSULA_IN "
            "WHERE "
            "CHAVE = 1) ORDER BY NOME",
     .expected = "NOME\nHarbin Meat Trading Co\nKessel Fleischimport GmbH\n",
     .setup = {"INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 101)",
               "INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 103)",
               "INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 102)"}},

    // Head office of a branch, activity of categories and entities.
    {.name = "HeadOfficeOfBranch",
     .sql = kMatriz,
     .params = {{"codigo_empresa", db::Value(2.0)}},
     .expected = "CODIGO_EMPRESA\n1\n"},
    {.name = "HeadOfficeOfItself",
     .sql = kMatriz,
     .params = {{"codigo_empresa", db::Value(1.0)}},
     .expected = "CODIGO_EMPRESA\n1\n"},
    {.name = "HeadOfficeOfUnknown",
     .sql = kMatriz,
     .params = {{"codigo_empresa", db::Value(99.0)}},
     .expected = "CODIGO_EMPRESA\n"},
    {.name = "CategoryActive",
     .sql = kCategoria,
     .params = {{"sequencial_categoria_pedido", db::Value(1.0)}},
     .expected = "ATIVA\n1\n"},
    {.name = "CategoryInactive",
     .sql = kCategoria,
     .params = {{"sequencial_categoria_pedido", db::Value(3.0)}},
     .expected = "ATIVA\n0\n"},
    {.name = "CategoryUnknown",
     .sql = kCategoria,
     .params = {{"sequencial_categoria_pedido", db::Value(99.0)}},
     .expected = "ATIVA\n"},
    {.name = "EntityActive",
     .sql = kEntidade,
     .params = {{"id_entidade", db::Value(101.0)}},
     .expected = "ATIVA\n1\n"},
    {.name = "EntityActivityNull",
     .sql = kEntidade,
     .params = {{"id_entidade", db::Value(104.0)}},
     .expected = "ATIVA\n\\N\n",
     .setup = {"UPDATE NOVRA_VEN.ENTIDADE SET ATIVA = NULL WHERE ID_ENTIDADE = 104"}},

    // The search window.
    {.name = "SearchOpensCallerStatement",
     .sql = search(kEmpresas, "", "Código"),
     .expected = "Código\tRazão Social\n1\tFrigorífico Tarvena Ltda\n2\tFrigorífico Tarvena Ltda - Filial "
                 "Ribeirão\n"},
    {.name = "SearchUpperContaining",
     .sql = search(kEmpresas, "WHERE Upper(\"Razão Social\") LIKE :PESQUISA", "Código"),
     .params = {{"PESQUISA", db::Value("%RIBEIRÃO%")}},
     .expected = "Código\tRazão Social\n2\tFrigorífico Tarvena Ltda - Filial Ribeirão\n"},
    {.name = "SearchLowerStarting",
     .sql = search(kEmpresas, "WHERE Lower(\"Razão Social\") LIKE :PESQUISA", "Código"),
     .params = {{"PESQUISA", db::Value("frigorífico tarvena ltda%")}},
     .expected = "Código\tRazão Social\n1\tFrigorífico Tarvena Ltda\n2\tFrigorífico Tarvena Ltda - Filial "
                 "Ribeirão\n"},
    {.name = "SearchIdenticalEndingIsCaseSensitive",
     .sql = search(kEmpresas, "WHERE \"Razão Social\" LIKE :PESQUISA", "Código"),
     .params = {{"PESQUISA", db::Value("%ltda")}},
     .expected = "Código\tRazão Social\n"},
    {.name = "SearchIdenticalEnding",
     .sql = search(kEmpresas, "WHERE \"Razão Social\" LIKE :PESQUISA", "Código"),
     .params = {{"PESQUISA", db::Value("%Ltda")}},
     .expected = "Código\tRazão Social\n1\tFrigorífico Tarvena Ltda\n"},
    {.name = "SearchEqualsNumberAsText",
     .sql = search(kEmpresas, "WHERE \"Código\" = :PESQUISA", ""),
     .params = {{"PESQUISA", db::Value("2")}},
     .expected = "Código\tRazão Social\n2\tFrigorífico Tarvena Ltda - Filial Ribeirão\n"},
    {.name = "SearchSingleQuoteLiteral",
     .sql = search(kEntidades, "WHERE Upper(\"Nome\") LIKE :PESQUISA", ""),
     .params = {{"PESQUISA", db::Value("%D'OURO%")}},
     .expected = "Código\tNome\tFantasia\n102\tCarnes D'Ouro Comércio Lda\tD'Ouro\n"},
    {.name = "SearchEmptyContainingListsNotNull",
     .sql = search(kEntidades, "WHERE Upper(\"Fantasia\") LIKE :PESQUISA", "Código"),
     .params = {{"PESQUISA", db::Value("%%")}},
     .expected = "Código\tNome\tFantasia\n101\tKessel Fleischimport GmbH\tKessel\n"
                 "102\tCarnes D'Ouro Comércio Lda\tD'Ouro\n103\tHarbin Meat Trading Co\tHarbin\n"},
    {.name = "SearchEmptyEqualsListsNone",
     .sql = search(kEntidades, "WHERE Upper(\"Nome\") = :PESQUISA", "Código"),
     .params = {{"PESQUISA", db::Value("")}},
     .expected = "Código\tNome\tFantasia\n"},
    {.name = "SearchTitleSortKeepsFilter",
     .sql = search(kEntidades, "WHERE Upper(\"Nome\") LIKE :PESQUISA", "Nome"),
     .params = {{"PESQUISA", db::Value("%AR%")}},
     .expected = "Código\tNome\tFantasia\n102\tCarnes D'Ouro Comércio Lda\tD'Ouro\n"
                 "103\tHarbin Meat Trading Co\tHarbin\n"},
    {.name = "SearchRowidFirstColumn",
     .sql = search(
         "select rowid, codigo_empresa \"Código\", razao_social \"Razão Social\" from novra_fis.empresa", "",
         "Código"),
     .expected = "ROWID\tCódigo\tRazão Social\n*\t1\tFrigorífico Tarvena Ltda\n*\t2\tFrigorífico Tarvena "
                 "Ltda - Filial Ribeirão\n"},

    // The error window: the user's text, and the accounting inconsistencies recorded, listed and cleared.
    {.name = "ErrorTextOfConstraint",
     .sql = kMensagem,
     .params = {{"1", db::Value("ORA-00001: unique constraint (NOVRA_FIS.PK_EMPRESA) violated")}},
     .expected = "MENSAGEM\nJá existe uma empresa com este código.\n"},
    {.name = "ErrorTextOfApplicationErrorKeepsLines",
     .sql = kMensagem,
     .params =
         {{"1",
           db::Value(
               "ORA-20001: Pedido bloqueado.\nLibere o pedido antes de alterar.\nORA-06512: at line 3")}},
     .expected = "MENSAGEM\nPedido bloqueado.\\nLibere o pedido antes de alterar.\n"},
    {.name = "ErrorTextUnknownKept",
     .sql = kMensagem,
     .params = {{"1", db::Value("disk I/O error")}},
     .expected = "MENSAGEM\ndisk I/O error\n"},
    {.name = "InconsistenciesListed",
     .sql = kInconsistencias,
     .expected =
         "ID_INCONSISTENCIA\tCODIGO_EMPRESA\tDATA\tCHAVE\tESPECIE\tDOCUMENTO\tDESCRICAO_ERRO\tDESCRICAO\n"
         "3\t2\t2024-03-28 00:00:00\t69877\tADT\t4410\t" +
         kInconsistenciaLonga + "\t" + rtl::utf8::copy(kInconsistenciaLonga, 1, 250) +
         "\n"
         "2\t1\t2024-04-02 00:00:00\t70398\tINV\tEX-2024/017\tCentro de custo obrigatório para a conta "
         "3.1.02.004 (Receita de exportação).\tCentro de custo obrigatório para a conta 3.1.02.004 (Receita "
         "de exportação).\n"
         "1\t1\t2024-04-02 00:00:00\t70412\tNFS\t000123\tConta contábil não informada para o produto 1040 "
         "(Dianteiro bovino congelado).\tConta contábil não informada para o produto 1040 (Dianteiro bovino "
         "congelado).\n"},
    {.name = "InconsistenciesRecorded",
     .sql = kGrava,
     .expected = "ID_INCONSISTENCIA\tCHAVE\tESPECIE\n1000\t71020\tINV\n1001\t71021\tNFS\n",
     .check = "select id_inconsistencia, chave, especie from novra_fis.inconsistencia_contabilizacao where "
              "id_inconsistencia >= 1000 order by id_inconsistencia"},
    {.name = "InconsistenciesCleared",
     .sql = kZera,
     .expected = "REGISTRADAS\tPENDENTES\tDE_OUTROS\n0\t0\t1\n",
     .setup = {kGrava},
     .check = "select (select count(*) from novra_fis.inconsistencia_contabilizacao) registradas,\n"
              "       (select count(*) from novra_fis.inconsistencia_pendente where usuario = 'NOVRA') "
              "pendentes,\n"
              "       (select count(*) from novra_fis.inconsistencia_pendente where usuario <> 'NOVRA') "
              "de_outros\n"
              "  from dual"},

    // The list window.
    {.name = "RightsAllPresent", .sql = kDireitos, .expected = "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t0\n"},
    {.name = "RightsAllMissing",
     .sql = kDireitos,
     .expected = "NO_INSERT\tNO_UPDATE\tNO_DELETE\n1\t1\t1\n",
     .user = "CONSULTA"},
    {.name = "RightsWithoutDelete",
     .sql = kDireitos,
     .expected = "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t1\n",
     .user = "VENDAS"},
    {.name = "RightsOfUserWithoutRowAreNull",
     .sql = kDireitos,
     .expected = "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t0\n",
     .user = "VISITANTE"},
    {.name = "PermittedCompanies",
     .sql = kEmpresasPermitidas,
     .expected = "CODIGO_EMPRESA\tUF\tRAZAO_SOCIAL\tDESC_EMPRESA_FATURAMENTO\tNOME_FANTASIA\n"
                 "1\tMT\t( 01) Frigorífico Tarvena Ltda\tFrigorífico Tarvena Ltda\tTarvena\n"
                 "2\tPR\t( 02) Frigorífico Tarvena Ltda - Filial Ribeirão\tFrigorífico Tarvena Ltda - Filial "
                 "Ribeirão\tTarvena Ribeirão\n"},
    {.name = "PermittedCompaniesOfRestrictedUser",
     .sql = kEmpresasPermitidas,
     .expected = "CODIGO_EMPRESA\tUF\tRAZAO_SOCIAL\tDESC_EMPRESA_FATURAMENTO\tNOME_FANTASIA\n"
                 "1\tMT\t( 01) Frigorífico Tarvena Ltda\tFrigorífico Tarvena Ltda\tTarvena\n",
     .user = "CONSULTA"},
    {.name = "CriteriaRowsNeverYieldARow",
     .sql = kCriterios,
     .expected = "CONECTOR\tCAMPO\tOPERADOR\tVALOR1\tVALOR2\n"},
    {.name = "TitleSort",
     .sql = kCategorias + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"DESCRICAO\"",
     .expected =
         kCategoriasHeader + "2\tAmostras\t1\n3\tCota Hilton (encerrada)\t0\n1\tMercado externo\t1\n"},

    // The criteria filter: conditions after the WHERE marker, all values bound, the sort kept last.
    {.name = "FilterTwoCriteriaWithOr",
     .sql = kCategorias + "\n/* Clausula WHERE */\nWHERE \n  \"ATIVA\" = :FILTRO_1\nOR  \"DESCRICAO\" LIKE "
                          ":FILTRO_2\n/* Clausula ORDER BY */\nORDER BY \"DESCRICAO\"",
     .params = {{"FILTRO_1", db::Value(0)}, {"FILTRO_2", db::Value("%externo%")}},
     .expected = kCategoriasHeader + "3\tCota Hilton (encerrada)\t0\n1\tMercado externo\t1\n"},
    {.name = "FilterTrialYieldsNoRow",
     .sql = kCategorias + "\n/* Clausula WHERE */\nWHERE \n  \"ATIVA\" = :FILTRO_1\nAND 1 = 0",
     .params = {{"FILTRO_1", db::Value(1)}},
     .expected = kCategoriasHeader},
    {.name = "FilterTrialWithoutCriteria",
     .sql = kCategorias + "\n/* Clausula WHERE */\nWHERE 1 = 0",
     .expected = kCategoriasHeader},
    {.name = "FilterBetweenDates",
     .sql = kEntidadesLista +
            "\n/* Clausula WHERE */\nWHERE \n  \"DATA_CADASTRO\" BETWEEN :FILTRO_1 AND :FILTRO_2",
     .params = {{"FILTRO_1", date(2019, 1, 1)}, {"FILTRO_2", date(2021, 12, 31)}},
     .expected = "ID_ENTIDADE\tNOME\tDATA_CADASTRO\n101\tKessel Fleischimport GmbH\t2019-06-12 00:00:00\n"
                 "102\tCarnes D'Ouro Comércio Lda\t2021-02-03 00:00:00\n"},
    {.name = "FilterInList",
     .sql = kEntidadesLista + "\n/* Clausula WHERE */\nWHERE \n  \"ID_ENTIDADE\" IN (:FILTRO_1, :FILTRO_2)",
     .params = {{"FILTRO_1", db::Value(101)}, {"FILTRO_2", db::Value(103)}},
     .expected = "ID_ENTIDADE\tNOME\tDATA_CADASTRO\n101\tKessel Fleischimport GmbH\t2019-06-12 00:00:00\n"
                 "103\tHarbin Meat Trading Co\t2017-09-20 00:00:00\n"},
    {.name = "FilterIsNull",
     .sql = kEntidadesLista + "\n/* Clausula WHERE */\nWHERE \n  \"DATA_CADASTRO\" IS NULL",
     .expected = "ID_ENTIDADE\tNOME\tDATA_CADASTRO\n104\tDespachos Aduaneiros Portela\t\\N\n"},
};

class FrameStatements : public testing::TestWithParam<StatementCase> {};

TEST_P(FrameStatements, RunOnTheDemoDatabase) {
    runStatementCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Demo, FrameStatements, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
