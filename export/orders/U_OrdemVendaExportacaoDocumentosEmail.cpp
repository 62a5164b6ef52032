// The document e-mail dialog.
#include "export/orders/U_OrdemVendaExportacaoDocumentosEmail.h"

namespace exportorders {

TF_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail() {
    setName("F_OrdemVendaExportacaoDocumentosEmail");
    setCaption("Detalhes  do E-Mail");
}

} // namespace exportorders
