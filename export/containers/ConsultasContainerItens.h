// The container window's item statements in the Oracle dialect: the item query and its writes, the
// shipping sequence look-ups, the item checks, the freight apportionment call and the id repair.
#pragma once

#include <string>

namespace exportorders {

// Q_ContainerProduto: the items of :id_container (every item while the container is not released for
// shipping, else only those of its shipping order), with product, company, invoice, notes, totals
// rounded to 2 decimals, texts, the criteria flag and TOTAL_SEM_ID (the returned rows without id).
std::string SelectItensContainerJanela();
// Upd_ContainerProduto: the item's stored columns by name (":NAME"); modify and delete find the row
// by :OLD_ID_CONTAINER_PRODUTO; modify writes SEQUENCIA_EMBARQUE as 1 when it is null.
std::string InsertItemContainerJanela();
std::string ModifyItemContainerJanela();
std::string DeleteItemContainerJanela();
// The distinct SEQUENCIA_EMBARQUE of :codigo_empresa's items in :id_container.
std::string SelectSequenciaEmpresaContainer();
// The largest SEQUENCIA_EMBARQUE of :id_container's items plus 1 (null counted 0; 1 for no item).
std::string SelectProximaSequenciaContainer();
// The CODIGO_EMPRESA_FATURAMENTO of the invoice of :id_container (no row: no such container).
std::string SelectEmpresaFaturamentoContainer();
// One row when order :id_ordem_venda has an item of product :sequencial_produto.
std::string SelectProdutoNaOrdemContainer();
// The first stored item of :id_container with sequence :sequencia_embarque of a company other than
// :codigo_empresa: that company's code and RAZAO_SOCIAL.
std::string SelectSequenciaOutraEmpresa();
// Runs NOVRA_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(:codigo_empresa, :id_container,
// :id_container_produto).
std::string BlocoRateioFreteItem();
// Gives each stored item of :id_container without id the next value of SQ_CONTAINER_PRODUTO, the row
// itself found by its row id; the criteria of the container without id take it when that item is the
// only one of the container with their product and company. Ends with a commit.
std::string BlocoGeraIdItensContainer();
// The criteria of :id_container still without item id: product code and company.
std::string SelectCriteriosSemItem();

} // namespace exportorders
