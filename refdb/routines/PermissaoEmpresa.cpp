// NOVRA.PERMISSAO_EMPRESA: 1 when the connection's user may use the company, else 0.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

db::Value permissaoEmpresa(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return db::Value(0);
    db::Params params{{"USUARIO", db::Value(call.connection.user())}, {"CODIGO_EMPRESA", call.args[0]}};
    const auto result =
        call.connection.execute("SELECT COUNT(*) FROM NOVRA.USUARIO_EMPRESA"
                                " WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                params);
    return db::Value(result.rows.front().front().asInteger() > 0 ? 1 : 0);
}

} // namespace

void addPermissaoEmpresa(db::Server& server) {
    server.addRoutine({"NOVRA.PERMISSAO_EMPRESA", permissaoEmpresa, false, 1, 1, db::ColumnHint::Integer});
}

} // namespace refdb::routines
