// The statements of the purchase-order item window.
#include "export/purchases/ConsultasOrdemCompraItem.h"

namespace exportsettings::compra {

namespace {

// Builds the SQL for choosing a material, spreading an item's value over cost objects and reading
// the authority rules of those objects. The search and the single-material lookup share this
// condition, so a code typed by hand obeys the same limits as one picked from the list. It ends in
// a line break because callers append more SQL. Distribution rows hang on ID_ITEM_COMPRA, so the
// item must be stored before they can be generated or totalled.
std::string condicaoMaterial(bool direta) {
    std::string condicao = " WHERE M.SITUACAO = 'D'\n"
                           "   AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
                           "   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
                           "   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n";
    // Direct purchase adds two limits: the material's purchase form, and a permission for its
    // family and group held by the database session user.
    if (direta)
        condicao += "   AND M.FORMA_COMPRA IN ('DI', 'AM')\n"
                    "   AND EXISTS (SELECT 1 FROM NOVRA_MAT.GRUPO_USUARIO GU\n"
                    "                WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
                    "                  AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
                    "                  AND GU.USUARIO = USER\n"
                    "                  AND GU.PERMITE_COMPRA_DIRETA = 1)\n";
    return condicao;
}

// The suffix becomes part of the bind name: "_1" gives :codigo_objeto_custo_1. The company bind
// keeps one name.
std::string regrasObjeto(const std::string& sufixo) {
    return "select a.alcada_valor, a.nivel_1, a.nivel_2, a.nivel_3, a.nivel_4\n"
           "  from novra_ger.alcada_wf_custo a, novra_ger.alcada_wf w\n"
           " where w.id_alcada_wf = a.id_alcada_wf\n"
           "   and w.codigo_empresa = :codigo_empresa\n"
           "   and a.codigo_objeto_custo = :codigo_objeto_custo" +
           sufixo + "\n";
}

} // namespace

std::string PesquisaMaterial(bool direta) {
    return "SELECT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\", M.CODIGO_UNIDADE_MEDIDA \"Unidade "
           "Medida\"\n"
           "  FROM NOVRA_MAT.MATERIAL M, NOVRA_MAT.FAMILIA F, NOVRA_MAT.GRUPO G\n" +
           condicaoMaterial(direta) + "ORDER BY M.NOME ASC";
}

// The outer join keeps materials without a BRC type, shown as 0 and '-'.
std::string SelectMaterialItem(bool direta) {
    return "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(BRC.ID_TIPO_MATERIAL_BRC, 0) ID_TIPO_MATERIAL_BRC,\n"
           "       NVL(BRC.DESCRICAO, '-') DESCRICAO_TIPO_MATERIAL_BRC\n"
           "  FROM NOVRA_MAT.MATERIAL M, NOVRA_MAT.FAMILIA F, NOVRA_MAT.GRUPO G, NOVRA_MAT.BRC_TIPO_MATERIAL "
           "BRC\n" +
           condicaoMaterial(direta) +
           "   AND BRC.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC\n"
           "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL";
}

std::string SelectDistribuicao() {
    return "SELECT IT.*, O.DESCRICAO DESCRICAO_OBJ, E.DESCRICAO DESCRICAO_EMPENHO\n"
           "  FROM NOVRA_MAT.ITEM_COMPRA_CUSTO IT, NOVRA_GER.OBJETO_CUSTO O, NOVRA_GER.EMPENHO E\n"
           " WHERE O.CODIGO_OBJETO_CUSTO (+) = IT.CODIGO_OBJETO_CUSTO\n"
           "   AND E.CODIGO_EMPENHO (+) = IT.CODIGO_EMPENHO\n"
           "   AND IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA";
}

// An aggregate without GROUP BY returns one row even with no distribution. An item of 100 with
// parts 30 and 50 gives 80 and 20; over-distribution gives a negative remainder.
std::string SelectTotalDistribuicao() {
    return "SELECT NVL(SUM(IT.VALOR), 0) VALOR_DISTRIBUIDO,\n"
           "       NVL((SELECT I.VALOR_TOTAL FROM NOVRA_MAT.ITEM_COMPRA I WHERE I.ID_ITEM_COMPRA = "
           ":ID_ITEM_COMPRA), 0)\n"
           "         - NVL(SUM(IT.VALOR), 0) VALOR_A_DISTRIBUIR\n"
           "  FROM NOVRA_MAT.ITEM_COMPRA_CUSTO IT\n"
           " WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA";
}

// Oracle numbers rows before sorting, so the ORDER BY must sit inside the subquery and ROWNUM
// outside. The reused query must therefore not end in its own ORDER BY.
std::string SelectPrimeiraDistribuicao() {
    return "SELECT X.* FROM (\n" + SelectDistribuicao() +
           "\n ORDER BY IT.ID_ITEM_COMPRA_CUSTO) X\n WHERE ROwNUM = 1";
}

std::string PesquisaTabelaRateio() {
    return "SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM NOVRA_GER.TABELA_RATEIO";
}

// The commit also makes permanent whatever else is pending in the caller's transaction.
std::string BlocoGeraDistribuicao() {
    return "begin\n"
           "novra_ger.pkg_tabela_rateio_item.incluir_distribuicao_compra(:p_id_tabela_rateio, "
           ":p_id_item_compra);\n"
           "commit;\n"
           "end;";
}

// The text form turns 1234.5 into 1.234,50 whatever the session's locale.
std::string SelectSomaDistribuicao() {
    return "SELECT TO_CHAR(NVL(SUM(IT.VALOR),0), 'FM999G999G990D00','NLS_NUMERIC_CHARACTERS=,.') "
           "VALOR_FORMATADO,\n"
           "       ROUND(NVL(SUM(IT.VALOR),0), 2) VALOR\n"
           "  FROM NOVRA_MAT.ITEM_COMPRA_CUSTO IT\n"
           " WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA";
}

std::string SelectRegrasObjetoCusto() {
    return regrasObjeto("");
}

// UNION drops repeated rows, so two cost objects with identical rules return a single set.
std::string SelectUniaoRegrasObjetoCusto() {
    return "select * from \n( " + regrasObjeto("_1") + "union \n" + regrasObjeto("_2") +
           ") a \ngroup by a.alcada_valor, a.nivel_1, a.nivel_2, a.nivel_3, a.nivel_4";
}

} // namespace exportsettings::compra
