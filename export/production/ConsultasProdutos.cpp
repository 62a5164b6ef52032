// The statements of the order's items.
#include "export/production/ConsultasProdutos.h"

namespace exportorders {

namespace {

// The stored columns, in the order the insert and the select list them.
constexpr const char* kColunasItemOrdem[] = {
    "ID_ORDEM_VENDA_ITEM",
    "ID_ORDEM_VENDA",
    "SEQUENCIAL_PRODUTO",
    "TIPO_UNIDADE",
    "QUANTIDADE",
    "VALOR_UNITARIO",
    "VALOR_UNITARIO_FOB",
    "VALOR_FRETE",
    "RESUMIDO",
    "NOME",
    "EMBALAGEM_PRIMARIA",
    "EMBALAGEM_SECUNDARIA",
    "ETIQUETA_INTERNA",
    "ETIQUETA_EXTERNA",
    "TESTEIRA",
    "VALIDADE",
    "PADRAO_LIMPEZA",
    "SIF_DIPOA",
    "DESCRICAO_PRODUTO",
    "QUANTIDADE_PECAS",
    "TARA",
    "PESO_PADRAO",
    "PREVISAO_INICIO_PRODUCAO",
    "PREVISAO_EMBARQUE",
    "LAYOUT_TESTEIRA",
    "LAYOUT_INTERNA",
    "ID_IMAGEM_ETIQUETA",
    "ID_FICHA_TECNICA",
    "NOME_ARQUIVO_ETIQUETA",
};

// Searching backwards from position 0 can match only at the start, which makes this a prefix test:
// PREVISAO_EMBARQUE is a date, VALIDADE is not. A date column added to the list keeps its time of
// day unless its name has this prefix.
bool dataItemOrdem(const std::string& coluna) {
    return coluna.rfind("PREVISAO_", 0) == 0;
}

// ":COLUNA", a date as its day.
std::string valorItemOrdem(const std::string& coluna) {
    // PREVISAO_EMBARQUE becomes TRUNC(:PREVISAO_EMBARQUE) and TARA becomes :TARA. A null date
    // stays null through TRUNC.
    return dataItemOrdem(coluna) ? "TRUNC(:" + coluna + ")" : ":" + coluna;
}

} // namespace

// Reads the same column list that the insert and the update write, so a column added there reaches
// all three statements and must be bound under its own name in both writes.
std::string SelectItensOrdem() {
    std::string sql = "SELECT /*PRG #7313*/ ";
    for (const char* coluna : kColunasItemOrdem) {
        const std::string nome = coluna;
        // The cut description needs an explicit alias, or the result column would not be called
        // DESCRICAO_PRODUTO. Holding the name as a string makes the comparison one of text, not of
        // pointers.
        sql += nome == "DESCRICAO_PRODUTO" ? "SUBSTR(OI.DESCRICAO_PRODUTO, 1, 80) DESCRICAO_PRODUTO"
                                           : "OI." + nome;
        // The comma also follows the last listed column, because the fixed part below starts with
        // a further one.
        sql += ",\n       ";
    }
    // The advance is worked out on the whole order, so its items all repeat the same figure: items
    // of 10 x 5 and 4 x 25 total 150, and at 30 percent each row shows 45. NVL covers a total that
    // is null, not a missing percentage. Any TIPO_UNIDADE other than 'P', null included, reads
    // 'Unidade'. The item id as second sort key fixes the order of items with the same product.
    return sql +
           "P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO, LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA,\n"
           "       LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA, OI.QUANTIDADE * OI.VALOR_UNITARIO VALOR_TOTAL,\n"
           "       DECODE(OI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\n"
           "       NVL(OI.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO, IE.DESCRICAO DESC_IMAGEM_ETIQUETA,\n"
           "       FT.CODIGO_FICHA_TECNICA, FT.DESCRICAO DESC_FICHA_TECNICA, FP.PERCENTUAL_ADIANTAMENTO,\n"
           "       ROUND(NVL((SELECT SUM(I2.QUANTIDADE * I2.VALOR_UNITARIO)\n"
           "                    FROM NOVRA_VEN.ORDEM_VENDA_ITEM I2\n"
           "                   WHERE I2.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA), 0)\n"
           "             * FP.PERCENTUAL_ADIANTAMENTO / 100, 2) TOTAL_ADIANTAMENTO\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.PRODUTO P, NOVRA_VEN.ORDEM_VENDA O,\n"
           "       NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP, NOVRA_VEN.LAYOUT_EXP LT, NOVRA_VEN.LAYOUT_EXP "
           "LI,\n"
           "       NOVRA_VEN.IMAGEM_ETIQUETA IE, NOVRA_PCP.FICHA_TECNICA FT\n"
           " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO\n"
           "   AND O.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA\n"
           "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
           "   AND LT.ID_LAYOUT_EXP(+) = OI.LAYOUT_TESTEIRA\n"
           "   AND LI.ID_LAYOUT_EXP(+) = OI.LAYOUT_INTERNA\n"
           "   AND IE.ID_IMAGEM_ETIQUETA(+) = OI.ID_IMAGEM_ETIQUETA\n"
           "   AND FT.ID_FICHA_TECNICA(+) = OI.ID_FICHA_TECNICA\n"
           "   AND OI.ID_ORDEM_VENDA = :id_ordem_venda\n"
           " ORDER BY P.CODIGO_PRODUTO, OI.ID_ORDEM_VENDA_ITEM";
}

std::string InsertItemOrdem() {
    std::string colunas, valores;
    // Names and values grow in the same pass, which keeps the nth value under the nth column.
    for (const char* coluna : kColunasItemOrdem) {
        colunas += (colunas.empty() ? "" : ", ") + std::string(coluna);
        valores += (valores.empty() ? "" : ", ") + valorItemOrdem(coluna);
    }
    return "INSERT /*PRG #7313*/ INTO NOVRA_VEN.ORDEM_VENDA_ITEM\n  (" + colunas + ")\nVALUES\n  (" +
           valores + ")";
}

// The key column is itself among the assignments, so ID_ORDEM_VENDA_ITEM has to be bound as well
// as the OLD_ parameter that finds the row. Binding it null would try to clear the key.
std::string UpdateItemOrdem() {
    std::string atribuicoes;
    for (const char* coluna : kColunasItemOrdem)
        atribuicoes +=
            (atribuicoes.empty() ? "" : ",\n       ") + std::string(coluna) + " = " + valorItemOrdem(coluna);
    return "UPDATE /*PRG #7313*/ NOVRA_VEN.ORDEM_VENDA_ITEM\n   SET " + atribuicoes +
           "\n WHERE ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM";
}

std::string DeleteItemOrdem() {
    return "DELETE /*PRG #7313*/ FROM NOVRA_VEN.ORDEM_VENDA_ITEM\n"
           " WHERE ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM";
}

// The codes and texts must agree with the DECODE in SelectItensOrdem. The column names come from
// the first SELECT of the union.
std::string SelectUnidadesItemOrdem() {
    return "SELECT 'U' TIPO_UNIDADE, 'Unidade' DESCRICAO FROM DUAL\n"
           "UNION ALL SELECT 'P', 'Peso' FROM DUAL";
}

std::string SelectPesquisaProdutoItemOrdem() {
    return "SELECT /*PRG #7313*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.PRODUTO P\n"
           " ORDER BY P.CODIGO_PRODUTO";
}

// An image that does not exist and one of another TIPO give the same empty result.
std::string SelectImagemProdutoItemOrdem() {
    return "SELECT /*PRG #7313*/ IE.ID_IMAGEM_ETIQUETA\n"
           "  FROM NOVRA_VEN.IMAGEM_ETIQUETA IE\n"
           " WHERE IE.ID_IMAGEM_ETIQUETA = :id_imagem_etiqueta AND IE.TIPO = 'PR'";
}

// TIPO is returned and not filtered on, so a missing sheet can be told from one of the wrong type.
std::string SelectFichaTecnicaItemOrdem() {
    return "SELECT /*PRG #7313*/ FT.ID_FICHA_TECNICA, FT.TIPO\n"
           "  FROM NOVRA_PCP.FICHA_TECNICA FT\n"
           " WHERE FT.CODIGO_FICHA_TECNICA = :codigo_ficha_tecnica";
}

// An aggregate without GROUP BY returns one row even when nothing was produced, and NVL turns the
// null sum into 0. The lot's product is matched too, because a plan can hold several products.
std::string SelectQuantidadeProduzidaItemOrdem() {
    return "SELECT /*PRG #8214*/ COUNT(L.ID_LOTE_ENTRADA) quantidade, NVL(SUM(L.PESO), 0) peso\n"
           "  FROM NOVRA_PCP.ITEM_TABELA_PCP IT, NOVRA_PCP.LOTE_ENTRADA L, NOVRA_VEN.PRODUTO P\n"
           " WHERE IT.ID_ORDEM_VENDA = :id_ordem_venda\n"
           "   AND L.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
           "   AND P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
           "   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
           "   AND P.CODIGO_PRODUTO = :codigo_produto";
}

} // namespace exportorders
