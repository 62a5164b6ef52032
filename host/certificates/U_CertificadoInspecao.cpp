// The host's certificate window.
#include "host/certificates/U_CertificadoInspecao.h"

namespace host {

// Gives the window its starting state: print settings, captions, choices and data links. The
// member initialisers have already created the components and data sets by the time this body
// runs, so it can use them directly.
TF_CertificadoInspecao::TF_CertificadoInspecao() {
    setName("F_CertificadoInspecao");
    setCaption("Certificado de Inspeção");
    RDprint1->setSettings(desenhoRDprint1);
    RDprint2->setSettings(desenhoRDprint2);
    RadioGroup1->setItems({"Guia de Trânsito", "Certificado Sanitário", "Certificado Adicional"});
    RadioGroup1->setItemIndex(0);
    edVias->setDecimals(0);
    CheckBox1->setCaption("Imprime Data de Validade");
    CheckBox2->setCaption("Com Desdobramento de Transferência");
    DBGrid2->setDataSource(DS_Pedidos.get());
    DBMemo1->setDataSource(DS_Pedidos.get());
    DBMemo1->setDataField("OBSERVACAO_CERTIFICADO");
}

} // namespace host
