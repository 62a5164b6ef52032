// The Quandel transit guide on the window's RDprint2: each invoice from row 12 of a new page, 15
// item rows a page, a filler row, up to five observation slices of the padded memo, and the invoice
// footer (rows 24 to 34) or the page footer (rows 27 to 39).
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Rebuilds key 0 of NOVRA.CLAUSULA_IN from the rows selected in DBGrid2 (Q_Pedidos is back on its row
// afterwards) and leaves Q_RelatorioImpressao open on the shared Morvit report statement, at its end.
// A memo with text keeps its trimmed text padded with " X" pairs and cut to its first ten lines. No
// edible check, no lot stamp, no "CONTINUA..."; stores nothing on the window but what AvaliaDiversos
// does.
void ImprimeGuiaQuandel(host::TF_CertificadoInspecao& janela);

} // namespace printing
