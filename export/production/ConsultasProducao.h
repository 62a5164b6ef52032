// Statements of the order's production companies and of its purchase-order tab.
#pragma once

#include <string>

namespace exportorders {

// One row per company with an active production line, with the order's release row when it has one
// (:ID_ORDEM_VENDA): EMPRESA, RAZAO_SOCIAL, SIF, LIBERADO 1 or 0 and the release's own columns.
std::string SelectEmpresasProducao();
// The release row :id_ordem_venda_linha_producao, when it exists.
std::string SelectLiberacaoProducao();
std::string InsertLiberacaoProducao();
// Deletes the release :id_ordem_venda_linha_producao of the order :id_ordem_venda.
std::string DeleteLiberacaoProducao();
// A distribution row of :codigo_empresa in :id_ordem_venda, when one exists.
std::string SelectDistribuicaoEmpresa();

// The purchase orders of :ID_ORDEM_VENDA, newest first, with the tab's purchase status.
std::string SelectOrdemCompraAba();
// The search over the purchase orders linked to no sales order; its tenth column is NUMERO_ORDEM.
std::string SelectOrdemCompraSemVenda();
// Links the unlinked purchase orders of :numero_ordem to :id_ordem_venda.
std::string UpdateVinculaOrdemCompra();
// Unlinks the purchase orders of :numero_ordem that belong to :id_ordem_venda.
std::string UpdateDesvinculaOrdemCompra();

} // namespace exportorders
