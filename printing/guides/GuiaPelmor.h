// The Pelmor transit guides on RDprint2: the Pelmor guide (item rows 15 to 24) and the guide of its
// Para plant (item rows 15 to 28), each with its footer printed in place at fixed rows.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Consignee, sender and shipper come once from their override edits when filled, else from the first
// row; the closing date is edit_data_emissao's date when above zero, else the first row's
// DATA_EMISSAO. Memo lines are justified to 72 characters. Stamps nothing and stores nothing on the
// window but Memo1's text, given back at the end.
void ImprimeGuiaPelmor(host::TF_CertificadoInspecao& janela);

// The same run with the Para page and footer; Memo1 gets back its text trimmed.
void ImprimeGuiaPelmorPara(host::TF_CertificadoInspecao& janela);

} // namespace printing
