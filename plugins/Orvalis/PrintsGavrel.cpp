// The print exports of the Gavrel guides (main and Tobrina plants) and the Lorquet guide: each hands
// the host's certificate window to its routine.
#include "frame/Application.h"
#include "printing/guides/GuiaGavrel.h"
#include "printing/guides/GuiaLorquet.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_ImpressaoGuiaTransitoGavrel(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_gavrel_tobrina(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_lorquet(host::TF_CertificadoInspecao** janela);
}

void ex_ImpressaoGuiaTransitoGavrel(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaGavrel(**janela);
}

void ex_impressao_guia_transito_gavrel_tobrina(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaGavrelTobrina(**janela);
}

void ex_impressao_guia_transito_lorquet(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaLorquet(**janela);
}
