// The order header's validation and post-save statements.
#include "export/orders/ConsultasCabecalho.h"

namespace exportorders {

// Builds the Oracle text for the order header's checks and post-save steps; the functions only
// return strings, and the caller binds the parameters and runs them. Two are PL/SQL blocks that
// change rows and commit by themselves, so work pending in the same session is committed with
// them. The others are plain selects. The pieces share data: the proforma rebuild replaces order
// items, the distribution block copies the summed item quantities to the production company, and
// the distribution check subtracts one total from the other.
std::string BlocoAtualizaDistribuicao() {
    // MIN only turns the company into a single value; it is used just when QTDE_EMPRESAS is 1,
    // where it is that one company. With no company or several, the guard skips the product and
    // its distribution stays as it is. Two items of 300 and 200 of a product give 500: the UPDATE
    // tries to store it, and if SQL%ROWCOUNT is 0 the INSERT creates the row. SQL%ROWCOUNT must be
    // read right after the UPDATE, since a later statement would overwrite it.
    return "BEGIN /*PRG #7314*/\n"
           "  FOR REG IN (SELECT I.SEQUENCIAL_PRODUTO,\n"
           "                     SUM(I.QUANTIDADE) QUANTIDADE,\n"
           "                     (SELECT MIN(L.CODIGO_EMPRESA) FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L\n"
           "                       WHERE L.ID_ORDEM_VENDA = :id_ordem_venda) CODIGO_EMPRESA,\n"
           "                     (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L\n"
           "                       WHERE L.ID_ORDEM_VENDA = :id_ordem_venda) QTDE_EMPRESAS\n"
           "                FROM NOVRA_VEN.ORDEM_VENDA_ITEM I\n"
           "               WHERE I.ID_ORDEM_VENDA = :id_ordem_venda\n"
           "               GROUP BY I.SEQUENCIAL_PRODUTO)\n"
           "  LOOP\n"
           "    IF REG.QTDE_EMPRESAS = 1 THEN\n"
           "      IF REG.QUANTIDADE = 0 THEN\n"
           "        DELETE FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
           "         WHERE ID_ORDEM_VENDA = :id_ordem_venda\n"
           "           AND SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO\n"
           "           AND CODIGO_EMPRESA = REG.CODIGO_EMPRESA;\n"
           "      ELSE\n"
           "        UPDATE NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
           "           SET QUANTIDADE = REG.QUANTIDADE\n"
           "         WHERE ID_ORDEM_VENDA = :id_ordem_venda\n"
           "           AND SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO\n"
           "           AND CODIGO_EMPRESA = REG.CODIGO_EMPRESA;\n"
           "        IF SQL%ROWCOUNT = 0 THEN\n"
           "          INSERT INTO NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
           "            (ID_ITEM_DISTRIBUICAO_PRODUCAO, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
           "             CODIGO_EMPRESA)\n"
           "          VALUES (novra_ven.sq_item_distribuicao_producao.NEXTVAL, :id_ordem_venda,\n"
           "                  REG.SEQUENCIAL_PRODUTO, REG.QUANTIDADE, REG.CODIGO_EMPRESA);\n"
           "        END IF;\n"
           "      END IF;\n"
           "    END IF;\n"
           "    COMMIT;\n"
           "  END LOOP;\n"
           "END;";
}

// Each total has its own subquery, because joining items to distribution rows would multiply both
// sums. Items of 300 and 200 against 450 distributed give 50; a negative result means more was
// distributed than ordered. SUM over no rows is null, so an order without distribution rows gives
// null and not the full quantity.
std::string SelectVerificaDistribuicao() {
    return "SELECT /*PRG #7314*/\n"
           "       (SELECT SUM(I.QUANTIDADE) FROM NOVRA_VEN.ORDEM_VENDA_ITEM I\n"
           "         WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) -\n"
           "       (SELECT SUM(D.QUANTIDADE) FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO D\n"
           "         WHERE D.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) quantidade\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA O\n"
           " WHERE O.ID_ORDEM_VENDA = :id_ordem_venda";
}

// The delete loop has to run first: a product found in both proformas would otherwise still be on
// the order, and NOT EXISTS would keep the new proforma's version out. The second cursor reads the
// data as it stood when it opened, so a product with two prices gets both its lines even though
// the first is inserted during the loop. The single COMMIT at the end makes the removals and the
// inserts permanent together.
std::string BlocoInseriProdutosProforma() {
    // Quantity is multiplied by 1000 and price divided by 1000, so the line total is kept: a
    // weight of 2.5 at 3000 becomes 2500 at 3, still 7500. Change both factors together. NVL lets
    // an item without weight add 0 to its group. VALUES matches the column list by position, so a
    // new column needs its value at the same place among the NULLs.
    return "BEGIN /*PRG #7314*/\n"
           "  FOR REG IN (SELECT DISTINCT PI.SEQUENCIAL_PRODUTO\n"
           "                FROM NOVRA_VEN.PROFORMA P, NOVRA_VEN.PROFORMA_ITEM PI\n"
           "               WHERE PI.ID_PROFORMA = P.ID_PROFORMA\n"
           "                 AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "                 AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA_OLD)\n"
           "  LOOP\n"
           "    DELETE FROM NOVRA_VEN.ORDEM_VENDA_ITEM\n"
           "     WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "       AND SEQUENCIAL_PRODUTO = REG.SEQUENCIAL_PRODUTO;\n"
           "  END LOOP;\n"
           "  FOR REG IN (SELECT PI.SEQUENCIAL_PRODUTO, PR.ID_FICHA_TECNICA, PR.TIPO_UNIDADE_EMBARQUE,\n"
           "                     PI.VALOR, PI.DESCRICAO_PRODUTO,\n"
           "                     SUM(NVL(PI.PESO_LIQUIDO, 0)) PESO_LIQUIDO\n"
           "                FROM NOVRA_VEN.PROFORMA P, NOVRA_VEN.PROFORMA_ITEM PI, NOVRA_VEN.PRODUTO PR\n"
           "               WHERE PI.ID_PROFORMA = P.ID_PROFORMA\n"
           "                 AND PR.SEQUENCIAL_PRODUTO = PI.SEQUENCIAL_PRODUTO\n"
           "                 AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "                 AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA\n"
           "                 AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI\n"
           "                                  WHERE OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "                                    AND OI.SEQUENCIAL_PRODUTO = PI.SEQUENCIAL_PRODUTO)\n"
           "               GROUP BY PI.SEQUENCIAL_PRODUTO, PR.ID_FICHA_TECNICA, PR.TIPO_UNIDADE_EMBARQUE,\n"
           "                        PI.VALOR, PI.DESCRICAO_PRODUTO\n"
           "               ORDER BY PI.SEQUENCIAL_PRODUTO, PI.VALOR)\n"
           "  LOOP\n"
           "    INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM\n"
           "      (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE,\n"
           "       VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME, ID_FICHA_TECNICA,\n"
           "       EMBALAGEM_PRIMARIA, EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA,\n"
           "       QUANTIDADE_PECAS, TARA, VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO,\n"
           "       ARQUIVO_ETIQUETA, NOME_ARQUIVO_ETIQUETA, LAYOUT_TESTEIRA, LAYOUT_INTERNA, PESO_PADRAO,\n"
           "       DESCRICAO_PRODUTO, PREVISAO_EMBARQUE, ID_IMAGEM_ETIQUETA, SIF_DIPOA)\n"
           "    VALUES\n"
           "      (novra_ven.sq_ordem_venda_item.NEXTVAL, :ID_ORDEM_VENDA, REG.SEQUENCIAL_PRODUTO, 'P',\n"
           "       1000 * REG.PESO_LIQUIDO, REG.VALOR / 1000, REG.VALOR / 1000, 0, 0,\n"
           "       REG.DESCRICAO_PRODUTO, REG.ID_FICHA_TECNICA,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);\n"
           "  END LOOP;\n"
           "  COMMIT;\n"
           "END;";
}

