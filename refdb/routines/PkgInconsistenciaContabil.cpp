// NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL: records for the user the inconsistencies that the online
// accounting found for them (grava_inconsistencia), and forgets the recorded ones (zera_inconsistencia).
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

// Copies the user's pending rows not yet recorded into NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO and
// marks them recorded, so that a second call records nothing twice.
db::Value gravaInconsistencia(db::RoutineCall& call) {
    auto& connection = call.connection;
    db::Params user{{"USUARIO", db::Value(connection.user())}};
    const auto pending =
        connection.execute("SELECT ID_PENDENTE, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO,"
                           " DESCRICAO_ERRO FROM NOVRA_FIS.INCONSISTENCIA_PENDENTE"
                           " WHERE USUARIO = :USUARIO AND GRAVADA = 0 ORDER BY ID_PENDENTE",
                           user);
    for (const auto& row : pending.rows) {
        db::Params values{{"CODIGO_EMPRESA", row.at(1)}, {"DATA", row.at(2)},
                          {"CHAVE", row.at(3)},          {"ESPECIE", row.at(4)},
                          {"DOCUMENTO", row.at(5)},      {"DESCRICAO_ERRO", row.at(6)}};
        connection.execute(
            "INSERT INTO NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO"
            " (ID_INCONSISTENCIA, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
            " VALUES (NOVRA_FIS.SQ_INCONSISTENCIA_CONTABIL.NEXTVAL, :CODIGO_EMPRESA, :DATA, :CHAVE,"
            " :ESPECIE, :DOCUMENTO, :DESCRICAO_ERRO)",
            values);
        db::Params id{{"ID_PENDENTE", row.at(0)}};
        connection.execute(
            "UPDATE NOVRA_FIS.INCONSISTENCIA_PENDENTE SET GRAVADA = 1 WHERE ID_PENDENTE = :ID_PENDENTE", id);
    }
    return {};
}

// The caller deletes the recorded rows themselves; the package forgets the pending rows they came from.
db::Value zeraInconsistencia(db::RoutineCall& call) {
    db::Params user{{"USUARIO", db::Value(call.connection.user())}};
    call.connection.execute(
        "DELETE FROM NOVRA_FIS.INCONSISTENCIA_PENDENTE WHERE USUARIO = :USUARIO AND GRAVADA = 1", user);
    return {};
}

} // namespace

void addPkgInconsistenciaContabil(db::Server& server) {
    server.addRoutine(
        {"NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", gravaInconsistencia, false, 0, 0});
    server.addRoutine(
        {"NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", zeraInconsistencia, false, 0, 0});
}

} // namespace refdb::routines
