// The statements of the order window's bank data, requirement search, shipment closing and
// financial views, in the Oracle dialect. The views take the order id as :id_ordem_venda (any case);
// the payment order's details also :ID_ORDEM_PAGAMENTO.
#pragma once

#include <string>

namespace exportorders {

// The searches: banks ("Código", "Nome"); the remarks of the bank :CODIGO_BANCO, or of every bank
// ("Banco", "Observação"); the co-responsible bank texts used by any order ("Observação"); the
// standard requirement texts ("Código", "Observação"). Texts are cut to 250 characters.
std::string SelectPesquisaBancoFinanceiro();
std::string SelectPesquisaObsBancoFinanceiro(bool doBanco);
std::string SelectPesquisaBancoCoResponsavelFinanceiro();
std::string SelectPesquisaExigenciaFinanceiro();
// The whole remark of the bank :CODIGO_BANCO that comes first by key; the whole text of the
// requirement :ID_ORDEM_VENDA_EXIGENCIA.
std::string SelectObsBancoFinanceiro();
std::string SelectObservacaoExigenciaFinanceiro();

// Closes (:DATA and :USUARIO set, :SITUACAO 1) or reopens (both null, :SITUACAO 0) the shipping of
// the order :ID_ORDEM_VENDA.
std::string UpdateEncerramentoExpedicao();

// Q_ContratoCambio: the exchange-contract movements on the order's invoices, by invoice number and
// date, with the total applied over them, their national values and the exchange variation of a
// settled one.
std::string SelectContratoCambioFinanceiro();
// Q_ResumoFinanceiro: one row of the order's expected and received values; every missing sum is 0.
std::string SelectResumoFinanceiro();
// Q_TitulosPagarJurosContrato: the order's payables with their open and settled values.
std::string SelectTitulosPagarJurosContrato();
// Q_OrdensPagamento: the payment orders with an item or a movement of the order, once each.
std::string SelectOrdensPagamentoFinanceiro();
// The current payment order's movements, invoice items and their contracts, for the order.
std::string SelectMovimentacaoFinanceira();
std::string SelectOPInvoice();
std::string SelectInvoiceContratoFinanceiro();
// qryResumoFinanceiroHistorico: the order's payment-order movements summed by bank history and kind.
std::string SelectResumoFinanceiroHistorico();

} // namespace exportorders
