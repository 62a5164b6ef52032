// The Brosca transit guide on RDprint2 (68-line page): items on rows 19 to 37, the memo lines
// justified below them, the footer at fixed rows 39 to 54 with the firm's name and S.I.F. number.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints into the job the host opened on RDprint2; no edible check, no lot stamp. Memo1 carries the
// first row's certificate observation during the run and gets its own text back, trimmed, also on
// error. A successful run clears ImprimeDiversos and DiversosVerificado.
void ImprimeGuiaBrosca(host::TF_CertificadoInspecao& janela);

} // namespace printing
