// The target invoice of a container's move or copy, among the open order's invoices.
#include "export/containers/InvoiceDestinoContainer.h"

#include "export/containers/ConsultasLiberacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <memory>

namespace exportorders {

namespace {

// Each lookup gets its own query, released when the caller's pointer goes out of scope, so no
// parameters or rows carry over from one lookup to the next.
std::unique_ptr<data::TQuery> consultaInvoiceDestino(const std::string& sql) {
    auto q = std::make_unique<data::TQuery>("Q_InvoiceDestino");
    q->setDatabaseName("Data_Base");
    q->SQL().setText(sql);
    return q;
}

} // namespace

void TInvoiceDestinoContainer::limpa() {
    numeroEscolhido_.clear();
    chaveEscolhida_ = rtl::Null();
}

// Without an open order the result is null, and a null bound to ID_ORDEM_VENDA matches no row, so
// the lookups then find no invoice.
rtl::Variant TInvoiceDestinoContainer::ordemAberta() const {
    data::TQuery* cabecalho = ordem_.MainTable;
    if (cabecalho == nullptr || !cabecalho->Active()) return rtl::Null();
    return cabecalho->FieldValues("ID_ORDEM_VENDA");
}

void TInvoiceDestinoContainer::pesquisa(ui::TEdit& edit) {
    if (edit.canFocus()) edit.setFocus();
    const rtl::Variant chave =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaInvoiceDestino(), 5, 2, 3, forms::pgWordSearch, "",
                                       {{"id_ordem_venda", ordemAberta()}});
    if (chave.isNull() || chave.isEmpty()) return;
    // The chosen key is checked against the open order before anything is remembered. If it finds
    // no row, the earlier choice and the edit's text stay as they were.
    auto q = consultaInvoiceDestino(SelectInvoiceDestinoChave());
    q->ParamByName("id_invoice").setValue(chave);
    q->ParamByName("id_ordem_venda").setValue(ordemAberta());
    q->Open();
    if (q->IsEmpty()) return;
    // Number and key are stored as a pair; resolve relies on them naming the same invoice.
    numeroEscolhido_ = q->FieldByName("NUMERO_INVOICE").AsString();
    chaveEscolhida_ = chave;
    edit.setText(numeroEscolhido_);
}

rtl::Variant TInvoiceDestinoContainer::destinoOuRecusa(const std::string& numero) const {
    const rtl::Variant destino = resolve(numero);
    if (destino.isNull()) {
        ordem_.requireApplication().messageDlg("Invoice inválida !", ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }
    // The target is judged first, so an invalid number is reported even when there is no current
    // container.
    const data::TQuery& container = *ordem_.Q_Container;
    if (!container.Active() || container.IsEmpty()) rtl::abort();
    return destino;
}

rtl::Variant TInvoiceDestinoContainer::resolve(const std::string& numero) const {
    const std::string texto = rtl::Trim(numero);
    if (texto.empty()) return rtl::Null();
    // The remembered key settles numbers that repeat. If the order has two invoices numbered 123,
    // with keys 10 and 11, and the search chose 11, the text 123 resolves to 11; typed without a
    // search it gives null. The comparison uses the untrimmed text, so an added blank drops to the
    // lookup by number. The key is queried again because the open order may have changed since the
    // search.
    if (!chaveEscolhida_.isNull() && numero == numeroEscolhido_) {
        auto q = consultaInvoiceDestino(SelectInvoiceDestinoChave());
        q->ParamByName("id_invoice").setValue(chaveEscolhida_);
        q->ParamByName("id_ordem_venda").setValue(ordemAberta());
        q->Open();
        if (!q->IsEmpty()) return chaveEscolhida_;
    }
    auto q = consultaInvoiceDestino(SelectInvoiceDestinoNumero());
    q->ParamByName("numero_invoice").setAsString(texto);
    q->ParamByName("id_ordem_venda").setValue(ordemAberta());
    q->Open();
    if (q->RecordCount() != 1) return rtl::Null();
    return q->FieldValues("ID_INVOICE");
}

} // namespace exportorders
