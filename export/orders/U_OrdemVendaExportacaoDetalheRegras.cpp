// Rules of the order header's validation that the window's other steps share.
#include "export/orders/ConsultasCamposCabecalho.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

bool TF_OrdemVendaExportacaoDetalhe::AgentePossuiTipoComissao(const rtl::Variant& CodigoAgente) {
    auto q = consulta<data::TQuery>("Q_AgenteTipoComissao");
    q->SQL().setText(SelectAgenteTipoComissao());
    q->ParamByName("codigo_representante").setDataType(data::TFieldType::ftFloat);
    q->ParamByName("codigo_representante").setValue(CodigoAgente);
    q->Open();
    return !q->IsEmpty();
}

bool TF_OrdemVendaExportacaoDetalhe::permiteAlterarProforma() {
    return true;
}

} // namespace exportorders
