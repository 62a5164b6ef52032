// The read-only grid views of the purchase windows: a view that shows its rows and takes no typing,
// and its columns, each a field under its title.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/ui/DBCxGrid.h"

#include <initializer_list>

namespace exportsettings::compra {

struct ColunaCompra {
    const char* campo;
    const char* titulo;
    int banda = 0;
    bool caixa = false; // a check box of 1 and 0
};

// Read-only columns at the end of the view, named after the view and their field.
void colunasCompra(ui::TcxGridDBTableView& visao, std::initializer_list<ColunaCompra> colunas);

// The view shown by the grid on `dados`, without typing, inserting, deleting or a group-by box.
void visaoSomenteLeitura(ui::TcxGrid& grade, ui::TcxGridDBTableView& visao, data::TDataSource& dados);

} // namespace exportsettings::compra
