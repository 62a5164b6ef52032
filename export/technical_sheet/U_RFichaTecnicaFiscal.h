// The fiscal layout of the technical sheet: the product's fiscal settings on one page group, with the
// fiscal changes waiting for approval at the end.
#pragma once

#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

namespace data {
class TDataSet;
}

namespace exportsettings {

class RelatorioFichaFiscal {
public:
    // `fiscal`: the product's fiscal row; `alteracoes`: its pending changes. Both must outlive this.
    RelatorioFichaFiscal(data::TDataSet& fiscal, data::TDataSet& alteracoes);
    RelatorioFichaFiscal(const RelatorioFichaFiscal&) = delete;
    RelatorioFichaFiscal& operator=(const RelatorioFichaFiscal&) = delete;

    report::DataSetPipeline ppBDERelatorioFiscal;
    report::DataSetPipeline ppBDERelatorioFiscalLog;
    report::Report ppReportFiscal;

    // Owned by ppReportFiscal (or its sub-report).
    report::Item* ppImage2 = nullptr; // the company logo: tag 0 and no picture at creation
    report::Item* ppLblNomeUsuarioFiscal = nullptr;
    report::Band* ppDetailBand16 = nullptr;
    report::Band* ppDetailBand17 = nullptr;

private:
    void montaDetalhe(report::Band& band);
    std::unique_ptr<report::Report> alteracoes();
};

} // namespace exportsettings
