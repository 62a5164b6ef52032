// NOVRA_VEN.PKG_NOTA_SAIDA: the billing date of a company, as the documents print it.
#include "refdb/routines/Routines.h"

namespace refdb::routines {
namespace {

// DATA_FATURAMENTO(company): the day of the company's latest outgoing invoice; the server's today when
// it has none. Null for a null company.
db::Value dataFaturamento(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    db::Params params{{"CODIGO_EMPRESA", call.args[0]}};
    const auto datas = call.connection.execute(
        "SELECT NVL(MAX(TRUNC(DATA_EMISSAO)), TRUNC(SYSDATE)) FROM NOVRA_MAT.NOTA_SAIDA"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        params);
    return datas.rows.at(0).at(0);
}

} // namespace

void addPkgNotaSaida(db::Server& server) {
    server.addRoutine({"NOVRA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", dataFaturamento, false, 1, 1});
}

} // namespace refdb::routines
