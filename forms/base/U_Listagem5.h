// The grid listing: a report built at run time with one column per column of a data grid, on the
// default page layout, turned to landscape when the columns need it.
#pragma once

#include "forms/base/U_Relatorio_Default5.h"
#include "platform/report/DataSetPipeline.h"

#include <memory>
#include <string>

namespace ui {
class TComponent;
class TCustomDBGrid;
} // namespace ui

namespace forms {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // Pixels the four footer items move to the right when the page turns to landscape.
    static constexpr int deslocamentoPaisagem = 328;
    // Pixels between two printables of a band.
    static constexpr int espacamento = 10;

    TF_Listagem5();

    report::Band& ColumnHeaderBand1;
    report::Band& DetailBand1;

    // Adds one column title and one data text per grid column that fits (hidden columns included),
    // numeric ones right-aligned; a grid without a dataset adds nothing.
    void CriaRelatorio(ui::TCustomDBGrid& grid);

private:
    std::unique_ptr<report::DataSetPipeline> dados_;
};

// The list windows' print: the listing of the grid with the title (Portuguese: "Listagem " and the
// window's caption), shown in a modal preview window owned by `owner`; the report and the window are
// freed afterwards, also on error.
void ImprimeGrade(ui::TComponent& owner, ui::TCustomDBGrid& grid, const std::string& titulo);

} // namespace forms
