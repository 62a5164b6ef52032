// The shipping documents window.
#include "export/orders/U_OrdemVendaExportacaoDocumentos.h"

namespace exportorders {

TF_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos() {
    setName("F_OrdemVendaExportacaoDocumentos");
    setCaption("Enviar Documentos");
}

} // namespace exportorders
