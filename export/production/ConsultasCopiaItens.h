// The statements of the copy-items window in the Oracle dialect: the source order's search, its
// description and its items, each limited to the open order's company and never the open order itself.
#pragma once

#include <string>

namespace exportorders {

// "Código" and "Descrição" of the orders of :codigo_empresa other than :id_ordem_venda_atual, newest
// first.
std::string SelectPesquisaOrdemCopia();
// DESCRICAO of order :id_ordem_venda when it is of :codigo_empresa and is not :id_ordem_venda_atual.
std::string SelectDescricaoOrdemCopia();
// qryOrdemVendas: the items of :id_ordem_venda under the same conditions, with SELECIONADO 0.
std::string SelectItensOrdemCopia();
// The block that copies the items listed in key 1 into :p_id_ordem_venda_destino.
std::string BlocoCopiaItensOrdem();

} // namespace exportorders
