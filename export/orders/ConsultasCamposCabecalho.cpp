// The order header lookups' statements.
#include "export/orders/ConsultasCamposCabecalho.h"

namespace exportorders {

// Builds the selects behind the header's code fields, plus conditions that can also be used by
// themselves. In the searches the code is column 1 and the text column 2, the positions the shared
// search step uses for its result and its default column, so their order matters. The quoted
// aliases name the result columns. Searches limited by company or country embed the matching
// condition function, so a change there alters both the search and other users of that condition.
std::string SelectPesquisaCliente() {
    return "SELECT /*PRG# 7313*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM NOVRA_FIN.CLIENTE C, NOVRA_VEN.V_ENTIDADE E\n"
           " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE";
}

std::string SelectPesquisaComprador() {
    return "SELECT E.ID_ENTIDADE \"Código\", E.NOME \"Nome\"\n"
           "  FROM NOVRA_VEN.V_ENTIDADE E";
}

std::string SelectPesquisaDespachante() {
    return "SELECT /*PRG# 7313*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM NOVRA_MAT.FORNECEDOR F, NOVRA_VEN.V_ENTIDADE E\n"
           " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE";
}

std::string SelectPesquisaPais() {
    return "SELECT /*PRG# 7313*/ CODIGO_PAIS \"Código\", DESCRICAO \"Nome\"\n"
           "  FROM NOVRA_FIS.PAIS";
}

std::string SelectPesquisaIncoterms() {
    return "SELECT /*PRG# 7313*/ CODIGO_INCOTERMS \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.INCOTERMS";
}

// A null TODAS_EMPRESAS counts as 1, that is, open to every company. The OR stands at the top
// level, so joining this text to another condition with AND needs parentheses around it.
std::string CondicaoFormaPagamentoEmpresa() {
    return "NVL(TODAS_EMPRESAS, 1) = 1 OR ID_FORMA_PAGAMENTO_EXPORTACAO IN (\n"
           "SELECT FE.ID_FORMA_PAGAMENTO_EXPORTACAO FROM NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO_EMP FE\n"
           " WHERE FE.CODIGO_EMPRESA = :codigo_empresa)";
}

std::string SelectPesquisaFormaPagamento() {
    return "SELECT /*PRG# 7313*/ CODIGO_FORMA_PAGAMENTO \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO\n"
           " WHERE " +
           CondicaoFormaPagamentoEmpresa();
}

std::string SelectPesquisaMoeda() {
    return "SELECT /*PRG# 7313*/ CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_FIN.INDICE";
}

std::string SelectPesquisaAgente() {
    return "SELECT /*PRG# 7313*/ R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM NOVRA_FIN.REPRESENTANTE R, NOVRA_VEN.V_ENTIDADE E\n"
           " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE\n"
           " ORDER BY R.RAZAO_SOCIAL";
}

// The outer column names carry no alias, so the condition fits any query that reads DESTINO_ABATE
// under its own name. A null ATIVO passes here but not in SelectDestinosPais, which asks for
// exactly 1.
std::string CondicaoDestinoValidoPais() {
    return "TIPO_DESTINO = 'D' AND NVL(ATIVO, 1) = 1 AND ID_DESTINO_ABATE IN (\n"
           "SELECT DP.ID_DESTINO_ABATE FROM NOVRA_PEC.DESTINO_ABATE_PAIS DP, NOVRA_FIS.PAIS P\n"
           " WHERE P.ID_PAIS = DP.ID_PAIS AND P.CODIGO_PAIS = :CODIGO_PAIS)";
}

std::string SelectPesquisaDestinoAbate() {
    return "SELECT /*PRG# 7313*/ ID_DESTINO_ABATE \"Código\", DESCRICAO \"Descrição\", SIGLA \"Sigla\"\n"
           "  FROM NOVRA_PEC.DESTINO_ABATE\n"
           " WHERE " +
           CondicaoDestinoValidoPais();
}

// Ports store the country's ID_PAIS while the parameter is its CODIGO_PAIS; the subquery
// translates one to the other. An unknown or null code matches no port.
std::string CondicaoPortoPais() {
    return "ID_PAIS IN (SELECT P.ID_PAIS FROM NOVRA_FIS.PAIS P WHERE P.CODIGO_PAIS = :CODIGO_PAIS)";
}

std::string SelectPesquisaPorto() {
    return "SELECT /*PGR# 8564*/ SEQUENCIAL_PORTO \"Código\", DESCRICAO \"Porto\"\n"
           "  FROM NOVRA_VEN.PORTO\n"
           " WHERE " +
           CondicaoPortoPais();
}

std::string SelectPesquisaIdioma() {
    return "SELECT /*PRG# 7313*/ ID_IDIOMA \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_PCP.IDIOMA";
}

std::string SelectMoeda() {
    return "select /*PRG# 7313*/ descricao, cifra from novra_fin.indice where codigo_indice = :codigo_indice";
}

// NVL covers only a null column; a company without a parameter row still gives no row, not 0.
std::string SelectObrigaComprador() {
    return "select nvl(OBRIGA_COMPRADOR_ORDEM_VENDA,0) OBRIGA_COMPRADOR_ORDEM_VENDA from "
           "NOVRA_VEN.PARAMETRO_EXPORTACAO t \n"
           " where codigo_empresa = :codigo_empresa ";
}

// Only markets that the market's own check accepts are offered, so the fill never picks one that
// its exit then refuses.
std::string SelectDestinosPais() {
    // The window count is computed over the whole result, so the first row already tells how many
    // markets there are: three markets give QTDE 3 on each row. With no market there is no row at
    // all, rather than a 0.
    return "SELECT /*PRG# 7313*/ D.ID_DESTINO_ABATE, D.DESCRICAO, COUNT(1) OVER () QTDE\n"
           "  FROM NOVRA_PEC.DESTINO_ABATE_PAIS DP, NOVRA_PEC.DESTINO_ABATE D, NOVRA_FIS.PAIS P\n"
           " WHERE D.ATIVO = 1\n"
           "   AND D.TIPO_DESTINO = 'D'\n"
           "   AND D.ID_DESTINO_ABATE = DP.ID_DESTINO_ABATE\n"
           "   AND P.ID_PAIS = DP.ID_PAIS\n"
           "   AND P.CODIGO_PAIS = :codigo_pais\n"
           " ORDER BY D.ID_DESTINO_ABATE";
}

} // namespace exportorders
