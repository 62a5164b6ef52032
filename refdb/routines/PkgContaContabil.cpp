// NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS: 1 when the account has child accounts, else 0 (an account
// without children takes postings).
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

db::Value possuiFilhos(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return db::Value(0);
    db::Params params{{"CODIGO_CONTA_CONTABIL", call.args[0]}};
    const auto result = call.connection.execute("SELECT COUNT(*) FROM NOVRA_FIS.CONTA_CONTABIL"
                                                " WHERE CODIGO_CONTA_PAI = :CODIGO_CONTA_CONTABIL",
                                                params);
    return db::Value(result.rows.front().front().asInteger() > 0 ? 1 : 0);
}

} // namespace

void addPkgContaContabil(db::Server& server) {
    server.addRoutine(
        {"NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", possuiFilhos, false, 1, 1, db::ColumnHint::Integer});
}

} // namespace refdb::routines
