// The print exports of the Dunsel and Ternil transit guides: each hands the host's certificate window
// to its routine.
#include "frame/Application.h"
#include "printing/guides/GuiaDunsel.h"
#include "printing/guides/GuiaTernil.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_dunsel(host::TF_CertificadoInspecao** janela);
void ex_impressao_guia_transito_ternil(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_guia_transito_dunsel(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaDunsel(**janela);
}

void ex_impressao_guia_transito_ternil(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaTernil(**janela);
}
