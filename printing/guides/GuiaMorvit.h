// The Morvit transit guides on the window's RDprint2: the Morvit layout (its own report statement,
// item rows 12 to 26 with an observation block at the foot of every page, footer on rows 27 to 39)
// and the Morvit Norte layout (the host's report, item rows 11 to 22, eight justified lines of
// Memo1, footer on rows 24 to 34).
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

namespace printing {

// No edible check, no lot stamp, no "CONTINUA...". Leaves Q_RelatorioImpressao open on the Morvit
// statement at its end and Memo1 unchanged; stores nothing on the window but what AvaliaDiversos does.
void ImprimeGuiaMorvit(host::TF_CertificadoInspecao& janela);

// Prints the host's report as it stands. Memo1 keeps its trimmed text padded with " X" pairs and cut
// to its first eight lines; stores nothing on the window but what AvaliaDiversos does.
void ImprimeGuiaMorvitNorte(host::TF_CertificadoInspecao& janela);

// Closes the data set, makes the Morvit guide statement its only SQL text and opens it.
void RecarregaConsultaGuiaMorvit(data::TQuery& dados);

} // namespace printing
