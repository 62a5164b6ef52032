// The export order list's statements.
#include "export/orders/ConsultasOrdemVenda.h"

#include <set>

namespace exportorders {

namespace {

// Stored columns the list shows but never writes: the shipment closing, set elsewhere, and the
// creation date, which the table gives a new row.
const std::set<std::string>& naoGravadas() {
    // ColunasGravadasCabecalho drops each name found here, which keeps it out of both the insert
    // and the update. The match is on the exact text, so a name must be spelled as in
    // ColunasCabecalho or the column is written again.
    static const std::set<std::string> colunas = {"USUARIO_CONCLUSAO_EXPEDICAO", "DATA_CONCLUSAO_EXPEDICAO",
                                                  "SITUACAO_CONCLUSAO_EXPEDICAO", "DATA_CRIACAO"};
    return colunas;
}

// The display columns, each one select line ending in a comma but the last.
const std::vector<std::string>& colunasExibidas() {
    // Neighbouring literals without a comma between them join into one element, so a column may
    // span several source lines and still be one entry. A comma lost between two columns would
    // fuse them into one line of broken SQL. The first five, VALIDITY to PRE_PAGAMENTO, are also
    // written back under the same names; they stand here because they are read through SUBSTR, NVL
    // or DECODE. A null TIPO_EXPORTACAO_OSGT reads '08', and a null PRE_PAGAMENTO reads 'P' when
    // the company's flag is 1.
    static const std::vector<std::string> linhas = {
        "SUBSTR(O.VALIDITY, 1, 255) VALIDITY",
        "SUBSTR(O.TEMPERATURE, 1, 255) TEMPERATURE",
        "SUBSTR(O.PACKING, 1, 255) PACKING",
        "NVL(O.TIPO_EXPORTACAO_OSGT, '08') TIPO_EXPORTACAO_OSGT",
        "DECODE(PE.VALIDA_PRE_PAGTO_FATURAMENTO, 1, NVL(O.PRE_PAGAMENTO, 'P'), O.PRE_PAGAMENTO) "
        "PRE_PAGAMENTO",
        "CL.RAZAO_SOCIAL razao_social_cliente",
        "CS.RAZAO_SOCIAL razao_social_consignatario",
        "CN.RAZAO_SOCIAL razao_social_notificado",
        "PA.CODIGO_PAIS codigo_pais",
        "PA.DESCRICAO descricao_pais",
        "PO.DESCRICAO descricao_porto",
        "IC.CODIGO_INCOTERMS codigo_incoterms",
        "IC.DESCRICAO descricao_incoterms",
        "FP.CODIGO_FORMA_PAGAMENTO codigo_forma_pagamento",
        "FP.DESCRICAO descricao_forma_pagamento",
        "MO.DESCRICAO descricao_moeda",
        "MO.CIFRA cifra_moeda",
        "MN.CIFRA cifra_moeda_nacional",
        "RE.RAZAO_SOCIAL razao_social_agente",
        "DE.RAZAO_SOCIAL razao_social_despachante",
        "DECODE(O.TIPO_CONSIGNATARIO, 'N', 'Nominal', 'Ao Portador') descricao_tipo_consignatario",
        "DECODE(O.TIPO_COMISSAO, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S', 'Sem Comissão',"
        " 'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') descricao_tipo_comissao",
        "BA.NOME nome_banco",
        "CC.NUMERO_CONTRATO numero_contrato_preferencia",
        "CC.CODIGO_BANCO codigo_banco_preferencia",
        "BP.NOME nome_banco_preferencia",
        "DA.DESCRICAO descricao_destino_abate",
        "DA.EXIGE_CONTROLE_CONTRA_MARCA exige_controle_contra_marca",
        "DA.VOLUME_MAXIMO_CONTRA_MARCA quantidade_maxima_volume",
        "DA.PESO_MAXIMO_CONTRA_MARCA quantidade_maxima_peso",
        "(SELECT COUNT(*) FROM NOVRA_VEN.INVOICE I WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) qtd_invoice",
        "NVL((SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I"
        " WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA), 0) container",
        "E.RAZAO_SOCIAL desc_empresa_faturamento",
        "E.NOME_FANTASIA nome_fantasia",
        "DECODE(O.DATA_CONCLUSAO_EXPEDICAO, NULL, NULL, O.USUARIO_CONCLUSAO_EXPEDICAO || ' - ' ||"
        " TO_CHAR(O.DATA_CONCLUSAO_EXPEDICAO, 'DD/MM/YYYY HH24:MI:SS')) fechamento",
        "PF.NUMERO_PROFORMA numero_proforma",
        "PF.CUSTOMERS_NUMBER customers_number",
        "NVL(PF.IMPORTADOR, EI.NOME) importador_proforma",
        "(SELECT SUBSTR(WM_CONCAT(P.DESCRICAO), 1, 500) FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI, "
        "NOVRA_VEN.PRODUTO P"
        " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO AND OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)"
        " descricao_produto",
        "ID.DESCRICAO descricao_idioma",
        "PE.UTILIZA_INTEGRACAO_OSGT utiliza_integracao_osgt",
        // The latest queue row's status; of rows queued in the same second, any one.
        "(SELECT MAX(DECODE(Q.STATUS_INTEGRACAO, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO'))"
        " FROM NOVRA_VEN.INTEGRACAO_OSGT Q"
        " WHERE Q.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND Q.TABELA = 'ORDEM_VENDA' AND Q.CHAVE = "
        "O.ID_ORDEM_VENDA"
        " AND Q.DATA_TRANSACAO = (SELECT MAX(Q2.DATA_TRANSACAO) FROM NOVRA_VEN.INTEGRACAO_OSGT Q2"
        " WHERE Q2.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND Q2.TABELA = 'ORDEM_VENDA'"
        " AND Q2.CHAVE = O.ID_ORDEM_VENDA)) status_integracao",
        "EC.NOME NOME_comprador",
    };
    return linhas;
}

// Puts the prefix before each name: {"A", "B"} with "O." gives "O.A, O.B" and with ":" gives ":A,
// :B". An empty list gives an empty text.
std::string lista(const std::vector<std::string>& colunas, const std::string& prefixo) {
    std::string texto;
    // texto is empty just for the first name, so the separator goes between names and not before
    // them.
    for (const std::string& coluna : colunas)
        texto += (texto.empty() ? "" : ", ") + prefixo + coluna;
    return texto;
}

} // namespace

// One list feeds the select and, through ColunasGravadasCabecalho, the insert and the update, so a
// name added here is both read and written unless naoGravadas holds it. Each must be a real column
// of ORDEM_VENDA, since SelectCabecalho puts "O." before it; expressions and aliases belong in
// colunasExibidas.
const std::vector<std::string>& ColunasCabecalho() {
    static const std::vector<std::string> colunas = {
        "ID_ORDEM_VENDA",
        "CODIGO_EMPRESA",
        "DESCRICAO",
        "NUMERO_REFERENCIA_FRIGORIFICO",
        "NUMERO_REFERENCIA_CLIENTE",
        "CODIGO_CLIENTE",
        "CODIGO_CONSIGNATARIO",
        "TIPO_CONSIGNATARIO",
        "CODIGO_NOTIFICADO",
        "PAIS_DESTINO",
        "PORTO_DESTINO",
        "ID_INCOTERMS",
        "SHIPPING_MARKS",
        "ID_FORMA_PAGAMENTO_EXPORTACAO",
        "CODIGO_MOEDA",
        "CODIGO_AGENTE",
        "PERCENTUAL_COMISSAO",
        "TIPO_COMISSAO",
        "DADOS_BANCO",
        "CODIGO_DESPACHANTE",
        "CODIGO_BANCO",
        "OBSERVACAO",
        "BANCO_EXTERIOR",
        "BANCO_CO_RESPONSAVEL",
        "OBSERVACAO_INCOTERMS",
        "VALOR_ADIANTAMENTO",
        "ENDERECO_CLIENTE",
        "ENDERECO_NOTIFICADO",
        "ENDERECO_CONSIGNATARIO",
        "ID_CONTRATO_CAMBIO_PREFERENCIA",
        "ID_DESTINO_ABATE",
        "TEXTO_ETIQUETA_INTERNA",
        "BANCO_BRASIL",
        "USUARIO_CONCLUSAO_EXPEDICAO",
        "DATA_CONCLUSAO_EXPEDICAO",
        "SITUACAO_CONCLUSAO_EXPEDICAO",
        "SHIPPER_BL",
        "DATA_CRIACAO",
        "USUARIO_CRIACAO",
        "SHIPMENTS_DATE",
        "INSURANCE",
        "EXIGENCIA",
        "REQUER_INSPECAO",
        "INSPETOR",
        "LICENCA_IMPORTACAO",
        "OUTRAS_INSTRUCOES",
        "OBSERVACAO_EXIGENCIA",
        "OBSERVACAO_CONDICAO",
        "SHIP_ANO_INICIO",
        "SHIP_SEMANA_INICIO",
        "SHIP_ANO_FINAL",
        "SHIP_SEMANA_FINAL",
        "ID_PROFORMA",
        "CATEGORIA",
        "MARCA",
        "ID_IDIOMA",
        "TIPO",
        "CODIGO_COMPRADOR",
    };
    return colunas;
}

// Of the 58 stored columns four are dropped and five appended, which leaves 59 to bind in an
// insert.
const std::vector<std::string>& ColunasGravadasCabecalho() {
    // The lambda runs once, on the first call, and its result is kept; later calls return the same
    // vector.
    static const std::vector<std::string> colunas = [] {
        std::vector<std::string> gravadas;
        for (const std::string& coluna : ColunasCabecalho())
            if (!naoGravadas().contains(coluna)) gravadas.push_back(coluna);
        // The list reads these five through expressions in colunasExibidas, so the copy above does
        // not meet them. Without this step neither the insert nor the update would write them.
        for (const char* coluna :
             {"VALIDITY", "TEMPERATURE", "PACKING", "TIPO_EXPORTACAO_OSGT", "PRE_PAGAMENTO"})
            gravadas.emplace_back(coluna);
        return gravadas;
    }();
    return colunas;
}

// TO_CHAR with '09' keeps a leading blank for the sign, so company 7 reads "( 07) name". ORDER BY
// 3 means the third select item, the text that begins with the code; a column put before it would
// change the sort.
std::vector<std::string> SelectEmpresas() {
    return {"SELECT CODIGO_EMPRESA, UF,",
            "       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,",
            "       RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO, NOME_FANTASIA",
            "  FROM NOVRA_FIS.EMPRESA",
            " WHERE NOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1",
            " ORDER BY 3"};
}

// The company, its export parameters and the national currency are inner joins, so an order whose
// company has no parameter row is not listed. The other lookups are marked (+) and come back null
// when the order has no such client, port or contract.
std::vector<std::string> SelectCabecalho() {
    // The closing comma leads on to the first display column, so colunasExibidas must not be
    // empty.
    std::vector<std::string> linhas = {"SELECT /*PROG# 7314*/ " + lista(ColunasCabecalho(), "O.") + ","};
    const std::vector<std::string>& exibidas = colunasExibidas();
    // Each display column but the last gets a comma, as one right before FROM would be a syntax
    // error.
    for (std::size_t i = 0; i < exibidas.size(); ++i)
        linhas.push_back("       " + exibidas[i] + (i + 1 < exibidas.size() ? "," : ""));
    // BP hangs on CC and EI on PF, which are outer-joined themselves, so both need their own (+);
    // without it, orders with no preferred contract or no proforma would vanish. A :Situacao other
    // than 'A', 'F' or 'AB' makes the three branches false and empties the list, and so does a
    // null :CHAVE, which is neither an id nor 0.
    const std::vector<std::string> resto = {
        "  FROM NOVRA_VEN.ORDEM_VENDA O, NOVRA_FIS.EMPRESA E, NOVRA_VEN.PARAMETRO_EXPORTACAO PE,",
        "       NOVRA.CONFIG_NOVRA CF, NOVRA_FIN.INDICE MN,",
        "       NOVRA_FIN.CLIENTE CL, NOVRA_FIN.CLIENTE CS, NOVRA_FIN.CLIENTE CN, NOVRA_FIS.PAIS PA,",
        "       NOVRA_VEN.PORTO PO, NOVRA_VEN.INCOTERMS IC, NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP,",
        "       NOVRA_FIN.INDICE MO, NOVRA_FIN.REPRESENTANTE RE, NOVRA_MAT.FORNECEDOR DE, NOVRA_FIN.BANCO "
        "BA,",
        "       NOVRA_FIN.CONTRATO_CAMBIO CC, NOVRA_FIN.BANCO BP, NOVRA_PEC.DESTINO_ABATE DA,",
        "       NOVRA_VEN.PROFORMA PF, NOVRA_VEN.ENTIDADE EI, NOVRA_PCP.IDIOMA ID, NOVRA_VEN.ENTIDADE EC",
        " WHERE E.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
        "   AND PE.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
        "   AND MN.CODIGO_INDICE = CF.MOEDA_NACIONAL",
        "   AND CL.CODIGO_CLIENTE(+) = O.CODIGO_CLIENTE",
        "   AND CS.CODIGO_CLIENTE(+) = O.CODIGO_CONSIGNATARIO",
        "   AND CN.CODIGO_CLIENTE(+) = O.CODIGO_NOTIFICADO",
        "   AND PA.ID_PAIS(+) = O.PAIS_DESTINO",
        "   AND PO.SEQUENCIAL_PORTO(+) = O.PORTO_DESTINO",
        "   AND IC.ID_INCOTERMS(+) = O.ID_INCOTERMS",
        "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO",
        "   AND MO.CODIGO_INDICE(+) = O.CODIGO_MOEDA",
        "   AND RE.CODIGO_REPRESENTANTE(+) = O.CODIGO_AGENTE",
        "   AND DE.CODIGO_FORNECEDOR(+) = O.CODIGO_DESPACHANTE",
        "   AND BA.CODIGO_BANCO(+) = O.CODIGO_BANCO",
        "   AND CC.ID_CONTRATO_CAMBIO(+) = O.ID_CONTRATO_CAMBIO_PREFERENCIA",
        "   AND BP.CODIGO_BANCO(+) = CC.CODIGO_BANCO",
        "   AND DA.ID_DESTINO_ABATE(+) = O.ID_DESTINO_ABATE",
        "   AND PF.ID_PROFORMA(+) = O.ID_PROFORMA",
        "   AND EI.CODIGO_ENTIDADE(+) = PF.CODIGO_IMPORTADOR",
        "   AND ID.ID_IDIOMA(+) = O.ID_IDIOMA",
        "   AND EC.ID_ENTIDADE(+) = O.CODIGO_COMPRADOR",
        "   AND O.CODIGO_EMPRESA = :codigo_empresa",
        "   AND (O.ID_ORDEM_VENDA = :CHAVE OR :CHAVE = 0)",
        "   AND O.CATEGORIA = :CATEGORIA",
        "   AND ((:Situacao = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL)",
        "        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL)",
        "        OR :Situacao = 'AB')",
        " ORDER BY O.ID_ORDEM_VENDA DESC",
    };
    linhas.insert(linhas.end(), resto.begin(), resto.end());
    return linhas;
}

// Both calls walk the same list, so the names and the parameters stay in step: ID_ORDEM_VENDA
// faces :ID_ORDEM_VENDA, and so on to the end. The id comes from the caller, as no sequence is
// named here, and it must be bound with the rest.
std::string InsertCabecalho() {
    return "INSERT /*PROG# 7314*/ INTO NOVRA_VEN.ORDEM_VENDA (" + lista(ColunasGravadasCabecalho(), "") +
           ")\nVALUES (" + lista(ColunasGravadasCabecalho(), ":") + ")";
}

// The row is found by :OLD_ID_ORDEM_VENDA, the id as read, while :ID_ORDEM_VENDA in the SET part
// carries the new one; they are two separate parameters even when equal. Each written column is
// set whether it changed or not, so a parameter bound as null clears its column.
std::string UpdateCabecalho() {
    std::string atribuicoes;
    for (const std::string& coluna : ColunasGravadasCabecalho())
        atribuicoes += (atribuicoes.empty() ? "" : ",\n       ") + coluna + " = :" + coluna;
    return "UPDATE /*PROG# 7314*/ NOVRA_VEN.ORDEM_VENDA\n   SET " + atribuicoes +
           "\n WHERE ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA";
}

// Uses the same :OLD_ID_ORDEM_VENDA as the update, so both are keyed by the row as it was read. It
// names the header table alone.
std::string DeleteCabecalho() {
    return "DELETE /*PROG# 7314*/ FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA";
}

// Oracle treats an empty text as null, so a contract mask made of blanks trims to null and stays
// null instead of becoming a bare ";0". DECODE is what makes this test work, since it matches null
// with null where '=' would not. For example, '999/99 ' gives '999/99;0'.
std::string SelectMascaras() {
    return "SELECT MASCARA_REFERENCIA_FRIGORIFICO,\n"
           "       DECODE(TRIM(MASCARA_CONTRATO_CAMBIO), NULL, NULL, TRIM(MASCARA_CONTRATO_CAMBIO) || ';0')"
           " MASCARA_CONTRATO_CAMBIO\n"
           "  FROM NOVRA_VEN.PARAMETRO_EXPORTACAO\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// The currency code comes from the configuration table through the join, so there is nothing to
// bind. A code without a match in INDICE gives no row. SelectCabecalho reads the same symbol on
// each order as cifra_moeda_nacional.
std::string SelectCifraMoedaNacional() {
    return "SELECT /*PROG# 7314*/ I.CIFRA\n"
           "  FROM NOVRA_FIN.INDICE I, NOVRA.CONFIG_NOVRA C\n"
           " WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL";
}

} // namespace exportorders
