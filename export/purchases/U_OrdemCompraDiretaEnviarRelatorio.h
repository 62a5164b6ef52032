// The purchase-order report of the sending window: one group per order on a new page (company,
// order number, supplier, installments, delivery), the items with their purchase requests, the totals
// and the signature block, in
// Portuguese or, for language 2, Spanish.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>
#include <vector>

namespace exportsettings {

class RelatorioOrdemCompra {
public:
    // `relatorio`: the rows of Q_Relatorio, open; `pagamentos`: Q_PagamentoCompra, which `abreParcelas`
    // reopens for the order of each group before its header prints. `idioma`: 2 Spanish, else
    // Portuguese. The first row's IMPRIME_PRAZO_PGTO_OC ('D' the due dates, else the days) and
    // FORMATO_CONDICAO_PAGAMENTO (1: the payment forms) choose the installments' columns.
    // `solicitacoes`: Q_Solicitacao, which `abreSolicitacoes` reopens for each item before it prints.
    RelatorioOrdemCompra(data::TDataSet& relatorio, data::TDataSet& pagamentos, int idioma,
                         std::function<void()> abreParcelas, data::TDataSet& solicitacoes,
                         std::function<void()> abreSolicitacoes);
    // Under the totals either the conditions of supply (the special authorities' `especiais` when they
    // have rows, else the company's `gerais`) with the signature area, or, with neither, the approvers
    // and the buyer. `abreCondicoes` reopens both for the order of the footer about to print.
    void condicoes(data::TDataSet& especiais, data::TDataSet& gerais, std::function<void()> abreCondicoes);

    report::DataSetPipeline ppDBRelatorio;
    report::DataSetPipeline ppDBPagamento;
    report::DataSetPipeline ppDBSolicitacao;
    std::unique_ptr<report::DataSetPipeline> ppDBCondicaoFE, ppDBCondicaoF;
    report::Report ppReport1{"ppReport1"};
    // The company's logo at the top left of each order; empty until the caller gives it a picture.
    report::Item* ppImageLogo = nullptr;
    // The item's purchase requests under each item; the caller hides it where they are not printed.
    report::Item* ppSubReportSolicitacao = nullptr;

private:
    std::vector<report::Item*> blocoCondicoes_, blocoAssinaturas_;
    report::Band* rodape_ = nullptr;
    report::Item* ppSubReportCondicaoFE_ = nullptr;
    report::Item* ppSubReportCondicaoF_ = nullptr;
    int sequencia_ = 0; // the running count of the items of the order being printed
};

} // namespace exportsettings
