// The statements of the exchange-contract movement windows: the movement list's view and writes, the
// companies of the user, the save checks' lookups, and the record window's balances, lookups and
// searches. Every value reaches them as a bound parameter.
#pragma once

#include <string>

namespace exportsettings::cambio {

// The movement view "SELECT * FROM( ... )" with :CODIGO_EMPRESA (0: every company), :DATA_INICIAL
// and :DATA_FINAL; conditions over the view's columns may follow it.
std::string SelectMovimentos();
std::string InsertMovimento();
std::string UpdateMovimento();
std::string DeleteMovimento();
// The companies the user may use: codigo_empresa, uf, razao_social as "(NN) name".
std::string SelectEmpresasPermitidas();
// The contract :ID_CONTRATO_CAMBIO among those of :codigo_empresa (0: any company).
std::string SelectContratoEmpresa();
// The nota :NOTA_SAIDA among the notas of invoice :ID_INVOICE, shipped directly or re-invoiced; the
// save check describes it with the total as stored, the nota field with the total formatted.
std::string SelectNotaInvoice(bool totalFormatado);
// The export parameters the record window follows, of :codigo_empresa.
std::string SelectParametroMovimento();
// The three balances of :ID_MOVIMENTO, :ID_CONTRATO, :ID_INVOICE on :DATA_MOVIMENTO.
std::string SelectSaldosMovimento();
// The invoice :ID_INVOICE with its balance (1 under :CADASTRO_INVOICE = 1) and its order's company.
std::string SelectInvoiceMovimento();
std::string SelectCotacao();
// The contract :ID_CONTRATO_CAMBIO of company :CODIGO_EMPRESA: its text, currency symbol and index, and
// its rate.
std::string SelectContratoMovimento();
// The searches: contracts of :CODIGO_EMPRESA with a balance for :ID_MOVIMENTO; invoices (of the orders
// of :CODIGO_EMPRESA and its branches unless `outraEmpresa`); the notas of :ID_INVOICE.
std::string PesquisaContratos();
std::string PesquisaInvoices(bool outraEmpresa);
std::string PesquisaNotas();

} // namespace exportsettings::cambio
