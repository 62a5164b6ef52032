// The record window of one standard requirement text: its key shown and its text in a memo, both on
// the requirements list's cached row.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"

namespace exportorders {

class TF_OrdemVendaDetalheExigenciaDetalhe
    : public ui::Derive<"TF_OrdemVendaDetalheExigenciaDetalhe", forms::TF_DetailGrid5> {
public:
    // The controls bind to `DS_MainTable`, the list window's source over its main query; the list owns
    // this window and outlives it.
    explicit TF_OrdemVendaDetalheExigenciaDetalhe(data::TDataSource& DS_MainTable);

    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, this, "Label1");
    ui::TDBText* DBText1 = ui::create<ui::TDBText>(*this, this, "DBText1");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, this, "Label2");
    ui::TDBMemo* DBMemo1 = ui::create<ui::TDBMemo>(*this, this, "DBMemo1");

    // Places, sizes, labels and tab order of the controls (its own file); once, as creation ends.
    void desenha();
};

// The application's record window of the requirements list while it exists.
extern TF_OrdemVendaDetalheExigenciaDetalhe* F_OrdemVendaDetalheExigenciaDetalhe;

} // namespace exportorders
