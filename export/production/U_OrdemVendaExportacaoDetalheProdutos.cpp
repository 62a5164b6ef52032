// Order items: the "Produtos" tab's grid with its columns, editors, validators and footers, the
// tab's buttons and menu, the order row's fields shown on the tab, and the item window this window
// owns.
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProdutos.h"
#include "export/production/U_OrdemVendaExportacaoDetalheAbasDesenho.h"
#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <tuple>
#include <utility>

namespace exportorders {

namespace itensordem {

// The product's description, null for a code of no product (or no number at all).
rtl::Variant descricaoProduto(const rtl::Variant& codigo) {
    // Blank text counts as no code and is not looked up. A code that is not found is no error
    // here: the description stays null and Q_ProdutoBeforePost refuses the item later.
    if (codigo.isNull() || codigo.isEmpty() || rtl::Trim(codigo.asString()).empty()) return rtl::Null();
    return frame::BuscaCampo("NOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", "", codigo);
}

} // namespace itensordem

// Connects the items' dataset, its grid, the tab's buttons and the item window. The dataset itself
// is not opened here; b_AdicionaProdutoClick opens it when it is still closed.
void TF_OrdemVendaExportacaoDetalhe::ligaProdutos() {
    data::TQuery& q = *Q_Produto;
    q.SQL().setText(SelectItensOrdem());
    // Posts and deletes stay as pending updates in the dataset; GravaProdutos applies them through
    // the three statements set below.
    q.setUpdateObject(Upd_Produto.get());
    Upd_Produto->InsertSQL().setText(InsertItemOrdem());
    Upd_Produto->ModifySQL().setText(UpdateItemOrdem());
    Upd_Produto->DeleteSQL().setText(DeleteItemOrdem());
    Q_LookupProduto->SQL().setText(SelectUnidadesItemOrdem());
    // The unit list is closed and opened again with each opening of the items, so the grid's unit
    // column has fresh rows to show.
    q.BeforeOpen = [this](data::TDataSet&) {
        Q_LookupProduto->Close();
        Q_LookupProduto->Open();
    };
    q.AfterOpen = [this](data::TDataSet& d) { Q_ProdutoAfterOpen(d); };
    q.BeforeInsert = [this](data::TDataSet& d) { Q_ProdutoBeforeInsert(d); };
    q.AfterInsert = [this](data::TDataSet& d) { Q_ProdutoAfterInsert(d); };
    q.BeforePost = [this](data::TDataSet& d) { Q_ProdutoBeforePost(d); };
    q.AfterPost = [this](data::TDataSet& d) { Q_ProdutoAfterPost(d); };
    q.AfterDelete = [this](data::TDataSet& d) { Q_ProdutoAfterDelete(d); };

    cxGrdProduto->setAlign(ui::TAlign::alClient);
    cxGrdProduto->setPopupMenu(PopupMenuProduto);
    // The options are read into a local copy, changed and set back; a change to the copy alone has
    // no effect on the grid. The data and behavior options below work the same way.
    ui::TcxGridOptionsView vista = DTVProduto->optionsView();
    vista.newItemRow = true;
    vista.newItemRowInfoText = "Clique aqui para incluir um novo registro";
    vista.footer = true;
    DTVProduto->setOptionsView(vista);
    ui::TcxGridOptionsData dados = DTVProduto->optionsData();
    dados.appending = true;
    // An item is deleted through "Exclui Item", which asks the order grids' question.
    dados.deleting = false;
    DTVProduto->setOptionsData(dados);
    ui::TcxGridOptionsBehavior comportamento = DTVProduto->optionsBehavior();
    comportamento.goToNextCellOnEnter = true;
    DTVProduto->setOptionsBehavior(comportamento);

    // Column, field, caption and display format. The order of the rows is the order of the columns
    // in the grid, and an empty format leaves the column's own.
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*, const char*> colunas[] = {
        {DTVProdutoCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto", ""},
        {DTVProdutoDESC_PRODUTO, "DESC_PRODUTO", "Descrição", ""},
        {DTVProdutoTIPO_UNIDADE, "TIPO_UNIDADE", "Tipo Und", ""},
        {DTVProdutoQUANTIDADE, "QUANTIDADE", "Quantidade", ",0.000"},
        {DTVProdutoVALOR_UNITARIO_FOB, "VALOR_UNITARIO_FOB", "Unitário FOB", ",0.00000"},
        {DTVProdutoVALOR_FRETE, "VALOR_FRETE", "Frete", ",0.00000"},
        {DTVProdutoVALOR_UNITARIO, "VALOR_UNITARIO", "Unitário Venda", ",0.00000"},
        {DTVProdutoVALOR_TOTAL, "VALOR_TOTAL", "Valor Total", ",0.00000"},
    };
    for (auto [coluna, campo, titulo, formato] : colunas) {
        coluna->setGridView(DTVProduto); // in the order above
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        if (*formato != '\0') coluna->setDisplayFormat(formato);
    }
    // Description and total are derived from other columns, so they take no typing.
    DTVProdutoDESC_PRODUTO->setOptionsEditing(false);
    DTVProdutoVALOR_TOTAL->setOptionsEditing(false);
    DTVProdutoCODIGO_PRODUTO->properties().setKind(ui::TcxEditorKind::ButtonEdit);
    DTVProdutoCODIGO_PRODUTO->properties().OnButtonClick = [this](ui::TcxGridDBColumn&, int) {
        PesquisaProdutoItemOrdem();
    };
    // Stores the typed code first and then looks up the description from the field's converted
    // value, so both follow the same code. Nothing is done outside insert or edit, when the fields
    // cannot be written.
    DTVProdutoCODIGO_PRODUTO->properties().OnValidate = [this](ui::TcxGridDBColumn& coluna,
                                                               rtl::Variant& valor, std::string&, bool&) {
        if (!forms::EmEdicao(*Q_Produto) || coluna.field() == nullptr) return;
        coluna.field()->setText(valor.isNull() || valor.isEmpty() ? std::string() : valor.asString());
        Q_Produto->FieldByName("DESC_PRODUTO")
            .setValue(itensordem::descricaoProduto(coluna.field()->Value()));
    };
    // The cell stores the unit's key, TIPO_UNIDADE, and shows its DESCRICAO from the unit list.
    DTVProdutoTIPO_UNIDADE->properties().setKind(ui::TcxEditorKind::LookupComboBox);
    DTVProdutoTIPO_UNIDADE->properties().setListSource(DS_LookupProduto.get());
    DTVProdutoTIPO_UNIDADE->properties().setKeyFieldNames("TIPO_UNIDADE");
    DTVProdutoTIPO_UNIDADE->properties().setListFieldNames("DESCRICAO");
    // The typed value is stored first: the total reads it.
    auto valida = [this](ui::TcxGridDBColumn& coluna, rtl::Variant& valor, std::string&, bool&) {
        if (!forms::EmEdicao(*Q_Produto) || coluna.field() == nullptr) return;
        coluna.field()->setText(valor.isNull() || valor.isEmpty() ? std::string() : valor.asString());
        CalculaTotalProdutoOrdem();
    };
    // Each of these values enters the total. When the order works from the FOB base,
    // CalculaTotalProdutoOrdem also replaces the unit price by FOB plus freight, so a price typed
    // by hand is overwritten there.
    for (ui::TcxGridDBColumn* coluna : {DTVProdutoQUANTIDADE, DTVProdutoVALOR_UNITARIO_FOB,
                                        DTVProdutoVALOR_FRETE, DTVProdutoVALOR_UNITARIO})
        coluna->properties().OnValidate = valida;
    DTVProduto->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        if (key != ui::VK_F3 || DTVProduto->focusedColumn() != DTVProdutoCODIGO_PRODUTO) return;
        // Marks the key as handled, so that F3 opens the search and does nothing else.
        key = 0;
        DTVProduto->clickEditButton();
    };
    DTVProduto->OnDblClick = [this](ui::TComponent* sender) { SpeedButton8Click(sender); };
    DTVProduto->addFooterSummary(*DTVProdutoVALOR_TOTAL, ui::TcxSummaryKind::skSum, ",0.00");
    DTVProduto->addFooterSummary(*DTVProdutoQUANTIDADE, ui::TcxSummaryKind::skSum, ",0.000");

    const std::tuple<ui::TSpeedButton*, ui::TMenuItem*, const char*> acoes[] = {
        {b_AdicionaProduto, Adiciona1Produto, "Inclui Item"},
        {SpeedButton8, Modifica1Produto, "Altera Item"},
        {b_ExcluiProduto, Exclui1Produto, "Exclui Item"},
    };
    // The menu items go through their buttons, so a disabled button also stops its menu entry and
    // the action is written only once.
    for (auto [botao, item, titulo] : acoes) {
        botao->setCaption(titulo);
        item->OnClick = [botao](ui::TComponent*) {
            if (botao->enabled()) botao->click();
        };
    }
    b_AdicionaProduto->OnClick = [this](ui::TComponent* sender) { b_AdicionaProdutoClick(sender); };
    SpeedButton8->OnClick = [this](ui::TComponent* sender) { SpeedButton8Click(sender); };
    b_ExcluiProduto->OnClick = [this](ui::TComponent* sender) { b_ExcluiProdutoClick(sender); };

    // The notes and the internal label text belong to the order row, not to an item, so they are
    // bound to the order's source. The advance total comes with the item rows and uses DS_Produto.
    data::TDataSource* ordem = lista_.DS_MainTable.get();
    memObservacaoProdutos->setDataSource(ordem);
    memObservacaoProdutos->setDataField("OBSERVACAO");
    memObservacaoProdutos->setMaxLength(500);
    edtTextoEtiquetaInterna->setDataSource(ordem);
    edtTextoEtiquetaInterna->setDataField("TEXTO_ETIQUETA_INTERNA");
    dbtAdiantamento->setDataSource(DS_Produto.get());
    dbtAdiantamento->setDataField("TOTAL_ADIANTAMENTO");

    // Created before any button can use it: adding and changing an item both go through this
    // window.
    F_OrdemVendaExportacaoDetalheProduto =
        ui::createForm<TF_OrdemVendaExportacaoDetalheProduto>(*this, *this);
    desenhaAbaProdutos(*this);
}

// An order being edited is saved first and put back into edit, so the new item refers to an order
// already written. The button's state is tested after the save and therefore reflects what the
// save left.
void TF_OrdemVendaExportacaoDetalhe::b_AdicionaProdutoClick(ui::TComponent*) {
    if (cabecalhoEmEdicao()) {
        Grava();
        cabecalho().Edit();
    }
    if (!b_AdicionaProduto->enabled()) return;
    if (!Q_Produto->Active()) reabrePorOrdem(*Q_Produto, "id_ordem_venda");
    F_OrdemVendaExportacaoDetalheProduto->NovoRegistro(*Q_Produto);
}

// A double click on the grid arrives here without passing the button, so its enabled state has to
// be tested again, along with there being an item to change.
void TF_OrdemVendaExportacaoDetalhe::SpeedButton8Click(ui::TComponent*) {
    if (!SpeedButton8->enabled() || !Q_Produto->Active() || Q_Produto->IsEmpty()) return;
    F_OrdemVendaExportacaoDetalheProduto->AlteraRegistro(*Q_Produto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ExcluiProdutoClick(ui::TComponent*) {
    if (!Q_Produto->Active() || Q_Produto->IsEmpty()) return;
    if (requireApplication().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    // A delete the database refuses brings the item back: the cursor goes back to it.
    const rtl::Variant chave = Q_Produto->FieldValues("ID_ORDEM_VENDA_ITEM");
    // Delete runs Q_ProdutoAfterDelete, which writes to the database at once. When that fails,
    // GravaProdutos cancels the pending delete and throws again, and the error reaches this
    // handler. The key had to be read before, since the deleted row is no longer current.
    try {
        Q_Produto->Delete();
    } catch (...) {
        Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", chave);
        throw;
    }
}

void TF_OrdemVendaExportacaoDetalhe::PesquisaProdutoItemOrdem() {
    const rtl::Variant proforma = cabecalho().FieldValues("ID_PROFORMA");
    // An order with a proforma does not open the search. Null, empty and 0 all mean no proforma:
    // with ID_PROFORMA 0 the search opens, with 57 it does not.
    if (!proforma.isNull() && !proforma.isEmpty() && proforma.asDouble() != 0) return;
    const rtl::Variant escolha =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaProdutoItemOrdem(), 1, 2, 3, forms::pgWordSearch, "");
    if (escolha.isNull()) return;
    data::TQuery& q = *Q_Produto;
    // Only after a choice does the row enter edit; a row being inserted stays in insert.
    if (!forms::EmEdicao(q)) q.Edit();
    q.FieldByName("CODIGO_PRODUTO").setValue(escolha);
    // The description is set here too, as the column's OnValidate does for a typed code.
    q.FieldByName("DESC_PRODUTO").setValue(itensordem::descricaoProduto(escolha));
}

} // namespace exportorders
