// The Mestrova (Drovan client), Tarvesk and Vessor sanitary certificates on the window's RDprint1.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Each checks that the current row's order is invoiced (else the box and the silent abort), stamps
// every report row's lots with the document kind and number, and prints the items, the observation
// on the first and the last page, filler lines and the page footer on every page. Writes nothing
// into the window but what AvaliaDiversos stores; never commits. The Vessor certificate first sets
// the page of RDprint1 to 57 lines of 155 columns, which it keeps afterwards.
void ImprimeCertificadoDrovanMestrova(host::TF_CertificadoInspecao& janela);
void ImprimeCertificadoTarvesk(host::TF_CertificadoInspecao& janela);
void ImprimeCertificadoVessor(host::TF_CertificadoInspecao& janela);

} // namespace printing
