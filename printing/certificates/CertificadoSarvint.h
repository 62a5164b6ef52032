// The Sarvint sanitary certificate on the window's RDprint1, in a page of 44 lines of 94 columns.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Sets the page of RDprint1 (44 lines, 94 columns, default pitch 1) and keeps it afterwards; prints
// the items, the line of stars, up to three observation rows and the footer on every page, nearly
// all as plain text. Without a typed issue date the company's billing date is printed (today's date
// when the lookup finds none or fails). Stamps no lots; writes nothing into the window but what
// AvaliaDiversos stores.
void ImprimeCertificadoSarvint(host::TF_CertificadoInspecao& janela);

} // namespace printing
