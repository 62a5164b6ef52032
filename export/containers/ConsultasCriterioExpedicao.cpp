// The statements of a container item's shipping criteria.
#include "export/containers/ConsultasCriterioExpedicao.h"

namespace exportorders {

namespace {

// A criterion of item P equal to the one the product grid is opened for.
constexpr const char* kCriterioIgualDoItem =
    "          FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER C\n"
    "         WHERE C.ID_CONTAINER_PRODUTO = P.ID_CONTAINER_PRODUTO\n"
    "           AND C.ID_CONTAINER = P.ID_CONTAINER\n"
    "           AND C.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "           AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "           AND C.DATA_INICIAL = :data_inicial\n"
    "           AND C.DATA_FINAL = :data_final\n"
    "           AND C.QUANTIDADE = :quantidade)";

// Builds one scalar column of the product grid. The opening parenthesis here is closed by the last
// character of kCriterioIgualDoItem, so the two pieces must change together. An item can hold
// several equal criteria, and MAX folds them into one value, because Oracle refuses a scalar
// subquery that returns more than one row. Without an equal criterion the column is null.
std::string criterioIgual(const char* coluna) {
    return std::string("       (SELECT MAX(C.") + coluna + ")\n" + kCriterioIgualDoItem + " " + coluna;
}

} // namespace

// The key breaks ties between criteria with the same start date, so their order is stable between
// openings.
std::string SelectCriteriosExpedicaoItem() {
    return "SELECT /*PROG# 7537*/ ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER,"
           " CODIGO_EMPRESA,\n"
           "       SEQUENCIAL_PRODUTO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO\n"
           "  FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           " WHERE ID_CONTAINER_PRODUTO = :id_container_produto\n"
           " ORDER BY DATA_INICIAL, ID_CRITERIO_EXP_CONTAINER";
}

std::string InsertCriterioExpedicaoItem() {
    return "INSERT /*PROG# 7537*/ INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           "  (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA,"
           " SEQUENCIAL_PRODUTO,\n"
           "   DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO)\n"
           "VALUES\n"
           "  (:ID_CRITERIO_EXP_CONTAINER, :ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA,"
           " :SEQUENCIAL_PRODUTO,\n"
           "   :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO)";
}

// The item, container, company and product columns are left out: a criterion stays with the item
// it was inserted for.
std::string UpdateCriterioExpedicaoItem() {
    return "UPDATE /*PROG# 7537*/ NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           "   SET DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE,\n"
           "       USUARIO_CRIACAO = :USUARIO_CRIACAO\n"
           " WHERE ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER";
}

std::string DeleteCriterioExpedicaoItem() {
    return "DELETE /*PROG# 7537*/ FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           " WHERE ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER";
}

// An aggregate without GROUP BY returns a row even when nothing matches, so the caller can read
// TOTAL without testing for an empty result. Excluding the criterion's own key keeps its old
// quantity out: with 10 and 15 stored, changing the 15 to 20 gives 10 + 20 = 30, not 45. A new
// criterion's key matches no stored row, so the whole stored sum counts.
std::string SelectTotalCriteriosExpedicaoItem() {
    return "SELECT /*PROG# 7537*/ NVL(SUM(QUANTIDADE), 0) + :quantidade TOTAL\n"
           "  FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           " WHERE ID_CONTAINER_PRODUTO = :id_container_produto\n"
           "   AND ID_CRITERIO_EXP_CONTAINER <> :id_criterio_exp_container";
}

// DECODE turns the count into a mark: 0 stays 0, while 1, 2 or more become 1. The outer join keeps
// an item whose product row is missing, with null code and description. A null date or quantity
// equals nothing in SQL, so it would leave ALTERAR at 0.
std::string SelectProdutosCriterioExpedicao() {
    return std::string("SELECT /*PROG# 7537*/ P.ID_CONTAINER_PRODUTO, P.ID_CONTAINER, P.CODIGO_EMPRESA,"
                       " P.SEQUENCIAL_PRODUTO,\n"
                       "       PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
                       "       DECODE((SELECT COUNT(*)\n") +
           kCriterioIgualDoItem + ", 0, 0, 1) ALTERAR,\n" + criterioIgual("DATA_INICIAL") + ",\n" +
           criterioIgual("DATA_FINAL") + ",\n" + criterioIgual("QUANTIDADE") +
           "\n"
           "  FROM NOVRA_VEN.CONTAINER_PRODUTO P, NOVRA_VEN.PRODUTO PR\n"
           " WHERE PR.SEQUENCIAL_PRODUTO(+) = P.SEQUENCIAL_PRODUTO\n"
           "   AND P.ID_CONTAINER = :id_container\n"
           " ORDER BY P.ID_CONTAINER, P.CODIGO_EMPRESA, PR.DESCRICAO";
}

std::string SelectItensDestinoCriterioExpedicao() {
    return "SELECT /*PROG# 7537*/ ID_CONTAINER_PRODUTO\n"
           "  FROM NOVRA_VEN.CONTAINER_PRODUTO\n"
           " WHERE ID_CONTAINER = :id_container AND CODIGO_EMPRESA = :codigo_empresa\n"
           "   AND SEQUENCIAL_PRODUTO = :sequencial_produto";
}

// Unlike the insert above, the key is drawn inside the statement and USUARIO_CRIACAO is not given
// a value.
std::string InsertCopiaCriterioExpedicao() {
    return "INSERT /*PROG# 7537*/ INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           "  (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA,"
           " SEQUENCIAL_PRODUTO,\n"
           "   DATA_INICIAL, DATA_FINAL, QUANTIDADE)\n"
           "VALUES\n"
           "  (NOVRA_VEN.SQ_CRITERIO_EXP_CONTAINER.NEXTVAL, :id_container_produto, :id_container,"
           " :codigo_empresa,\n"
           "   :sequencial_produto, :data_inicial, :data_final, :quantidade)";
}

// Rows are found by their values and not by key, so every equal criterion of the item goes,
// whether it was copied or typed there. The dates are compared with their time part.
std::string DeleteCopiasCriterioExpedicao() {
    return "DELETE /*PROG# 7537*/ FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER\n"
           " WHERE ID_CONTAINER_PRODUTO = :id_container_produto AND ID_CONTAINER = :id_container\n"
           "   AND CODIGO_EMPRESA = :codigo_empresa AND SEQUENCIAL_PRODUTO = :sequencial_produto\n"
           "   AND DATA_INICIAL = :data_inicial AND DATA_FINAL = :data_final AND QUANTIDADE = :quantidade";
}

} // namespace exportorders
