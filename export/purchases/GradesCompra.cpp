// The read-only grid views of the purchase windows and their columns.
#include "export/purchases/GradesCompra.h"

namespace exportsettings::compra {

// Columns are made in the order of the list. The name joins view and field, so a view "Itens" with
// the field "CODIGO" gets the column "ItensCODIGO"; listing a field twice in one view would repeat
// a name.
void colunasCompra(ui::TcxGridDBTableView& visao, std::initializer_list<ColunaCompra> colunas) {
    for (const ColunaCompra& c : colunas) {
        ui::TcxGridDBColumn* coluna = visao.createColumn(visao.name() + c.campo);
        coluna->setFieldName(c.campo);
        coluna->setCaption(c.titulo);
        coluna->setOptionsEditing(false);
        coluna->setBandIndex(c.banda);
        if (c.caixa) coluna->setCheckBox(1, 0);
    }
}

void visaoSomenteLeitura(ui::TcxGrid& grade, ui::TcxGridDBTableView& visao, data::TDataSource& dados) {
    grade.createLevel()->setGridView(&visao);
    visao.dataController().setDataSource(&dados);
    // The options are a copy: they are changed here and then set back whole, so the ones not named
    // keep their values.
    ui::TcxGridOptionsData opcoes = visao.optionsData();
    opcoes.editing = opcoes.inserting = opcoes.deleting = false;
    visao.setOptionsData(opcoes);
    ui::TcxGridOptionsView vista = visao.optionsView();
    vista.groupByBox = false;
    visao.setOptionsView(vista);
}

} // namespace exportsettings::compra
