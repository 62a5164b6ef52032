// NOVRA_VEN.PKG_PEDIDO: the order routines of the export documents.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

// ATUALIZA_DATAS_PROD_CONTAINER(order): gives the order's containers that have no production date the
// span of production dates of the order's lots (first and final), and those that have no validity date
// the span of the lots' validity dates. Dates already stored are kept; an order whose lots carry no
// dates changes nothing.
db::Value atualizaDatasProdContainer(db::RoutineCall& call) {
    if (call.args.at(0).isNull()) return {};
    auto& connection = call.connection;
    db::Params pedido{{"SEQUENCIAL_PEDIDO", call.args[0]}};
    const auto datas = connection.execute(
        "SELECT MIN(L.DATA_PRODUCAO), MAX(L.DATA_PRODUCAO), MIN(L.DATA_VALIDADE), MAX(L.DATA_VALIDADE)"
        " FROM NOVRA_VEN.ITEM_PEDIDO_LOTE L, NOVRA_VEN.ITEM_PEDIDO I"
        " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
        " AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
        pedido);
    const auto& linha = datas.rows.front();
    const auto grava = [&](const char* coluna, const db::Value& primeira, const db::Value& final) {
        if (primeira.isNull()) return;
        db::Params params{{"SEQUENCIAL_PEDIDO", call.args[0]}, {"PRIMEIRA", primeira}, {"FINAL", final}};
        const std::string nome(coluna);
        connection.execute("UPDATE NOVRA_VEN.CONTAINER SET " + nome + " = :PRIMEIRA, " + nome +
                               "_FINAL = :FINAL WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND " + nome +
                               " IS NULL",
                           params);
    };
    grava("DATA_PRODUCAO", linha.at(0), linha.at(1));
    grava("DATA_VALIDADE", linha.at(2), linha.at(3));
    return {};
}

} // namespace

void addPkgPedido(db::Server& server) {
    server.addRoutine(
        {"NOVRA_VEN.PKG_PEDIDO.ATUALIZA_DATAS_PROD_CONTAINER", atualizaDatasProdContainer, false, 1, 1});
}

} // namespace refdb::routines
