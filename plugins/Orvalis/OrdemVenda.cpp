// The library Orvalis's export of the export order list window.
#include "export/invoices/U_OrdemVendaLocalizaInvoice.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "frame/Application.h"
#include "frame/ExibeFormulario.h"

extern "C" {
// The export order list window, modal (freed when it closes) or modeless; the first argument is not
// used.
void Ex_F_OrdemVendaExportacao(void*, bool modal);
}

void Ex_F_OrdemVendaExportacao(void*, bool modal) {
    frame::LibraryEntry entrada;
    // The list's record window is the order detail window; its advanced search is the invoice locator.
    exportorders::InstalaOrdemVendaExportacaoDetalhe();
    exportorders::InstalaOrdemVendaLocalizaInvoice();
    // The order's purchase tab opens the purchase list, whose record window is the purchase detail
    // window; without it the tab's buttons would have nothing to show.
    exportsettings::InstalaOrdemCompraDiretaDetalhe();
    frame::Application().createForm(exportorders::F_OrdemVendaExportacao);
    frame::ExibeFormulario(exportorders::F_OrdemVendaExportacao, modal);
}
