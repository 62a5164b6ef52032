// The print exports of the Kresto transit guide and sanitary certificate: each hands the host's
// certificate window to its routine.
#include "frame/Application.h"
#include "printing/certificates/CertificadoKresto.h"
#include "printing/guides/GuiaKresto.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_kresto_alimentos(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_kresto_alimentos(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_guia_transito_kresto_alimentos(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaKresto(**janela);
}

void ex_impressao_certificado_sanitario_kresto_alimentos(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoKresto(**janela);
}
