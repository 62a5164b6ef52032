// The record window of one standard requirement text.
#include "export/documents/U_OrdemVendaDetalheExigenciaDetalhe.h"

namespace exportorders {

TF_OrdemVendaDetalheExigenciaDetalhe* F_OrdemVendaDetalheExigenciaDetalhe = nullptr;

TF_OrdemVendaDetalheExigenciaDetalhe::TF_OrdemVendaDetalheExigenciaDetalhe(data::TDataSource& DS_MainTable) {
    setName("F_OrdemVendaDetalheExigenciaDetalhe");
    setCaption("Detalhes Exigência Ordem de Venda");
    setBounds(0, 0, 520, 260);
    Label1->setCaption("Código");
    Label1->setBounds(8, 36, 40, 13);
    DBText1->setBounds(8, 52, 80, 17);
    DBText1->setDataSource(&DS_MainTable);
    DBText1->setDataField("ID_ORDEM_VENDA_EXIGENCIA");
    Label2->setCaption("Observação");
    Label2->setBounds(8, 76, 60, 13);
    // A vertical scroll bar in the design; the window model keeps no scroll bars.
    DBMemo1->setBounds(8, 92, 496, 130);
    DBMemo1->setTabStop(true);
    DBMemo1->setDataSource(&DS_MainTable);
    DBMemo1->setDataField("OBSERVACAO");
    setActiveControl(DBMemo1);
}

} // namespace exportorders
