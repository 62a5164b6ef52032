// NOVRA_FRO.DESCRICAO_EQUIPAMENTO: the fleet's description of a vehicle, as the certificates print it.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

// The description of the vehicle (NOVRA_FRO.EQUIPAMENTO by its code); null for an unknown or null code.
db::Value descricaoEquipamento(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    db::Params params{{"CODIGO", call.args[0]}};
    const auto equipamento = call.connection.execute(
        "SELECT DESCRICAO FROM NOVRA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO", params);
    return equipamento.rows.empty() ? db::Value() : equipamento.rows.front().at(0);
}

} // namespace

void addDescricaoEquipamento(db::Server& server) {
    server.addRoutine({"NOVRA_FRO.DESCRICAO_EQUIPAMENTO", descricaoEquipamento, false, 1, 1});
}

} // namespace refdb::routines
