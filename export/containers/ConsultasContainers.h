// Statements of the order window's container rows: the container and container-product datasets with
// their update statements, the product count, the value lists, the order item's data of a product, the
// remittance invoice's products, the freight apportionment block and the grid's searches.
#pragma once

#include <string>

namespace exportorders {

std::string SelectContainerOrdem();
std::string InsertContainerOrdem();
std::string ModifyContainerOrdem();
std::string DeleteContainerOrdem();
std::string SelectContainerProdutoOrdem();
std::string InsertContainerProdutoOrdem();
std::string ModifyContainerProdutoOrdem();
std::string DeleteContainerProdutoOrdem();
std::string SelectVerificaProdutoContainer();
// The order items' unit values of one order and product (0: any order, any product).
std::string SelectLocalizaItemContainer();
std::string SelectLocalizaProdutoContainer();
std::string SelectDadosProdutoContainer();
std::string SelectProdutosNFRemessa();
std::string BlocoRateioFreteMaritimo();
std::string SelectPesquisaArmazemContainer();
std::string SelectPesquisaNotaRemessaContainer();
std::string SelectPesquisaTransportadoraContainer();
std::string SelectPesquisaEmpresaContainer();
std::string SelectPesquisaProdutoContainer();

} // namespace exportorders
