// The order detail window's trade-integration queue: the "Integrar OSGT" action, the defaults of a
// queue row, its immediate write and the status and operation texts of the order's latest row.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateParse.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <exception>

namespace exportorders {

namespace {

// The status text's colour, or false for a text of no status.
bool corStatusIntegracaoOsgt(const std::string& texto, ui::TColor& cor) {
    // Compares with the full words that textoStatusIntegracaoOsgt returns, in upper case. On any
    // other text cor is left untouched, and the false result tells the caller to keep the label's
    // present colour.
    if (texto == "PENDENTE")
        cor = ui::clNavy;
    else if (texto == "REALIZADA")
        cor = ui::clGreen;
    else if (texto == "ERRO")
        cor = ui::clRed;
    else
        return false;
    return true;
}

std::string textoStatusIntegracaoOsgt(const std::string& codigo) {
    if (codigo == "P") return "PENDENTE";
    if (codigo == "I") return "REALIZADA";
    if (codigo == "E") return "ERRO";
    return "";
}

std::string textoOperacaoIntegracaoOsgt(const std::string& codigo) {
    if (codigo == "I") return "INCLUSÃO";
    if (codigo == "U") return "ATUALIZAÇÃO";
    if (codigo == "D") return "REMOÇÃO";
    return "";
}

} // namespace

// These hooks must be in place before the first EnfileiraIntegracao, which relies on AfterInsert
// to fill the row and on AfterPost to write it.
void TF_OrdemVendaExportacaoDetalhe::ligaIntegracao() {
    B_Integrar_OSGT->OnClick = [this](ui::TComponent* sender) { B_Integrar_OSGTClick(sender); };
    Q_Integracao_OSGT->AfterInsert = [this](data::TDataSet& d) { Q_Integracao_OSGTAfterInsert(d); };
    Q_Integracao_OSGT->AfterPost = [this](data::TDataSet& d) { Q_Integracao_OSGTAfterPost(d); };
    Q_Integracao_OSGT->AfterOpen = [this](data::TDataSet& d) { Q_Integracao_OSGTAfterOpen(d); };
}

void TF_OrdemVendaExportacaoDetalhe::B_Integrar_OSGTClick(ui::TComponent*) {
    const rtl::Variant tipo = dbTipoExportacao->keyVariant();
    // Null and empty are ruled out before the value is read as text; a type made only of blanks is
    // refused too.
    if (tipo.isNull() || tipo.isEmpty() || rtl::Trim(tipo.asString()).empty()) {
        frame::Application().messageDlg("Informe o tipo exportação!", ui::TMsgDlgType::mtError, ui::mbOKOnly);
        // Both texts are cleared so that an earlier status does not stay beside the refused
        // request.
        dbIntegracao->setCaption("");
        dbOperacao->setCaption("");
        if (dbTipoExportacao->canFocus()) dbTipoExportacao->setFocus();
        return;
    }
    // The order is saved before it is queued, as the queue row carries its id. A save that raises,
    // as in a read-only window, leaves nothing queued.
    Grava();
    // Back to edit state after the save; enfileiraAtualizacao queues updates only while the header
    // is in dsEdit.
    cabecalho().Edit();
    EnfileiraIntegracao("I");
    // Reached only when the row was written: a failed write raises out of the line above and
    // leaves the button enabled.
    B_Integrar_OSGT->setEnabled(false);
}

void TF_OrdemVendaExportacaoDetalhe::EnfileiraIntegracao(const std::string& tipoTransacao) {
    data::TQuery& q = *Q_Integracao_OSGT;
    if (!q.Active()) q.Open();
    q.Insert();
    // Must follow Insert, whose AfterInsert handler has already put "I" here; for an update, "U"
    // replaces it.
    q.FieldByName("TIPO_TRANSACAO").setAsString(tipoTransacao);
    q.FieldByName("STATUS_INTEGRACAO").setAsString("P");
    q.Post();
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_OSGTAfterInsert(data::TDataSet& DataSet) {
    try {
        data::TQuery& h = cabecalho();
        DataSet.FieldByName("ID_INTEGRACAO_OSGT")
            .setValue(frame::ProximoSequencial("novra_ven.sq_integracao_osgt"));
        DataSet.FieldByName("CODIGO_EMPRESA").setValue(h.FieldValues("CODIGO_EMPRESA"));
        // The round trip through text drops the fraction of a second: 14:05:09.730 is stored as
        // 14:05:09. In this format nn stands for minutes.
        DataSet.FieldByName("DATA_TRANSACAO")
            .setValue(rtl::StrToDateTime(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now())));
        DataSet.FieldByName("USUARIO").setAsString(frame::UsuarioBanco());
        DataSet.FieldByName("TABELA").setAsString("ORDEM_VENDA");
        DataSet.FieldByName("CHAVE").setValue(h.FieldValues("ID_ORDEM_VENDA"));
        DataSet.FieldByName("TIPO_TRANSACAO").setAsString("I");
        DataSet.FieldByName("STATUS_INTEGRACAO").setAsString("P");
    } catch (const std::exception& e) {
        // The half-filled row is dropped, and the abort after the message keeps
        // EnfileiraIntegracao from going on to post it.
        DataSet.Cancel();
        frame::Application().messageDlg(e.what(), ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }
}

// The row is written in a transaction of its own unless the caller's is open; when the write fails
// the row leaves the cache, so nothing is stored and the next action queues a fresh row.
void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_OSGTAfterPost(data::TDataSet& DataSet) {
    auto& q = static_cast<data::TQuery&>(DataSet);
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        q.CancelUpdates();
        throw;
    }
    // The labels change only after the write succeeded. A row queued with "P" and "U" shows
    // PENDENTE in navy and ATUALIZAÇÃO.
    const std::string status = textoStatusIntegracaoOsgt(q.FieldByName("STATUS_INTEGRACAO").AsString());
    dbIntegracao->setCaption(status);
    ui::TColor cor{};
    if (corStatusIntegracaoOsgt(status, cor)) dbIntegracao->setFontColor(cor);
    dbOperacao->setCaption(textoOperacaoIntegracaoOsgt(q.FieldByName("TIPO_TRANSACAO").AsString()));
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_OSGTAfterOpen(data::TDataSet& DataSet) {
    // An order with no queue row keeps the label's current colour.
    if (DataSet.IsEmpty()) return;
    ui::TColor cor{};
    if (corStatusIntegracaoOsgt(DataSet.FieldByName("STATUS_INTEGRACAO").AsString(), cor))
        dbIntegracao->setFontColor(cor);
}

} // namespace exportorders
