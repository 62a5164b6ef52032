// The print exports of the library Orvalis: each hands the host's certificate window to its routine.
#include "frame/Application.h"
#include "printing/certificates/CertificadoAvulsoQuandel.h"
#include "printing/certificates/CertificadoDrovan.h"
#include "printing/certificates/CertificadoMorvit.h"
#include "printing/guides/GuiaFelsar.h"

extern "C" {

// The argument is the host's variable that holds its window, passed by reference.
void ex_ImpressaoGuiaTransitoFelsar(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_avulso_quandel(host::TF_CertificadoInspecaoAvulsa** janela);
void ex_impressao_certificado_sanitario_drovan(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_drovan_corlina(host::TF_CertificadoInspecao** janela);
void ex_ImpressaoCertificadoSanitarioDrovanDunsel(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_morvit(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_morvitnorte(host::TF_CertificadoInspecao** janela);
void ex_impressao_certificado_sanitario_quandel(host::TF_CertificadoInspecao** janela);
}

void ex_ImpressaoGuiaTransitoFelsar(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeGuiaFelsar(**janela);
}

void ex_impressao_certificado_sanitario_avulso_quandel(host::TF_CertificadoInspecaoAvulsa** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoAvulsoQuandel(**janela);
}

void ex_impressao_certificado_sanitario_drovan(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoDrovan(**janela);
}

void ex_impressao_certificado_sanitario_drovan_corlina(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoDrovanCorlina(**janela);
}

void ex_ImpressaoCertificadoSanitarioDrovanDunsel(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoDrovanDunsel(**janela);
}

void ex_impressao_certificado_sanitario_morvit(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoMorvit(**janela);
}

void ex_impressao_certificado_sanitario_morvitnorte(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoMorvitNorte(**janela);
}

void ex_impressao_certificado_sanitario_quandel(host::TF_CertificadoInspecao** janela) {
    frame::LibraryEntry entrada;
    printing::ImprimeCertificadoQuandel(**janela);
}
