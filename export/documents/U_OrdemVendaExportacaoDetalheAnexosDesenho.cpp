// The design of the order window's "Documentos" and "Documentos Anexos" sheets.
#include "export/documents/U_OrdemVendaExportacaoDetalheAnexosDesenho.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/ui/Design.h"

namespace exportorders {

void desenhaAbasDocumentos(TF_OrdemVendaExportacaoDetalhe& o) {
    // The strip of each sheet's buttons along its top; the grid takes the room below it.
    ui::TPanel* modelos =
        &ui::designStrip(o, *o.TabDocumento, "pnlBotoesDocumento", ui::TAlign::alTop,
                         {o.B_AdicionaDocumento, o.B_ExcluiDocumento, o.B_ImprimeDocumento});
    ui::TPanel* anexos = &ui::designStrip(o, *o.TabDocsAnexos, "pnlBotoesDocsAnexos", ui::TAlign::alTop,
                                          {o.btnAdicionarDoc, o.btnAlterarDoc, o.btnExcluirDoc});
    ui::applyDesign({
        {modelos, 0, 0, 400, 32},
        {o.B_AdicionaDocumento, 4, 3, 120, 26},
        {o.B_ExcluiDocumento, 128, 3, 120, 26},
        {o.B_ImprimeDocumento, 252, 3, 130, 26},
        {anexos, 0, 0, 440, 32},
        {o.btnAdicionarDoc, 4, 3, 140, 26},
        {o.btnAlterarDoc, 148, 3, 140, 26},
        {o.btnExcluirDoc, 292, 3, 140, 26},
    });
}

} // namespace exportorders
