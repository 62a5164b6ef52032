// The Drovan sanitary certificates (main, Corlina and Dunsel plants) on the window's RDprint1.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Each checks that the current row's order is invoiced (else the box and the silent abort), stamps
// every report row's lots with the document kind and number, and prints the items, the observation
// on the first and the last page, filler lines and the page footer on every page. Writes nothing
// into the window but what AvaliaDiversos stores; never commits.
void ImprimeCertificadoDrovan(host::TF_CertificadoInspecao& janela);
void ImprimeCertificadoDrovanCorlina(host::TF_CertificadoInspecao& janela);
void ImprimeCertificadoDrovanDunsel(host::TF_CertificadoInspecao& janela);

} // namespace printing
