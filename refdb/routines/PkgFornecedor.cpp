// NOVRA_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO: 1 while a supplier's payment preference lacks
// what its form of payment needs, else 0: no form; a deposit ('D') without bank, branch or account; a
// PIX payment ('P') without key type or key. A boleto ('B') needs nothing more. An unknown supplier has
// nothing pending.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

db::Value verificaPendenciaFormaPagto(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return db::Value(0);
    db::Params params{{"CODIGO_FORNECEDOR", call.args[0]}};
    const auto result = call.connection.execute(
        "SELECT CASE WHEN FORMA_LANCAMENTO IS NULL THEN 1"
        " WHEN FORMA_LANCAMENTO = 'D' AND (CODIGO_BANCO IS NULL OR CODIGO_AGENCIA IS NULL"
        " OR CONTA_CORRENTE_FORNECEDOR IS NULL) THEN 1"
        " WHEN FORMA_LANCAMENTO = 'P' AND (TIPO_CHAVE IS NULL OR CHAVE_PIX IS NULL) THEN 1 ELSE 0 END"
        " FROM NOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
        params);
    return db::Value(result.rows.empty() ? 0 : result.rows.front().front().asInteger());
}

} // namespace

void addPkgFornecedor(db::Server& server) {
    server.addRoutine({"NOVRA_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO", verificaPendenciaFormaPagto,
                       false, 1, 1, db::ColumnHint::Integer});
}

} // namespace refdb::routines
