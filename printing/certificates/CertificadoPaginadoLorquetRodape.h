// The page footer of the Lorquet certificate, an operation of the host's certificate window.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints at fixed rows of RDprint1, every column moved by DeslocamentoColuna, in the "METODO_C"
// variant or the plain one (read again before each group of elements). Under "METODO_C" the footer
// totals first become the window's page values; the S.I.F. list moves DeslocamentoColuna 5 columns
// per number and always restores it.
void ImprimeRodapeCertificadoLorquet(host::TF_CertificadoInspecao& janela);

} // namespace printing
