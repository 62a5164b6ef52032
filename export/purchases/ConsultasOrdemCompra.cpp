// The statements of the purchase-order detail window.
#include "export/purchases/ConsultasOrdemCompra.h"

namespace exportsettings::compra {

// Supplies the SQL for a purchase order's items, payment terms and instalments, for its approval
// and reopening, and for the lookups of approval limits and rules. The methods return text with
// named parameters and run nothing. The PL/SQL blocks hold no COMMIT, so their effect depends on
// the surrounding transaction. Approval and reopening are built from one template, as are the two
// group-rule queries, so a change to a template reaches both of its users.
std::string SelectItemCompra() {
    // T sums the whole order into one row, repeated beside each item: TOTAL_ITEM belongs to the
    // item, TOTAL_GERAL to the order. Freight, discount and addition come in as parameters and
    // count once: items of 100 and 200 with 10 of IPI, freight 20, discount 15 and addition 5 give
    // 300 + 20 - 15 + 5 + 10 = 320. IPI holds the percentage when TIPO_IPI is 'P' or null,
    // otherwise the value. An order without items returns no row, so no totals either.
    return "SELECT IC.ID_ITEM_COMPRA, IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA, IC.CODIGO_MATERIAL,\n"
           "       IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.PERCENTUAL_IPI,\n"
           "       IC.TIPO_APLICACAO, IC.QUANTIDADE_GERADA, IC.TIPO_FRETE, IC.CODIGO_OBJETO_CUSTO,\n"
           "       NVL(IC.VALOR_IPI, 0) VALOR_IPI, NVL(IC.VALOR_ICMS_ST, 0) VALOR_ICMS_ST,\n"
           "       NVL(IC.DESCONTO_PERCENTUAL, 0) DESCONTO_PERCENTUAL, NVL(IC.DESCONTO_VALOR, 0) "
           "DESCONTO_VALOR,\n"
           "       NVL(IC.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL, NVL(IC.DESCONTO_OUTROS, 0) "
           "DESCONTO_OUTROS,\n"
           "       NVL(IC.ACRESCIMO_PERCENTUAL, 0) ACRESCIMO_PERCENTUAL, NVL(IC.ACRESCIMO_VALOR, 0) "
           "ACRESCIMO_VALOR,\n"
           "       NVL(IC.VALOR_TOTAL, 0) VALOR_TOTAL, NVL(IC.TIPO_IPI, 'P') TIPO_IPI,\n"
           "       NVL(IC.MARCA, 'DEFAULT') MARCA,\n"
           "       DECODE(NVL(IC.TIPO_IPI, 'P'), 'P', IC.PERCENTUAL_IPI, NVL(IC.VALOR_IPI, 0)) IPI,\n"
           "       NVL(IC.VALOR_TOTAL, 0) + NVL(IC.VALOR_IPI, 0) + NVL(IC.VALOR_ICMS_ST, 0) TOTAL_ITEM,\n"
           "       M.NOME DESCRICAO_MATERIAL, M.ID_TIPO_MATERIAL_BRC, B.DESCRICAO "
           "DESCRICAO_TIPO_MATERIAL_BRC,\n"
           "       M.CODIGO_FAMILIA, M.CODIGO_GRUPO,\n"
           "       T.SUBTOTAL, T.SUBTOTAL + T.TOTAL_IPI + T.TOTAL_ST VALOR_TOTAL_ITEM, T.TOTAL_ST, "
           "T.TOTAL_IPI,\n"
           "       NVL(:VALOR_FRETE, 0) TOTAL_FRETE, NVL(:DESCONTO_COMERCIAL, 0) TOTAL_DESCONTO,\n"
           "       NVL(:ACRESCIMO_COMERCIAL, 0) TOTAL_ACRESCIMO,\n"
           "       T.SUBTOTAL + NVL(:VALOR_FRETE, 0) - NVL(:DESCONTO_COMERCIAL, 0) + "
           "NVL(:ACRESCIMO_COMERCIAL, 0)\n"
           "         + T.TOTAL_IPI + T.TOTAL_ST TOTAL_GERAL,\n"
           "       T.ITENS_BRC_RASTREADO\n"
           "  FROM NOVRA_MAT.ITEM_COMPRA IC, NOVRA_MAT.MATERIAL M, NOVRA_MAT.BRC_TIPO_MATERIAL B,\n"
           "       (SELECT NVL(SUM(I.VALOR_TOTAL), 0) SUBTOTAL, NVL(SUM(I.VALOR_IPI), 0) TOTAL_IPI,\n"
           "               NVL(SUM(I.VALOR_ICMS_ST), 0) TOTAL_ST,\n"
           "               SUM(CASE WHEN NVL(MB.ID_TIPO_MATERIAL_BRC, 0) > 0 THEN 1 ELSE 0 END)\n"
           "                 ITENS_BRC_RASTREADO\n"
           "          FROM NOVRA_MAT.ITEM_COMPRA I, NOVRA_MAT.MATERIAL MB\n"
           "         WHERE I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "           AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "           AND MB.CODIGO_MATERIAL = I.CODIGO_MATERIAL) T\n"
           " WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "   AND M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
           "   AND B.ID_TIPO_MATERIAL_BRC (+) = M.ID_TIPO_MATERIAL_BRC";
}

std::string SelectListaCondicaoPagamento() {
    // The joins leave out a condition that has no instalment with a known payment form, and
    // DISTINCT folds the rows they multiply: a condition of three instalments appears once. A
    // condition with no supplier is offered to every supplier.
    return "SELECT DISTINCT C.ID_CONDICAO_PAGAMENTO_COMPRA, C.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
           "       C.DESCONTO, C.CODIGO_FORNECEDOR\n"
           "  FROM NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA C, NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI,\n"
           "       NOVRA_MAT.FORMA_PAGAMENTO FP\n"
           " WHERE CI.ID_CONDICAO_PAGAMENTO_COMPRA = C.ID_CONDICAO_PAGAMENTO_COMPRA\n"
           "   AND FP.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO\n"
           "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)\n"
           " ORDER BY DESCRICAO_CONDICAO_PAGAMENTO";
}

std::string SelectCondicaoPagamento() {
    // A missing payment form counts as 0 days, in the row and in the average: 30 days and a
    // missing one give MEDIA 15, where a plain AVG would skip the null and give 30. MEDIA is not
    // weighted by the instalment values.
    return "SELECT P.*, NVL(FP.DIAS, 0) DIAS, T.MEDIA, T.TOTAL_PARCELAS\n"
           "  FROM NOVRA_MAT.PAGAMENTO_ORDEM P, NOVRA_MAT.FORMA_PAGAMENTO FP,\n"
           "       (SELECT AVG(NVL(F2.DIAS, 0)) MEDIA, SUM(P2.VALOR_PARCELA) TOTAL_PARCELAS\n"
           "          FROM NOVRA_MAT.PAGAMENTO_ORDEM P2, NOVRA_MAT.FORMA_PAGAMENTO F2\n"
           "         WHERE P2.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "           AND P2.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "           AND F2.CODIGO_FORMA_PAGAMENTO (+) = P2.CODIGO_FORMA_PAGAMENTO) T\n"
           " WHERE P.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "   AND P.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "   AND FP.CODIGO_FORMA_PAGAMENTO (+) = P.CODIGO_FORMA_PAGAMENTO\n"
           " ORDER BY P.DATA_VENCIMENTO";
}

// Replaces the order's instalments: the old ones are deleted first, so running it again does not
// add to them. Each instalment is its rounded percentage of the total and the last takes what is
// left, so the sum equals :VALOR_TOTAL: 100 at 33.33% three times gives 33.33, 33.33 and 33.34.
// TOTAL_LINHA must count with the same join as the loop; otherwise no line might be recognised as
// the last.
std::string BlocoGeraParcelas() {
    // A normal due date starts as delivery date plus days: today the 1st, delivery on the 11th and
    // 10 days give 1 + 10 + 10, the 21st. Without a delivery date it is today plus days. An
    // instalment with GERAR_ADIANTAMENTO other than 0 starts from the order's issue date instead.
    // VENCIMENTO_PRORROGADO then returns the date that is stored.
    return "DECLARE\n"
           "  V_VALOR_RATEIO  NUMBER := 0;\n"
           "  V_VALOR_PARCELA NUMBER;\n"
           "  V_VENCIMENTO    DATE;\n"
           "BEGIN\n"
           "  DELETE FROM NOVRA_MAT.PAGAMENTO_ORDEM WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND "
           "NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA;\n"
           "  FOR V_ORDEM_COMPRA IN (SELECT O.DATA_EMISSAO FROM NOVRA_MAT.ORDEM_COMPRA O\n"
           "                          WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "                            AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA) LOOP\n"
           "    FOR R_PAGAMENTO IN (SELECT CI.CODIGO_FORMA_PAGAMENTO, CI.DATA, CI.PERCENTUAL_PAGAMENTO,\n"
           "                               CI.GERAR_ADIANTAMENTO, NVL(FP.DIAS, 0) DIAS, ROWNUM LINHA,\n"
           "                               (SELECT COUNT(*)\n"
           "                                  FROM NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM C2,\n"
           "                                       NOVRA_MAT.FORMA_PAGAMENTO F2\n"
           "                                 WHERE C2.ID_CONDICAO_PAGAMENTO_COMPRA = "
           ":ID_CONDICAO_PAGAMENTO_COMPRA\n"
           "                                   AND F2.CODIGO_FORMA_PAGAMENTO = C2.CODIGO_FORMA_PAGAMENTO) "
           "TOTAL_LINHA\n"
           "                          FROM NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI,\n"
           "                               NOVRA_MAT.FORMA_PAGAMENTO FP\n"
           "                         WHERE CI.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA\n"
           "                           AND FP.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO) LOOP\n"
           "      IF NVL(R_PAGAMENTO.GERAR_ADIANTAMENTO,0) = 0 THEN\n"
           "        V_VENCIMENTO := NOVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA,\n"
           "          TRUNC(SYSDATE) + R_PAGAMENTO.DIAS + (NVL(:PREVISAO_ENTREGA, TRUNC(SYSDATE)) - "
           "TRUNC(SYSDATE)));\n"
           "      ELSE\n"
           "        V_VENCIMENTO := NOVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA,\n"
           "          TRUNC(V_ORDEM_COMPRA.DATA_EMISSAO) + R_PAGAMENTO.DIAS);\n"
           "      END IF;\n"
           "      IF R_PAGAMENTO.LINHA = R_PAGAMENTO.TOTAL_LINHA THEN\n"
           "        V_VALOR_PARCELA := :VALOR_TOTAL - V_VALOR_RATEIO;\n"
           "      ELSE\n"
           "        V_VALOR_PARCELA := ROUND(( :VALOR_TOTAL  * R_PAGAMENTO.PERCENTUAL_PAGAMENTO /100),2);\n"
           "      END IF;\n"
           "      V_VALOR_RATEIO := V_VALOR_RATEIO + V_VALOR_PARCELA;\n"
           "      INSERT INTO NOVRA_MAT.PAGAMENTO_ORDEM (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,\n"
           "                                             CODIGO_FORMA_PAGAMENTO, DATA, "
           "PERCENTUAL_PAGAMENTO,\n"
           "                                             ID_PAGAMENTO_ORDEM, DATA_VENCIMENTO, "
           "VALOR_PARCELA,\n"
           "                                             GERAR_ADIANTAMENTO)\n"
           "      VALUES (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, R_PAGAMENTO.CODIGO_FORMA_PAGAMENTO,\n"
           "              R_PAGAMENTO.DATA, R_PAGAMENTO.PERCENTUAL_PAGAMENTO, "
           "NOVRA_MAT.SQ_PAGAMENTO_ORDEM.NEXTVAL,\n"
           "              V_VENCIMENTO, V_VALOR_PARCELA, NVL(R_PAGAMENTO.GERAR_ADIANTAMENTO, 0));\n"
           "    END LOOP;\n"
           "  END LOOP;\n"
           "END;";
}

