// The header values and the page footers of the Pelmor and Pelmor Para sanitary certificates.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "platform/rtl/DateTime.h"
#include "printing/common/CorridaImpressao.h"

#include <string>

namespace printing::pelmor {

// Read once from the first report row and the window.
struct Cabecalho {
    std::string remetente;     // SIF_EMPRESA " - " and the typed sender or REMETENTE
    std::string consignatario; // the trimmed typed consignee or CONSIGNATARIO
    std::string embarcador;    // SIF_EMPRESA " - " and the typed shipper or REMETENTE
    rtl::TDateTime emissao = 0;
};

// The report data set must stand on its first row.
Cabecalho leCabecalho(const host::TF_CertificadoInspecao& janela);

// The Pelmor footer at its fixed rows; the page totals only with `ultimo` (the last page's footer).
void ImprimeRodapePelmor(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                         const Cabecalho& cabecalho, bool ultimo);
// The Pelmor Para footer, with the page totals on every page; no brand, copies or place name.
void ImprimeRodapePelmorPara(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                             const Cabecalho& cabecalho);

} // namespace printing::pelmor