// FILIAL is joined to itself: M finds the head office of the given company, F lists that head's
// branches. If 10 is the head of 11 and 12, asking for 11 accepts contracts of 11 and 12. The
// direct comparison with :CODIGO_EMPRESA keeps a company that has no FILIAL row able to find its
// own contracts.
std::string SelectContratoPreferencia(bool porBanco) {
    std::string sql = "SELECT /*PRG #7314*/ C.ID_CONTRATO_CAMBIO, C.CODIGO_BANCO, C.NUMERO_CONTRATO\n"
                      "  FROM NOVRA_FIN.CONTRATO_CAMBIO C\n"
                      " WHERE C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
                      "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                      "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL\n"
                      "                                  FROM NOVRA_FIS.FILIAL F, NOVRA_FIS.FILIAL M\n"
                      "                                 WHERE F.CODIGO_EMPRESA = M.CODIGO_EMPRESA\n"
                      "                                   AND M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))";
    // The company test above is in parentheses, so this AND narrows both sides of its OR. The
    // :CODIGO_BANCO parameter exists in the text only in this case, so bind it only when porBanco
    // is true.
    if (porBanco) sql += "\n   AND C.CODIGO_BANCO = :CODIGO_BANCO";
    return sql;
}

// The whole history comes back, so the current state is the TIPO of the first row; the key decides
// between entries of the same date. A client never blocked gives no row.
std::string SelectBloqueioCliente() {
    return "SELECT /*PRG# 0263*/ H.TIPO\n"
           "  FROM NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
           " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
           " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC";
}

// Applies the same count as the distribution block, which acts only when this is 1. COUNT returns
// a row even for an order without companies, with 0.
std::string SelectQuantidadeEmpresasProducao() {
    return "SELECT COUNT(*) QUANTIDADE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

std::string SelectQuantidadeEtiquetas() {
    return "SELECT COUNT(*) QUANTIDADE FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

// A company without a parameter row gives an empty result, which is different from a row whose
// HABILITADO_UE is null.
std::string SelectHabilitadoUe() {
    return "SELECT HABILITADO_UE FROM NOVRA_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// The number is searched together with the company, the same pair by which the item rebuild finds
// its proformas.
std::string SelectIdProforma() {
    return "SELECT ID_PROFORMA FROM NOVRA_VEN.PROFORMA\n"
           " WHERE NUMERO_PROFORMA = :NUMERO_PROFORMA AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// The existence of a row is the answer. The outer join keeps an agent whose type has no
// TIPO_COMISSAO row; the IS NOT NULL test is what excludes agents without a type.
std::string SelectAgenteTipoComissao() {
    return "SELECT R.ID_TIPO_COMISSAO\n"
           "  FROM NOVRA_FIN.REPRESENTANTE R, NOVRA_FIN.TIPO_COMISSAO T\n"
           " WHERE T.ID_TIPO_COMISSAO(+) = R.ID_TIPO_COMISSAO\n"
           "   AND R.CODIGO_REPRESENTANTE = :CODIGO_AGENTE\n"
           "   AND R.ID_TIPO_COMISSAO IS NOT NULL";
}

} // namespace exportorders
