// The statements of the order header's validation and post-save steps in the Oracle dialect: the
// production distribution block and its check, the preferred contract within the company's group, the
// importer's latest blocking, the rule lookups, and the item rebuild from a proforma. Values reach them
// as the named parameters each one lists.
#pragma once

#include <string>

namespace exportorders {

// Q_AtualizaDistribuicao (:id_ordem_venda): while the order has exactly one production company, makes
// that company's distribution of each product follow the summed item quantity (deleted at 0); commits
// after each product.
std::string BlocoAtualizaDistribuicao();
// Q_VerificaDistribuicao (:id_ordem_venda): QUANTIDADE = summed item quantity minus summed distributed
// quantity; null when either sum is null.
std::string SelectVerificaDistribuicao();
// Q_InseriProdutosProforma (:CODIGO_EMPRESA, :NUMERO_PROFORMA_OLD, :NUMERO_PROFORMA, :ID_ORDEM_VENDA):
// drops the order's items of the old proforma's products, inserts one item per product, value and
// description of the new proforma that the order lacks, then commits.
std::string BlocoInseriProdutosProforma();

// ID_CONTRATO_CAMBIO, CODIGO_BANCO, NUMERO_CONTRATO of :NUMERO_CONTRATO within :CODIGO_EMPRESA and the
// branches of its head offices; with `porBanco` also of :CODIGO_BANCO only.
std::string SelectContratoPreferencia(bool porBanco);
// TIPO of :CODIGO_CLIENTE's blocking history, latest first (date, then key).
std::string SelectBloqueioCliente();
// QUANTIDADE: the order's rows of :ID_ORDEM_VENDA in the production companies.
std::string SelectQuantidadeEmpresasProducao();
// QUANTIDADE: the produced labels of :ID_ORDEM_VENDA.
std::string SelectQuantidadeEtiquetas();
// HABILITADO_UE of :CODIGO_EMPRESA's livestock parameters.
std::string SelectHabilitadoUe();
// ID_PROFORMA of :NUMERO_PROFORMA in :CODIGO_EMPRESA.
std::string SelectIdProforma();
// One row when the agent :CODIGO_AGENTE carries a commission type.
std::string SelectAgenteTipoComissao();

} // namespace exportorders
