// The export parameter row's columns, starting values and statements.
#include "export/parameters/ColunasParametroExportacao.h"

#include "platform/data/Field.h"

#include <set>

namespace exportsettings {

namespace {

// The flags that the insert and update write as NVL(value, 0).
const std::set<std::string>& gravadosComNvl() {
    // The set is built on the first call and then shared. Names are compared as exact text, so
    // each must be spelled as in ColunasGravadas; a name that differs by one letter would silently
    // fall back to the plain bind in valorGravado.
    static const std::set<std::string> colunas = {
        "ATIVA_VENDA_FINS_EXPORTACAO", "UTILIZA_LIQ_INVOICE_CONTRATO", "PERMITE_INVOICE_OUTRA_EMPRESA"};
    // All three flags also start at 0 in ValoresPadrao. The NVL covers the other way to a null: a
    // field left or made null before the save is still stored as 0.
    return colunas;
}

// Gives the SQL expression that stores one column, with the bind parameter named after the column.
// InsertParametro and UpdateParametro both take their values from here, so a column cannot be
// null-protected in one statement and unprotected in the other.
std::string valorGravado(const std::string& coluna) {
    // VALIDITY gives ":VALIDITY", while ATIVA_VENDA_FINS_EXPORTACAO gives
    // "NVL(:ATIVA_VENDA_FINS_EXPORTACAO, 0)". The bind name stays the same in both forms, so
    // whoever fills the parameters need not know which columns are wrapped.
    return gravadosComNvl().contains(coluna) ? "NVL(:" + coluna + ", 0)" : ":" + coluna;
}

} // namespace

// Both the insert and the update are generated from this one list, so a column added here reaches
// the two statements together, and one left out is written by neither. Each name serves as the
// table column and as the bind parameter, so the row being saved must offer a value under the same
// name. CODIGO_EMPRESA is in the list as well, which is what lets an update store a new company
// code.
const std::vector<std::string>& ColunasGravadas() {
    // A name may appear only once: Oracle refuses an insert or an update that names the same
    // column twice. The order only shapes the generated text, because InsertParametro appends a
    // column and its value in the same pass.
    static const std::vector<std::string> colunas = {
        "CODIGO_EMPRESA",
        "UTILIZA_VALOR_BASE_FOB",
        "UTILIZA_ESPECIFICACAO_PRODUTO",
        "DISTRIBUI_PRODUCAO_ENCOMENDADA",
        "OBRIGA_COMPRADOR_ORDEM_VENDA",
        "INFORMAR_ORDEM_COMPRA",
        "ID_EQUIPE_VENDA",
        "VALIDITY",
        "TEMPERATURE",
        "PACKING",
        "SEQUENCIAL_ESPECIE_TITULO",
        "CODIGO_EMPENHO",
        "CODIGO_OBJETO_CUSTO",
        "VALIDA_PRE_PAGTO_FATURAMENTO",
        "DIAS_PREVISAO_SAIDA",
        "DIAS_GATILHO_PAGAMENTO",
        "CONTA_CONTABIL_PROVISAO",
        "HISTORICO_PROVISAO",
        "IMPRIMI_VALOR_FATURA_DANF_EXP",
        "UTILIZA_MOEDA_ORDEM_VENDA",
        "ATIVA_VENDA_FINS_EXPORTACAO",
        "INSTRUCAO_PRORROGACAO_BL",
        "INSTRUCAO_VENCIMENTO_ORIGINAL",
        "INSTRUCAO_DESCONTO",
        "MENSAGEM_NOTA_FISCAL",
        "TIPO_TRANSFERENCIA",
        "SEQUENCIAL_CATEGORIA_PEDIDO",
        "SEQUENCIAL_TABELA_PRECO",
        "SEQUENCIAL_CONDICAO_PAGAMENTO",
        "ID_ESPECIE_COBRANCA",
        "MASCARA_REFERENCIA_FRIGORIFICO",
        "MASCARA_NUMERO_INVOICE",
        "MASCARA_NUMERO_CONTAINER",
        "MASCARA_CERTIFICADO_SANITARIO",
        "MASCARA_CONTRATO_CAMBIO",
        "MASCARA_NUMERO_RE",
        "MASCARA_NUMERO_SD",
        "COMPORTAMENTO_NUMERO_CONTAINER",
        "TIPO_TOLERANCIA_EXPEDICAO",
        "PERCENT_TOLERANCIA_EXPEDICAO",
        "PESO_TOLERANCIA_EXPEDICAO",
        "PERMITE_ALTERAR_VLR_CONTAINER",
        "INCLUI_VALOR_CONTAINER_XML",
        "VALOR_COBERTURA_CONTAINER",
        "ATIVA_CALCULO_FRETE_MARITIMO",
        "OCORRENCIA_VENCIMENTO",
        "OCORRENCIA_VENCIMENTO_ORIGINAL",
        "UTILIZA_PROFORMA",
        "UTILIZA_WORKFLOW_PROFORMA",
        "UTILIZA_PROCESSO_WEB_PROFORMA",
        "URL_CRIPTOGRAFIA_PROFORMA",
        "URL_PROCESSO_WEB_PROFORMA",
        "ID_AUTO_TEXTO_PROC_WEB_PROFOR",
        "NUMERACAO_AUTOMATICA_PROFORMA",
        "PREFIXO_NUMERACAO_PROFORMA",
        "ULTIMO_NUMERO_PROFORMA",
        "ID_AUTO_TEXTO",
        "EMAIL_PROFORMA",
        "DESCRICAO_PRODUTO_PROFORMA",
        "CODIGO_AGENTE_PADRAO",
        "NUMERACAO_AUTOMATICA_INVOICE",
        "ULTIMO_NUMERO_INVOICE",
        "SUFIXO_NUMERACAO_INVOICE",
        "PERMITE_VINC_CONTRATO_INVOICE",
        "PERMITE_LIQ_CONTRATO_INVOICE",
        "UTILIZA_LIQ_INVOICE_CONTRATO",
        "PERMITE_INVOICE_OUTRA_EMPRESA",
        "ESPECIE_TITULO_PAGAR",
        "GERAR_TIT_MOEDA_CONTRATO",
        "TIPO_BAIXA_REC_CONTRATO_CAMBIO",
        "CONTA_CONTABIL_REC_ACRESCIMO",
        "CONTA_CONTABIL_REC_DESCONTO",
        "TIPO_BAIXA_PAG_CONTRATO_CAMBIO",
        "CONTA_CONTABIL_PAG_ACRESCIMO",
        "CONTA_CONTABIL_PAG_DESCONTO",
        "HISTORICO_LIBERACAO_PRONTO",
        "HISTORICO_LIBERACAO_ACC",
        "HISTORICO_LIBERACAO_ACE",
        "UTILIZA_INTEGRACAO_OSGT",
        "INTEGRACAO_API_OSGT",
        "ID_INTEGRACAO_RECURSO_PARCEIRO",
        "OSGT_PERMITE_EDITAR_INVOICE",
        "OSGT_PERMITE_EDITAR_CONTAINER",
        "OSGT_PERMITE_EDITAR_CONTRATO",
        "OSGT_ENVIO_EXPEDICAO",
        "OSGT_ENVIO_EXPEDICAO_PACOTE",
        "ATIVA_CONTROLE_FINANCEIRO_OP",
        "TIPO_BAIXA_INVOICE",
        "CODIGO_HISTORICO_SALDO",
        "ESPECIE_MOVIMENTO_SALDO",
        "TIPO_BAIXA_ADIANTAMENTO",
        "CODIGO_HISTORICO_ADIANTAMENTO",
        "ESPECIE_MOVIMENTO_ADIANTAMENTO",
    };
    // The list is static, so the reference stays valid for the rest of the program and callers can
    // loop over it without copying.
    return colunas;
}

// Pairs a column with the value it has in a new row. Each column here is also in ColunasGravadas,
// so a starting value the user leaves alone is stored by the insert. When a column is renamed,
// both lists have to change, since nothing links them but the spelling.
const std::vector<ValorPadrao>& ValoresPadrao() {
    // The flags and amounts start at 0, except VALIDA_PRE_PAGTO_FATURAMENTO, which starts at 1;
    // the choice columns start with a letter, such as "P" for TIPO_TOLERANCIA_EXPEDICAO. The zeros
    // also matter to the save checks: with INCLUI_VALOR_CONTAINER_XML and
    // ATIVA_CONTROLE_FINANCEIRO_OP at 0, a new row is not asked for the companion settings of
    // either until the user ticks it.
    static const std::vector<ValorPadrao> valores = {
        {"UTILIZA_VALOR_BASE_FOB", 0},
        {"UTILIZA_ESPECIFICACAO_PRODUTO", 0},
        {"COMPORTAMENTO_NUMERO_CONTAINER", "A"},
        {"PERMITE_ALTERAR_VLR_CONTAINER", 0},
        {"DISTRIBUI_PRODUCAO_ENCOMENDADA", 0},
        {"PERCENT_TOLERANCIA_EXPEDICAO", 0},
        {"UTILIZA_MOEDA_ORDEM_VENDA", 0},
        {"PESO_TOLERANCIA_EXPEDICAO", 0},
        {"TIPO_TOLERANCIA_EXPEDICAO", "P"},
        {"TIPO_TRANSFERENCIA", "I"},
        {"NUMERACAO_AUTOMATICA_PROFORMA", 0},
        {"NUMERACAO_AUTOMATICA_INVOICE", 0},
        {"IMPRIMI_VALOR_FATURA_DANF_EXP", 0},
        {"PERMITE_VINC_CONTRATO_INVOICE", 0},
        {"PERMITE_LIQ_CONTRATO_INVOICE", 0},
        {"UTILIZA_PROFORMA", 0},
        {"DIAS_PREVISAO_SAIDA", 0},
        {"DIAS_GATILHO_PAGAMENTO", 0},
        {"VALIDA_PRE_PAGTO_FATURAMENTO", 1},
        {"UTILIZA_WORKFLOW_PROFORMA", 0},
        {"UTILIZA_PROCESSO_WEB_PROFORMA", 0},
        {"UTILIZA_INTEGRACAO_OSGT", 0},
        {"INTEGRACAO_API_OSGT", 0},
        {"ID_INTEGRACAO_RECURSO_PARCEIRO", 0},
        {"GERAR_TIT_MOEDA_CONTRATO", 0},
        {"OSGT_PERMITE_EDITAR_CONTRATO", 0},
        {"OSGT_PERMITE_EDITAR_CONTAINER", 0},
        {"OSGT_PERMITE_EDITAR_INVOICE", 0},
        {"OSGT_ENVIO_EXPEDICAO", "S"},
        {"OSGT_ENVIO_EXPEDICAO_PACOTE", "V"},
        {"OBRIGA_COMPRADOR_ORDEM_VENDA", 0},
        {"INCLUI_VALOR_CONTAINER_XML", 0},
        {"VALOR_COBERTURA_CONTAINER", 0},
        {"ATIVA_CONTROLE_FINANCEIRO_OP", 0},
        {"ATIVA_VENDA_FINS_EXPORTACAO", 0},
        {"INFORMAR_ORDEM_COMPRA", 0},
        {"UTILIZA_LIQ_INVOICE_CONTRATO", 0},
        {"PERMITE_INVOICE_OUTRA_EMPRESA", 0},
        {"DESCRICAO_PRODUTO_PROFORMA", "E"},
        {"ATIVA_CALCULO_FRETE_MARITIMO", 0},
    };
    // The entries keep their column names as bare pointers. That works because they point to
    // string literals, which live as long as the program; a name taken from a temporary string
    // would be left dangling.
    return valores;
}

// Has to run while the row is open for insertion and before other values are entered. It writes
// without looking at what a field already holds, so a later call would put the starting values
// back over the user's entries.
void PreencheValoresPadrao(data::TDataSet& tabela) {
    // Fields are found by name, so the dataset must carry every column of ValoresPadrao. A select
    // with P.* brings them in, as SelectParametros does.
    for (const ValorPadrao& padrao : ValoresPadrao())
        tabela.FieldByName(padrao.coluna).setValue(padrao.valor);
}

// Returns the statement one text line per element, for a caller that adds the lines to a query.
// The joins to the company (E) and the title species (ET) are inner joins, so a parameter row is
// listed only when both rows exist. The other joins carry (+), so a null or unmatched key just
// leaves its display columns null. A new optional reference needs the (+) on its key column, or
// rows without that reference would vanish from the list.
std::vector<std::string> SelectParametros() {
    // The inner select gives the display columns their aliases, and wrapping it as V turns these
    // into ordinary columns that an outer condition could name. Several tables are joined more
    // than once under different aliases, one for each key that points to them: INSTRUCAO_COBRANCA,
    // for example, is IC, IVO and ID. Where two literals follow each other with no comma, they
    // form a single element, so the space that ends the first one is needed to keep the words
    // apart.
    return {
        "SELECT /*PRG# 7306*/ V.*",
        "  FROM (SELECT P.*,",
        "               E.RAZAO_SOCIAL razao_social_empresa,",
        "               ET.CODIGO_ESPECIE codigo_especie_titulo, ET.DESCRICAO descricao_especie_titulo,",
        "               IC.DESCRICAO descricao_instrucao_cobranca,",
        "               IVO.DESCRICAO desc_instrucao_venc_original,",
        "               ID.DESCRICAO descricao_instrucao_desconto,",
        "               OC.DESCRICAO descricao_objeto_custo,",
        "               EM.DESCRICAO descricao_empenho,",
        "               CP.DESCRICAO descricao_categoria_pedido,",
        "               TP.NUMERO_TABELA numero_tabela, TP.DESCRICAO descricao_tabela_preco,",
        "               CPG.CODIGO_CONDICAO_PAGAMENTO codigo_condicao_pagamento,",
        "               CPG.DESCRICAO descricao_condicao_pagamento,",
        "               ECB.DESCRICAO descricao_especie_cobranca,",
        "               EV.CODIGO_EQUIPE_VENDA codigo_equipe_venda, EV.DESCRICAO descricao_equipe_venda,",
        "               OV.DESCRICAO desc_ocorrencia_vencimento, OVO.DESCRICAO "
        "desc_ocorrencia_venc_original,",
        "               R.RAZAO_SOCIAL razao_social,",
        "               AT.NOME desc_auto_texto, ATW.NOME decr_auto_texto_proc_web_pro,",
        "               TBR.DESCRICAO desc_baixa_rec_contrato_cambio,",
        "               TBP.DESCRICAO desc_baixa_pag_contrato_cambio,",
        "               TBI.DESCRICAO desc_baixa_op, TBA.DESCRICAO desc_baixa_adiantamento,",
        "               CRA.CONTA conta_rec_acrescimo, CRA.DESCRICAO descricao_rec_acrescimo,",
        "               CRD.CONTA conta_rec_desconto, CRD.DESCRICAO descricao_rec_desconto,",
        "               CPA.CONTA conta_pag_acrescimo, CPA.DESCRICAO descricao_pag_acrescimo,",
        "               CPD.CONTA conta_pag_desconto, CPD.DESCRICAO descricao_pag_desconto,",
        "               CPR.CONTA conta_provisao, CPR.DESCRICAO desc_cc_provisao,",
        "               HPR.CODIGO_HISTORICO cod_historico_provisao,",
        "               HPR.DESCRICAO desc_historico_provisao,",
        "               HLP.DESCRICAO historico_desc, HLC.DESCRICAO historico_acc_desc,",
        "               HLE.DESCRICAO historico_ace_desc,",
        "               HOS.DESCRICAO historico_desc_op_saldo, HOA.DESCRICAO historico_desc_op_adiant,",
        "               EP.CODIGO_ESPECIE cod_esp_pagar, EP.DESCRICAO desc_esp_pagar,",
        "               API.NOME desc_api, IR.NOME_RECURSO nome_recurso",
        "          FROM NOVRA_VEN.PARAMETRO_EXPORTACAO P, NOVRA_FIS.EMPRESA E, NOVRA_FIN.ESPECIE_TITULO ET,",
        "               NOVRA_FIN.INSTRUCAO_COBRANCA IC, NOVRA_FIN.INSTRUCAO_COBRANCA IVO,",
        "               NOVRA_FIN.INSTRUCAO_COBRANCA ID, NOVRA_GER.OBJETO_CUSTO OC, NOVRA_GER.EMPENHO EM,",
        "               NOVRA_VEN.CATEGORIA_PEDIDO CP, NOVRA_VEN.TABELA_PRECO TP,",
        "               NOVRA_VEN.CONDICAO_PAGAMENTO CPG, NOVRA_FIN.ESPECIE_COBRANCA ECB,",
        "               NOVRA_VEN.EQUIPE_VENDA EV, NOVRA_FIN.OCORRENCIA_PAGAR OV, NOVRA_FIN.OCORRENCIA_PAGAR "
        "OVO,",
        "               NOVRA_FIN.REPRESENTANTE R, NOVRA.AUTO_TEXTO AT, NOVRA.AUTO_TEXTO ATW,",
        "               NOVRA_FIN.TIPO_BAIXA TBR, NOVRA_FIN.TIPO_BAIXA TBP, NOVRA_FIN.TIPO_BAIXA TBI,",
        "               NOVRA_FIN.TIPO_BAIXA TBA, NOVRA_FIS.CONTA_CONTABIL CRA, NOVRA_FIS.CONTA_CONTABIL "
        "CRD,",
        "               NOVRA_FIS.CONTA_CONTABIL CPA, NOVRA_FIS.CONTA_CONTABIL CPD,",
        "               NOVRA_FIS.CONTA_CONTABIL CPR, NOVRA_FIS.HISTORICO HPR,",
        "               NOVRA_FIN.HISTORICO_BANCARIO HLP, NOVRA_FIN.HISTORICO_BANCARIO HLC,",
        "               NOVRA_FIN.HISTORICO_BANCARIO HLE, NOVRA_FIN.HISTORICO_BANCARIO HOS,",
        "               NOVRA_FIN.HISTORICO_BANCARIO HOA, NOVRA_FIN.ESPECIE_TITULO EP,",
        "               NOVRA_MAT.INTEGRACAO_API API, NOVRA_MAT.INTEGRACAO_RECURSO IR",
        "         WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
        "           AND ET.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_TITULO",
        "           AND IC.CODIGO_INSTRUCAO_COBRANCA(+) = P.INSTRUCAO_PRORROGACAO_BL",
        "           AND IVO.CODIGO_INSTRUCAO_COBRANCA(+) = P.INSTRUCAO_VENCIMENTO_ORIGINAL",
        "           AND ID.CODIGO_INSTRUCAO_COBRANCA(+) = P.INSTRUCAO_DESCONTO",
        "           AND OC.CODIGO_OBJETO_CUSTO(+) = P.CODIGO_OBJETO_CUSTO",
        "           AND EM.CODIGO_EMPENHO(+) = P.CODIGO_EMPENHO",
        "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO",
        "           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO",
        "           AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO",
        "           AND ECB.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA",
        "           AND EV.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA",
        "           AND OV.ID_OCORRENCIA_PAGAR(+) = P.OCORRENCIA_VENCIMENTO",
        "           AND OVO.ID_OCORRENCIA_PAGAR(+) = P.OCORRENCIA_VENCIMENTO_ORIGINAL",
        "           AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_AGENTE_PADRAO",
        "           AND AT.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO",
        "           AND ATW.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO_PROC_WEB_PROFOR",
        "           AND TBR.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_REC_CONTRATO_CAMBIO",
        "           AND TBP.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_PAG_CONTRATO_CAMBIO",
        "           AND TBI.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_INVOICE",
        "           AND TBA.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_ADIANTAMENTO",
        "           AND CRA.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_REC_ACRESCIMO",
        "           AND CRD.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_REC_DESCONTO",
        "           AND CPA.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_PAG_ACRESCIMO",
        "           AND CPD.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_PAG_DESCONTO",
        "           AND CPR.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_PROVISAO",
        "           AND HPR.ID_HISTORICO(+) = P.HISTORICO_PROVISAO",
        "           AND HLP.CODIGO_HISTORICO_BANCARIO(+) = P.HISTORICO_LIBERACAO_PRONTO",
        "           AND HLC.CODIGO_HISTORICO_BANCARIO(+) = P.HISTORICO_LIBERACAO_ACC",
        "           AND HLE.CODIGO_HISTORICO_BANCARIO(+) = P.HISTORICO_LIBERACAO_ACE",
        "           AND HOS.CODIGO_HISTORICO_BANCARIO(+) = P.CODIGO_HISTORICO_SALDO",
        "           AND HOA.CODIGO_HISTORICO_BANCARIO(+) = P.CODIGO_HISTORICO_ADIANTAMENTO",
        "           AND EP.SEQUENCIAL_ESPECIE_TITULO(+) = P.ESPECIE_TITULO_PAGAR",
        "           AND API.ID_INTEGRACAO_API(+) = P.INTEGRACAO_API_OSGT",
        "           AND IR.ID_INTEGRACAO_RECURSO(+) = P.ID_INTEGRACAO_RECURSO_PARCEIRO",
        "         ORDER BY p.codigo_empresa) V",
    };
}

// Assembles the insert from ColunasGravadas, so the column list and the VALUES list cannot drift
// apart in number or order.
std::string InsertParametro() {
    // The two texts grow side by side in one loop; the position of a name in the first is the
    // position of its value in the second.
    std::string colunas, valores;
    // After the first two columns, colunas is "CODIGO_EMPRESA, UTILIZA_VALOR_BASE_FOB" and valores
    // is ":CODIGO_EMPRESA, :UTILIZA_VALOR_BASE_FOB".
    for (const std::string& coluna : ColunasGravadas()) {
        // The separator goes in front of a name, and only once the text has content, so there is
        // no comma to trim at the end.
        colunas += (colunas.empty() ? "" : ", ") + coluna;
        // This empty test looks at valores itself. It agrees with the one for colunas because both
        // texts receive something on each pass.
        valores += (valores.empty() ? "" : ", ") + valorGravado(coluna);
    }
    // Only the stored columns are named. The display columns that SelectParametros adds belong to
    // other tables and must stay out of this statement.
    return "INSERT /*PRG# 7306*/ INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (" + colunas + ")\nVALUES (" + valores +
           ")";
}

// Assigns every listed column, whether or not the user changed it, so each bind parameter needs
// the row's present value and not just the edited ones.
std::string UpdateParametro() {
    std::string atribuicoes;
    // Each pass adds one assignment, such as "VALIDITY = :VALIDITY", and the separator breaks the
    // line so that the SET clause reads as one column per line.
    for (const std::string& coluna : ColunasGravadas())
        atribuicoes += (atribuicoes.empty() ? "" : ",\n       ") + coluna + " = " + valorGravado(coluna);
    // The key is bound as :OLD_CODIGO_EMPRESA because :CODIGO_EMPRESA is already taken by the SET
    // clause for the new code. When company 5 is changed to 7, the statement finds the row under 5
    // and stores 7; with a single parameter it would look for a row under 7.
    return "UPDATE /*PRG# 7306*/ NOVRA_VEN.PARAMETRO_EXPORTACAO\n   SET " + atribuicoes +
           "\n WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA";
}

// Deletes by the same old code as the update, so a company code that was edited but not yet saved
// does not send the delete to another company's row.
std::string DeleteParametro() {
    return "delete /*PRG# 7306*/ from novra_ven.parametro_exportacao\n where codigo_empresa = "
           ":OLD_CODIGO_EMPRESA";
}

} // namespace exportsettings
