// The transit-guide print exports of the library Orvalis beyond the Felsar one: each hands the
// host's certificate window to its routine.
#include "frame/Application.h"
#include "printing/guides/GuiaDrovan.h"
#include "printing/guides/GuiaDrovanBarreira.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_drovan(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_drovan_corlina(host::TF_CertificadoInspecao** janela);
void ex_ImpressaoGuiaTransitoDrovanDunsel(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_barreira(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_guia_transito_drovan(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaDrovan(**janela);
}

void ex_impressao_guia_transito_drovan_corlina(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaDrovanCorlina(**janela);
}

void ex_ImpressaoGuiaTransitoDrovanDunsel(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaDrovanDunsel(**janela);
}

void ex_impressao_guia_transito_barreira(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaDrovanBarreira(**janela);
}
