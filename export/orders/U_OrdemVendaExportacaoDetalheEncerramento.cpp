// The order's shipment closing: the closing columns written by one bound UPDATE and the header saved
// with its display in the same transaction.
#include "export/orders/ConsultasFinanceiro.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/FormatDateTime.h"

namespace exportorders {

namespace {

constexpr const char* kEncerrarExpedicao = "&Encerrar Expedição";
constexpr const char* kDesfazerEncerramento = "&Desfazer Encerramento Expedição";

} // namespace

void TF_OrdemVendaExportacaoDetalhe::SpeedButton15Click(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    if (forms::EmEdicao(h)) {
        Grava();
        h.Edit();
    }
    const bool encerra = SpeedButton15->caption() == kEncerrarExpedicao;
    gravaEncerramento(encerra);
    SpeedButton15->setCaption(encerra ? kDesfazerEncerramento : kEncerrarExpedicao);
}

// The UPDATE runs inside the header's save transaction, so a failure of either rolls both back; the
// display goes back to what is stored and the caller leaves the caption as it was.
void TF_OrdemVendaExportacaoDetalhe::gravaEncerramento(bool encerra) {
    data::TQuery& h = cabecalho();
    data::TField& fechamento = h.FieldByName("fechamento");
    const rtl::Variant anterior = fechamento.Value();
    data::TDatabase& banco = h.database();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        auto q = consulta<data::TQuery>("Q_EncerramentoExpedicao");
        q->SQL().setText(UpdateEncerramentoExpedicao());
        data::TParam& data = q->ParamByName("DATA");
        data::TParam& usuario = q->ParamByName("USUARIO");
        data.setDataType(data::TFieldType::ftDateTime);
        usuario.setDataType(data::TFieldType::ftString);
        std::string texto;
        if (encerra) {
            const rtl::TDateTime agora = frame::DataHoraServidor();
            const std::string quem = frame::UsuarioBanco();
            data.setAsDateTime(agora);
            usuario.setAsString(quem);
            texto = quem + " - " + rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", agora);
        } else {
            data.setValue(rtl::Null());
            usuario.setValue(rtl::Null());
        }
        q->ParamByName("SITUACAO").setAsInteger(encerra ? 1 : 0);
        q->ParamByName("ID_ORDEM_VENDA").setValue(h.FieldValues("ID_ORDEM_VENDA"));
        q->ExecSQL();
        if (!forms::EmEdicao(h)) h.Edit();
        if (encerra)
            fechamento.setAsString(texto);
        else
            fechamento.Clear();
        Grava();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        if (!forms::EmEdicao(h) && h.Active() && !h.IsEmpty()) h.Edit();
        if (forms::EmEdicao(h)) fechamento.setValue(anterior);
        throw;
    }
    h.Edit();
}

} // namespace exportorders
