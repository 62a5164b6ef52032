// The print exports of the Brosca guide and the loose-entry Quandel guide: each hands the host's
// window to its routine.
#include "frame/Application.h"
#include "printing/guides/GuiaAvulsaQuandel.h"
#include "printing/guides/GuiaBrosca.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_brosca(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_avulso_quandel(host::TF_CertificadoInspecaoAvulsa** janela);
}

void ex_impressao_guia_transito_brosca(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaBrosca(**janela);
}

void ex_impressao_guia_transito_avulso_quandel(host::TF_CertificadoInspecaoAvulsa** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaAvulsaQuandel(**janela);
}
