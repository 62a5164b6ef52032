// The invoice window's statements in the Oracle dialect: its own datasets, the searches and
// conditions of its lookups, and the few reads its steps make. Every value is a named parameter.
#pragma once

#include <string>

namespace exportorders {

// The order's summary: :id_ordem_venda; EMPRESA is "code - name" of its company.
std::string SelectOrdemVendaInvoice();
// The invoice totals on the one-row table from :VALOR_ADIANTAMENTO, :VALOR_INVOICE,
// :PERCENTUAL_COMISSAO and :VALOR_APLICACAO; each total 0 when its expression is null.
std::string SelectTotalInvoice();
// The three export declaration kinds: "Código", "Descrição".
std::string SelectTipoExportacaoInvoice();
// The courier dispatches of :Id_Invoice and their writes by the old key.
std::string SelectInvoiceEnvioBanco();
std::string InsertInvoiceEnvioBanco();
std::string ModifyInvoiceEnvioBanco();
std::string DeleteInvoiceEnvioBanco();
// The orders generated for :id_invoice, from the invoice's container items and from the orders its
// containers are linked to, by order date.
std::string SelectPedidosGeradosInvoice();
// The stored situation of :ID_INVOICE with its description; no row without a situation.
std::string SelectSituacaoInvoiceGravada();
// CODIGO_AGENTE_PADRAO of the export parameters of :CODIGO_EMPRESA.
std::string SelectAgentePadraoEmpresa();

// Searches: transport companies of :MODO_TRANSPORTE ("Código", "Companhia de Transporte"); ports of
// :MODO_TRANSPORTE ("Código", "Porto"); the billing companies the user may use, by name.
std::string SelectPesquisaCompanhiaTransporteModo();
std::string SelectPesquisaPortoModo();
std::string SelectPesquisaEmpresaFaturamento();
// Conditions of the exits' one-row lookups.
std::string CondicaoCompanhiaTransporteModo(); // on NOVRA_VEN.COMPANHIA_TRANSPORTE, :MODO_TRANSPORTE
std::string CondicaoPortoModo();               // on NOVRA_VEN.PORTO, :MODO_TRANSPORTE
std::string CondicaoEmpresaPermitida();        // on NOVRA_FIS.EMPRESA: the user may use the company

} // namespace exportorders
