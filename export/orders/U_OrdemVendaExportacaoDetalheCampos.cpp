// The order header's field lookups: the search buttons, F3 in the code edits and the exits that fill
// the descriptions. Until they are built here, they leave the header as it is.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::b_clienteClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_CompradorClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_consignatarioClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_notificadoClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_despachanteClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_paisClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_incotermsClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_FormaPagamentoClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_moedaClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::b_agenteClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::btnDestinoAbateClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::btnPortoDestinoClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::btnIdiomaClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit4Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit5Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit15Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit14Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit6Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit8Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit10Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit11Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::DBEdit12Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::dbedtDestinoAbateExit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::edtPortoDestinoExit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::edtIdiomaExit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::dbeCompradorExit(ui::TComponent*) {}

} // namespace exportorders
