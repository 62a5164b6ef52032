// The statement of the order's produced labels.
#include "export/production/ConsultasEtiquetas.h"

namespace exportorders {

namespace {

// The columns after the line's, the same in every way the box belongs to the order.
constexpr const char* kColunasCaixaEtiquetas =
    "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,\n"
    "       P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO, L.ID_LOTE_ENTRADA, L.DATA_PRODUCAO,\n"
    "       L.NUMERO_CAIXA, L.DATA_ETIQUETA, L.USUARIO_CRIACAO, L.QUANTIDADE PECAS, L.PESO PESO_LIQUIDO,\n"
    "       CASE WHEN NVL(L.TARA_TOTAL, 0) <> 0 THEN L.PESO + L.TARA_TOTAL\n"
    "            ELSE NOVRA_VEN.PESO_BRUTO_PRODUTO(L.SEQUENCIAL_PRODUTO, L.PESO, L.QUANTIDADE) END "
    "PESO_BRUTO,\n"
    "       0 SELECIONADO\n";

// Kept apart from the box columns because the last branch has no production line and puts fixed
// values here. Those must match this list in number, order and type, or the UNION ALL fails.
constexpr const char* kColunasLinhaEtiquetas =
    "       LP.CODIGO_EMPRESA, LP.ID_LINHA_PRODUCAO, LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,\n"
    "       LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO LINHA_PRODUCAO,\n";

// A box still open for shipping.
constexpr const char* kCaixaAbertaEtiquetas = "   AND NVL(L.EXPEDIDO, 0) = 0\n"
                                              "   AND NVL(L.CANCELADO, 0) = 0\n"
                                              "   AND L.ID_ITEM_PEDIDO_LOTE IS NULL\n"
                                              "   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n";

} // namespace

// Joins four queries with UNION ALL, which removes no duplicates, so their conditions must exclude
// one another. A box that itself names order 10 fails the L.ID_ORDEM_VENDA IS NULL test of the
// first two and can come only from the third or fourth. The order's parameter occurs in all four
// and should be bound by name.
std::string SelectEtiquetasOrdem() {
    std::string sql;
    sql += "SELECT /*PRG# 8159*/ 'ITEM' TIPO, I.ID_ORDEM_VENDA,\n";
    sql += kColunasLinhaEtiquetas;
    sql += kColunasCaixaEtiquetas;
    // The production order is outer joined, so T.ID_ORDEM_VENDA IS NULL holds both when it names
    // no sales order and when there is none.
    sql += "  FROM NOVRA_PCP.LOTE_ENTRADA L, NOVRA_PCP.ITEM_TABELA_PCP I, NOVRA_PCP.TABELA_PCP T,\n"
           "       NOVRA_PCP.LINHA_PRODUCAO LP, NOVRA_VEN.PRODUTO P\n"
           " WHERE I.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP\n"
           "   AND T.ID_TABELA_PCP(+) = I.ID_TABELA_PCP\n"
           "   AND LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO\n"
           "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND T.ID_ORDEM_VENDA IS NULL\n"
           "   AND L.ID_ORDEM_VENDA IS NULL\n";
    // This fragment begins with AND and must follow a WHERE. It also carries the product join,
    // without which each box would pair with every product.
    sql += kCaixaAbertaEtiquetas;
    sql += "UNION ALL\n"
           "SELECT 'OP' TIPO, T.ID_ORDEM_VENDA,\n";
    sql += kColunasLinhaEtiquetas;
    sql += kColunasCaixaEtiquetas;
    // Mirror of the first branch: here the item is the optional side.
    sql += "  FROM NOVRA_PCP.LOTE_ENTRADA L, NOVRA_PCP.ITEM_TABELA_PCP I, NOVRA_PCP.TABELA_PCP T,\n"
           "       NOVRA_PCP.LINHA_PRODUCAO LP, NOVRA_VEN.PRODUTO P\n"
           " WHERE T.ID_TABELA_PCP = L.ID_TABELA_PCP\n"
           "   AND I.ID_ITEM_TABELA_PCP(+) = L.ID_ITEM_TABELA_PCP\n"
           "   AND LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO\n"
           "   AND T.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND I.ID_ORDEM_VENDA IS NULL\n"
           "   AND L.ID_ORDEM_VENDA IS NULL\n";
    sql += kCaixaAbertaEtiquetas;
    sql += "UNION ALL\n"
           "SELECT 'OP' TIPO, L.ID_ORDEM_VENDA,\n";
    sql += kColunasLinhaEtiquetas;
    sql += kColunasCaixaEtiquetas;
    // The inner join on the line drops boxes without one; the next branch picks those up.
    sql += "  FROM NOVRA_PCP.LOTE_ENTRADA L, NOVRA_PCP.LINHA_PRODUCAO LP, NOVRA_VEN.PRODUTO P\n"
           " WHERE LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO\n"
           "   AND L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n";
    sql += kCaixaAbertaEtiquetas;
    sql += "UNION ALL\n"
           "SELECT 'OP' TIPO, L.ID_ORDEM_VENDA,\n"
           "       A.CODIGO_EMPRESA, 0 ID_LINHA_PRODUCAO, 'SEM LINHA PRODUCAO' DESCRICAO_LINHA_PRODUCAO,\n"
           "       '0 - SEM LINHA PRODUCAO' LINHA_PRODUCAO,\n";
    sql += kColunasCaixaEtiquetas;
    // With the warehouse outer joined, a box without one is still listed, with a null company.
    sql += "  FROM NOVRA_PCP.LOTE_ENTRADA L, NOVRA_MAT.ALMOXARIFADO A, NOVRA_VEN.PRODUTO P\n"
           " WHERE A.CODIGO_ALMOXARIFADO(+) = L.CODIGO_ALMOXARIFADO\n"
           "   AND L.ID_LINHA_PRODUCAO IS NULL\n"
           "   AND L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n";
    sql += kCaixaAbertaEtiquetas;
    // The names come from the first query. LINHA_PRODUCAO is text, so "10 - " sorts before "2 - ".
    sql += " ORDER BY LINHA_PRODUCAO, DATA_PRODUCAO";
    return sql;
}

} // namespace exportorders
