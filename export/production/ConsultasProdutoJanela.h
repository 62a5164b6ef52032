// The order item window's statements in the Oracle dialect: its searches, the export template of a
// product, the stored label file and print image, the names of the order's items and the write of
// an item's label file. Every value is a named parameter.
#pragma once

#include <string>

namespace exportorders {

// The products: "Código" (CODIGO_PRODUTO), "Descrição".
std::string SelectPesquisaProdutoJanelaItem();
// The label layouts: "Código" (ID_LAYOUT_EXP), "Descrição".
std::string SelectPesquisaLayoutJanelaItem();
// The product print images (TIPO 'PR'): "Código" (ID_IMAGEM_ETIQUETA), "Descrição".
std::string SelectPesquisaImagemJanelaItem();
// The finished-product technical sheets (TIPO 'P'): "Descrição", "Código" (CODIGO_FICHA_TECNICA).
std::string SelectPesquisaFichaJanelaItem();
// The export template of the product of code :CODIGO_PRODUTO with its detail columns, the
// label file (NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA, ARQUIVO: the name or "<nenhum>") and the
// descriptions of its references (CODIGO_FICHA_TECNICA, DESC_FICHA_TECNICA, DESC_IMAGEM_ETIQUETA,
// DESCRICAO_LAYOUT_TESTEIRA, DESCRICAO_LAYOUT_INTERNA); no row without a template.
std::string SelectTemplateJanelaItem();
// NOME_ARQUIVO_ETIQUETA and ARQUIVO_ETIQUETA stored for item :ID_ORDEM_VENDA_ITEM.
std::string SelectArquivoEtiquetaJanelaItem();
// ARQUIVO_IMAGEM_JPG and DESCRICAO_ARQUIVO_IMAGEM_JPG of image :ID_IMAGEM_ETIQUETA.
std::string SelectArquivoImagemJanelaItem();
// The distinct non-empty NOME of the items of order :ID_ORDEM_VENDA, in order.
std::string SelectNomesJanelaItem();
// Stores :ARQUIVO as the label file content of item :ID_ORDEM_VENDA_ITEM.
std::string UpdateArquivoEtiquetaJanelaItem();

} // namespace exportorders
