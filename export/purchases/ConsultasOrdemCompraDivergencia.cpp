// The divergences tab's statements.
#include "export/purchases/ConsultasOrdemCompraDivergencia.h"

namespace exportsettings::compra {

namespace {

// Builds the SQL text of two queries over receiving occurrences; nothing here runs them. Two
// helpers splice a DECODE around a column name, so the item list and the log show the same wording
// for the same code. Both queries reach the order through the occurrence table, with the same two
// binds. A divergence type other than NO or NF comes out as its raw code.
std::string divergenciaTipoTexto(const char* coluna) {
    return std::string("DECODE(") + coluna +
           ", 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico', " + coluna + ")";
}

// The last DECODE argument is the default, so a null or any code other than A and R reads as
// Pendente.
std::string divergenciaSituacaoTexto(const char* coluna) {
    return std::string("DECODE(") + coluna + ", 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente')";
}

} // namespace

// The item's situation has its own DECODE because its letters differ from the occurrence's: A is
// Aprovada on an item but Aguardando Aprovação on an occurrence. The outer join keeps occurrences
// without a resolution, whose two flags then read 0.
std::string SelectItensOcorrencias() {
    return "SELECT OI.ID_NOTA_ENTRADA_OCORR_ITEM, O.ID_NOTA_ENTRADA_OCORRENCIA, O.SEQUENCIAL_NOTA_ENTRADA,\n"
           "       " +
           divergenciaTipoTexto("D.TIPO_DIVERGENCIA") +
           " TIPO_DIVERGENCIA,\n"
           "       D.DESCRICAO DESCRICAO_DIVERGENCIA, OI.CODIGO_MATERIAL,\n"
           "       (SELECT M.NOME FROM NOVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = OI.CODIGO_MATERIAL) "
           "DESCRICAO_MATERIAL,\n"
           "       OI.QUANTIDADE_ORDEM, OI.QUANTIDADE_NOTA, OI.VALOR_ORDEM, OI.VALOR_NOTA,\n"
           "       DECODE(OI.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', "
           "'R', 'Reprovada', OI.SITUACAO) SITUACAO_ITEM,\n"
           "       OC.DESCRICAO DESCRICAO_OCORRENCIA, OC.OPERACAO,\n"
           "       NVL(OC.NECESSITA_JUSTIFICATIVA, 0) NECESSITA_JUSTIFICATIVA,\n"
           "       NVL(OC.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO, O.JUSTIFICATIVA,\n"
           "       " +
           divergenciaSituacaoTexto("O.SITUACAO") +
           " SITUACAO_OCORRENCIA,\n"
           "       O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.DATA_APROVACAO, O.USUARIO_APROVACAO\n"
           "  FROM NOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM OI, NOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D,\n"
           "       NOVRA_MAT.OCORRENCIAS_COMPRAS OC, NOVRA_MAT.NOTA_ENTRADA_OCORRENCIA O\n"
           " WHERE D.ID_NOTA_ENTRADA_DIVERGENCIA = OI.ID_NOTA_ENTRADA_DIVERGENCIA\n"
           "   AND O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA\n"
           "   AND OC.ID_OCORRENCIAS_COMPRAS (+) = O.ID_OCORRENCIAS_COMPRAS\n"
           "   AND O.ANO_ORDEM_COMPRA = :ano_ordem_compra\n"
           "   AND O.NUMERO_ORDEM_COMPRA = :numero_ordem_compra\n"
           " ORDER BY O.ID_NOTA_ENTRADA_OCORRENCIA, OI.ID_NOTA_ENTRADA_OCORR_ITEM";
}

// The log is joined to the occurrence just to filter by order; type and situation come from the
// log row itself. The descending log key settles the order of rows with equal DATA.
std::string SelectHistoricoOcorrencias() {
    return "SELECT L.ID_NOTA_ENTRADA_OCORR_LOG, L.ID_NOTA_ENTRADA_OCORRENCIA, L.DATA, L.USUARIO,\n"
           "       " +
           divergenciaTipoTexto("L.TIPO_DIVERGENCIA") +
           " TIPO_DIVERGENCIA,\n"
           "       L.OPERACAO, L.TERMINAL, L.DESCRICAO,\n"
           "       " +
           divergenciaSituacaoTexto("L.SITUACAO") +
           " SITUACAO_OCORRENCIA\n"
           "  FROM NOVRA_MAT.NOTA_ENTRADA_OCORR_LOG L, NOVRA_MAT.NOTA_ENTRADA_OCORRENCIA O\n"
           " WHERE O.ID_NOTA_ENTRADA_OCORRENCIA = L.ID_NOTA_ENTRADA_OCORRENCIA\n"
           "   AND O.ANO_ORDEM_COMPRA = :ano_ordem_compra\n"
           "   AND O.NUMERO_ORDEM_COMPRA = :numero_ordem_compra\n"
           " ORDER BY L.DATA DESC, L.ID_NOTA_ENTRADA_OCORR_LOG DESC";
}

} // namespace exportsettings::compra
