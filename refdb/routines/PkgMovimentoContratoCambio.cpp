// NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO: the open amounts of exchange contracts and invoices that new
// movements may still take; and NOVRA_FIN.VALOR_INDICE, the value of a currency index on a day.
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

#include <string>

namespace refdb::routines {
namespace {

// The amount of an invoice in its contracts' currency: the goods of its containers that still ship
// (neither cancelled nor returned), quantity times unit value.
constexpr const char* kValorInvoiceCambio =
    "NVL((SELECT SUM(CP.QUANTIDADE * CP.VALOR) FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.CONTAINER_PRODUTO CP"
    " WHERE C.ID_INVOICE = :ID_INVOICE AND CP.ID_CONTAINER = C.ID_CONTAINER"
    " AND NVL(C.SITUACAO, 'A') NOT IN ('C', 'D')), 0)";

// The first column of the statement's single row.
db::Value valorCambio(db::RoutineCall& call, const std::string& sql, db::Params& params) {
    const auto result = call.connection.execute(sql, params);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

// RETORNA_SALDO_CONTRATO(movement, contract): the contract's amount less every movement on it but the
// given one (liquidated or not: a liquidation settles what the movement took, it frees nothing).
// Null for an unknown contract.
db::Value saldoContratoCambio(db::RoutineCall& call) {
    db::Params params{{"ID_MOVIMENTO", call.args.at(0)}, {"ID_CONTRATO", call.args.at(1)}};
    return valorCambio(call,
                       "SELECT ROUND(NVL(C.VALOR, 0) - NVL((SELECT SUM(M.VALOR)"
                       " FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M"
                       " WHERE M.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO"
                       " AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> NVL(:ID_MOVIMENTO, 0)), 0), 2)"
                       " FROM NOVRA_FIN.CONTRATO_CAMBIO C WHERE C.ID_CONTRATO_CAMBIO = :ID_CONTRATO",
                       params);
}

// The invoice's amount less its movements but the given one; with `ateData`, only the movements dated
// (movement date, else creation day) up to that day count. Null for an unknown invoice.
db::Value saldoInvoiceCambio(db::RoutineCall& call, const db::Value& movimento, const db::Value& invoice,
                             const db::Value* ateData) {
    db::Params params{{"ID_MOVIMENTO", movimento}, {"ID_INVOICE", invoice}};
    std::string sql;
    sql.reserve(640);
    sql += "SELECT ROUND(";
    sql += kValorInvoiceCambio;
    sql += " - NVL((SELECT SUM(M.VALOR) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M"
           " WHERE M.ID_INVOICE = I.ID_INVOICE"
           " AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> NVL(:ID_MOVIMENTO, 0)";
    if (ateData != nullptr) {
        sql += " AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) <= TRUNC(:DATA)";
        params.push_back({"DATA", *ateData});
    }
    sql += "), 0), 2) FROM NOVRA_VEN.INVOICE I WHERE I.ID_INVOICE = :ID_INVOICE";
    return valorCambio(call, sql, params);
}

// RETORNA_SALDO_INVOICE_FINANC(movement, invoice, date): what the invoice still has to take on that day.
db::Value saldoInvoiceFinanceiro(db::RoutineCall& call) {
    return saldoInvoiceCambio(call, call.args.at(0), call.args.at(1), &call.args.at(2));
}

// RETORNA_SALDO_INVOICE(movement, invoice, date, operation): the same balance; every operation (ready,
// ACC, ACE) draws on the one invoice amount.
db::Value saldoInvoice(db::RoutineCall& call) {
    return saldoInvoiceCambio(call, call.args.at(0), call.args.at(1), &call.args.at(2));
}

// RETORNA_SALDO_APLICACAO(invoice, movement): what the invoice still has to take, whatever the dates.
db::Value saldoAplicacao(db::RoutineCall& call) {
    return saldoInvoiceCambio(call, call.args.at(1), call.args.at(0), nullptr);
}

// VALOR_INDICE(index, date): the index's value on the day of the date; null when it has none.
db::Value valorIndice(db::RoutineCall& call) {
    db::Params params{{"CODIGO_INDICE", call.args.at(0)}, {"DATA", call.args.at(1)}};
    return valorCambio(call,
                       "SELECT VALOR FROM NOVRA_FIN.MOVIMENTO_INDICE"
                       " WHERE CODIGO_INDICE = :CODIGO_INDICE AND DATA = TRUNC(:DATA)",
                       params);
}

} // namespace

void addPkgMovimentoContratoCambio(db::Server& server) {
    const std::string pacote = "NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.";
    server.addRoutine(
        {pacote + "RETORNA_SALDO_CONTRATO", saldoContratoCambio, false, 2, 2, db::ColumnHint::Number});
    server.addRoutine({pacote + "RETORNA_SALDO_INVOICE_FINANC", saldoInvoiceFinanceiro, false, 3, 3,
                       db::ColumnHint::Number});
    server.addRoutine({pacote + "RETORNA_SALDO_INVOICE", saldoInvoice, false, 4, 4, db::ColumnHint::Number});
    server.addRoutine(
        {pacote + "RETORNA_SALDO_APLICACAO", saldoAplicacao, false, 2, 2, db::ColumnHint::Number});
    server.addRoutine({"NOVRA_FIN.VALOR_INDICE", valorIndice, false, 2, 2, db::ColumnHint::Number});
}

} // namespace refdb::routines