namespace {

// itens and ordem are complete SET clauses, each ending in a line break because WHERE follows
// directly. Both updates sit in one block, so if the second raises, Oracle undoes the first as
// well and items and order stay in step. An unknown :SEQUENCIAL_ORDEM_COMPRA changes nothing and
// raises nothing.
std::string blocoSituacao(const char* itens, const char* ordem) {
    return std::string("BEGIN \n"
                       "  UPDATE NOVRA_MAT.ITEM_COMPRA I \n") +
           itens +
           "   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) = \n"
           "         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA \n"
           "            FROM NOVRA_MAT.ORDEM_COMPRA \n"
           "           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA); \n"
           "  UPDATE NOVRA_MAT.ORDEM_COMPRA \n" +
           ordem +
           "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA; \n"
           "END; ";
}

} // namespace

// Items are marked 1 or 0, the order 'S'. An item with quantity 0 gets 0, while a null quantity
// gives 1, since DECODE finds no match. Approving also marks the order as sent. :USUARIO is a
// parameter of this block but not of BlocoReabertura.
std::string BlocoAprovacao() {
    return blocoSituacao("     SET APROVADO      = DECODE(QUANTIDADE, 0, 0, 1), \n"
                         "         USUARIO       = :USUARIO, \n"
                         "         DATA_APROVADO = SYSDATE \n",
                         "     SET APROVADO = 'S', \n"
                         "         DATA_APROVADO = SYSDATE, \n"
                         "         ENVIADA = 1, \n"
                         "         DATA_ENVIO = SYSDATE \n");
}

