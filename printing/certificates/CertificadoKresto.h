// The Kresto sanitary certificate on RDprint1: items on rows 12 to 22, the footer on rows 24 to 34.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints the certificate into the job the host opened on RDprint1; stamps all orders' lots with the
// document kind and number when the report has rows. No product on the invoices: "Não há produtos
// para imprimir!" and the silent abort, with nothing printed or stamped.
void ImprimeCertificadoKresto(host::TF_CertificadoInspecao& janela);

} // namespace printing
