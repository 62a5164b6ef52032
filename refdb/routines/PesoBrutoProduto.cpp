// NOVRA_VEN.PESO_BRUTO_PRODUTO: the gross weight of a produced box from its net weight.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

// PESO_BRUTO_PRODUTO(product key, net weight, pieces): the net weight scaled by the product's own
// gross-to-net ratio (PESO_BRUTO / PESO_LIQUIDO of NOVRA_VEN.PRODUTO), to 3 decimals, so a box carries
// the packaging share its product declares. The net weight itself when the product is unknown or does
// not declare both weights (or a net weight of 0); null for a null weight. The pieces are accepted and
// not used: the declared weights already cover a full box.
db::Value pesoBrutoProduto(db::RoutineCall& call) {
    const db::Value& peso = call.args.at(1);
    if (peso.isNull()) return {};
    db::Params params{{"SEQUENCIAL_PRODUTO", call.args.at(0)}, {"PESO", peso}};
    const auto bruto = call.connection.execute(
        "SELECT ROUND(:PESO * P.PESO_BRUTO / P.PESO_LIQUIDO, 3) FROM NOVRA_VEN.PRODUTO P"
        " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND P.PESO_BRUTO IS NOT NULL"
        "   AND NVL(P.PESO_LIQUIDO, 0) <> 0",
        params);
    return bruto.rows.empty() ? peso : bruto.rows.front().front();
}

} // namespace

void addPesoBrutoProduto(db::Server& server) {
    server.addRoutine(
        {"NOVRA_VEN.PESO_BRUTO_PRODUTO", pesoBrutoProduto, false, 3, 3, db::ColumnHint::Number});
}

} // namespace refdb::routines
