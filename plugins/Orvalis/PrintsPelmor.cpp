// The sanitary-certificate print exports of the Pelmor, Pelmor Para and Sarvint layouts: each hands
// the host's certificate window to its routine.
#include "frame/Application.h"
#include "printing/certificates/CertificadoPelmor.h"
#include "printing/certificates/CertificadoSarvint.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_certificado_sanitario_pelmor(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_pelmor_para(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_sarvint(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_certificado_sanitario_pelmor(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoPelmor(**janela);
}

void ex_impressao_certificado_sanitario_pelmor_para(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoPelmorPara(**janela);
}

void ex_impressao_certificado_sanitario_sarvint(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoSarvint(**janela);
}
