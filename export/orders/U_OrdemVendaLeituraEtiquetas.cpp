// The label reading window.
#include "export/orders/U_OrdemVendaLeituraEtiquetas.h"

namespace exportorders {

TF_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas() {
    setCaption("Leitura de Etiquetas paraTransferência entre Ordens de Venda");
}

} // namespace exportorders
