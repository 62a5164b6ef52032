// The list of the online accounting's inconsistencies, shown by the error window for an accounting
// error: a grid over the inconsistency table and "&Imprime", which prints the list straight away.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/report/PrintQueue.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrid.h"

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

    ui::TSpeedButton* B_Imprime = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Imprime");
    ui::TDBGrid* DBGrid1 = ui::create<ui::TDBGrid>(*this, this, "DBGrid1");

    // The printer "&Imprime" prints on; tests put a fake queue in place of the system's.
    report::PrinterSettings impressora;
    report::PrintQueue* filaImpressao = &report::systemPrintQueue();

    // The grid's footer under "Empresa": the row count as "Total:,0".
    std::string RodapeEmpresa() const;

    // The printed header's company (the current company's name) and period (the server's date twice).
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    // The base's creation step, then the header texts.
    void FormCreate(ui::TComponent* sender);
    // Prints the list on the printer (no preview) with the header texts, and says where it went.
    void B_ImprimeClick(ui::TComponent* sender);
};

// The window while one accounting error is handled; nothing otherwise.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

} // namespace forms
