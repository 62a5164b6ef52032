// NOVRA.PKG_NOVRA: the current company of the connection and the write rights of its user; and
// NOVRA.SET_NLS_PARAMETERS.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

#include <cmath>
#include <string>

namespace refdb::routines {
namespace {

// The current company lives in the one row of the connection's private table NOVRA.SESSAO_NOVRA; no
// row means no company was set (GET_EMPRESA gives null).
db::Value getEmpresa(db::RoutineCall& call) {
    const auto result =
        call.connection.execute("SELECT CODIGO_EMPRESA FROM NOVRA.SESSAO_NOVRA WHERE ID_SESSAO = 1");
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

// The host binds the company as a floating-point number; a whole number is kept as an integer.
db::Value companyCode(const db::Value& value) {
    if (value.kind() == db::Value::Kind::Real && std::trunc(value.asReal()) == value.asReal() &&
        std::fabs(value.asReal()) < 1e15)
        return db::Value(static_cast<std::int64_t>(value.asReal()));
    return value;
}

db::Value setEmpresa(db::RoutineCall& call) {
    db::Params params{{"EMPRESA", companyCode(call.args.at(0))}};
    const auto updated = call.connection.execute(
        "UPDATE NOVRA.SESSAO_NOVRA SET CODIGO_EMPRESA = :EMPRESA WHERE ID_SESSAO = 1", params);
    if (updated.rowsAffected == 0)
        call.connection.execute(
            "INSERT INTO NOVRA.SESSAO_NOVRA (ID_SESSAO, CODIGO_EMPRESA) VALUES (1, :EMPRESA)", params);
    return {};
}

// A right is missing when its column of the user's row in NOVRA.DIREITO_USUARIO is 1; a user without a
// row gets null, which the callers read as every right present.
db::RoutineFn missingRight(std::string column) {
    return [column](db::RoutineCall& call) {
        db::Params params{{"USUARIO", db::Value(call.connection.user())}};
        const auto result = call.connection.execute(
            "SELECT " + column + " FROM NOVRA.DIREITO_USUARIO WHERE USUARIO = :USUARIO", params);
        return result.rows.empty() ? db::Value() : result.rows.front().front();
    };
}

} // namespace

void addPkgNovra(db::Server& server) {
    server.addRoutine({"NOVRA.PKG_NOVRA.GET_EMPRESA", getEmpresa, false, 0, 0, db::ColumnHint::Integer});
    server.addRoutine({"NOVRA.PKG_NOVRA.SET_EMPRESA", setEmpresa, false, 1, 1});
    server.addRoutine(
        {"NOVRA.PKG_NOVRA.GET_NO_INSERT", missingRight("NO_INSERT"), false, 0, 0, db::ColumnHint::Integer});
    server.addRoutine(
        {"NOVRA.PKG_NOVRA.GET_NO_UPDATE", missingRight("NO_UPDATE"), false, 0, 0, db::ColumnHint::Integer});
    server.addRoutine(
        {"NOVRA.PKG_NOVRA.GET_NO_DELETE", missingRight("NO_DELETE"), false, 0, 0, db::ColumnHint::Integer});
    // The session's number and date formats are the engine's own; nothing to set.
    server.addRoutine(
        {"NOVRA.SET_NLS_PARAMETERS", [](db::RoutineCall&) { return db::Value(); }, false, 0, 0});
}

} // namespace refdb::routines
