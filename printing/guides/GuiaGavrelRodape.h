// The footers of the Gavrel guide that read only the window: the full one with the S.I.F. list and
// the short one, shared with the Lorquet guide. Both print at fixed page rows on RDprint1, every
// column shifted by the window's DeslocamentoColuna.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Under "METODO_C" first copies QuantidadePagina and PesoPagina into TotalQuantidadeRodape and
// TotalPesoRodape; reopens and walks Q_SIF (left at its end); DeslocamentoColuna is back at its entry
// value on return, also on error.
void ImprimeRodapeGuiaGavrel(host::TF_CertificadoInspecao& janela);

// Prints the totals as the window holds them; reads neither the billing method, CheckBox2 nor Q_SIF.
void ImprimeRodapeGuiaResumido(host::TF_CertificadoInspecao& janela);

} // namespace printing
