// The Zandril sanitary certificate on RDprint1: items on rows 14 to 23, the footer from row 24.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

#include <string>
#include <string_view>

namespace printing {

// Prints the certificate into the job the host opened on RDprint1; stamps all orders' lots with the
// document kind and number when the report has rows. No product on the invoices: "Não há produtos
// para imprimir!" and the silent abort, with nothing printed or stamped.
void ImprimeCertificadoZandril(host::TF_CertificadoInspecao& janela);

namespace zandril {
// The certificate's observation: the three sources trimmed and joined with one blank between them,
// then joined into one line; "OBS: " in front when not blank.
std::string textoObservacaoCertificado(std::string_view obsGeral, std::string_view memo,
                                       std::string_view dbMemo);
} // namespace zandril

} // namespace printing
