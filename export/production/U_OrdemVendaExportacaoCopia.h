// The copy-items window: the items of another order of the same company, ticked and copied into the
// open order by the server through key 1 of the key-list buffer.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NumEdit.h"

#include <memory>

namespace exportorders {

class TF_OrdemVendaExportacao;
class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoCopia
    : public ui::Derive<"TF_OrdemVendaExportacaoCopia", forms::TF_DetailGrid5> {
public:
    // The order window (its header is the open order) and the list (whose header row is saved before a
    // copy into a new order) own and outlive this window. It is never handed a query of its own.
    TF_OrdemVendaExportacaoCopia(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista);
    // Each control's place, the labels and the tab order.
    void desenha();

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;
    TF_OrdemVendaExportacao& lista;

    // The source order's items; the ticks live only in the cache (the update object has no statements).
    std::unique_ptr<data::TQuery> qryOrdemVendas = std::make_unique<data::TQuery>("qryOrdemVendas");
    std::unique_ptr<data::TUpdateSQL> updOrdemVenda = std::make_unique<data::TUpdateSQL>("updOrdemVenda");
    std::unique_ptr<data::TDataSource> dsOrdemVendas = std::make_unique<data::TDataSource>(*qryOrdemVendas);

    ui::TPanel* Panel1 = cria<ui::TPanel>(this, "Panel1");
    ui::TLabel* Label1 = cria<ui::TLabel>(Panel1, "Label1");
    ui::TNumEdit* edtOrdemVenda = cria<ui::TNumEdit>(Panel1, "edtOrdemVenda");
    ui::TSpeedButton* btnOrdem_Venda = cria<ui::TSpeedButton>(Panel1, "btnOrdem_Venda");
    ui::TLabel* txtOrdemVenda = cria<ui::TLabel>(Panel1, "txtOrdemVenda");
    ui::TPanel* pnlSelecao = cria<ui::TPanel>(Panel1, "pnlSelecao");
    ui::TSpeedButton* b_SelecionarTodosEtqOV = cria<ui::TSpeedButton>(pnlSelecao, "b_SelecionarTodosEtqOV");
    ui::TSpeedButton* b_DesmarcarTodosEtqOv = cria<ui::TSpeedButton>(pnlSelecao, "b_DesmarcarTodosEtqOv");
    ui::TSpeedButton* b_InverterSelecaoEtqOV = cria<ui::TSpeedButton>(pnlSelecao, "b_InverterSelecaoEtqOV");
    ui::TcxGrid* cxGrdProducao = cria<ui::TcxGrid>(this, "cxGrdProducao");
    ui::TcxGridDBTableView* DbtvProducao = ui::create<ui::TcxGridDBTableView>(*this, "DbtvProducao");
    ui::TcxGridDBColumn* DbtvProducaoCODIGO_PRODUTO =
        DbtvProducao->createColumn("DbtvProducaoCODIGO_PRODUTO");
    ui::TcxGridDBColumn* DbtvProducaoDESCRICAO = DbtvProducao->createColumn("DbtvProducaoDESCRICAO");
    ui::TcxGridDBColumn* DbtvProducaoSELECIONADO = DbtvProducao->createColumn("DbtvProducaoSELECIONADO");
    ui::TcxGridDBColumn* DbtvProducaoID_ORDEM_VENDA_ITEM =
        DbtvProducao->createColumn("DbtvProducaoID_ORDEM_VENDA_ITEM");

    // The search over the open order's company's other orders; a choice is loaded as if typed.
    void btnOrdem_VendaClick(ui::TComponent* sender);
    void edtOrdemVendaKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // The typed order's description and items. An order of another company, or the open order itself,
    // loads nothing and is refused with a warning (the focus stays).
    void edtOrdemVendaExit(ui::TComponent* sender);
    void b_SelecionarTodosEtqOVClick(ui::TComponent* sender);
    void b_DesmarcarTodosEtqOvClick(ui::TComponent* sender);
    void b_InverterSelecaoEtqOVClick(ui::TComponent* sender);
    // The copy: a new order header is stored first (and forgotten by its cache, so that the order's
    // save updates it), the ticked items listed in key 1, and the server's copy run as one statement:
    // all of them are copied or none.
    void B_NovoClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);

private:
    // Reopens the item list on order `id` of the open order's company (none when it is the open order).
    void abreItens(const rtl::Variant& id);
    void limpa();
    // SELECIONADO of every item := what `marca` gives for its current tick.
    void marcaItens(int (*marca)(int atual));
};

} // namespace exportorders
