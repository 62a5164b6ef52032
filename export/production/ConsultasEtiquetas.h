// The statement of the order's produced labels in the Oracle dialect.
#pragma once

#include <string>

namespace exportorders {

// Q_EtqOv: the boxes (NOVRA_PCP.LOTE_ENTRADA) of :ID_ORDEM_VENDA not shipped, not cancelled and tied to
// no lot order item, gathered by the production-order item naming the order ("ITEM"), by the production
// order naming it, by the box naming it with a production line, and by the box naming it without a
// line (the warehouse's company, line 0 "SEM LINHA PRODUCAO"); with the line, the product, the weights
// (PESO_BRUTO the net weight plus the box's tare, or NOVRA_VEN.PESO_BRUTO_PRODUTO without one) and the
// tick SELECIONADO 0; by line text and production day.
std::string SelectEtiquetasOrdem();

} // namespace exportorders
