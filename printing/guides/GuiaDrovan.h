// The Drovan transit guides (main, Corlina and Dunsel plants) on the window's RDprint1.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Each checks that the current row's order is invoiced (else "Não há produtos para imprimir!" and
// the silent abort, with nothing stamped or printed), stamps the lots of the first report row's
// order and product with the document kind and number, and prints the items, the observation at
// the foot of the first and the last page body, filler rows of "x" and the footer on every page.
// The main layout's page follows the edible check; the plants print one page layout for both.
// Writes nothing into the window but what AvaliaDiversos stores; never commits.
void ImprimeGuiaDrovan(host::TF_CertificadoInspecao& janela);
void ImprimeGuiaDrovanCorlina(host::TF_CertificadoInspecao& janela);
void ImprimeGuiaDrovanDunsel(host::TF_CertificadoInspecao& janela);

} // namespace printing
