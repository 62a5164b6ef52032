// The page footer of the Drovan certificates: shipment data and the closing line, in three column sets.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/RodapeDrovan.h"

namespace printing {

// D: Drovan edible and Dunsel; N: Drovan not edible; C: Corlina.
enum class ConjuntoRodapeDrovan { D, N, C };

// Prints the footer with the run's page totals; row-dependent values come from the row on which
// Q_RelatorioFrig stands now. Writes nothing into the window.
void ImprimeRodapeCertificadoDrovan(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                    ConjuntoRodapeDrovan conjunto, bool comestivel,
                                    const CabecalhoDrovan& cabecalho);

} // namespace printing
