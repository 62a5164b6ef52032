// The Kresto transit guide on RDprint1: items on rows 12 to 23, the footer on rows 24 to 33.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints the guide into the job the host opened on RDprint1; stamps all orders' lots with the
// document kind and number when the report has rows. Refuses no shipment (no edible check).
void ImprimeGuiaKresto(host::TF_CertificadoInspecao& janela);

} // namespace printing
