// The print exports of the Zandril transit guide and sanitary certificate: each hands the host's
// certificate window to its routine.
#include "frame/Application.h"
#include "printing/certificates/CertificadoZandril.h"
#include "printing/guides/GuiaZandril.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_guia_transito_zandril(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_zandril(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_guia_transito_zandril(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaZandril(**janela);
}

void ex_impressao_certificado_sanitario_zandril(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoZandril(**janela);
}
