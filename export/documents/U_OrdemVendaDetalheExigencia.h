// The list window of the standard requirement texts that fill an export order's requirement
// observation: every row of the catalogue, kept in its cached query, edited one at a time in its record
// window.
#pragma once

#include "export/documents/U_OrdemVendaDetalheExigenciaDetalhe.h"
#include "forms/base/C_EntryGrid5.h"
#include "platform/ui/DBCxGrid.h"

namespace exportorders {

class TF_OrdemVendaDetalheExigencia
    : public ui::Derive<"TF_OrdemVendaDetalheExigencia", forms::TF_EntryGrid5> {
public:
    TF_OrdemVendaDetalheExigencia();

    ui::TcxGrid* cxGrid1 = ui::create<ui::TcxGrid>(*this, this, "cxGrid1");
    ui::TcxGridDBTableView* grdExigencia = ui::create<ui::TcxGridDBTableView>(*this, "grdExigencia");
    ui::TcxGridDBColumn* grdExigenciaID_ORDEM_VENDA_EXIGENCIA =
        grdExigencia->createColumn("grdExigenciaID_ORDEM_VENDA_EXIGENCIA");
    ui::TcxGridDBColumn* grdExigenciaOBSERVACAO = grdExigencia->createColumn("grdExigenciaOBSERVACAO");

    // Makes the record window, owned by this window, into F_OrdemVendaDetalheExigenciaDetalhe.
    void FormCreate(ui::TComponent* sender);
    // Releases the record window.
    void FormDestroy(ui::TComponent* sender);
    void B_NovoClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void grdExigenciaDblClick(ui::TComponent* sender);
    // A new row's key is the next value of NOVRA_VEN.SQ_PERMISSAO_PRODUTO, taken at the insert.
    void MainTableAfterInsert(data::TDataSet& DataSet);

    // Places, sizes, labels and tab order of the controls (its own file); once, as creation ends.
    void desenha();
};

// Creates the list window owned by `dono`, shows it modally and releases it afterwards, also when the
// run raises (the error then reaches the caller).
void AbreOrdemVendaDetalheExigencia(ui::TComponent& dono);

} // namespace exportorders
