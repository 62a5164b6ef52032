// NOVRA_VEN.PKG_ORDEM_VENDA: the copy of chosen export order items into another order.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Error.h"

#include <string>

namespace refdb::routines {
namespace {

// COPIAR_ITENS_ORDEM_VENDA(destination order): each item whose ID_ORDEM_VENDA_ITEM is listed in key 1
// of NOVRA.CLAUSULA_IN becomes a new item of the destination with every column of the source and a
// new key from SQ_ORDEM_VENDA_ITEM, in key order. Ids of no item are passed over. An unknown
// destination is refused with nothing copied.
db::Value copiarItensOrdemVenda(db::RoutineCall& call) {
    auto& connection = call.connection;
    db::Params destino{{"ID_ORDEM_VENDA", call.args.at(0)}};
    if (call.args[0].isNull() ||
        connection
            .execute(
                "SELECT ID_ORDEM_VENDA FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA",
                destino)
            .rows.empty())
        throw rtl::DatabaseError("ORA-20141: Ordem de venda de destino não encontrada.", 20141);
    const auto itens = connection.execute("SELECT I.* FROM NOVRA_VEN.ORDEM_VENDA_ITEM I"
                                          " WHERE I.ID_ORDEM_VENDA_ITEM IN"
                                          " (SELECT C.NUMERO FROM NOVRA.CLAUSULA_IN C WHERE C.CHAVE = 1)"
                                          " ORDER BY I.ID_ORDEM_VENDA_ITEM");
    std::string colunas;
    std::string origem;
    for (const db::ColumnInfo& coluna : itens.columns) {
        colunas += (colunas.empty() ? "" : ", ") + coluna.name;
        const std::string valor = coluna.name == "ID_ORDEM_VENDA_ITEM" ? ":NOVO"
                                  : coluna.name == "ID_ORDEM_VENDA"    ? ":ID_ORDEM_VENDA"
                                                                       : "I." + coluna.name;
        origem += (origem.empty() ? "" : ", ") + valor;
    }
    const std::string copia = "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (" + colunas + ") SELECT " + origem +
                              " FROM NOVRA_VEN.ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA_ITEM = :ORIGEM";
    std::size_t chave = 0;
    for (std::size_t i = 0; i < itens.columns.size(); ++i)
        if (itens.columns[i].name == "ID_ORDEM_VENDA_ITEM") chave = i;
    for (const auto& item : itens.rows) {
        const db::Value novo =
            connection.execute("SELECT NOVRA_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL FROM DUAL").rows.at(0).at(0);
        db::Params params{{"NOVO", novo}, {"ID_ORDEM_VENDA", call.args[0]}, {"ORIGEM", item.at(chave)}};
        connection.execute(copia, params);
    }
    return {};
}

} // namespace

void addPkgOrdemVenda(db::Server& server) {
    server.addRoutine(
        {"NOVRA_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA", copiarItensOrdemVenda, false, 1, 1});
}

} // namespace refdb::routines
