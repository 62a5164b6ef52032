// The Pelmor (RDprint1) and Pelmor Para (RDprint2) sanitary certificates.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Each sets the default pitch of RDprint2 to 3, then prints the item rows with page breaks, a line
// of stars, the certificate observation, the "Temp.: " line and the same footer on every page.
// Stamps no lots and writes nothing into the window but what AvaliaDiversos stores.
void ImprimeCertificadoPelmor(host::TF_CertificadoInspecao& janela);
void ImprimeCertificadoPelmorPara(host::TF_CertificadoInspecao& janela);

} // namespace printing
