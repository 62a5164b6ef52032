// The two footers of the Zandril transit guide: the nine-row page's and the twelve-row page's.
#pragma once

#include "printing/guides/GuiaZandrilComum.h"

namespace printing::zandril {

// Both are entered on a full page (row 24, resp. 28), advance the run's row once before their first
// line and once after it, and print every other element at its fixed page row.
void ImprimeRodapeGuiaZandril(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                              const Cabecalho& cabecalho);
void ImprimeRodapeGuiaZandrilPlaca(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                   const Cabecalho& cabecalho);

} // namespace printing::zandril
