// NOVRA_VEN.PKG_CONTAINER: what the export documents print of an invoice's containers: the brand of
// their health certificates and each container's certificate.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

#include <string>

namespace refdb::routines {
namespace {

// The distinct brands of the invoice's containers that are neither cancelled ('C') nor returned ('D'),
// in alphabetical order joined by " / "; null when none has a brand.
db::Value marcaContainer(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    db::Params params{{"ID_INVOICE", call.args[0]}};
    const auto marcas = call.connection.execute("SELECT DISTINCT MARCA FROM NOVRA_VEN.CONTAINER"
                                                " WHERE ID_INVOICE = :ID_INVOICE AND MARCA IS NOT NULL"
                                                " AND NVL(SITUACAO, ' ') NOT IN ('C', 'D') ORDER BY MARCA",
                                                params);
    return juntaPrimeiraColuna(marcas, " / ");
}

// The container's health certificate number; null for an unknown container.
db::Value certificadoContainer(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    db::Params params{{"ID_CONTAINER", call.args[0]}};
    const auto result = call.connection.execute(
        "SELECT CERTIFICADO_SANITARIO FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER", params);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

} // namespace

void addPkgContainer(db::Server& server) {
    server.addRoutine({"NOVRA_VEN.PKG_CONTAINER.MARCA_CONTAINER", marcaContainer, false, 1, 1});
    server.addRoutine({"NOVRA_VEN.PKG_CONTAINER.CERTIFICADO_CONTAINER", certificadoContainer, false, 1, 1});
}

} // namespace refdb::routines
