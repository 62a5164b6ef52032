// Rules of the order header's validation that the window's other steps share.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "export/orders/ConsultasCabecalho.h"
#include "platform/data/Field.h"

namespace exportorders {

// One matching row is enough for true. The parameter's type is set before its value, so a null
// agent code is still bound as a number.
bool TF_OrdemVendaExportacaoDetalhe::AgentePossuiTipoComissao(const rtl::Variant& CodigoAgente) {
    auto q = consulta<data::TQuery>("Q_AgenteTipoComissao");
    q->SQL().setText(SelectAgenteTipoComissao());
    q->ParamByName("CODIGO_AGENTE").setDataType(data::TFieldType::ftFloat);
    q->ParamByName("CODIGO_AGENTE").setValue(CodigoAgente);
    q->Open();
    return !q->IsEmpty();
}

// True when the query finds no row for the current order. It is closed and run again on each call,
// so the answer reflects the database at that moment.
bool TF_OrdemVendaExportacaoDetalhe::permiteAlterarProforma() {
    Q_VerificaOrdemProducao->Close();
    Q_VerificaOrdemProducao->ParamByName("ID_ORDEM_VENDA")
        .setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    Q_VerificaOrdemProducao->Open();
    return Q_VerificaOrdemProducao->IsEmpty();
}

} // namespace exportorders
