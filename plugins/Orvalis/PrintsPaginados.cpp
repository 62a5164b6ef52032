// The print exports of the paged certificates (Felsar, Ternil, Lorquet): each hands the host's
// certificate window to its routine.
#include "frame/Application.h"
#include "printing/certificates/CertificadoPaginado.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_certificado_sanitario_felsar(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_ternil(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_lorquet(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_certificado_sanitario_felsar(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoFelsar(**janela);
}

void ex_impressao_certificado_sanitario_ternil(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoTernil(**janela);
}

void ex_impressao_certificado_sanitario_lorquet(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoLorquet(**janela);
}