// Resets each column that BlocoAprovacao sets, so a column added there needs its counterpart here.
// ENVIADA goes back to 0, the others to null.
std::string BlocoReabertura() {
    return blocoSituacao("     SET APROVADO      = NULL, \n"
                         "         USUARIO       = NULL, \n"
                         "         DATA_APROVADO = NULL \n",
                         "     SET APROVADO = NULL, \n"
                         "         DATA_APROVADO = NULL, \n"
                         "         ENVIADA = 0, \n"
                         "         DATA_ENVIO = NULL \n");
}

std::string SelectAlcadaEspecial() {
    return "SELECT AE.SEQUENCIAL_ALCADA_ESPECIAL \n"
           "  FROM NOVRA_MAT.ALCADA_ESPECIAL AE \n"
           " WHERE AE.CODIGO_FAMILIA = :CODIGO_FAMILIA \n"
           "   AND AE.CODIGO_GRUPO = :CODIGO_GRUPO \n"
           "   AND AE.CODIGO_EMPRESA = :CODIGO_EMPRESA ";
}

std::string SelectUsuarioAlcadaEspecial() {
    // A limit equal to the total is enough: 5000 covers 5000 but not 5000.01, and a null limit
    // covers nothing. No row means that the user is not listed for this limit or that it is too
    // low.
    return "SELECT AE.NUMERO_ASSINATURA_ELETRONICA, \n"
           "       UA.PRIORIDADE \n"
           "  FROM NOVRA_MAT.ALCADA_ESPECIAL AE, \n"
           "       NOVRA_MAT.USUARIO_ALCADA_ESPECIAL UA \n"
           " WHERE AE.SEQUENCIAL_ALCADA_ESPECIAL = UA.SEQUENCIAL_ALCADA_ESPECIAL \n"
           "   AND AE.SEQUENCIAL_ALCADA_ESPECIAL = :ALCADA \n"
           "   AND UA.CODIGO_USUARIO = :USUARIO \n"
           "   AND AE.VALOR_LIMITE >= :VALOR_TOTAL \n"
           "   AND ROWNUM = 1 ";
}

