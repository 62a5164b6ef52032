// The sanitary-certificate print exports of the Mestrova, Tarvesk and Vessor layouts: each hands the
// host's certificate window to its routine.
#include "frame/Application.h"
#include "printing/certificates/CertificadoMestrova.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_impressao_certificado_sanitario_drovan_mestrova(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_tarvesk(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_vessor(host::TF_CertificadoInspecao** janela);
}

void ex_impressao_certificado_sanitario_drovan_mestrova(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoDrovanMestrova(**janela);
}

void ex_impressao_certificado_sanitario_tarvesk(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoTarvesk(**janela);
}

void ex_impressao_certificado_sanitario_vessor(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoVessor(**janela);
}
