// The list of the online accounting's inconsistencies, shown by the error window for an accounting
// error. Its grid comes with the data grid and its printed list with the report engine.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <memory>
#include <string>

namespace forms {

class TF_ProcessarContabilizacaoInconsistencia
    : public ui::Derive<"TF_ProcessarContabilizacaoInconsistencia", TF_Single_Form5> {
public:
    TF_ProcessarContabilizacaoInconsistencia();

    std::unique_ptr<data::TQuery> Q_Inconsistencia = std::make_unique<data::TQuery>("Q_Inconsistencia");
    std::unique_ptr<data::TDataSource> DS_Inconsistencia =
        std::make_unique<data::TDataSource>(*Q_Inconsistencia);

    // The printed header's company (the current company's name) and period (the server's date twice).
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    // The base's creation step, then the header texts.
    void FormCreate(ui::TComponent* sender);
};

// The window while one accounting error is handled; nothing otherwise.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

} // namespace forms
