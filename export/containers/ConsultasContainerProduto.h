// The container item window's statements in the Oracle dialect: its searches and the reads of its
// lookups. Every value is a named parameter; the one column a statement names is checked first.
#pragma once

#include <string>

namespace exportorders {

// The companies: "Código", "Razão Social".
std::string SelectPesquisaEmpresaItemContainer();
// The products that are items of :ID_ORDEM_VENDA: "Código", "Descrição".
std::string SelectPesquisaProdutoItemContainer();
// The unit sale prices, and the FOB prices, of the items of :ID_ORDEM_VENDA of product
// :SEQUENCIAL_PRODUTO: "Valor Unitário", "Código", "Descrição".
std::string SelectPesquisaValorItemContainer();
std::string SelectPesquisaValorFobItemContainer();
// DESCRICAO of the product of code :CODIGO_PRODUTO; no row for an unknown code.
std::string SelectDescricaoProdutoItemContainer();
// The items of :ID_ORDEM_VENDA of product code :CODIGO_PRODUTO in the order they were entered, each
// with its values and DESCRICAO_IDIOMA, the product's description in language :ID_IDIOMA (null
// without one).
std::string SelectDadosItemOrdemVendaContainer();
// QUANTIDADE: the number of items of :ID_ORDEM_VENDA of product code :CODIGO_PRODUTO whose column
// `campo` equals :VALOR. `campo` must be "valor_unitario" or "valor_unitario_fob" (any case);
// anything else raises rtl::Error before a statement is made.
std::string SelectValorCampoItemOrdemVenda(const std::string& campo);

} // namespace exportorders
