// The order item window's statements.
#include "export/production/ConsultasProdutoJanela.h"

namespace exportorders {

// Supplies the SQL behind the editing of one order item: pick lists, defaults for a product,
// stored files and one write. The product search yields the CODIGO_PRODUTO by which the template
// is found, and the image id from the search or the template leads to the image file. The label
// file is read and written by the item's own key.
std::string SelectPesquisaProdutoJanelaItem() {
    return "SELECT /*PROG# 7463*/ CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.PRODUTO\n"
           " ORDER BY CODIGO_PRODUTO";
}

std::string SelectPesquisaLayoutJanelaItem() {
    return "SELECT /*PRG #7313*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.LAYOUT_EXP\n"
           " ORDER BY ID_LAYOUT_EXP";
}

std::string SelectPesquisaImagemJanelaItem() {
    return "SELECT /*PRG #7313*/ ID_IMAGEM_ETIQUETA \"Código\", DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.IMAGEM_ETIQUETA\n"
           " WHERE TIPO = 'PR'\n"
           " ORDER BY ID_IMAGEM_ETIQUETA";
}

std::string SelectPesquisaFichaJanelaItem() {
    // The description comes first here and the code second, the reverse of the other searches,
    // which matters to a caller that reads the chosen row by position.
    return "SELECT /*PRG #7313*/ DESCRICAO \"Descrição\", CODIGO_FICHA_TECNICA \"Código\"\n"
           "  FROM NOVRA_PCP.FICHA_TECNICA\n"
           " WHERE TIPO = 'P'\n"
           " ORDER BY DESCRICAO";
}

std::string SelectTemplateJanelaItem() {
    // References are outer joined, so a template without a sheet, image or layout still returns
    // its row with those descriptions null. LAYOUT_EXP is joined twice because the two layouts are
    // independent: LAYOUT_TESTEIRA 3 and LAYOUT_INTERNA 7 need two rows of it. ARQUIVO is for
    // display; NOME_ARQUIVO_ETIQUETA stays null when there is no file.
    return "SELECT /*PRG #7313*/ T.DESCRICAO_PRODUTO, T.EMBALAGEM_PRIMARIA, T.EMBALAGEM_SECUNDARIA,\n"
           "       T.ETIQUETA_INTERNA, T.ETIQUETA_EXTERNA, T.TESTEIRA, T.SIF_DIPOA, T.QUANTIDADE_PECAS,\n"
           "       T.TARA, T.VALIDADE, T.PADRAO_LIMPEZA, T.PREVISAO_INICIO_PRODUCAO, T.PESO_PADRAO,\n"
           "       T.PREVISAO_EMBARQUE, T.ID_FICHA_TECNICA, T.LAYOUT_TESTEIRA, T.LAYOUT_INTERNA,\n"
           "       T.ID_IMAGEM_ETIQUETA, T.NOME_ARQUIVO_ETIQUETA, T.ARQUIVO_ETIQUETA,\n"
           "       NVL(T.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO,\n"
           "       F.CODIGO_FICHA_TECNICA, F.DESCRICAO DESC_FICHA_TECNICA, IE.DESCRICAO "
           "DESC_IMAGEM_ETIQUETA,\n"
           "       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA, LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA\n"
           "  FROM NOVRA_VEN.PRODUTO_TEMPLATE_EXPORTACAO T, NOVRA_VEN.PRODUTO P, NOVRA_PCP.FICHA_TECNICA F,\n"
           "       NOVRA_VEN.IMAGEM_ETIQUETA IE, NOVRA_VEN.LAYOUT_EXP LT, NOVRA_VEN.LAYOUT_EXP LI\n"
           " WHERE P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
           "   AND F.ID_FICHA_TECNICA(+) = T.ID_FICHA_TECNICA\n"
           "   AND IE.ID_IMAGEM_ETIQUETA(+) = T.ID_IMAGEM_ETIQUETA\n"
           "   AND LT.ID_LAYOUT_EXP(+) = T.LAYOUT_TESTEIRA\n"
           "   AND LI.ID_LAYOUT_EXP(+) = T.LAYOUT_INTERNA\n"
           "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

std::string SelectArquivoEtiquetaJanelaItem() {
    return "SELECT /*PRG #7313*/ NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM\n"
           " WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM";
}

std::string SelectArquivoImagemJanelaItem() {
    return "SELECT /*PRG #7313*/ ARQUIVO_IMAGEM_JPG, DESCRICAO_ARQUIVO_IMAGEM_JPG\n"
           "  FROM NOVRA_VEN.IMAGEM_ETIQUETA\n"
           " WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA";
}

std::string SelectNomesJanelaItem() {
    // Oracle stores an empty string as null, so the NOT NULL test drops empty names too.
    return "SELECT /*PRG #7313*/ DISTINCT NOME\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND NOME IS NOT NULL\n"
           " ORDER BY NOME";
}

// Writes the content alone; the file's name travels with the item's ordinary insert and update,
// which leave the content out. The item row must already exist, since for an unknown key this
// changes nothing.
std::string UpdateArquivoEtiquetaJanelaItem() {
    return "UPDATE /*PRG #7313*/ NOVRA_VEN.ORDEM_VENDA_ITEM SET ARQUIVO_ETIQUETA = :ARQUIVO\n"
           " WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM";
}

} // namespace exportorders
