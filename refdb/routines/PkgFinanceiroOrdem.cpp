// NOVRA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA, the national value a receipt settled, and
// NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO, what a payable still owes.
#include "refdb/routines/Routines.h"

namespace refdb::routines {
namespace {

db::Value primeiroValorFinanceiroOrdem(db::RoutineCall& call, const char* sql, const char* nome) {
    db::Params params{{nome, call.args.at(0)}};
    const auto result = call.connection.execute(sql, params);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

// VALOR_RECEBIMENTO_MOEDA(receipt): the receipt's currency amount at its own rate, to the cent; null
// for an unknown receipt or one without amount or rate.
db::Value valorRecebimentoMoeda(db::RoutineCall& call) {
    return primeiroValorFinanceiroOrdem(call,
                                        "SELECT ROUND(VALOR_MOEDA * TAXA_RECEBIMENTO, 2)"
                                        " FROM NOVRA_FIN.RECEBIMENTO_FATURA"
                                        " WHERE SEQUENCIAL_RECEBIMENTO = :SEQUENCIAL",
                                        "SEQUENCIAL");
}

// VALOR_ABERTO(payable): its value less its settlements, never below 0, in national currency; null
// for an unknown payable.
db::Value valorAbertoTituloPagar(db::RoutineCall& call) {
    return primeiroValorFinanceiroOrdem(
        call,
        "SELECT GREATEST(NVL(T.VALOR, 0) - NVL((SELECT SUM(B.VALOR)"
        " FROM NOVRA_FIN.BAIXA_TITULO_PAGAR B"
        " WHERE B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0)"
        " FROM NOVRA_FIN.TITULO_PAGAR T"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL",
        "SEQUENCIAL");
}

} // namespace

void addPkgFinanceiroOrdem(db::Server& server) {
    server.addRoutine({"NOVRA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA", valorRecebimentoMoeda,
                       false, 1, 1, db::ColumnHint::Number});
    server.addRoutine({"NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", valorAbertoTituloPagar, false, 1, 1,
                       db::ColumnHint::Number});
}

} // namespace refdb::routines
