// The Felsar transit guide on RDprint1: items on rows 15 to 24, the footer from row 26.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints the guide into the job the host opened on RDprint1; stamps all orders' lots with the
// document kind and number. No product: "Não há produtos para imprimir!" and the silent abort.
void ImprimeGuiaFelsar(host::TF_CertificadoInspecao& janela);

} // namespace printing
