// NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO: whether an order's pre-payment is checked.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

// VALIDA_PRE_PAGTO_FATURAMENTO(order key): 1 when the export parameter row of the order's company has
// VALIDA_PRE_PAGTO_FATURAMENTO = 1, else 0 (an unknown order, a company without a row, a null flag).
db::Value validaPrePagtoFaturamento(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return db::Value(0);
    db::Params params{{"ID_ORDEM_VENDA", call.args[0]}};
    const auto result = call.connection.execute(
        "SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA OV, NOVRA_VEN.PARAMETRO_EXPORTACAO PE"
        " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND PE.CODIGO_EMPRESA = OV.CODIGO_EMPRESA"
        "   AND PE.VALIDA_PRE_PAGTO_FATURAMENTO = 1",
        params);
    return db::Value(result.rows.front().front().asInteger() > 0 ? 1 : 0);
}

} // namespace

void addValidaPrePagto(db::Server& server) {
    server.addRoutine({"NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO", validaPrePagtoFaturamento,
                       false, 1, 1, db::ColumnHint::Integer});
}

} // namespace refdb::routines
