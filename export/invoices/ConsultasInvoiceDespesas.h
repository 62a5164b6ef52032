// The statements of the invoice's expense and history tabs in the Oracle dialect: the forecasts with
// their writing statements, the realized expenses of the linked entry invoices, the summary by
// account, the history with its writing statements, and the account and situation lookups.
#pragma once

#include <string>

namespace exportorders {

// Q_DespesasPrevisao: the forecasts of :id_invoice with CONTA_CONTABIL (number " - " description),
// CONTA, DESCRICAO_CONTA_CONTABIL and the company's RAZAO_SOCIAL, by account.
std::string SelectDespesasPrevisaoInvoice();
std::string InsertDespesaPrevisaoInvoice();
std::string ModifyDespesaPrevisaoInvoice();
std::string DeleteDespesaPrevisaoInvoice();
// Q_NotasDespesa: one row per entry invoice linked to :id_invoice and cost account, VALOR the
// invoice's apportioned part (0 when none), by account.
std::string SelectNotasDespesaInvoice();
// Q_Despesas: per account PREVISTO (the forecasts), REALIZADO (the apportioned costs) and DIFERENCA,
// for :ID_INVOICE.
std::string SelectResumoDespesasInvoice();
// Q_OrdemVendaHistorico: the history rows of :id_invoice with DESCRICAO_SITUACAO, by date.
std::string SelectHistoricoInvoice();
std::string InsertHistoricoInvoice();
std::string ModifyHistoricoInvoice();
std::string DeleteHistoricoInvoice();
// The accounts a forecast of :CODIGO_EMPRESA may use (active, of the company or its head office,
// without child accounts): the one numbered :CONTA (CODIGO_CONTA_CONTABIL, DESCRICAO), and the search
// of them all ("Conta", "Classificação", "Descrição").
std::string SelectContaDespesaInvoice();
std::string PesquisaContaDespesaInvoice();
// The search of the invoice situations ("Código", "Descrição").
std::string PesquisaSituacaoHistoricoInvoice();

} // namespace exportorders
