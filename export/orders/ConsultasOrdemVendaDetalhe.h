// The order detail window's statements in the Oracle dialect: the company's export parameters, the
// order's latest trade-integration row with its insert, the export types, and the order datasets its
// tabs load. Each takes the order id as a named parameter unless said otherwise.
#pragma once

#include <string>

namespace exportorders {

// Q_ParametroExportacao: the row of :codigo_empresa; the contract, RE and SD masks read with ";0"
// appended (null when not set); the contract-permission and sea-freight flags read 0 for null.
std::string SelectParametroExportacao();
// Q_ParametroMatriz: the head office's invoice and proforma counters, :codigo_empresa_matriz.
std::string SelectParametroMatriz();
// Q_Integracao_OSGT: the latest row (greatest DATA_TRANSACAO, then greatest key) of TABELA
// "ORDEM_VENDA" for :chave and :codigo_empresa; TIPO and STATUS raw, TIPO_TRANSACAO and
// STATUS_INTEGRACAO as texts.
std::string SelectIntegracao();
// Writes a queued row: its TIPO_TRANSACAO and STATUS_INTEGRACAO fields hold the codes then.
std::string InsertIntegracao();
// The queue row's delete, by its key.
std::string DeleteIntegracao();
std::string SelectTipoExportacao();

// Q_Produto: items with product code and description and TOTAL_ADIANTAMENTO; :id_ordem_venda.
std::string SelectProduto();
std::string SelectContraMarca();
// Q_Invoice: every invoice column, its totals from its containers (VALOR_FRETE, VALOR_MOEDA_VENDA,
// VALOR_MOEDA_NACIONAL) and its lookups' descriptions; :id_ordem_venda, :utiliza_valor_base_fob (1
// carries freight per container item), :id_invoice (null lists every invoice).
std::string SelectInvoice();

// Q_LocalizaFormaPagamento: PERCENTUAL_ADIANTAMENTO of the payment form :codigo_forma_pagamento.
std::string SelectAdiantamentoFormaPagamento();
// The trimmed non-empty values of the condition column among the company's orders other than
// :padrao, most recently used first (by the latest creation date of an order carrying each).
// `coluna` is one of VALIDITY, TEMPERATURE, PACKING (anything else raises).
std::string SelectCondicoesUsadas(const std::string& coluna);
// Deletes the production distribution of :codigo_empresa in :id_ordem_venda.
std::string DeleteDistribuicaoEmpresa();

} // namespace exportorders
