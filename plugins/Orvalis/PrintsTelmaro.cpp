// The print exports of the Telmaro guide and the two Pelmor guides: each hands the host's certificate
// window to its routine.
#include "frame/Application.h"
#include "printing/guides/GuiaPelmor.h"
#include "printing/guides/GuiaTelmaro.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_telmaro(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_pelmor(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_pelmor_para(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_guia_transito_telmaro(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaTelmaro(**janela);
}

void ex_impressao_guia_transito_pelmor(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaPelmor(**janela);
}

void ex_impressao_guia_transito_pelmor_para(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaPelmorPara(**janela);
}