std::string SelectAlcadaEmpresa() {
    return "SELECT A.NUMERO_ASSINATURA_ELETRONICA, \n"
           "       UA.PRIORIDADE \n"
           "  FROM NOVRA_MAT.ALCADA A, \n"
           "       NOVRA_MAT.USUARIO_ALCADA UA \n"
           " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA \n"
           "   AND A.SEQUENCIAL_ALCADA = UA.SEQUENCIAL_ALCADA \n"
           "   AND UA.CODIGO_USUARIO = :USUARIO \n"
           "   AND A.VALOR_LIMITE >= :VALOR_TOTAL \n"
           "   AND ROWNUM = 1 ";
}

std::string SelectAprovadorWorkflow() {
    // The column is a constant 1, so only the presence of a row carries information; a user with
    // several matching items gets several rows.
    return "SELECT 1 \n"
           " FROM NOVRA_GER.WORKFLOW W, \n"
           "      NOVRA_GER.WORKFLOW_ITEM I \n"
           "WHERE I.OPERACAO = 'A' \n"
           "  AND I.ATIVO = 1 \n"
           "  AND I.USERNAME = :USUARIO \n"
           "  AND I.ID_WORKFLOW = W.ID_WORKFLOW \n"
           "  AND W.ID_TABELA_BASE = 2 ";
}

