// The Zandril transit guide on RDprint1, in a nine-row or a twelve-row page form.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints the guide into the job the host opened on RDprint1; LayoutAlternativo zero gives the
// nine-row page, any other value the twelve-row page. No edible check: every shipment prints, an
// empty report one page. Stamps all orders' lots when the report has rows.
void ImprimeGuiaZandril(host::TF_CertificadoInspecao& janela);

} // namespace printing
