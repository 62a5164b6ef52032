// The Morvit, Morvit Norte and Quandel sanitary certificates on the window's RDprint2: item rows 11
// to 22, the footer on rows 24 to 34 of every page.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// Prints the host's report rows, a filler row and up to three observation slices of Memo1; no edible
// check, no lot stamp. Writes nothing into the window but what AvaliaDiversos stores.
void ImprimeCertificadoMorvit(host::TF_CertificadoInspecao& janela);

// Rebuilds key 0 of NOVRA.CLAUSULA_IN from the rows selected in DBGrid2, puts the layouts' own
// statement into Q_RelatorioFrig (it stays there, open) and prints as Morvit, each invoice from a new
// page whose footer carries that invoice's number.
void ImprimeCertificadoMorvitNorte(host::TF_CertificadoInspecao& janela);

// Puts the layouts' own statement (with the order observation) into Q_RelatorioFrig for the orders
// the host left in key 0 and prints each invoice from a new page; after an invoice's last item, or
// when only the observation's rows are left on the page, the observation block fills the page. A
// block that would run into the footer rows goes on at the next page instead.
void ImprimeCertificadoQuandel(host::TF_CertificadoInspecao& janela);

} // namespace printing
