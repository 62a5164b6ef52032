// The Drovan checkpoint transit guide on the window's RDprint1: 48 lines of 136 columns.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Sets RDprint1 to six lines per inch, 48 lines, 136 columns and 17 characters per inch (also for an
// empty shipment; the settings stay), then prints as the Drovan plant guides do with one page layout,
// body and observation from column 1, observation rows of 131 characters and the first row's
// DATA_EMISSAO when the window holds no issue date. Writes nothing into the window but what
// AvaliaDiversos stores; never commits.
void ImprimeGuiaDrovanBarreira(host::TF_CertificadoInspecao& janela);

} // namespace printing
