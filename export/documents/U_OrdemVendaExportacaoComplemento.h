// The order's address complements: the importer's, notify party's and consignee's address texts of
// the header, one group each, shown one group at a time by the order window.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBEdits.h"

namespace data {
class TDataSource;
}

namespace exportorders {

class TF_OrdemVendaExportacaoComplemento
    : public ui::Derive<"TF_OrdemVendaExportacaoComplemento", forms::TF_Single_Form5> {
public:
    // The memos bind to `cabecalho`, the order list's DS_MainTable, which outlives the window.
    explicit TF_OrdemVendaExportacaoComplemento(data::TDataSource& cabecalho);

    ui::TGroupBox* GroupBox1 = ui::create<ui::TGroupBox>(*this, this, "GroupBox1");
    ui::TDBMemo* DBMemo1 = ui::create<ui::TDBMemo>(*this, GroupBox1, "DBMemo1");
    ui::TGroupBox* GroupBox2 = ui::create<ui::TGroupBox>(*this, this, "GroupBox2");
    ui::TDBMemo* DBMemo2 = ui::create<ui::TDBMemo>(*this, GroupBox2, "DBMemo2");
    ui::TGroupBox* GroupBox3 = ui::create<ui::TGroupBox>(*this, this, "GroupBox3");
    ui::TDBMemo* DBMemo3 = ui::create<ui::TDBMemo>(*this, GroupBox3, "DBMemo3");

    // Shows `grupo` (one of the three) alone, the window as high as the group plus 65 with the group
    // filling it, modally.
    void MostraGrupo(ui::TGroupBox& grupo);

private:
    // The place of every control and the memos' labels (the window's design).
    void desenha();
};

extern TF_OrdemVendaExportacaoComplemento* F_OrdemVendaExportacaoComplemento;

} // namespace exportorders
