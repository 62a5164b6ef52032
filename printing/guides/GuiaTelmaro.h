// The Telmaro transit guide on RDprint2: item rows 14 to 23, its footer printed in place at fixed
// rows with the company's city and a closing date taken from the shipment.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Stamps nothing and stores nothing on the window but Memo1's text (given back at the end). The
// closing date is the first row's DATA_EMISSAO when the billing-date lookup answers a row, else today
// (an error of the lookup is not shown).
void ImprimeGuiaTelmaro(host::TF_CertificadoInspecao& janela);

} // namespace printing
