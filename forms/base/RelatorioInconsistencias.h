// The printed list of the online accounting's inconsistencies: one band per row, the error's whole
// description wrapped at word boundaries, under a header with the accounting company and period.
#pragma once

#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <memory>
#include <string>

namespace data {
class TDataSet;
}

namespace forms {

class TRelatorioInconsistencias : public report::Report {
public:
    // The rows are read from `inconsistencias` (fields CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO,
    // DESCRICAO_ERRO), which must outlive the report.
    TRelatorioInconsistencias(data::TDataSet& inconsistencias, const std::string& empresa,
                              const std::string& periodo);

private:
    report::DataSetPipeline dados_;
};

} // namespace forms
