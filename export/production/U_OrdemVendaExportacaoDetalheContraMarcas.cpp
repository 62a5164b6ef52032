// Counter marks of the order: the tab's dataset, grid and buttons; and the copy-items button.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasContraMarca.h"
#include "export/production/U_OrdemVendaExportacaoCopia.h"
#include "export/production/U_OrdemVendaExportacaoDetalheAbasDesenho.h"
#include "export/production/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/MessageBox.h"

#include <tuple>

namespace exportorders {

namespace contramarcasordem {

// The order row's value, 0 when it has none.
rtl::Variant limiteOuZero(const rtl::Variant& valor) {
    // Null and empty are both tested, so a limit the order lacks reaches the new mark as 0 and a
    // filled one passes through unchanged.
    return valor.isNull() || valor.isEmpty() ? rtl::Variant(0) : valor;
}

} // namespace contramarcasordem

// Wires the tab in one pass: the dataset, the grid's view and columns, the buttons, then the two
// windows. The view and the column pointers are filled in here, so whatever uses them has to come
// after the loop that creates the columns.
void TF_OrdemVendaExportacaoDetalhe::ligaContraMarca() {
    Q_ContraMarca->SQL().setText(SelectContraMarcaOrdem());
    Q_ContraMarca->setUpdateObject(upd_ContraMarca.get());
    upd_ContraMarca->InsertSQL().setText(InsertContraMarcaOrdem());
    upd_ContraMarca->ModifySQL().setText(UpdateContraMarcaOrdem());
    upd_ContraMarca->DeleteSQL().setText(DeleteContraMarcaOrdem());
    Q_ContraMarca->AfterInsert = [this](data::TDataSet& d) { Q_ContraMarcaAfterInsert(d); };
    // Every reading shows every mark's lines.
    Q_ContraMarca->AfterOpen = [this](data::TDataSet& d) {
        d.FieldByName("VOLUME").setDisplayFormat(",0");
        d.FieldByName("PESO").setDisplayFormat(",0.00");
        grdContraMarcaDBBandedTableView1->fullExpand();
    };

    auto* visao = ui::create<ui::TcxGridDBBandedTableView>(*this, "grdContraMarcaDBBandedTableView1");
    grdContraMarcaDBBandedTableView1 = visao;
    grdContraMarca->setAlign(ui::TAlign::alClient);
    grdContraMarca->createLevel()->setGridView(visao);
    visao->dataController().setDataSource(DS_ContraMarca.get());
    // The unnamed band has to be added first: the mark, product and description columns name it by
    // the literal index 0, while the quantity columns use the index returned for the second band.
    visao->addBand("");
    const int quantidade = visao->addBand("Quantidade");
    // The table holds the address of each member pointer, since the columns do not exist yet; the
    // loop creates them and stores them through it.
    const std::tuple<Coluna**, const char*, const char*, int> colunas[] = {
        {&grdContraMarcaDESC_CONTRA_MARCA, "DESC_CONTRA_MARCA", "Contra Marca", 0},
        {&grdContraMarcaCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto", 0},
        {&grdContraMarcaDESCRICAO_PRODUTO, "DESCRICAO_PRODUTO", "Descrição", 0},
        {&grdContraMarcaDESC_TIPO_UNIDADE, "DESC_TIPO_UNIDADE", "Tipo", quantidade},
        {&grdContraMarcaVOLUME, "VOLUME", "Volume", quantidade},
        {&grdContraMarcaPESO, "PESO", "Peso Líquido/Caixas", quantidade},
    };
    for (auto [membro, campo, titulo, banda] : colunas) {
        Coluna* coluna = visao->createColumn(std::string("grdContraMarca") + campo);
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setBandIndex(banda);
        coluna->setOptionsEditing(false);
        *membro = coluna;
    }
    // The mark's name is hidden as a column and serves as the grouping level instead, so the lines
    // of one mark stand together under its name.
    grdContraMarcaDESC_CONTRA_MARCA->setVisible(false);
    grdContraMarcaDESC_CONTRA_MARCA->setGroupIndex(0);
    grdContraMarcaVOLUME->setDisplayFormat(",0");
    grdContraMarcaPESO->setDisplayFormat(",0.00");
    // The options are taken as a local copy, so the changes have no effect until they are set
    // back; the view's options below work the same way.
    ui::TcxGridOptionsData dados = visao->optionsData();
    dados.editing = false;
    dados.appending = false;
    dados.inserting = false;
    dados.deleting = false;
    visao->setOptionsData(dados);
    ui::TcxGridOptionsView vista = visao->optionsView();
    vista.footer = true;
    vista.groupFooters = true;
    vista.groupByBox = false;
    visao->setOptionsView(vista);
    // The same sums go to the footer and to the groups: marks with volumes 100 and 50 show 100 and
    // 50 in their groups and 150 at the bottom.
    visao->addFooterSummary(*grdContraMarcaVOLUME, ui::TcxSummaryKind::skSum, "#,###,##0");
    visao->addFooterSummary(*grdContraMarcaPESO, ui::TcxSummaryKind::skSum, "#,###,##0.00");
    visao->addGroupSummary(*grdContraMarcaVOLUME, ui::TcxSummaryKind::skSum, "#,###,##0");
    visao->addGroupSummary(*grdContraMarcaPESO, ui::TcxSummaryKind::skSum, "#,###,##0.00");
    // The double-click presses the change button, so it meets the same guards as the button
    // itself.
    visao->OnDblClick = [this](ui::TComponent*) { AltContraMarca->click(); };

    const std::tuple<Busca*, const char*, void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)>
        botoes[] = {
            {AddContraMarca, "Adicionar Documento", &TF_OrdemVendaExportacaoDetalhe::AddContraMarcaClick},
            {AltContraMarca, "Alterar Documento", &TF_OrdemVendaExportacaoDetalhe::AltContraMarcaClick},
            {ExclContraMarca, "Excluir Documento", &TF_OrdemVendaExportacaoDetalhe::ExclContraMarcaClick},
        };
    // The method pointer is captured by value, because the table and the loop variables are gone
    // by the time a button is pressed.
    for (auto [botao, dica, acao] : botoes) {
        botao->setHint(dica);
        botao->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    }

    F_OrdemVendaExportacaoDetalheContraMarca =
        ui::createForm<TF_OrdemVendaExportacaoDetalheContraMarca>(*this, *this);
    F_OrdemVendaExportacaoCopia = ui::createForm<TF_OrdemVendaExportacaoCopia>(*this, *this, lista_);
    desenhaAbaContraMarca(*this);
}

// Queries the database at each call, so production recorded since the order was opened is noticed.
// A null quantity and 0 both mean nothing produced; 12.5 means produced.
bool TF_OrdemVendaExportacaoDetalhe::PossuiItensProduzidos() {
    auto producao = consulta<data::TQuery>("Q_ProducaoContraMarca");
    producao->SQL().setText(SelectProducaoContraMarca());
    producao->ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    producao->Open();
    const rtl::Variant lotes = producao->FieldValues("quantidade");
    return !lotes.isNull() && lotes.asDouble() > 0;
}

// Common path of adding and changing a mark: the order is stored or posted, its items are read,
// production is checked, and then the window runs on this tab's own dataset.
void TF_OrdemVendaExportacaoDetalhe::abreJanelaContraMarca(bool novo) {
    data::TQuery& h = cabecalho();
    // A mark names its order: an order never stored is stored first, so that no mark is left naming an
    // order that was then abandoned.
    if (ordemNaoGravada()) {
        Grava();
        h.Edit();
    } else if (cabecalhoEmEdicao()) {
        // Posting closes the pending edit before the window opens, and Edit reopens it so the user
        // can go on changing the order afterwards. A header that is not being edited is left
        // alone.
        h.Post();
        h.Edit();
    }
    // The mark's lines are built from the order's items, so these must have been read before the
    // window opens; the flag skips the reading on later calls.
    if (!abriuProdutosInvoice) {
        reabrePorOrdem(*Q_Produto, "id_ordem_venda");
        reabrePorOrdem(*Q_Anexos, "ID_ORDEM_VENDA");
        abriuProdutosInvoice = true;
    }
    // Production blocks adding and changing alike. Returning here also skips the re-reading of the
    // marks, as nothing has changed.
    if (PossuiItensProduzidos()) {
        frame::Application().messageDlg("Atenção! Ordem de Venda possui itens produzidos! ",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return;
    }
    if (novo)
        F_OrdemVendaExportacaoDetalheContraMarca->NovoRegistro(*Q_ContraMarca);
    else
        F_OrdemVendaExportacaoDetalheContraMarca->AlteraRegistro(*Q_ContraMarca);
    // Read again whether the window saved or was cancelled, so the grid shows the stored marks
    // with their lines.
    reabrePorOrdem(*Q_ContraMarca, "id_ordem_venda");
}

void TF_OrdemVendaExportacaoDetalhe::AddContraMarcaClick(ui::TComponent*) {
    abreJanelaContraMarca(true);
}

void TF_OrdemVendaExportacaoDetalhe::AltContraMarcaClick(ui::TComponent*) {
    if (!Q_ContraMarca->Active() || Q_ContraMarca->IsEmpty()) return;
    abreJanelaContraMarca(false);
}

void TF_OrdemVendaExportacaoDetalhe::ExclContraMarcaClick(ui::TComponent*) {
    // Deleting does not pass through abreJanelaContraMarca, so the check for an empty list and the
    // production check are made here too; without them a mark of an order already in production
    // could be deleted.
    if (!Q_ContraMarca->Active() || Q_ContraMarca->IsEmpty()) return;
    if (PossuiItensProduzidos()) {
        frame::Application().messageDlg("Atenção! Ordem de Venda, possui itens produzidos! ",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return;
    }
    F_OrdemVendaExportacaoDetalheContraMarca->ExcluiRegistro(*Q_ContraMarca, true, 0);
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContraMarcaAfterInsert(data::TDataSet& DataSet) {
    const data::TQuery& h = cabecalho();
    // The key is set on insertion, not on storing, so the mark has its id while its lines are
    // being built in the window.
    DataSet.FieldByName("ID_ORDEM_VENDA_CONTRA_MARCA")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA"));
    // The limits are copied from the order into the mark: an order limit of 500 gives 500, a
    // missing one gives 0.
    DataSet.FieldByName("QUANTIDADE_MAXIMA_VOLUME")
        .setValue(contramarcasordem::limiteOuZero(h.FieldValues("quantidade_maxima_volume")));
    DataSet.FieldByName("QUANTIDADE_MAXIMA_PESO")
        .setValue(contramarcasordem::limiteOuZero(h.FieldValues("quantidade_maxima_peso")));
    // This needs an order that has its id, one reason why abreJanelaContraMarca stores a new order
    // before inserting a mark.
    DataSet.FieldByName("ID_ORDEM_VENDA").setValue(h.FieldValues("ID_ORDEM_VENDA"));
}

void TF_OrdemVendaExportacaoDetalhe::btnCopiarClick(ui::TComponent*) {
    // The copy window is modal, so the items are re-read once it has closed, whatever was done in
    // it.
    F_OrdemVendaExportacaoCopia->showModal();
    reabrePorOrdem(*Q_Produto, "id_ordem_venda");
}

} // namespace exportorders
