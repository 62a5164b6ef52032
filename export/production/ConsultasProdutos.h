// The statements of the order's items in the Oracle dialect: the item rows with their product, layouts,
// image, sheet and advance, their writes, the unit list, the product search and the checks before a
// post (print image, technical sheet, what production has already made for the order).
#pragma once

#include <string>

namespace exportorders {

// Q_Produto: the items of :id_ordem_venda by product code, with every stored column (the item's own
// DESCRICAO_PRODUTO cut to 80 characters), CODIGO_PRODUTO and DESC_PRODUTO of the product, the layout,
// image and sheet descriptions, VALOR_TOTAL, DESCRICAO_TIPO_UNIDADE, ARQUIVO (the label file's name or
// "<nenhum>"), PERCENTUAL_ADIANTAMENTO of the order's payment form and TOTAL_ADIANTAMENTO (the order's
// item total times that percentage / 100, to 2 decimals; null without a payment form).
std::string SelectItensOrdem();
// Upd_Produto: the insert and the update (by the old key) of every stored column but the label file's
// content, the planned dates without their time; the delete by the old key.
std::string InsertItemOrdem();
std::string UpdateItemOrdem();
std::string DeleteItemOrdem();
// Q_LookupProduto: ("U", "Unidade") and ("P", "Peso") as TIPO_UNIDADE, DESCRICAO.
std::string SelectUnidadesItemOrdem();
// The search window's "Código" and "Descrição" of every product.
std::string SelectPesquisaProdutoItemOrdem();
// One row when image :id_imagem_etiqueta exists and is of TIPO "PR".
std::string SelectImagemProdutoItemOrdem();
// ID_FICHA_TECNICA and TIPO of the sheet :codigo_ficha_tecnica.
std::string SelectFichaTecnicaItemOrdem();
// "quantidade" (lots) and "peso" (their summed weight) produced for order :id_ordem_venda of product
// :codigo_produto through the order's production-order items.
std::string SelectQuantidadeProduzidaItemOrdem();

} // namespace exportorders
