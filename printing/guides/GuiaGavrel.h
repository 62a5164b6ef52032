// The Gavrel transit guides on RDprint1: the main plant's and the Tobrina plant's. Item rows 11 to
// 22, the observation from the memo lines after a separator row, no filler rows, no "CONTINUA...".
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Stamps all orders' lots with the document kind and number when the report has rows (no edible
// check: an empty shipment prints a guide without items). Every page closes with the short footer
// when the company's print flags ask for it (chosen anew at each page), else the full Gavrel footer.
void ImprimeGuiaGavrel(host::TF_CertificadoInspecao& janela);

// The same run with the window's consignee, sender, shipper and issue date as header values, its
// own columns and its own footer with the run's page totals.
void ImprimeGuiaGavrelTobrina(host::TF_CertificadoInspecao& janela);

} // namespace printing
