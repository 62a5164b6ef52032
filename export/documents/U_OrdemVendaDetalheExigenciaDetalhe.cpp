// The record window of one standard requirement text.
#include "export/documents/U_OrdemVendaDetalheExigenciaDetalhe.h"

namespace exportorders {

TF_OrdemVendaDetalheExigenciaDetalhe* F_OrdemVendaDetalheExigenciaDetalhe = nullptr;

TF_OrdemVendaDetalheExigenciaDetalhe::TF_OrdemVendaDetalheExigenciaDetalhe(data::TDataSource& DS_MainTable) {
    setName("F_OrdemVendaDetalheExigenciaDetalhe");
    setCaption("Detalhes Exigência Ordem de Venda");
    Label1->setCaption("Código");
    DBText1->setDataSource(&DS_MainTable);
    DBText1->setDataField("ID_ORDEM_VENDA_EXIGENCIA");
    Label2->setCaption("Observação");
    // A vertical scroll bar in the design; the window model keeps no scroll bars.
    DBMemo1->setTabStop(true);
    DBMemo1->setDataSource(&DS_MainTable);
    DBMemo1->setDataField("OBSERVACAO");
    setActiveControl(DBMemo1);
    desenha();
}

} // namespace exportorders
