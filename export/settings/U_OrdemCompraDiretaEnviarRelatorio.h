// The purchase-order report of the sending window: one group per order on a new page (company,
// order number, supplier, installments, delivery), the items, the totals and the signature block, in
// Portuguese or, for language 2, Spanish.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <functional>

namespace exportsettings {

class RelatorioOrdemCompra {
public:
    // `relatorio`: the rows of Q_Relatorio; `pagamentos`: Q_PagamentoCompra, which `abreParcelas`
    // reopens for the order of each group before its header prints. `idioma`: 2 Spanish, else
    // Portuguese.
    RelatorioOrdemCompra(data::TDataSet& relatorio, data::TDataSet& pagamentos, int idioma,
                         std::function<void()> abreParcelas);

    report::DataSetPipeline ppDBRelatorio;
    report::DataSetPipeline ppDBPagamento;
    report::Report ppReport1{"ppReport1"};

private:
    int sequencia_ = 0; // the running count of the items of the order being printed
};

} // namespace exportsettings
