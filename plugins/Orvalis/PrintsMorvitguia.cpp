// The print exports of the Morvit, Morvit Norte and Quandel transit guides: each hands the host's
// certificate window to its routine.
#include "frame/Application.h"
#include "printing/guides/GuiaMorvit.h"
#include "printing/guides/GuiaQuandel.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_morvit(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_morvitnorte(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_quandelbeef(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_guia_transito_morvit(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaMorvit(**janela);
}

void ex_impressao_guia_transito_morvitnorte(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaMorvitNorte(**janela);
}

void ex_impressao_guia_transito_quandelbeef(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaQuandel(**janela);
}
