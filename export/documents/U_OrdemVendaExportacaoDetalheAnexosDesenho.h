// The design of the order window's "Documentos" and "Documentos Anexos" sheets.
#pragma once

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

// Each sheet: its buttons in a row on a strip at its top, its grid filling the room below. Called
// once, after the sheets' grids and buttons are set up.
void desenhaAbasDocumentos(TF_OrdemVendaExportacaoDetalhe& ordem);

} // namespace exportorders
