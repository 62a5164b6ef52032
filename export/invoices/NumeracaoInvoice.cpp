// The automatic invoice number.
#include "export/invoices/NumeracaoInvoice.h"

#include "export/invoices/ConsultasInvoices.h"
#include "platform/data/Query.h"
#include "platform/rtl/FormatFloat.h"

#include <memory>

namespace exportorders {

namespace {

// Produces the next free invoice number by running the counter block and the used-number check in
// turn, each on a query built here and owned by the caller.
std::unique_ptr<data::TQuery> consultaNumeracaoInvoice(data::TDatabase& banco, const std::string& sql,
                                                       const char* nome) {
    auto q = std::make_unique<data::TQuery>(nome);
    q->setDatabase(&banco);
    q->SQL().setText(sql);
    return q;
}

} // namespace

std::string ProximoNumeroInvoice(data::TDatabase& banco, int empresaMatriz) {
    auto contador = consultaNumeracaoInvoice(banco, BlocoIncrementaNumeroInvoice(), "Q_NumeroInvoice");
    contador->ParamByName("codigo_empresa").setValue(empresaMatriz);
    for (const char* saida : {"ultimo_numero", "sufixo"}) {
        data::TParam& p = contador->ParamByName(saida);
        p.setParamType(data::ptOutput);
        // The first letter tells the two outputs apart: "ultimo_numero" is numeric, "sufixo" is
        // text.
        p.setDataType(saida[0] == 'u' ? data::TFieldType::ftFloat : data::TFieldType::ftString);
    }
    auto usado = consultaNumeracaoInvoice(banco, SelectNumeroInvoiceUsado(), "Q_NumeroInvoiceUsado");
    usado->ParamByName("numero_invoice").setDataType(data::TFieldType::ftString);
    // Each pass uses up one number. If 42 and 43 are taken, the call returns 44 and the counter
    // stays at 44.
    for (;;) {
        contador->ExecSQL();
        const rtl::Variant ultimo = contador->ParamByName("ultimo_numero").Value();
        const std::string sufixo = contador->ParamByName("sufixo").AsString();
        // The "0" format gives whole digits without separators: 42 with suffix "A" becomes "42/A".
        std::string numero = rtl::FormatFloat("0", ultimo.asDouble());
        if (!sufixo.empty()) numero += "/" + sufixo;
        // Closed first so that the next Open runs with the new candidate.
        usado->Close();
        usado->ParamByName("numero_invoice").setAsString(numero);
        usado->Open();
        if (usado->IsEmpty()) return numero;
    }
}

} // namespace exportorders
