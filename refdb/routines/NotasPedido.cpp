// NOVRA_VEN.NOTAS_PEDIDO: the invoice notes of an order, as the documents print them.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

#include <string>

namespace refdb::routines {
namespace {

// The numbers of the order's outgoing invoice notes in ascending order, joined by "/"; null for an
// order without notes (or a null order).
db::Value notasPedido(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    db::Params params{{"SEQUENCIAL_PEDIDO", call.args[0]}};
    const auto notas = call.connection.execute("SELECT SEQUENCIAL_NOTA_SAIDA FROM NOVRA_MAT.NOTA_SAIDA"
                                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
                                               " ORDER BY SEQUENCIAL_NOTA_SAIDA",
                                               params);
    return juntaPrimeiraColuna(notas, "/");
}

} // namespace

void addNotasPedido(db::Server& server) {
    server.addRoutine({"NOVRA_VEN.NOTAS_PEDIDO", notasPedido, false, 1, 1});
}

} // namespace refdb::routines
