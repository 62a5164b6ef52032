// Statements of the order's production companies and of its purchase-order tab.
#include "export/production/ConsultasProducao.h"

namespace exportorders {

// Builds the SQL text for releasing companies to produce a sales order and for linking purchase
// orders to it. The release half works on ORDEM_VENDA_LINHA_PRODUCAO: the company list yields the
// release key that the existence check and the delete then bind. The purchase half turns on
// NUMERO_ORDEM, which both the tab query and the search return and the link and unlink updates
// take as their key. The functions take no arguments and return a new string; what connects them
// is the names of columns and parameters, so a renamed alias or parameter has to change at the
// caller too.
std::string SelectEmpresasProducao() {
    // Both conditions on L carry (+), so a company without a release keeps its row with L's
    // columns null; without the (+) on the order condition it would vanish. With companies 1 and 2
    // active and 2 released, the rows show LIBERADO 0 and 1. L.CODIGO_EMPRESA is null for company
    // 1, which is why E's code is also selected, as EMPRESA. EXISTS, unlike a join, keeps a
    // company with several active lines from repeating.
    return "SELECT /*PRG #7313*/ L.ID_ORDEM_VENDA_LINHA_PRODUCAO, L.ID_LINHA_PRODUCAO, L.ID_ORDEM_VENDA,\n"
           "       L.CODIGO_EMPRESA, E.CODIGO_EMPRESA EMPRESA, E.RAZAO_SOCIAL, E.SIF,\n"
           "       DECODE(L.ID_ORDEM_VENDA_LINHA_PRODUCAO, NULL, 0, 1) LIBERADO\n"
           "  FROM NOVRA_FIS.EMPRESA E, NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L\n"
           " WHERE EXISTS (SELECT 1 FROM NOVRA_PCP.LINHA_PRODUCAO LP\n"
           "                WHERE LP.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND LP.ATIVA = 1)\n"
           "   AND L.CODIGO_EMPRESA(+) = E.CODIGO_EMPRESA AND L.ID_ORDEM_VENDA(+) = :ID_ORDEM_VENDA\n"
           " ORDER BY E.CODIGO_EMPRESA";
}

std::string SelectLiberacaoProducao() {
    // The constant 1 carries no data: the answer is whether a row comes back.
    return "SELECT /*PRG #7313*/ 1 FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           " WHERE ID_ORDEM_VENDA_LINHA_PRODUCAO = :id_ordem_venda_linha_producao";
}

// The key is a parameter, so the caller must have it before the insert runs. ID_LINHA_PRODUCAO,
// which the company list reads, is not among the columns written.
std::string InsertLiberacaoProducao() {
    return "INSERT /*PROG #7313*/ INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           "       (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)\n"
           "VALUES (:id_ordem_venda_linha_producao, :id_ordem_venda, :codigo_empresa)";
}

// Both conditions must match: a release id that belongs to another order deletes no row and raises
// no error, so the affected row count is what tells the two cases apart.
std::string DeleteLiberacaoProducao() {
    return "DELETE /*PRG #7313*/ FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           " WHERE ID_ORDEM_VENDA_LINHA_PRODUCAO = :id_ordem_venda_linha_producao\n"
           "   AND ID_ORDEM_VENDA = :id_ordem_venda";
}

// Can return several rows, one for each matching distribution; their presence is the answer, not
// their number.
std::string SelectDistribuicaoEmpresa() {
    return "SELECT /*PRG #7313*/ 1 FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
           " WHERE CODIGO_EMPRESA = :codigo_empresa AND ID_ORDEM_VENDA = :id_ordem_venda";
}

namespace {

// The purchase order O's items (to be closed with the item condition and a parenthesis) and its
// delivery records.
const std::string kItensOrdemCompraProducao = "(SELECT 1 FROM NOVRA_MAT.ITEM_COMPRA I\n"
                                              "   WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
                                              "     AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA";
// Unlike the item fragment, this one closes its own parenthesis and can stand directly after
// EXISTS or NOT EXISTS. Both fragments refer to O, so the enclosing query has to give ORDEM_COMPRA
// that alias.
const std::string kEntregasOrdemCompraProducao = "(SELECT 1 FROM NOVRA_MAT.ORDEM_COMPRA_ENTREGUE R\n"
                                                 "   WHERE R.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
                                                 "     AND R.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)";

} // namespace

// The columns come from the purchase view; the status and the category are the tab's own: the view
// derives the purchase windows' status, which knows nothing of closing and receiving, and joins no
// category when the purchase order has none, where the tab shows category 2. "Every item received"
// holds only for an order that has items; a received quantity not given counts as 0.
std::string SelectOrdemCompraAba() {
    // Each use completes the open subquery in its own way: a bare parenthesis asks whether the
    // order has items at all, the others first add a test on quantities.
    const std::string& itens = kItensOrdemCompraProducao;
    const std::string& entregas = kEntregasOrdemCompraProducao;
    const std::string recebida = "NVL(I.QUANTIDADE_RECEBIDA, 0)";
    // CASE stops at the first branch that holds, so the order of the branches is part of the rule.
    // A sent, closed order with one item at 0 received is 'Baixadas'; with 10 of 10 and 5 of 8
    // received it is 'Recebimento Integral', because closing alone is enough there. Left open with
    // a delivery record, the same 5 of 8 makes it 'Recebimento Parcial'. TRUNC(SYSDATE) is today
    // at midnight, so an undelivered order expected today is still awaited and becomes late
    // tomorrow.
    return "SELECT V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA, V.SEQUENCIAL_ORDEM_COMPRA, V.NUMERO_ORDEM,\n"
           "       V.CODIGO_EMPRESA, V.RAZAO_SOCIAL_EMPRESA, V.CODIGO_FORNECEDOR, "
           "V.RAZAO_SOCIAL_FORNECEDOR,\n"
           "       V.ID_CATEGORIA_COMPRA_DIRETA, C.CODIGO CODIGO_CATEGORIA, C.DESCRICAO "
           "DESCRICAO_CATEGORIA,\n"
           "       C.SOLICITA_JUSTIFICATIVA, C.APLICACAO, V.CODIGO_INDICE, V.CIFRA, V.DESCRICAO_MOEDA,\n"
           "       V.DATA_EMISSAO, V.DATA_FATURAMENTO, V.DATA_CRIACAO, V.USUARIO_CRIACAO,\n"
           "       CASE WHEN O.DATA_BAIXA IS NOT NULL AND O.ENVIADA = 1\n"
           "             AND EXISTS " +
           itens + " AND " + recebida +
           " = 0) THEN 'Baixadas'\n"
           "            WHEN O.ENVIADA = 1 AND (O.DATA_BAIXA IS NOT NULL OR (EXISTS " +
           itens +
           ")\n"
           "             AND NOT EXISTS " +
           itens + " AND " + recebida +
           " <> NVL(I.QUANTIDADE, 0))))\n"
           "                 THEN 'Recebimento Integral'\n"
           "            WHEN O.DATA_BAIXA IS NULL AND O.ENVIADA = 1\n"
           "             AND EXISTS " +
           itens + " AND " + recebida +
           " < NVL(I.QUANTIDADE, 0))\n"
           "             AND EXISTS " +
           entregas +
           " THEN 'Recebimento Parcial'\n"
           "            WHEN O.ENVIADA = 1 AND O.PREVISAO_ENTREGA < TRUNC(SYSDATE)\n"
           "             AND NOT EXISTS " +
           entregas +
           " THEN 'Recebimento em Atraso'\n"
           "            WHEN O.ENVIADA = 1 AND O.PREVISAO_ENTREGA >= TRUNC(SYSDATE)\n"
           "             AND NOT EXISTS " +
           entregas +
           " THEN 'Aguardando Recebimento'\n"
           "            WHEN O.APROVADO = 'N' THEN 'Reprovado'\n"
           "            WHEN O.APROVADO = 'S' AND O.ENVIADA = 0 THEN 'Aprovado'\n"
           "            WHEN O.WORKFLOW = 1 AND O.APROVADO IS NULL THEN 'Liberado Aprovação'\n"
           "            WHEN O.WORKFLOW <> 1 AND EXISTS (SELECT 1 FROM NOVRA_MAT.PROCESSO_COMPRA) THEN "
           "'Pendente'\n"
           "            ELSE 'Baixadas' END SITUACAO_COMPRA,\n"
           "       V.ORIGEM, V.ORIGEM_DESCRICAO, V.ID_ORDEM_VENDA, V.DIRETA, V.WORKFLOW, V.ENVIADA,\n"
           "       V.TIPO_DESCONTO, V.DESCONTO, V.DESCONTO2, V.TIPO_ACRESCIMO, V.ACRESCIMOS, V.IPI, "
           "V.FRETE,\n"
           "       V.TIPO_FRETE, V.VALOR_TOTAL, V.PREVISAO_ENTREGA, V.PRAZO_ENTREGA, "
           "V.SEQUENCIAL_LOCAL_ENTREGA,\n"
           "       V.LOCAL_ENTREGA, V.SEQUENCIAL_TRANSPORTADORA, V.RAZAO_SOCIAL_TRANSPORTADORA, "
           "V.REDESPACHO,\n"
           "       V.ID_CONDICAO_PAGAMENTO_COMPRA, V.OBSERVACAO,\n"
           "       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,\n"
           "       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA\n"
           "  FROM NOVRA_MAT.V_ORDEM_COMPRA_DIRETA V, NOVRA_MAT.ORDEM_COMPRA O,\n"
           "       NOVRA_MAT.CATEGORIA_COMPRA_DIRETA C\n"
           " WHERE O.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = "
           "V.NUMERO_ORDEM_COMPRA\n"
           "   AND C.ID_CATEGORIA_COMPRA_DIRETA (+) = NVL(V.ID_CATEGORIA_COMPRA_DIRETA, 2)\n"
           "   AND V.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY V.ANO_ORDEM_COMPRA DESC, V.NUMERO_ORDEM_COMPRA DESC";
}

std::string SelectOrdemCompraSemVenda() {
    // The supplier join is an inner one, while postal code and city are outer joined in a chain,
    // so a supplier without a known postal code still shows its orders, with city and state null.
    // The header promises NUMERO_ORDEM as the tenth column, so new columns belong after it.
    return "SELECT OC.ANO_ORDEM_COMPRA \"Ano\", OC.NUMERO_ORDEM_COMPRA \"Número O.C\",\n"
           "       OC.DATA_EMISSAO \"Data Emissão\", OC.CODIGO_FORNECEDOR \"Fornecedor\",\n"
           "       F.RAZAO_SOCIAL \"Razão Social\", CI.DESCRICAO \"Cidade\", CI.UF \"UF\",\n"
           "       OC.PREVISAO_ENTREGA \"Data Entrega\", OC.VALOR_TOTAL \"Valor Total\",\n"
           "       OC.NUMERO_ORDEM \"Número Ordem\"\n"
           "  FROM NOVRA_MAT.ORDEM_COMPRA OC, NOVRA_MAT.FORNECEDOR F, NOVRA_FIN.CEP CE, NOVRA_FIN.CIDADE CI\n"
           " WHERE OC.ID_ORDEM_VENDA IS NULL\n"
           "   AND F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
           "   AND CE.CEP (+) = F.CEP\n"
           "   AND CI.CODIGO_CIDADE (+) = CE.CODIGO_CIDADE\n"
           " ORDER BY OC.DATA_EMISSAO DESC";
}

// The IS NULL test keeps an order that was linked since the search ran from being taken over: the
// update then changes no row.
std::string UpdateVinculaOrdemCompra() {
    return "UPDATE NOVRA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = :id_ordem_venda\n"
           " WHERE NUMERO_ORDEM = :numero_ordem AND ID_ORDEM_VENDA IS NULL";
}

// Matching the current link as well leaves a purchase order alone when it now belongs to another
// sales order. Once unlinked, it meets the IS NULL condition again, so the search lists it and it
// can be linked anew.
std::string UpdateDesvinculaOrdemCompra() {
    return "UPDATE NOVRA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = NULL\n"
           " WHERE NUMERO_ORDEM = :numero_ordem AND ID_ORDEM_VENDA = :id_ordem_venda";
}

} // namespace exportorders
