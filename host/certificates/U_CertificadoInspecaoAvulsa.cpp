// The host's loose-entry certificate window.
#include "host/certificates/U_CertificadoInspecaoAvulsa.h"

namespace host {

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa() {
    setName("F_CertificadoInspecaoAvulsa");
    setCaption("Certificado Inspeção Avulsa");
    RDprint1->setTamanhoQteLinhas(44);
    RDprint1->setTamanhoQteColunas(136);
}

} // namespace host
