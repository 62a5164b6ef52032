// The page footer of the Mestrova, Tarvesk and Vessor certificates: shipment data and the closing
// line, in five position sets.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/RodapeDrovan.h"

namespace printing {

// M: Mestrova (both cases); TE, TN: Tarvesk edible and not edible; VE, VN: Vessor edible and not edible.
enum class ConjuntoRodapeMestrova { M, TE, TN, VE, VN };

// Prints the footer with the run's page totals; row-dependent values come from the row on which the
// report data set stands now. `fechamento` marks the last footer, which no page break follows (the
// Vessor edible set dates it otherwise). Writes nothing into the window.
void ImprimeRodapeCertificadoMestrova(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                      ConjuntoRodapeMestrova conjunto, bool comestivel, bool fechamento,
                                      const CabecalhoDrovan& cabecalho);

} // namespace printing
