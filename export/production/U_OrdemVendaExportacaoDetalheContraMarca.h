// The counter-mark window of an export order: the mark's name and, per order item, whether the item is
// in the mark and with which quantity; the mark and its lines are stored in one transaction after the
// market's and the order's limits are checked.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"

#include <memory>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheContraMarca
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheContraMarca", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its Q_ContraMarca is the main table and its
    // Q_Produto the order's items the lines are built from.
    explicit TF_OrdemVendaExportacaoDetalheContraMarca(TF_OrdemVendaExportacaoDetalhe& ordem);
    // Each control's place, the labels and the tab order.
    void desenha();

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;

    std::unique_ptr<data::TQuery> Q_ContraMarcaItem = std::make_unique<data::TQuery>("Q_ContraMarcaItem");
    std::unique_ptr<data::TUpdateSQL> upd_ContraMarcaItem =
        std::make_unique<data::TUpdateSQL>("upd_ContraMarcaItem");
    std::unique_ptr<data::TDataSource> DS_ContraMarcaItem =
        std::make_unique<data::TDataSource>(*Q_ContraMarcaItem);

    ui::TLabel* Label1 = cria<ui::TLabel>(this, "Label1");
    ui::TDBEdit* edtContraMarca = cria<ui::TDBEdit>(this, "edtContraMarca");
    ui::TGroupBox* GroupBox1 = cria<ui::TGroupBox>(this, "GroupBox1");
    ui::TcxGrid* grdItens = cria<ui::TcxGrid>(GroupBox1, "grdItens");
    ui::TcxGridDBTableView* grdItensDBBandedTableView1 = nullptr;
    ui::TcxGridDBColumn* grdItensSELECIONADO = nullptr;
    ui::TcxGridDBColumn* grdItensCODIGO_PRODUTO = nullptr;
    ui::TcxGridDBColumn* grdItensDESCRICAO_PRODUTO = nullptr;
    ui::TcxGridDBColumn* grdItensDESC_TIPO_UNIDADE = nullptr;
    ui::TcxGridDBColumn* grdItensQUANTIDADE = nullptr;
    ui::TcxGridDBColumn* grdItensVOLUME = nullptr;

    // After the base's show: the mark's lines re-read, the lines built from the order's items, the name
    // edit's rule.
    void FormShow(ui::TComponent* sender);
    // One line per order item with a remaining quantity: the mark's own line ticked, else a new line
    // (ticked for a new mark, with the item's quantity less the other marks').
    void CarregaItensContraMarca();
    // The name can change for a new mark, or while no line is ticked.
    void HabilitaNomeContraMarca();
    // The check of the lines (Algorithm of the save): unticked lines leave the dataset; a ticked line
    // needs a quantity, no less than its planned production and no more than the item's quantity less
    // the other marks'; the total stays within the market's limit of the last line's unit. A refusal
    // shows its box and aborts silently.
    void VerificaContraMarca();
    // The check, then the mark and its lines stored in one transaction (the save's own unless the
    // caller opened one); on failure nothing is stored and both keep their cached changes.
    void Grava() override;

private:
    rtl::Variant idOrdemVenda() const;
    // The summed quantity of the order's lines for `codigoProduto`, line `fora` left out.
    rtl::Variant quantidadeOutrasMarcas(const rtl::Variant& codigoProduto, const rtl::Variant& fora);
    void formataQuantidade();
};

} // namespace exportorders