std::string SelectPendenciaFormaPagto() {
    return "  SELECT NOVRA_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO(:CODIGO_FORNECEDOR)PENDENCIA \n"
           "    FROM NOVRA.DUAL ";
}

std::string SelectFornecedorHomologBRC() {
    // The record that ends last comes first. Oracle sorts nulls first in descending order, so one
    // without an end date would precede the dated ones.
    return "SELECT v.*\n"
           "  FROM novra_mat.v_brc_homolog_forncedor v\n"
           " WHERE v.codigo_fornecedor = :codigo_fornecedor\n"
           "ORDER BY v.data_final desc";
}

std::string SelectTipoMaterialHomologBRC() {
    return "select h.id_homolog_fornecedor, h.id_tipo_material_brc, t.descricao\n"
           "  from novra_mat.brc_homolog_fornec_material h, novra_mat.brc_tipo_material t\n"
           " where t.id_tipo_material_brc = h.id_tipo_material_brc\n"
           "    and h.id_homolog_fornecedor = :id_homolog_fornecedor\n"
           "    and h.id_tipo_material_brc = :id_tipo_material_brc";
}

std::string SelectDadosPrimeiroItemIncluido() {
    // The sort sits in an inner query because Oracle numbers rows before ordering them; ROWNUM = 1
    // beside the ORDER BY would take an arbitrary item instead of the lowest ID_ITEM_COMPRA.
    return "SELECT X.* FROM (\n"
           "SELECT IC.CODIGO_OBJETO_CUSTO, M.CODIGO_FAMILIA, M.CODIGO_GRUPO\n"
           "  FROM NOVRA_MAT.ITEM_COMPRA IC, NOVRA_MAT.MATERIAL M\n"
           " WHERE M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
           "   AND IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "   AND IC.TIPO_APLICACAO = :TIPO\n"
           " order by IC.ID_ITEM_COMPRA) X\n"
           " WHERE ROwNUM = 1";
}

std::string SelectAtivarAlcadas() {
    // NVL covers an empty parameter, not a missing one: a company without a row in
    // parametro_materiais gives no row rather than 0. The result is read as ativar_alcadas_compra,
    // without the column's final s.
    return "select nvl(ativar_alcadas_compras,0) ativar_alcadas_compra \n"
           "  from novra_mat.parametro_materiais\n"
           " where codigo_empresa = :codigo_empresa";
}

std::string SelectFamiliaGrupoMaterial() {
    // The group is matched by family and code together; with the code alone, a same-numbered group
    // of another family would add a row.
    return "select m.codigo_familia, m.codigo_grupo, \n"
           "       f.nome descricao_familia , g.nome descricao_grupo \n"
           "  from novra_mat.material m, novra_mat.grupo g, novra_mat.familia f \n"
           " where f.codigo_familia = m.codigo_familia\n"
           "   and g.codigo_familia = m.codigo_familia\n"
           "   and g.codigo_grupo = m.codigo_grupo\n"
           "   and m.codigo_material = :codigo_material";
}

namespace {

std::string regrasGrupo(const std::string& sufixo) {
    // sufixo is added to the family and group parameters but not to :codigo_empresa, so two copies
    // in one statement can ask for different groups of the same company: "_1" gives
    // :codigo_familia_1 and :codigo_grupo_1.
    return "select a.alcada_valor, a.nivel_1, a.nivel_2, a.nivel_3, a.nivel_4 \n"
           "  from novra_ger.alcada_wf_grupo a, novra_ger.alcada_wf w \n"
           " where w.id_alcada_wf = a.id_alcada_wf\n"
           "   and w.codigo_empresa = :codigo_empresa \n"
           "   and a.codigo_familia = :codigo_familia" +
           sufixo +
           "\n"
           "   and a.codigo_grupo   = :codigo_grupo" +
           sufixo + "\n";
}

} // namespace

std::string SelectRegrasGrupo() {
    return regrasGrupo("");
}

std::string SelectUniaoRegrasGrupo() {
    // Five parameters result: the company, and a family and group for each half. A rule with the
    // same value and levels in both groups comes out once; rules that differ in any column all
    // remain.
    return "select * from \n( " + regrasGrupo("_1") + "union \n" + regrasGrupo("_2") +
           ") a \ngroup by a.alcada_valor, a.nivel_1, a.nivel_2, a.nivel_3, a.nivel_4  ";
}

} // namespace exportsettings::compra
