// The order detail window's statements.
#include "export/orders/ConsultasOrdemVendaDetalhe.h"

#include "export/invoices/ConsultasInvoices.h"
#include "platform/rtl/Error.h"

namespace exportorders {

// Just the four flags wrapped in NVL are sure to be 0 when unset; the others, such as
// UTILIZA_PROFORMA or ATIVA_CONTROLE_FINANCEIRO_OP, can come back null and the caller has to allow
// for it. The contract mask is not trimmed here, unlike in SelectMascaras, so blanks at its end
// stay before the ";0". The sanitary certificate, container and invoice masks are returned as
// stored, without a suffix.
std::string SelectParametroExportacao() {
    return "SELECT /*PROG# 7313*/ CODIGO_EMPRESA, UTILIZA_VALOR_BASE_FOB, UTILIZA_ESPECIFICACAO_PRODUTO,\n"
           "       MASCARA_CERTIFICADO_SANITARIO, MASCARA_NUMERO_CONTAINER, MASCARA_NUMERO_INVOICE,\n"
           "       PERMITE_ALTERAR_VLR_CONTAINER, DISTRIBUI_PRODUCAO_ENCOMENDADA, TIPO_TRANSFERENCIA,\n"
           "       NUMERACAO_AUTOMATICA_PROFORMA, PREFIXO_NUMERACAO_PROFORMA, ULTIMO_NUMERO_PROFORMA,\n"
           "       NUMERACAO_AUTOMATICA_INVOICE, ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE,\n"
           "       UTILIZA_PROFORMA, UTILIZA_INTEGRACAO_OSGT,\n"
           "       NVL(PERMITE_VINC_CONTRATO_INVOICE, 0) PERMITE_VINC_CONTRATO_INVOICE,\n"
           "       NVL(PERMITE_LIQ_CONTRATO_INVOICE, 0) PERMITE_LIQ_CONTRATO_INVOICE,\n"
           "       DECODE(MASCARA_CONTRATO_CAMBIO, NULL, NULL, MASCARA_CONTRATO_CAMBIO || ';0')"
           " MASCARA_CONTRATO_CAMBIO,\n"
           "       DECODE(MASCARA_NUMERO_RE, NULL, NULL, MASCARA_NUMERO_RE || ';0') MASCARA_NUMERO_RE,\n"
           "       DECODE(MASCARA_NUMERO_SD, NULL, NULL, MASCARA_NUMERO_SD || ';0') MASCARA_NUMERO_SD,\n"
           "       OSGT_PERMITE_EDITAR_INVOICE, OSGT_PERMITE_EDITAR_CONTAINER, "
           "OSGT_PERMITE_EDITAR_CONTRATO,\n"
           "       NVL(ATIVA_VENDA_FINS_EXPORTACAO, 0) ATIVA_VENDA_FINS_EXPORTACAO, INFORMAR_ORDEM_COMPRA,\n"
           "       NVL(ATIVA_CALCULO_FRETE_MARITIMO, 0) ATIVA_CALCULO_FRETE_MARITIMO,\n"
           "       ATIVA_CONTROLE_FINANCEIRO_OP, VALIDITY, TEMPERATURE, PACKING\n"
           "  FROM NOVRA_VEN.PARAMETRO_EXPORTACAO\n"
           " WHERE CODIGO_EMPRESA = :codigo_empresa";
}

// Reads the same table as SelectParametroExportacao, but under its own parameter name, so the head
// office's code is bound apart from the order's company. No row comes back when the head office
// has no parameters.
std::string SelectParametroMatriz() {
    return "SELECT /*PROG# 7313*/ MASCARA_NUMERO_INVOICE, PREFIXO_NUMERACAO_PROFORMA, "
           "ULTIMO_NUMERO_PROFORMA,\n"
           "       ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE\n"
           "  FROM NOVRA_VEN.PARAMETRO_EXPORTACAO\n"
           " WHERE CODIGO_EMPRESA = :codigo_empresa_matriz";
}

// Chooses the row in two steps: the innermost query finds the latest DATA_TRANSACAO, the middle
// one the greatest key among the rows of that moment. With row 11 and row 12 at 09:05 and row 13
// at 09:01, it returns 12, as the date goes before the key. Each level repeats table, key and
// company; dropping one would let another order's row set the maximum and leave this order without
// a result. A code the DECODEs do not list reads as null, while TIPO and STATUS still show it.
std::string SelectIntegracao() {
    return "SELECT /*PROG# 7313*/ Q.ID_INTEGRACAO_OSGT, Q.CODIGO_EMPRESA, Q.DATA_TRANSACAO, Q.USUARIO,\n"
           "       Q.TABELA, Q.CHAVE, Q.TIPO_TRANSACAO TIPO, Q.STATUS_INTEGRACAO STATUS,\n"
           "       DECODE(Q.TIPO_TRANSACAO, 'I', 'INCLUSÃO', 'U', 'ATUALIZAÇÃO', 'D', 'REMOÇÃO')"
           " TIPO_TRANSACAO,\n"
           "       DECODE(Q.STATUS_INTEGRACAO, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO')"
           " STATUS_INTEGRACAO\n"
           "  FROM NOVRA_VEN.INTEGRACAO_OSGT Q\n"
           " WHERE Q.TABELA = 'ORDEM_VENDA' AND Q.CHAVE = :chave AND Q.CODIGO_EMPRESA = :codigo_empresa\n"
           "   AND Q.ID_INTEGRACAO_OSGT = (SELECT MAX(Q2.ID_INTEGRACAO_OSGT) FROM NOVRA_VEN.INTEGRACAO_OSGT "
           "Q2\n"
           "        WHERE Q2.TABELA = Q.TABELA AND Q2.CHAVE = Q.CHAVE AND Q2.CODIGO_EMPRESA = "
           "Q.CODIGO_EMPRESA\n"
           "          AND Q2.DATA_TRANSACAO = (SELECT MAX(Q3.DATA_TRANSACAO) FROM NOVRA_VEN.INTEGRACAO_OSGT "
           "Q3\n"
           "               WHERE Q3.TABELA = Q.TABELA AND Q3.CHAVE = Q.CHAVE\n"
           "                 AND Q3.CODIGO_EMPRESA = Q.CODIGO_EMPRESA))";
}

// The parameters bear the names of the fields SelectIntegracao returns as texts, so a row read
// with it cannot be written back unchanged. SelectInclusaoRealizada and
// SelectVerificaIntegracaoFila compare codes such as 'I' and 'P', and a stored 'PENDENTE' would
// match neither. The key is supplied by the caller.
std::string InsertIntegracao() {
    return "INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CODIGO_EMPRESA, DATA_TRANSACAO, "
           "USUARIO, TABELA, CHAVE, TIPO_TRANSACAO, STATUS_INTEGRACAO)\n"
           "VALUES (:ID_INTEGRACAO_OSGT, :CODIGO_EMPRESA, :DATA_TRANSACAO, :USUARIO, :TABELA, :CHAVE, "
           ":TIPO_TRANSACAO, :STATUS_INTEGRACAO)";
}

// Other queue rows of the order stay, and SelectIntegracao then finds the latest of those.
std::string DeleteIntegracao() {
    return "DELETE FROM NOVRA_VEN.INTEGRACAO_OSGT WHERE ID_INTEGRACAO_OSGT = :OLD_ID_INTEGRACAO_OSGT";
}

// Takes no parameter, so the same list serves each company.
std::string SelectTipoExportacao() {
    return "SELECT COD_TP_EXPORTACAO, DESC_TP_EXPORTACAO FROM NOVRA_VEN.V_TIPO_EXPORTACAO_OSGT\n"
           " ORDER BY COD_TP_EXPORTACAO";
}

// TOTAL_ADIANTAMENTO belongs to the whole order and is repeated on each item row, so it must not
// be summed over the rows. Items of 10 x 5.00 and 4 x 2.50 make 60.00; at 30 percent each row
// shows 18.00. The payment form is an outer join: without one the items are still listed, with
// percentage and total null. The product is an inner join, so an item without a matching product
// is left out.
std::string SelectProduto() {
    return "SELECT /*PROG# 7313*/ OI.ID_ORDEM_VENDA_ITEM, OI.ID_ORDEM_VENDA, OI.SEQUENCIAL_PRODUTO,\n"
           "       OI.QUANTIDADE, OI.TIPO_UNIDADE, OI.VALOR_UNITARIO, OI.VALOR_UNITARIO_FOB, "
           "OI.VALOR_FRETE,\n"
           "       OI.NOME, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, FP.PERCENTUAL_ADIANTAMENTO,\n"
           "       ROUND(NVL((SELECT SUM(I2.QUANTIDADE * I2.VALOR_UNITARIO) FROM NOVRA_VEN.ORDEM_VENDA_ITEM "
           "I2\n"
           "                   WHERE I2.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA), 0)"
           " * FP.PERCENTUAL_ADIANTAMENTO / 100, 2) TOTAL_ADIANTAMENTO\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.PRODUTO P, NOVRA_VEN.ORDEM_VENDA O,\n"
           "       NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\n"
           " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO AND O.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA\n"
           "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
           "   AND OI.ID_ORDEM_VENDA = :id_ordem_venda\n"
           " ORDER BY P.CODIGO_PRODUTO, OI.ID_ORDEM_VENDA_ITEM";
}

// Gives one row per CI item with the CM columns repeated, so the two maximums must not be added up
// over the rows. The (+) runs on through CI, OI and P; without it on each of them, a CM row that
// has no items would disappear instead of giving one row with null item columns. On such a row
// DESC_TIPO_UNIDADE still reads 'Unidade', the DECODE's default for anything but 'P'.
std::string SelectContraMarca() {
    return "SELECT CM.ID_ORDEM_VENDA_CONTRA_MARCA, CM.ID_ORDEM_VENDA, CM.CONTRA_MARCA,\n"
           "       CM.CONTRA_MARCA DESC_CONTRA_MARCA, CM.QUANTIDADE_MAXIMA_VOLUME, "
           "CM.QUANTIDADE_MAXIMA_PESO,\n"
           "       CI.ID_OV_CONTRA_MARCA_ITEM, CI.ID_ORDEM_VENDA_ITEM, CI.QUANTIDADE, P.CODIGO_PRODUTO,\n"
           "       P.DESCRICAO DESCRICAO_PRODUTO, DECODE(OI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade')"
           " DESC_TIPO_UNIDADE\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA CM, NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CI,\n"
           "       NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.PRODUTO P\n"
           " WHERE CI.ID_ORDEM_VENDA_CONTRA_MARCA(+) = CM.ID_ORDEM_VENDA_CONTRA_MARCA\n"
           "   AND OI.ID_ORDEM_VENDA_ITEM(+) = CI.ID_ORDEM_VENDA_ITEM\n"
           "   AND P.SEQUENCIAL_PRODUTO(+) = OI.SEQUENCIAL_PRODUTO\n"
           "   AND CM.ID_ORDEM_VENDA = :id_ordem_venda\n"
           " ORDER BY CM.ID_ORDEM_VENDA_CONTRA_MARCA, CI.ID_OV_CONTRA_MARCA_ITEM";
}

// The sums are subqueries in the select list, not joins, so an invoice stays one row however many
// containers it has. A weight of 12.349 is cut to 12.34 and at 2.50 gives 30.85. A shipped
// quantity of 0 is not null and counts as 0; just a null falls back to the ordered quantity. With
// a base flag other than 1, null included, freight is the sum of the containers' own VALOR_FRETE.
// ValorNotasSaidaInvoice takes the SQL name of the invoice key, and its text must be a single
// select expression, as an alias follows it.
std::string SelectInvoice() {
    // Every lookup is an outer join: an invoice without a company, port, dispatcher, situation or
    // agent is listed all the same. A product's value is its shipped quantity (the weight cut to two
    // places for products sold by weight, the ordered quantity while nothing was shipped) times its
    // price, rounded to cents. The output invoices count as the totals' recomputation counts them.
    return "SELECT /*PROG# 7313*/ I.*,\n"
           "       NVL(DECODE(:utiliza_valor_base_fob, 1,\n"
           "           (SELECT SUM(CP.VALOR_FRETE * CP.QUANTIDADE)\n"
           "              FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C\n"
           "             WHERE C.ID_CONTAINER = CP.ID_CONTAINER AND C.ID_INVOICE = I.ID_INVOICE),\n"
           "           (SELECT SUM(C.VALOR_FRETE) FROM NOVRA_VEN.CONTAINER C WHERE C.ID_INVOICE = "
           "I.ID_INVOICE)),"
           " 0) VALOR_FRETE,\n"
           "       NVL((SELECT SUM(ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', TRUNC(CP.PESO_EXPEDIDO, 2),\n"
           "                                        CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE) * CP.VALOR, 2))\n"
           "              FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C\n"
           "             WHERE C.ID_CONTAINER = CP.ID_CONTAINER AND C.ID_INVOICE = I.ID_INVOICE), 0)"
           " VALOR_MOEDA_VENDA,\n"
           "       " +
           ValorNotasSaidaInvoice("I.ID_INVOICE") +
           " VALOR_MOEDA_NACIONAL,\n"
           "       CT.DESCRICAO COMPANHIA_TRANSPORTE, PO.DESCRICAO DESC_PORTO_ORIGEM,"
           " PD.DESCRICAO DESC_PORTO_DESTINO,\n"
           "       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário')"
           " DESC_MODO_TRANSPORTE,\n"
           "       F.RAZAO_SOCIAL RAZAO_SOCIAL_DESPACHANTE, E.RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO,\n"
           "       S.DESCRICAO DESCRICAO_SITUACAO, R.RAZAO_SOCIAL\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.COMPANHIA_TRANSPORTE CT, NOVRA_VEN.PORTO PO,"
           " NOVRA_VEN.PORTO PD,\n"
           "       NOVRA_MAT.FORNECEDOR F, NOVRA_FIS.EMPRESA E, NOVRA_VEN.SITUACAO_INVOICE S,"
           " NOVRA_FIN.REPRESENTANTE R\n"
           " WHERE CT.ID_COMPANHIA_TRANSPORTE(+) = I.ID_COMPANHIA_TRANSPORTE\n"
           "   AND PO.SEQUENCIAL_PORTO(+) = I.PORTO_ORIGEM AND PD.SEQUENCIAL_PORTO(+) = I.PORTO_DESTINO\n"
           "   AND F.CODIGO_FORNECEDOR(+) = I.CODIGO_DESPACHANTE\n"
           "   AND E.CODIGO_EMPRESA(+) = I.CODIGO_EMPRESA_FATURAMENTO\n"
           "   AND S.ID_SITUACAO_INVOICE(+) = I.ID_SITUACAO_INVOICE\n"
           "   AND R.CODIGO_REPRESENTANTE(+) = I.CODIGO_AGENTE\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\n"
           "   AND (:id_invoice IS NULL OR I.ID_INVOICE = :id_invoice)\n"
           " ORDER BY I.ID_INVOICE";
}

// Searches by CODIGO_FORMA_PAGAMENTO, not by the ID_FORMA_PAGAMENTO_EXPORTACAO that the order
// stores. An unknown code gives no row, while a known form without an advance gives a row with
// null.
std::string SelectAdiantamentoFormaPagamento() {
    return "SELECT PERCENTUAL_ADIANTAMENTO FROM NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO\n"
           " WHERE CODIGO_FORMA_PAGAMENTO = :codigo_forma_pagamento";
}

std::string SelectCondicoesUsadas(const std::string& coluna) {
    // A column name cannot be a bound parameter, so it goes into the SQL text itself, and this
    // test lets just three names get there. The comparison is exact: "validity" in lower case
    // raises.
    if (coluna != "VALIDITY" && coluna != "TEMPERATURE" && coluna != "PACKING")
        throw rtl::Error("Coluna de condição desconhecida: " + coluna);
    // Select list, filters and GROUP BY share this one expression, so 'FROZEN' and ' FROZEN '
    // count as one value, and Oracle accepts the selected text as the grouped one. :padrao is
    // compared with the trimmed value and should be bound trimmed.
    const std::string valor = "TRIM(O." + coluna + ")";
    // ROWNUM has to stay outside the sorted subquery: Oracle numbers the rows before it sorts at
    // the same level, so a limit inside would keep 30 arbitrary values, not the latest. The test
    // for a null :padrao is needed because '<>' against null is never true and would empty the
    // list. VALOR settles the order of values with the same latest date.
    return "SELECT VALOR FROM (SELECT " + valor +
           " VALOR, MAX(O.DATA_CRIACAO) ULTIMO\n"
           "                     FROM NOVRA_VEN.ORDEM_VENDA O\n"
           "                    WHERE O.CODIGO_EMPRESA = :codigo_empresa AND " +
           valor + " IS NOT NULL\n                      AND (:padrao IS NULL OR " + valor +
           " <> :padrao)\n"
           "                    GROUP BY " +
           valor +
           "\n                    ORDER BY ULTIMO DESC, VALOR)\n"
           " WHERE ROWNUM <= 30";
}

// Both conditions are needed: by order alone, the distribution of the other companies in the same
// order would go too.
std::string DeleteDistribuicaoEmpresa() {
    return "DELETE /*PRG #7313*/ FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
           " WHERE ID_ORDEM_VENDA = :id_ordem_venda AND CODIGO_EMPRESA = :codigo_empresa";
}

} // namespace exportorders
