// NOVRA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(invoice, account, entry invoice): the export invoice's
// part of the entry invoice's cost in the account. The cost is shared equally among the export
// invoices the entry invoice is linked to, rounded to cents. Null when an argument is null, the
// invoice is not linked to the entry invoice, or the entry invoice has no cost in the account.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

db::Value rateioDespesasInvoice(db::RoutineCall& call) {
    for (const db::Value& arg : call.args)
        if (arg.isNull()) return db::Value();
    db::Params params{{"ID_INVOICE", call.args[0]},
                      {"CODIGO_CONTA_CONTABIL", call.args[1]},
                      {"SEQUENCIAL_NOTA_ENTRADA", call.args[2]}};
    const auto result = call.connection.execute(
        "SELECT ROUND(C.VALOR / (SELECT COUNT(*) FROM NOVRA_MAT.NOTA_ENTRADA_INVOICE T"
        "                         WHERE T.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA), 2)"
        "  FROM NOVRA_MAT.NOTA_ENTRADA_CUSTO C, NOVRA_MAT.NOTA_ENTRADA_INVOICE N"
        " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        "   AND C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
        "   AND N.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
        "   AND N.ID_INVOICE = :ID_INVOICE",
        params);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

} // namespace

void addPkgInvoiceRateio(db::Server& server) {
    server.addRoutine({"NOVRA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE", rateioDespesasInvoice, false, 3, 3});
}

} // namespace refdb::routines
