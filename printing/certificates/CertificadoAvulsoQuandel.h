// The loose-entry Quandel sanitary certificate on the loose window's RDprint1: typed products on
// rows 11 to 22, the footer on rows 24 to 34.
#pragma once

#include "host/certificates/U_CertificadoInspecaoAvulsa.h"

namespace printing {

// Prints into the job the host opened on the loose window's RDprint1; no edible check, no lot stamp,
// no "DIVERSOS" decision; writes nothing into the window or the database.
void ImprimeCertificadoAvulsoQuandel(host::TF_CertificadoInspecaoAvulsa& janela);

} // namespace printing
