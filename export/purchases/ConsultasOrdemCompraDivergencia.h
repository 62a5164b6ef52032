// The statements of the purchase-order window's divergences tab: the items of the order's receiving
// occurrences and the log of those occurrences, for (:ano_ordem_compra, :numero_ordem_compra).
#pragma once

#include <string>

namespace exportsettings::compra {

// One row per item of the order's occurrences, by occurrence key: the divergence with its type and
// item situation texts, the occurrence's resolution (operation, whether it needs a justification and
// an approval, null read as 0, its justification and situation text), its creation and approval.
std::string SelectItensOcorrencias();
// The log rows of the order's occurrences, newest first, with the divergence type and occurrence
// situation texts.
std::string SelectHistoricoOcorrencias();

} // namespace exportsettings::compra
