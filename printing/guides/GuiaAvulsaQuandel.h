// The loose-entry Quandel transit guide on the loose window's RDprint1: typed products on rows 12 to
// 26, the observation and rows of "X" on rows 12 to 25, the footer on rows 27 to 39.
#pragma once

#include "host/certificates/U_CertificadoInspecaoAvulsa.h"

namespace printing {

// Prints into the job the host opened on the loose window's RDprint1 from the window's typed values
// alone: no SQL, no lot stamp, no "DIVERSOS" decision; changes nothing on the window.
void ImprimeGuiaAvulsaQuandel(host::TF_CertificadoInspecaoAvulsa& janela);

} // namespace printing
