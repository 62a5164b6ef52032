// NOVRA_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO, the container's maritime freight spread over its
// products, and NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO, what has been paid of a payable.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

// RATEIO_VALOR_FRETE_MARITIMO(company, container, product row): each product of the container gets as
// VALOR_FRETE the container's maritime freight (FRETE_COMPANHIA, what the shipping company charges for
// it, "Frete Marítimo" in the container window) divided by the container's total stuffed amount (the net
// weight of products sold by weight, the stuffed units of the others, the ordered quantity when
// nothing was stuffed), that is the same freight per unit for every product, to 6 decimals. Product
// row 0 (or null) writes every product of the container, another id that product only. A container
// without freight or without amount leaves the products as they are. The company is accepted and not
// used.
db::Value rateioValorFreteMaritimo(db::RoutineCall& call) {
    const db::Value& idContainer = call.args.at(1);
    if (idContainer.isNull()) return {};
    const db::Value produto = call.args.size() > 2 ? call.args[2] : db::Value();
    db::Params params{{"ID_CONTAINER", idContainer}};
    const auto frete = call.connection.execute(
        "SELECT C.FRETE_COMPANHIA / (SELECT SUM(NVL(DECODE(P.TIPO_UNIDADE, 'P', P.PESO_EXPEDIDO,"
        " P.QUANTIDADE_EXPEDIDO), P.QUANTIDADE)) FROM NOVRA_VEN.CONTAINER_PRODUTO P"
        " WHERE P.ID_CONTAINER = C.ID_CONTAINER)"
        "  FROM NOVRA_VEN.CONTAINER C WHERE C.ID_CONTAINER = :ID_CONTAINER AND NVL(C.FRETE_COMPANHIA, 0) <> 0"
        "   AND (SELECT SUM(NVL(DECODE(P.TIPO_UNIDADE, 'P', P.PESO_EXPEDIDO, P.QUANTIDADE_EXPEDIDO),"
        " P.QUANTIDADE)) FROM NOVRA_VEN.CONTAINER_PRODUTO P WHERE P.ID_CONTAINER = C.ID_CONTAINER) <> 0",
        params);
    if (frete.rows.empty() || frete.rows.front().front().isNull()) return {};
    db::Params escrita{{"ID_CONTAINER", idContainer},
                       {"FRETE", frete.rows.front().front()},
                       {"ID_CONTAINER_PRODUTO", produto.isNull() ? db::Value(0) : produto}};
    call.connection.execute(
        "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_FRETE = ROUND(:FRETE, 6)"
        " WHERE ID_CONTAINER = :ID_CONTAINER"
        "   AND (:ID_CONTAINER_PRODUTO = 0 OR ID_CONTAINER_PRODUTO = :ID_CONTAINER_PRODUTO)",
        escrita);
    return {};
}

// VALOR_PAGO(payable): the sum of its settlements, 0 for a payable without any; null for an unknown
// payable.
db::Value valorPagoTituloPagar(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    db::Params params{{"SEQUENCIAL", call.args[0]}};
    const auto result = call.connection.execute(
        "SELECT NVL((SELECT SUM(B.VALOR) FROM NOVRA_FIN.BAIXA_TITULO_PAGAR B"
        " WHERE B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)"
        "  FROM NOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL",
        params);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

} // namespace

void addPkgContainerFrete(db::Server& server) {
    server.addRoutine(
        {"NOVRA_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO", rateioValorFreteMaritimo, false, 3, 3});
    server.addRoutine(
        {"NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", valorPagoTituloPagar, false, 1, 1, db::ColumnHint::Number});
}

} // namespace refdb::routines
