// NOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(id_tabela_rateio, id_item_compra): replaces
// the distribution shares of a purchase item by the split of a distribution table. Each line of the
// table gives a share of its PERCENTUAL of the item's VALOR_TOTAL, rounded to cents, with the line's
// account and cost object; the last line takes what rounding left over, so that the shares add up to
// the item value exactly when the percentages add up to 100. A null argument, an unknown item or a
// table without lines writes nothing. It runs in the caller's transaction (the caller commits).
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

#include <cmath>
#include <cstdint>

namespace refdb::routines {
namespace {

std::int64_t rateioEmCentavos(const db::Value& valor) {
    return static_cast<std::int64_t>(std::llround(valor.asReal() * 100));
}

db::Value incluirDistribuicaoCompra(db::RoutineCall& call) {
    const db::Value tabela = call.args.at(0);
    const db::Value item = call.args.at(1);
    if (tabela.isNull() || item.isNull()) return {};
    db::Connection& banco = call.connection;
    db::Params doItem{{"ID_ITEM_COMPRA", item}};
    const auto valorItem = banco.execute(
        "SELECT NVL(VALOR_TOTAL, 0) FROM NOVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA",
        doItem);
    if (valorItem.rows.empty()) return {};
    db::Params daTabela{{"VALOR", valorItem.rows[0][0]}, {"ID_TABELA_RATEIO", tabela}};
    const auto linhas = banco.execute(
        "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ROUND(:VALOR * NVL(PERCENTUAL, 0) / 100, 2) VALOR"
        "  FROM NOVRA_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = :ID_TABELA_RATEIO ORDER BY SEQUENCIAL",
        daTabela);
    if (linhas.rows.empty()) return {};
    banco.execute("DELETE FROM NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA", doItem);
    const std::int64_t total = rateioEmCentavos(valorItem.rows[0][0]);
    std::int64_t distribuido = 0;
    for (std::size_t i = 0; i < linhas.rows.size(); ++i) {
        const auto& linha = linhas.rows[i];
        const bool ultima = i + 1 == linhas.rows.size();
        const std::int64_t centavos = ultima ? total - distribuido : rateioEmCentavos(linha[2]);
        distribuido += centavos;
        db::Params daParte{{"ID_ITEM_COMPRA", item},
                           {"CODIGO_EMPENHO", linha[0]},
                           {"CODIGO_OBJETO_CUSTO", linha[1]},
                           {"CENTAVOS", db::Value(centavos)}};
        banco.execute(
            "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (NOVRA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, "
            ":ID_ITEM_COMPRA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CENTAVOS / 100)",
            daParte);
    }
    return {};
}

} // namespace

void addPkgTabelaRateioItem(db::Server& server) {
    server.addRoutine({"NOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA",
                       incluirDistribuicaoCompra, false, 2, 2});
}

} // namespace refdb::routines
