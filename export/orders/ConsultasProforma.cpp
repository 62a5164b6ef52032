// The statements of the order's proforma link.
#include "export/orders/ConsultasProforma.h"

namespace exportorders {

namespace {

// No order but :ID_ORDEM_VENDA uses the proforma P.
const char* const kProformaLivre =
    "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA OV\n"
    "                    WHERE OV.ID_PROFORMA = P.ID_PROFORMA AND OV.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA_PROFORMA OP\n"
    "                    WHERE OP.ID_PROFORMA = P.ID_PROFORMA AND OP.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)\n";

} // namespace

// Finds the proforma by company and number, in situation 'V' or the one the company's process asks
// for: 'O' when UTILIZA_PROCESSO_WEB_PROFORMA is 1, otherwise 'F', also when the company has no
// parameter row. SITUACAO_APROVACAO and REGULARIZADO are returned but not filtered, so a row found
// here may still be unapproved and the caller has to test them. The country is an inner join, so a
// proforma without one is not found.
std::string SelectProforma() {
    std::string sql(
        "SELECT /*PRG# 8159*/ P.ID_PROFORMA, P.NUMERO_PROFORMA,\n"
        "       NVL(P.IMPORTADOR, E.NOME) IMPORTADOR_PROFORMA,\n"
        "       (SELECT MAX(OV.ID_ORDEM_VENDA) FROM NOVRA_VEN.ORDEM_VENDA OV\n"
        "         WHERE OV.ID_PROFORMA = P.ID_PROFORMA) ID_ORDEM_VENDA,\n"
        "       P.DATA_EMISSAO, P.CODIGO_IMPORTADOR, P.PAIS_DESTINO, P.PORTO_DESTINO, "
        "P.CODIGO_MOEDA,\n"
        "       P.CODIGO_EMPRESA, P.PORTO_ORIGEM, P.ID_FORMA_PAGAMENTO_EXPORTACAO,\n"
        "       NVL(P.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO, NVL(P.REGULARIZADO, 'N') "
        "REGULARIZADO,\n"
        "       NVL(P.SITUACAO, 'A') SITUACAO, NVL(P.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO, "
        "P.ID_INCOTERMS,\n"
        "       PA.CODIGO_PAIS, FP.CODIGO_FORMA_PAGAMENTO, IC.CODIGO_INCOTERMS,\n"
        "       PO.DESCRICAO DESCRICAO_PORTO_ORIGEM, PD.DESCRICAO DESCRICAO_PORTO_DESTINO,\n"
        "       (SELECT COUNT(*) FROM NOVRA_VEN.PROFORMA_ITEM I\n"
        "         WHERE I.ID_PROFORMA = P.ID_PROFORMA) QTDE_ITENS,\n"
        "       (SELECT COUNT(*) FROM NOVRA_VEN.PROFORMA_ITEM I\n"
        "         WHERE I.ID_PROFORMA = P.ID_PROFORMA AND I.SEQUENCIAL_PRODUTO IS NULL) "
        "QTDE_ITENS_SEM_PRODUTO,\n"
        "       (SELECT COUNT(*) FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO L\n"
        "         WHERE L.ID_PROFORMA = P.ID_PROFORMA) QTDE_EMPRESAS_PRODUCAO\n"
        "  FROM NOVRA_VEN.PROFORMA P, NOVRA_VEN.ENTIDADE E, NOVRA_FIS.PAIS PA,\n"
        "       NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP, NOVRA_VEN.INCOTERMS IC, NOVRA_VEN.PORTO PO,\n"
        "       NOVRA_VEN.PORTO PD, NOVRA_VEN.PARAMETRO_EXPORTACAO PE\n"
        " WHERE E.CODIGO_ENTIDADE(+) = P.CODIGO_IMPORTADOR\n"
        "   AND PA.ID_PAIS = P.PAIS_DESTINO\n"
        "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = P.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
        "   AND IC.ID_INCOTERMS(+) = P.ID_INCOTERMS\n"
        "   AND PO.SEQUENCIAL_PORTO(+) = P.PORTO_ORIGEM\n"
        "   AND PD.SEQUENCIAL_PORTO(+) = P.PORTO_DESTINO\n"
        "   AND PE.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA\n"
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA\n"
        "   AND (P.SITUACAO = 'V'\n"
        "        OR P.SITUACAO = DECODE(NVL(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 0), 1, 'O', 'F'))\n");
    // Needs :ID_ORDEM_VENDA bound to a value: '<>' against null is never true, so with null both
    // NOT EXISTS would pass and a proforma in use would look free.
    sql += kProformaLivre;
    return sql;
}

// Narrower than SelectProforma, as approval and regularization are filters here. A null approval
// counts as 'A' and passes; a null REGULARIZADO counts as 'N' and is left out.
std::string SelectPesquisaProforma() {
    std::string sql("SELECT /*PRG# 8159*/ P.ID_PROFORMA \"Código\", P.NUMERO_PROFORMA \"Proforma\",\n"
                    "       NVL(P.IMPORTADOR, E.NOME) \"Importador\"\n"
                    "  FROM NOVRA_VEN.PROFORMA P, NOVRA_VEN.ENTIDADE E, NOVRA_VEN.PARAMETRO_EXPORTACAO PE\n"
                    " WHERE E.CODIGO_ENTIDADE(+) = P.CODIGO_IMPORTADOR\n"
                    "   AND PE.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA\n"
                    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                    "   AND (P.SITUACAO = 'V'\n"
                    "        OR P.SITUACAO = DECODE(NVL(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 0), 1, 'O', 'F'))\n"
                    "   AND NVL(P.SITUACAO_APROVACAO, 'A') = 'A'\n"
                    "   AND NVL(P.REGULARIZADO, 'N') = 'S'\n");
    // The fragment begins with AND and ends with a line break, so it fits after the last condition
    // and before ORDER BY. It also brings in :ID_ORDEM_VENDA, to be bound besides the company.
    sql += kProformaLivre;
    sql += " ORDER BY P.ID_PROFORMA";
    return sql;
}

// A null flag reads 0, but a company without a parameter row gives no row at all, so the caller
// meets two forms of "not set". The second flag is the one that decides between 'O' and 'F' in the
// two selects above.
std::string SelectFluxoProforma() {
    return "SELECT /*PRG# 8159*/ NVL(UTILIZA_WORKFLOW_PROFORMA, 0) UTILIZA_WORKFLOW_PROFORMA,\n"
           "       NVL(UTILIZA_PROCESSO_WEB_PROFORMA, 0) UTILIZA_PROCESSO_WEB_PROFORMA\n"
           "  FROM NOVRA_VEN.PARAMETRO_EXPORTACAO\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// May give several rows, one for each ITEM_TABELA_PCP row of the order; no row means the order has
// none there.
std::string SelectVerificaOrdemProducao() {
    return "SELECT /*PRG# 8159*/ ID_ITEM_TABELA_PCP\n"
           "  FROM NOVRA_PCP.ITEM_TABELA_PCP\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

// Replaces the order's companies instead of merging them: the delete comes first, so running the
// block twice does not double the rows. A proforma without companies leaves the order with none,
// and an ID_LINHA_PRODUCAO set on the old rows is lost, as the new ones get null. The loop follows
// the proforma's key order, so the sequence numbers the companies in that order. The block holds
// no COMMIT; both steps stay in the caller's transaction.
std::string BlocoAtualizaEmpresaProducaoProforma() {
    return "BEGIN /*PRG# 8159*/\n"
           "  DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;\n"
           "  FOR L IN (SELECT CODIGO_EMPRESA FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO\n"
           "             WHERE ID_PROFORMA = :ID_PROFORMA ORDER BY ID_PROFORMA_LINHA_PRODUCAO) LOOP\n"
           "    INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           "      (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)\n"
           "    VALUES (NOVRA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL, NULL, :ID_ORDEM_VENDA, "
           "L.CODIGO_EMPRESA);\n"
           "  END LOOP;\n"
           "END;";
}

} // namespace exportorders
