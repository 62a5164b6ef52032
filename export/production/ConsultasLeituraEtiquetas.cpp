// The statements of the label reading window.
#include "export/production/ConsultasLeituraEtiquetas.h"

namespace exportorders {

// Supplies the SQL for reading box and pallet labels and moving what was read from one sales order
// to another. The first three queries fetch settings: the station's reader port, the message
// option and the barcode layout. A number read is then looked up as a box or a pallet, which
// yields the product and producing company that the two SELECT 1 queries test against the target
// order. The updates at the end write the target order.
std::string SelectParametroLeitorEtiquetas() {
    return "SELECT /*PRG #7842*/ PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,\n"
           "       PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR\n"
           "  FROM NOVRA_PCP.PARAMETRO_BALANCA\n"
           " WHERE ESTACAO = :ESTACAO\n"
           "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string SelectParametrosMensagemEtiquetas() {
    return "SELECT /*PRG# 6312*/ MENSAGEM_AUTOMATICA\n"
           "  FROM NOVRA_PCP.PARAMETROS\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string SelectLayoutCodigoBarrasLeitura() {
    // A null :COLUNA_RELACIONADA returns the whole layout in position order; a value returns only
    // that column's part.
    return "SELECT I.COLUNA_RELACIONADA, I.POSICAO, I.QTD_DIGITOS\n"
           "  FROM NOVRA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I, NOVRA_PCP.PARAMETRO_CODIGO_BARRAS P\n"
           " WHERE P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS\n"
           "   AND P.CAMPO_CHAVE = :CAMPO_CHAVE\n"
           "   AND (:COLUNA_RELACIONADA IS NULL OR I.COLUNA_RELACIONADA = :COLUNA_RELACIONADA)\n"
           " ORDER BY I.POSICAO";
}

std::string SelectLoteEntradaLeitura() {
    // The order is the first one found on the box, its item or its production order: with none on
    // the box, 20 on the item and 30 on the production order, the result is 20. Cancelled and
    // shipped boxes are returned with their flags, and EXPEDIDO may be null.
    return "SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, TRIM(P.CODIGO_PRODUTO) COD_PRODUTO, "
           "L.SEQUENCIAL_PRODUTO,\n"
           "       L.ID_PALLET, NVL(L.ID_ORDEM_VENDA, NVL(I.ID_ORDEM_VENDA, T.ID_ORDEM_VENDA)) "
           "ID_ORDEM_VENDA,\n"
           "       NVL(L.CANCELADO, 0) CANCELADO, L.EXPEDIDO,\n"
           "       NVL(LP.CODIGO_EMPRESA, A.CODIGO_EMPRESA) CODIGO_EMPRESA_PRODUCAO\n"
           "  FROM NOVRA_PCP.LOTE_ENTRADA L, NOVRA_VEN.PRODUTO P, NOVRA_PCP.ITEM_TABELA_PCP I,\n"
           "       NOVRA_PCP.TABELA_PCP T, NOVRA_PCP.LINHA_PRODUCAO LP, NOVRA_MAT.ALMOXARIFADO A\n"
           " WHERE P.SEQUENCIAL_PRODUTO(+) = L.SEQUENCIAL_PRODUTO\n"
           "   AND I.ID_ITEM_TABELA_PCP(+) = L.ID_ITEM_TABELA_PCP\n"
           "   AND T.ID_TABELA_PCP(+) = L.ID_TABELA_PCP\n"
           "   AND LP.ID_LINHA_PRODUCAO(+) = L.ID_LINHA_PRODUCAO\n"
           "   AND A.CODIGO_ALMOXARIFADO(+) = L.CODIGO_ALMOXARIFADO\n"
           "   AND L.ID_ITEM_PEDIDO_LOTE IS NULL\n"
           "   AND L.NUMERO_CAIXA = :NUMERO_CAIXA\n"
           " ORDER BY L.ID_ITEM_PEDIDO_LOTE DESC, L.ID_LOTE_ENTRADA";
}

std::string SelectPalletLeitura() {
    // Boxes are counted only for type N; for other types 0 says nothing about the contents. A
    // pallet with a warehouse address gives no row.
    return "SELECT /*PRG# 6312*/ P.ID_PALLET, P.TIPO,\n"
           "       DECODE(P.TIPO, 'N', (SELECT COUNT(*) FROM NOVRA_PCP.LOTE_ENTRADA L\n"
           "                             WHERE L.ID_PALLET = P.ID_PALLET), 0) QUANTIDADE_CAIXAS,\n"
           "       TRIM(PR.CODIGO_PRODUTO) CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.ID_ORDEM_VENDA, "
           "P.SITUACAO,\n"
           "       P.CODIGO_EMPRESA\n"
           "  FROM NOVRA_PCP.PALLET P, NOVRA_VEN.PRODUTO PR\n"
           " WHERE PR.SEQUENCIAL_PRODUTO(+) = P.SEQUENCIAL_PRODUTO\n"
           "   AND P.ID_ENDERECO_ALMOXARIFADO IS NULL\n"
           "   AND P.ID_PALLET = :ID_PALLET";
}

std::string SelectCaixasPalletLeitura() {
    // DISTINCT reduces the pallet to its combinations: 40 boxes of one product from one company
    // give one row to check.
    return "SELECT DISTINCT L.SEQUENCIAL_PRODUTO, NVL(LP.CODIGO_EMPRESA, A.CODIGO_EMPRESA) "
           "CODIGO_EMPRESA_PRODUCAO\n"
           "  FROM NOVRA_PCP.LOTE_ENTRADA L, NOVRA_PCP.LINHA_PRODUCAO LP, NOVRA_MAT.ALMOXARIFADO A\n"
           " WHERE LP.ID_LINHA_PRODUCAO(+) = L.ID_LINHA_PRODUCAO\n"
           "   AND A.CODIGO_ALMOXARIFADO(+) = L.CODIGO_ALMOXARIFADO\n"
           "   AND L.ID_PALLET = :ID_PALLET";
}

std::string SelectProdutoOrdemDestinoLeitura() {
    // The answer is whether a row exists; a product on several items gives several.
    return "SELECT 1\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM I\n"
           " WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";
}

std::string SelectEmpresaOrdemDestinoLeitura() {
    return "SELECT 1\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string UpdateCaixaLeitura() {
    // A box without an order counts as belonging to the origin. With origin 10, a box holding null
    // or 10 is moved, while one holding 30 is left alone and the statement changes no rows.
    return "UPDATE NOVRA_PCP.LOTE_ENTRADA\n"
           "   SET ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO\n"
           " WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
           "   AND NVL(ID_ORDEM_VENDA, :ID_ORDEM_VENDA_ORIGEM) = :ID_ORDEM_VENDA_ORIGEM";
}

std::string UpdateCaixasPalletLeitura() {
    // Acts on every box of the pallet by its pallet alone, without comparing the origin.
    return "UPDATE NOVRA_PCP.LOTE_ENTRADA\n"
           "   SET ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO\n"
           " WHERE ID_PALLET = :ID_PALLET";
}

std::string UpdatePalletLeitura() {
    // The origin must match exactly here: a pallet with a null order is not updated, unlike a
    // single box.
    return "UPDATE NOVRA_PCP.PALLET\n"
           "   SET ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO\n"
           " WHERE ID_PALLET = :ID_PALLET\n"
           "   AND ID_ORDEM_VENDA = :ID_ORDEM_VENDA_ORIGEM";
}

} // namespace exportorders
