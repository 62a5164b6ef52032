// The Lorquet transit guide on RDprint1: item rows 13 to 21, the observation from the memo lines
// after a separator row, no filler rows, no "CONTINUA...", and its full or the short footer.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Stamps all orders' lots with the document kind and number when the report has rows (no edible
// check). Every page closes with the short footer when the company's print flags ask for it (chosen
// anew at each page), else with ImprimeRodapeGuiaLorquet.
void ImprimeGuiaLorquet(host::TF_CertificadoInspecao& janela);

// The full footer at fixed page rows, every column shifted by DeslocamentoColuna. Under "METODO_C"
// first copies QuantidadePagina and PesoPagina into TotalQuantidadeRodape and TotalPesoRodape;
// reopens and walks Q_SIF (left at its end); DeslocamentoColuna is back at its entry value on
// return, also on error.
void ImprimeRodapeGuiaLorquet(host::TF_CertificadoInspecao& janela);

} // namespace printing
