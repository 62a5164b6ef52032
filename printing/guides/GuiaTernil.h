// The Ternil transit guide on RDprint1: item rows from row 15 with optional production and validity
// lines, the memo's observation in slices of 150, "*" filler rows, and a footer at fixed rows.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Stamps all orders' lots with the document kind and number when the report has rows (no edible
// check). A page closes before an item once 21 of its body rows are used, and before an observation
// slice at 22: footer, "CONTINUA..." at the current row, column 135, new page.
void ImprimeGuiaTernil(host::TF_CertificadoInspecao& janela);

} // namespace printing
