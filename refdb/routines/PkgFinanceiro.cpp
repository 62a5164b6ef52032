// NOVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO: the due date a company's financial rules give for a
// date. The reference rule: a date on a Saturday or Sunday moves to the next Monday; the time of day is
// dropped. Null in, null out.
#include "refdb/routines/Routines.h"

#include <cmath>

namespace refdb::routines {
namespace {

db::Value vencimentoProrrogado(db::RoutineCall& call) {
    if (call.args.at(1).isNull()) return db::Value();
    const double dia = std::floor(call.args[1].asReal());
    // Day 0 (30/12/1899) was a Saturday.
    const double semana = std::fmod(std::fmod(dia, 7.0) + 7.0, 7.0);
    return db::Value(dia + (semana == 0 ? 2 : semana == 1 ? 1 : 0));
}

} // namespace

void addPkgFinanceiro(db::Server& server) {
    server.addRoutine({"NOVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", vencimentoProrrogado, false, 2, 2});
}

} // namespace refdb::routines
