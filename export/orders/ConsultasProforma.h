// The statements of the order's proforma link in the Oracle dialect: the proforma a number names when
// the order may link it, the search of linkable proformas, the workflow switches of the proforma's
// company, the production-order items that fix the link, and the block that gives the order the
// proforma's production companies.
#pragma once

#include <string>

namespace exportorders {

// Q_Proforma: the proforma :NUMERO_PROFORMA of :CODIGO_EMPRESA whose SITUACAO is 'V' or the company's
// second admitted situation ('O' with the web acceptance process, else 'F'), whose destination country
// exists and that no order but :ID_ORDEM_VENDA uses (as its ID_PROFORMA or through
// ORDEM_VENDA_PROFORMA). Null approval, regularisation, situation and pre-payment read 'A', 'N', 'A'
// and 'P'; QTDE_ITENS, QTDE_ITENS_SEM_PRODUTO and QTDE_EMPRESAS_PRODUCAO count its items, its items
// without product and its production companies.
std::string SelectProforma();
// The search window's statement: "Código", "Proforma" and "Importador" of the linkable proformas of
// :CODIGO_EMPRESA (situation 'V' or the company's second admitted one, approved, regularised, used by
// no order but :ID_ORDEM_VENDA), by key.
std::string SelectPesquisaProforma();
// UTILIZA_WORKFLOW_PROFORMA and UTILIZA_PROCESSO_WEB_PROFORMA of :CODIGO_EMPRESA.
std::string SelectFluxoProforma();
// Q_VerificaOrdemProducao: the production-order items of :ID_ORDEM_VENDA.
std::string SelectVerificaOrdemProducao();
// Q_AtualizaEmpresaProducaoProforma: replaces the production companies of :ID_ORDEM_VENDA by those of
// :ID_PROFORMA (new keys, no production line); undone as a whole when it fails. It commits by itself
// outside a transaction and is the caller's work inside one.
std::string BlocoAtualizaEmpresaProducaoProforma();

} // namespace exportorders
