// The statements of the label transfer window in the Oracle dialect: the move of one box, the
// destination's production companies and item products, the destination's pre-payment checks, the
// descriptions shown beside the codes and the two searches.
#pragma once

#include <string>

namespace exportorders {

// Q_ExecutaTransferencia: box :ID_LOTE_ENTRADA goes to :ID_ORDEM_VENDA_DESTINO, only while it is still
// an open box of no order or of :ID_ORDEM_VENDA_ORIGEM (one row, or none when it moved meanwhile).
std::string UpdateTransferenciaEtq();
// Q_VerificaTransfEmpresa: 1 when :codigo_empresa is released to produce :id_ordem_venda.
std::string SelectVerificaTransfEmpresaEtq();
// Q_VerficaProdtoOVDestino: CODIGO_PRODUTO of every item of :id_ordem_venda.
std::string SelectProdutosOrdemDestinoEtq();
// Q_ValidaFormaPgtoOvDestino: a row for :ID_ORDEM_VENDA when its pre-payment does not hold the transfer
// back: the check is off for its company, it pre-pays at billing ('F'), or it pre-pays for production
// ('P', also for null) with an advance payment order ('A') linked to it or to one of its invoices.
std::string SelectValidaFormaPgtoEtq();
// Q_ValidaValorAdiantamento: per production-plan item of :id_ordem_venda and :sequencial_produto the
// quantity, its value at the order item's price, the payment form's advance percentage, the advance
// due (TOTAL_ITEM_ADIANTAMENTO, 2 decimals) and the same as text (TOTAL_ITEM_MASC); by product code.
std::string SelectValidaValorAdiantamentoEtq();
// Q_ValidaValorAdPago: one row, the sum of the advance payment-order items of :id_ordem_venda
// (TOTAL_VALOR_VINCULADO, null without any) and the same as text (TOTAL_MASCARA).
std::string SelectValidaValorAdPagoEtq();
// The searches: the orders other than :ID_ORDEM_VENDA_ORIGEM by description, and the products.
std::string SelectPesquisaOrdemDestinoEtq();
std::string SelectPesquisaProdutoEtq();
// The condition under which the destination's description is looked up (other than the origin).
inline constexpr const char* kCondicaoOrdemDestinoEtq = "ID_ORDEM_VENDA <> :ID_ORDEM_VENDA_ORIGEM";

} // namespace exportorders
