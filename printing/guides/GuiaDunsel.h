// The Dunsel transit guide on RDprint1: every item row on one page from row 15, a "*" line, the
// memo's lines (with the order's certificate observation for the run) and a footer at fixed rows.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Stamps all orders' lots with the document kind and number when the report has rows (no edible
// check, no page break). For the run Memo1 gets the first row's OBSERVACAO_CERTIFICADO after its own
// text; on return, also on error, it holds its own text from before the run joined into one line.
void ImprimeGuiaDunsel(host::TF_CertificadoInspecao& janela);

// The footer at fixed page rows 27 to 40, every column shifted by DeslocamentoColuna; its dataset
// values come from the report's current row. Reads only the window; Q_SIF is left alone.
void ImprimeRodapeGuiaDunsel(host::TF_CertificadoInspecao& janela);

} // namespace printing
