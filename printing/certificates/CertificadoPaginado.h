// The paged sanitary certificates on the window's RDprint1: Felsar, Ternil and Lorquet. Each stamps
// the selected orders' lots once, prints the report rows in pages closed by its footer and
// "CONTINUA...", then its observation rows, and closes the last page with the footer.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Edible shipment: items on rows 15 to 24; otherwise rows 12 to 23; the footer from row 25. No
// product: "Não há produtos para imprimir!" and the silent abort, nothing stamped or printed.
void ImprimeCertificadoFelsar(host::TF_CertificadoInspecao& janela);

// Items from row 15, 22 rows a page, each with its production and validity line when CheckBox1 is
// ticked; the footer on rows 38 to 51.
void ImprimeCertificadoTernil(host::TF_CertificadoInspecao& janela);

// Items on rows 12 to 21, moved 10 columns left under "METODO_C"; the closing block (finished mark,
// a row of "*", up to three slices of Memo1) and the window's footer ImprimeRodapeCertificadoLorquet.
void ImprimeCertificadoLorquet(host::TF_CertificadoInspecao& janela);

} // namespace printing
