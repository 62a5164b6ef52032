// The host's loose-entry certificate window.
#include "host/certificates/U_CertificadoInspecaoAvulsa.h"

namespace host {

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa() {
    setName("F_CertificadoInspecaoAvulsa");
    setCaption("Certificado Inspeção Avulsa");
    RDprint1->setSettings(desenhoRDprint1);
}

} // namespace host
