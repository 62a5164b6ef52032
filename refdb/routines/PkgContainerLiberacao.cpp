// NOVRA_VEN.PKG_CONTAINER: the release of a container for shipping or billing (its shipping order),
// the undo of that release while nothing is loaded or billed, and the copy of a container with its
// items under another invoice.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Error.h"

#include <string>
#include <vector>

namespace refdb::routines {
namespace {

[[noreturn]] void recusaLiberacao(int codigo, const std::string& texto) {
    throw rtl::DatabaseError("ORA-" + std::to_string(codigo) + ": " + texto, codigo);
}

db::Value proximoValorLiberacao(db::Connection& connection, const char* sequencia) {
    return connection.execute(std::string("SELECT ") + sequencia + ".NEXTVAL FROM DUAL").rows.at(0).at(0);
}

// LIBERAR_EXPEDICAO_FATURAMENTO(invoice, container, 1 shipping / 0 billing): a shipping order of the
// invoice's billing company becomes the container's and its items' SEQUENCIAL_PEDIDO, with the
// release's day and user. The items go out from the plant ('L') for shipping, from the warehouse ('A')
// for billing. A container not of that invoice, already released, or an invoice without a billing
// company is refused.
db::Value liberarExpedicaoFaturamento(db::RoutineCall& call) {
    auto& connection = call.connection;
    db::Params chave{{"ID_INVOICE", call.args.at(0)}, {"ID_CONTAINER", call.args.at(1)}};
    const auto container = connection.execute("SELECT C.SEQUENCIAL_PEDIDO, I.CODIGO_EMPRESA_FATURAMENTO"
                                              "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I"
                                              " WHERE I.ID_INVOICE = C.ID_INVOICE"
                                              "   AND C.ID_CONTAINER = :ID_CONTAINER"
                                              "   AND I.ID_INVOICE = :ID_INVOICE",
                                              chave);
    if (container.rows.empty()) recusaLiberacao(20101, "Container não encontrado na invoice informada.");
    if (!container.rows[0][0].isNull()) recusaLiberacao(20102, "Container já está liberado.");
    if (container.rows[0][1].isNull())
        recusaLiberacao(20103, "Invoice sem empresa de faturamento: o container não pode ser liberado.");
    const db::Value pedido = proximoValorLiberacao(connection, "NOVRA_VEN.SQ_PEDIDO");
    const bool expedicao = call.args.at(2).asInteger() == 1;
    db::Params novo{{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", container.rows[0][1]}};
    connection.execute("INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO)"
                       " VALUES (:SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, 'A')",
                       novo);
    db::Params liberacao{{"SEQUENCIAL_PEDIDO", pedido}, {"ID_CONTAINER", call.args[1]}};
    connection.execute("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,"
                       " DATA_LIBERACAO_EXPEDICAO = SYSDATE, USUARIO_LIBERACAO_EXPEDICAO = USER"
                       " WHERE ID_CONTAINER = :ID_CONTAINER",
                       liberacao);
    db::Params itens{{"SEQUENCIAL_PEDIDO", pedido},
                     {"ID_CONTAINER", call.args[1]},
                     {"LOCAL_EXPEDICAO", expedicao ? "L" : "A"}};
    connection.execute("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,"
                       " LOCAL_EXPEDICAO = :LOCAL_EXPEDICAO WHERE ID_CONTAINER = :ID_CONTAINER",
                       itens);
    return {};
}

// DESFAZER_LIBERAR_EXPED_FAT(container): removes the container's shipping order and clears the
// release from the container and its items. Refused for a container not released, with a lot loaded
// on its order's items, or with an output invoice of its order.
db::Value desfazerLiberarExpedFat(db::RoutineCall& call) {
    auto& connection = call.connection;
    db::Params chave{{"ID_CONTAINER", call.args.at(0)}};
    const auto container = connection.execute(
        "SELECT SEQUENCIAL_PEDIDO FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER", chave);
    if (container.rows.empty() || container.rows[0][0].isNull())
        recusaLiberacao(20111, "Container não está liberado.");
    db::Params pedido{{"SEQUENCIAL_PEDIDO", container.rows[0][0]}};
    const auto lotes = connection.execute("SELECT COUNT(*) FROM NOVRA_VEN.ITEM_PEDIDO_LOTE L,"
                                          " NOVRA_VEN.ITEM_PEDIDO I"
                                          " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
                                          "   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                                          pedido);
    if (lotes.rows.at(0).at(0).asInteger() > 0)
        recusaLiberacao(20112, "Container já iniciou a expedição: a liberação não pode ser desfeita.");
    const auto notas = connection.execute(
        "SELECT COUNT(*) FROM NOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", pedido);
    if (notas.rows.at(0).at(0).asInteger() > 0)
        recusaLiberacao(20113, "Container já faturado: a liberação não pode ser desfeita.");
    connection.execute("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PEDIDO = NULL,"
                       " LOCAL_EXPEDICAO = NULL WHERE ID_CONTAINER = :ID_CONTAINER",
                       chave);
    connection.execute("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL,"
                       " DATA_LIBERACAO_EXPEDICAO = NULL, USUARIO_LIBERACAO_EXPEDICAO = NULL"
                       " WHERE ID_CONTAINER = :ID_CONTAINER",
                       chave);
    connection.execute("DELETE FROM NOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                       pedido);
    connection.execute("DELETE FROM NOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", pedido);
    return {};
}

// Inserts a copy of `linha` (the columns of `colunas`) into `tabela`, with the values of `trocas` in
// place of the columns they name. The column names come from the stored row itself.
void insereCopiaLiberacao(db::Connection& connection, const std::string& tabela,
                          const std::vector<db::ColumnInfo>& colunas, const std::vector<db::Value>& linha,
                          const std::vector<std::pair<std::string, db::Value>>& trocas) {
    std::string nomes;
    std::string valores;
    db::Params params;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const std::string& nome = colunas[i].name;
        db::Value valor = linha.at(i);
        for (const auto& [coluna, novo] : trocas)
            if (coluna == nome) valor = novo;
        nomes += (nomes.empty() ? "" : ", ") + nome;
        valores += std::string(valores.empty() ? "" : ", ") + ":P" + std::to_string(i);
        params.push_back({"P" + std::to_string(i), valor});
    }
    connection.execute("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")", params);
}

// COPIAR(container, target invoice, count): `count` (1 to 9999) new containers under the target
// invoice, each with the container's columns and a copy of each of its items, with new keys from
// SQ_CONTAINER and SQ_CONTAINER_PRODUTO. What belongs to the physical container and its release is
// not copied: number, seals, situation, shipping order, release, stuffed quantities.
db::Value copiarContainer(db::RoutineCall& call) {
    auto& connection = call.connection;
    const std::int64_t quantidade = call.args.at(2).isNull() ? 0 : call.args[2].asInteger();
    if (quantidade < 1 || quantidade > 9999)
        recusaLiberacao(20121, "Quantidade de cópias deve estar entre 1 e 9999.");
    db::Params chave{{"ID_CONTAINER", call.args.at(0)}};
    const auto container =
        connection.execute("SELECT * FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER", chave);
    if (container.rows.empty()) recusaLiberacao(20122, "Container não encontrado.");
    db::Params destino{{"ID_INVOICE", call.args.at(1)}};
    if (connection.execute("SELECT ID_INVOICE FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :ID_INVOICE", destino)
            .rows.empty())
        recusaLiberacao(20123, "Invoice de destino não encontrada.");
    const auto itens = connection.execute("SELECT * FROM NOVRA_VEN.CONTAINER_PRODUTO"
                                          " WHERE ID_CONTAINER = :ID_CONTAINER ORDER BY ID_CONTAINER_PRODUTO",
                                          chave);
    for (std::int64_t n = 0; n < quantidade; ++n) {
        const db::Value novo = proximoValorLiberacao(connection, "NOVRA_VEN.SQ_CONTAINER");
        insereCopiaLiberacao(connection, "NOVRA_VEN.CONTAINER", container.columns, container.rows[0],
                             {{"ID_CONTAINER", novo},
                              {"ID_INVOICE", call.args[1]},
                              {"NUMERO_CONTAINER", {}},
                              {"LACRE", {}},
                              {"LACRE_SIF", {}},
                              {"SITUACAO", {}},
                              {"SEQUENCIAL_PEDIDO", {}},
                              {"DATA_LIBERACAO_EXPEDICAO", {}},
                              {"USUARIO_LIBERACAO_EXPEDICAO", {}}});
        for (const auto& item : itens.rows)
            insereCopiaLiberacao(connection, "NOVRA_VEN.CONTAINER_PRODUTO", itens.columns, item,
                                 {{"ID_CONTAINER_PRODUTO",
                                   proximoValorLiberacao(connection, "NOVRA_VEN.SQ_CONTAINER_PRODUTO")},
                                  {"ID_CONTAINER", novo},
                                  {"SEQUENCIAL_ITEM_PEDIDO", {}},
                                  {"SEQUENCIAL_PEDIDO", {}},
                                  {"LOCAL_EXPEDICAO", {}},
                                  {"QUANTIDADE_EXPEDIDO", {}},
                                  {"PESO_EXPEDIDO", {}},
                                  {"PESO_BRUTO_EXPEDIDO", {}}});
    }
    return {};
}

} // namespace

void addPkgContainerLiberacao(db::Server& server) {
    server.addRoutine(
        {"NOVRA_VEN.PKG_CONTAINER.LIBERAR_EXPEDICAO_FATURAMENTO", liberarExpedicaoFaturamento, false, 3, 3});
    server.addRoutine(
        {"NOVRA_VEN.PKG_CONTAINER.DESFAZER_LIBERAR_EXPED_FAT", desfazerLiberarExpedFat, false, 1, 1});
    server.addRoutine({"NOVRA_VEN.PKG_CONTAINER.COPIAR", copiarContainer, false, 3, 3});
}

} // namespace refdb::routines
