// The purchase-order sending window's statements in the Oracle dialect. The selected orders are the
// "year/number" texts under a key of NOVRA.CLAUSULA_IN (see ChaveOrdemCompra).
#pragma once

#include <string>

namespace exportsettings {

// Q_FornecedorGrid: one row per supplier of the approved orders under key 20; ENVIAR_ORDEM 0 when
// every such order of the supplier was sent already.
std::string SelectFornecedorGrid();
// Q_Fornecedor: one row per supplier and approved order under key 20.
std::string SelectFornecedor();
// qryRemetente: the default sender of process :ID_PROCESSO, then the e-mails of the entity of the
// employee whose user is :USUARIO.
std::string SelectRemetente();
// Q_Dados_Empresa: the mail parameters of company :CODIGO_EMPRESA and its buyer (the database user).
std::string SelectDadosEmpresa();
// qryDadosEmail: the order e-mail of :ANO_ORDEM_COMPRA/:NUMERO_ORDEM_COMPRA (approved) for the supplier
// entity :ID_ENTIDADE and company :CODIGO_EMPRESA, with notification process 2.
std::string SelectDadosEmail();
// Why qryDadosEmail found nothing: the company's order text id, and its notification process.
std::string SelectAutoTextoEmpresa();
std::string SelectProcessoAutoTexto();
// qryEntidade: the purchasing-contact ('CP') e-mails of :id_entidade.
std::string SelectEmailsEntidade();
// Q_Relatorio: one row per approved item of the orders under key :CHAVE (only :ORDEM's when it is
// not null), ordered by year, number and material.
std::string SelectRelatorio();
// Q_PagamentoCompra: the installments of :ANO_ORDEM_COMPRA/:NUMERO_ORDEM_COMPRA by days; DATA_VENCIMENTO
// is the due date when :FORMATO_CONDICAO_PAGAMENTO is 0, else "A Vista" or the days + " DIAS".
std::string SelectPagamentoCompra();
// Q_Solicitacao: the purchase requests of :CODIGO_MATERIAL bought by the order
// :ANO_ORDEM_COMPRA/:NUMERO_ORDEM_COMPRA, by request: SOLICITACAO (year " / " number), QUANTIDADE,
// OBJETO_CUSTO, CONTA (with the unified chart a stock request's group account, else the commitment),
// OBSERVACAO, SOLICITANTE and PLANO_CONTAS_UNIFICADO.
std::string SelectSolicitacao();
// Q_CondicaoF: the conditions of supply of :CODIGO_EMPRESA when one of its authorities prints them,
// as CONDICAO (code " - " description), by code.
std::string SelectCondicaoF();
// Q_CondicaoFE: the conditions of :CODIGO_EMPRESA linked to its special authorities that print them
// and cover a family and group of an item of :ANO_ORDEM_COMPRA/:NUMERO_ORDEM_COMPRA, as CONDICAO.
std::string SelectCondicaoFE();
// AtualizarOrdemCompra: marks :ano_ordem_compra/:numero_ordem_compra sent today.
std::string UpdateOrdemEnviada();

} // namespace exportsettings
