// The printed layout of the dispatcher report: the A4 report with its page header, the invoice block
// (parties, goods, terms, containers), the closing block with the shipping details, and the page
// footer, over the pipelines of the four datasets of one invoice.
#pragma once

#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <memory>

namespace data {
class TDataSet;
}

namespace dispatcher {

class RelatorioDespachante {
public:
    // The datasets must outlive the report: the invoice header (its current row feeds the header,
    // terms and closing block), the goods lines, the containers (their current row also feeds the page
    // footer) and the shipping-details lines. A pipeline opens its dataset when it finds it closed.
    RelatorioDespachante(data::TDataSet& invoice, data::TDataSet& produtos, data::TDataSet& containers,
                         data::TDataSet& shippingDetails);
    RelatorioDespachante(const RelatorioDespachante&) = delete;
    RelatorioDespachante& operator=(const RelatorioDespachante&) = delete;

    report::DataSetPipeline PipelineInvoince;
    report::DataSetPipeline PipelineProdutos;
    report::DataSetPipeline PipelineContainer;
    report::DataSetPipeline ppDBPipeline1;
    report::Report ppRelatorio;
    // Both belong to ppRelatorio: the company logo of the page header (tag 0, no picture, at creation)
    // and the band of the invoice's closing block, whose before-print event runs before the shipping
    // details read their rows.
    report::Item* ppLogo = nullptr;
    report::Band* ppGroupFooterBand1 = nullptr;

private:
    void montaCabecalho(report::Band& band);
    void montaFatura(report::Band& band);
    void montaFechamento(report::Band& band);
    void montaRodape(report::Band& band);
    std::unique_ptr<report::Report> produtos();
    std::unique_ptr<report::Report> termos();
    std::unique_ptr<report::Report> containers();
    std::unique_ptr<report::Report> shippingDetails();
};

} // namespace dispatcher
