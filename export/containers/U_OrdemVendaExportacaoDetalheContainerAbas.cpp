// The container window's child tabs: the sanitary certificates, the shipping marks and the indirect
// export's referenced entry invoices, each change written at once.
#include "export/containers/ConsultasContainerJanela.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Colors.h"

#include <string>
#include <tuple>

namespace exportorders {

namespace {

// Keeps three child lists of one container: certificates, shipping marks and the entry invoices an
// indirect export refers to. montaAbas gives each query its statements and events and ties the
// grids, buttons and menus together, so it has to run before the handlers are of use. An add
// handler first has the container stored, then opens the child query if needed and starts a row;
// posting it fires AfterPost, which sends the change to the database through gravaFilhoJa. A
// removal goes through excluiFilho and AfterDelete to the same place. Clearing the indirect export
// switch takes its own path: one statement deletes the references together with the container's
// save.
constexpr const char* kNovaLinhaContainerJanela = "Clique aqui para incluir um novo Registro";

} // namespace

// Meant to run once per window: it creates grid levels and invoice columns, so a second call would
// add them again.
void TF_OrdemVendaExportacaoDetalheContainer::montaAbas() {
    struct Filho {
        data::TQuery* q;
        data::TUpdateSQL* upd;
        std::string select, insert, modify, remove;
    };
    // The four statements are plain strings filled in by position: select, insert, modify, delete.
    // Two swapped entries would still compile and only go wrong when a row is written.
    const Filho filhos[] = {
        {Q_ContainerCertificado.get(), Upd_ContainerCertificado.get(), SelectCertificadosContainerJanela(),
         InsertCertificadoContainerJanela(), ModifyCertificadoContainerJanela(),
         DeleteCertificadoContainerJanela()},
        {Q_ShipingMarks.get(), Upd_ShipingMarks.get(), SelectShipingMarksContainerJanela(),
         InsertShipingMarkContainerJanela(), ModifyShipingMarkContainerJanela(),
         DeleteShipingMarkContainerJanela()},
        {Q_ExportIndireta.get(), Upd_ExportIndireta.get(), SelectExportIndiretaContainerJanela(),
         InsertExportIndiretaContainerJanela(), ModifyExportIndiretaContainerJanela(),
         DeleteExportIndiretaContainerJanela()},
    };
    for (const Filho& f : filhos) {
        f.q->SQL().setText(f.select);
        // With cached updates a Post or Delete only records the change in memory; the two handlers
        // below are what send it to the database through the update object.
        f.q->setCachedUpdates(true);
        f.q->setUpdateObject(f.upd);
        f.upd->InsertSQL().setText(f.insert);
        f.upd->ModifySQL().setText(f.modify);
        f.upd->DeleteSQL().setText(f.remove);
        // The query pointer is copied into the handler because the array it comes from is gone
        // when this method returns.
        f.q->AfterPost = [this, q = f.q](data::TDataSet&) { gravaFilhoJa(*q, false); };
        f.q->AfterDelete = [this, q = f.q](data::TDataSet&) { gravaFilhoJa(*q, true); };
    }
    Q_TituloPagar->SQL().setText(SelectTituloPagarContainerJanela());
    Q_Consulta_Pedido->SQL().setText(SelectPedidoContainerJanela());
    Q_DescricaoLocal->SQL().setText(SelectDescricaoLocalContainerJanela());
    for (data::TQuery* q : {Q_TituloPagar.get(), Q_Consulta_Pedido.get(), Q_DescricaoLocal.get()})
        q->setReadOnly(true);

    // Runs for each new certificate, whether it starts from the button or from the grid's own
    // new-item row, so both ways get the key and the container id. The container row must already
    // have its ID_CONTAINER by then.
    Q_ContainerCertificado->OnNewRecord = [this](data::TDataSet& d) {
        d.FieldByName("ID_CONTAINER_CERTIFICADO")
            .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER_CERTIFICADO"));
        d.FieldByName("ID_CONTAINER").setValue(container().FieldValues("ID_CONTAINER"));
        // The grid shows only DESCRICAO_TIPO, not TIPO, so the code and its text are set together.
        d.FieldByName("TIPO").setValue("SA");
        d.FieldByName("DESCRICAO_TIPO").setValue("Sanitário");
    };
    Q_ShipingMarks->OnNewRecord = [this](data::TDataSet& d) {
        d.FieldByName("ID_CONTAINER_SHIPING")
            .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER_SHIPING"));
        d.FieldByName("ID_CONTAINER").setValue(container().FieldValues("ID_CONTAINER"));
    };
    // The check comes before the post, so a mark without text never reaches the cache or
    // gravaFilhoJa.
    Q_ShipingMarks->BeforePost = [](data::TDataSet& d) {
        if (cabcampos::vazio(d.FieldValues("SHIPING_MARK"))) cabcampos::recusa("Informe o Shiping! ");
    };

    struct Grade {
        ui::TcxGrid* grade;
        ui::TcxGridDBTableView* visao;
        data::TDataSource* fonte;
        ui::TPopupMenu* menu;
        // False for the invoices: a reference needs a supplier and an entry invoice picked in the
        // search, so it is created only by B_IncluiNotaClick and not by typing in the grid.
        bool novaLinha;
    };
    const Grade grades[] = {
        {cxGridCertificado, DTVCertificado, DS_ContainerCertificado.get(), PopupMenuCertificado, true},
        {cxGridShiping, DTVShiping, DS_ShipingMarks.get(), PopupMenuShiping, true},
        {cxGridNotas, DTVNotas, DS_ExportIndireta.get(), PopupMenuNotas, false},
    };
    for (const Grade& g : grades) {
        g.grade->createLevel()->setGridView(g.visao);
        g.visao->dataController().setDataSource(g.fonte);
        g.grade->setPopupMenu(g.menu);
        // This is a copy of the view's options. The changes count only once setOptionsView hands
        // it back, and the options not named here keep their values.
        ui::TcxGridOptionsView vista = g.visao->optionsView();
        vista.groupByBox = false;
        vista.newItemRow = g.novaLinha;
        vista.newItemRowInfoText = kNovaLinhaContainerJanela;
        g.visao->setOptionsView(vista);
    }
    DTVCertificadoDESCRICAO_TIPO->setFieldName("DESCRICAO_TIPO");
    DTVCertificadoDESCRICAO_TIPO->setCaption("Tipo");
    // The type is filled in by OnNewRecord and is not for the user to change.
    DTVCertificadoDESCRICAO_TIPO->setOptionsEditing(false);
    DTVCertificadoNUMERO->setFieldName("NUMERO");
    DTVCertificadoNUMERO->setCaption("Número");
    DTVShipingSHIPING_MARK->setFieldName("SHIPING_MARK");
    DTVShipingSHIPING_MARK->setCaption("Shipping Marks");
    const std::tuple<const char*, const char*> notas[] = {
        {"codigo_cliente_fornecedor", "Código"},
        {"nome_cliente_fornecedor", "Fornecedor"},
        {"ESPECIE", "Espécie"},
        {"SERIE", "Série"},
        {"NOTA_ENTRADA", "Documento"},
        {"DATA_ENTRADA", "Data Entrada"},
    };
    // The field name is appended as written, so ESPECIE gives a column called DTVNotasESPECIE and
    // the first one is DTVNotascodigo_cliente_fornecedor.
    for (auto [campo, titulo] : notas) {
        Coluna* coluna = DTVNotas->createColumn(std::string("DTVNotas") + campo);
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(false);
    }
    // Showing the type again on the focused certificate keeps the grid's text in step with TIPO.
    DTVCertificado->OnCellClick = [this](auto&&...) { reafirmaTipoCertificado(); };
    grpNotasReferenciadas->setCaption("Notas Fiscais Referenciadas");

    using T = TF_OrdemVendaExportacaoDetalheContainer;
    // Turns a member function into an event handler. The window and the function pointer are held
    // by value, so the handler stays valid after montaAbas ends.
    auto clique = [this](void (T::*f)(ui::TComponent*)) {
        return [this, f](ui::TComponent* sender) { (this->*f)(sender); };
    };
    btnAddContainerCertificado->OnClick = clique(&T::btnAddContainerCertificadoClick);
    btnExcluiContainerCertificado->OnClick = clique(&T::btnExcluiContainerCertificadoClick);
    btnAddShiping->OnClick = clique(&T::btnAddShipingClick);
    btnExcluirShiping->OnClick = clique(&T::btnExcluirShipingClick);
    B_IncluiNota->OnClick = clique(&T::B_IncluiNotaClick);
    B_ExcluiNota->OnClick = clique(&T::B_ExcluiNotaClick);
    DBCB_ExportacaoIndireta->OnClick = clique(&T::DBCB_ExportacaoIndiretaClick);
    const std::tuple<ui::TMenuItem*, ui::TSpeedButton*> menus[] = {
        {AdicionaCertificado1, btnAddContainerCertificado},
        {ExcluiCertificado1, btnExcluiContainerCertificado},
        {AdicionaShiping1, btnAddShiping},
        {ExcluiShiping1, btnExcluirShiping},
        {AdicionaNota1, B_IncluiNota},
        {ExcluiNota1, B_ExcluiNota},
    };
    // A menu item acts through its button, so both share one handler. The test is needed because
    // the certificate and marks items are not disabled here along with their buttons.
    for (auto [item, botao] : menus)
        item->OnClick = [botao](ui::TComponent*) {
            if (botao->enabled()) botao->click();
        };
}

// Written at once; a failed write keeps the change: an insert or edit comes back into edit with the
// user's values (the next post writes it), a failed delete brings the row back.
void TF_OrdemVendaExportacaoDetalheContainer::gravaFilhoJa(data::TQuery& q, bool excluindo) {
    if (!q.UpdatesPending()) return;
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        // After a failed insert or edit the row has already left edit state, so it is reopened
        // unless something else did so. The rethrow matters: it carries the failure out of Post or
        // Delete to the caller, and B_IncluiNotaClick relies on it.
        if (excluindo)
            q.CancelUpdates();
        else if (!forms::EmEdicao(q))
            q.Edit();
        throw;
    }
}

void TF_OrdemVendaExportacaoDetalheContainer::excluiFilho(data::TQuery& q) {
    // With no row to delete the user is not asked at all.
    if (!q.Active() || q.IsEmpty()) return;
    if (frame::Application().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    // The database write happens inside this call, through AfterDelete. If it fails, the exception
    // leaves from here and the caller's remaining steps are skipped.
    q.Delete();
}

// Touches only a certificate already being inserted or edited, so clicking on a row that is merely
// shown changes nothing.
void TF_OrdemVendaExportacaoDetalheContainer::reafirmaTipoCertificado() {
    if (forms::EmEdicao(*Q_ContainerCertificado))
        cabcampos::atribui(*Q_ContainerCertificado, "DESCRICAO_TIPO", "Sanitário");
}

// Certificates and shipping marks.

void TF_OrdemVendaExportacaoDetalheContainer::btnAddContainerCertificadoClick(ui::TComponent*) {
    // Must come first: OnNewRecord copies the container's id into the new row, which has to refer
    // to a stored container. False is enough here, since a container that is only being edited
    // already exists in the database.
    gravaContainerAntes(false);
    if (!Q_ContainerCertificado->Active()) reabreDoContainer(*Q_ContainerCertificado);
    if (cxGridCertificado->canFocus()) cxGridCertificado->setFocus();
    Q_ContainerCertificado->Insert();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluiContainerCertificadoClick(ui::TComponent*) {
    excluiFilho(*Q_ContainerCertificado);
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAddShipingClick(ui::TComponent*) {
    gravaContainerAntes(false);
    if (!Q_ShipingMarks->Active()) reabreDoContainer(*Q_ShipingMarks);
    if (cxGridShiping->canFocus()) cxGridShiping->setFocus();
    // The row stays open for typing; nothing is written until it is posted, and BeforePost refuses
    // it while the mark is empty.
    Q_ShipingMarks->Insert();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluirShipingClick(ui::TComponent*) {
    excluiFilho(*Q_ShipingMarks);
}

// The indirect export.

void TF_OrdemVendaExportacaoDetalheContainer::habilitaExportacaoIndireta(bool habilitada) {
    // The checkbox itself is left out, since it must stay usable to switch the export on again.
    // Buttons and menu items change together so that both show the same state.
    grpNotasReferenciadas->setEnabled(habilitada);
    edtFornecedor->setEnabled(habilitada);
    edtFornecedor->setColor(habilitada ? ui::clWindow : ui::clMenu);
    btnFornecedor->setEnabled(habilitada);
    for (ui::TSpeedButton* botao : {B_IncluiNota, B_ExcluiNota})
        botao->setEnabled(habilitada);
    for (ui::TMenuItem* item : {AdicionaNota1, ExcluiNota1})
        item->setEnabled(habilitada);
}

void TF_OrdemVendaExportacaoDetalheContainer::habilitaFornecedorPorNotas() {
    const bool temNotas = Q_ExportIndireta->Active() && !Q_ExportIndireta->IsEmpty();
    edtFornecedor->setEnabled(temNotas);
    btnFornecedor->setEnabled(temNotas);
}

// Clearing the switch removes every reference in the same transaction as the container's save: both
// are stored, or neither (the save's failure rolls the delete back, with the row kept in edit).
void TF_OrdemVendaExportacaoDetalheContainer::DBCB_ExportacaoIndiretaClick(ui::TComponent*) {
    // Switching on only opens the controls; nothing is saved at this point.
    if (DBCB_ExportacaoIndireta->checked()) {
        habilitaExportacaoIndireta(true);
        return;
    }
    // The rest deletes rows, so it must not run for a click event raised while the window is
    // hidden or its main table is closed.
    if (!visible() || MainTable == nullptr || !MainTable->Active()) return;
    data::TQuery& c = container();
    if (!forms::EmEdicao(c)) c.Edit();
    cabcampos::atribui(c, "EXPORTACAO_INDIRETA", 0);
    cabcampos::atribui(c, "CODIGO_FORNECEDOR_IND", rtl::Null());
    cabcampos::atribui(c, "RAZAO_FORNECEDOR_IND", rtl::Null());
    data::TDatabase& banco = c.database();
    // Only a transaction started here is rolled back below; one that was already open belongs to
    // whoever opened it.
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    try {
        auto apaga = consulta<data::TQuery>("Q_ApagaExportIndireta");
        apaga->SQL().setText(DeleteTodasExportIndiretaContainerJanela());
        apaga->ParamByName("ID_CONTAINER").setValue(c.FieldValues("ID_CONTAINER"));
        apaga->ExecSQL();
    } catch (...) {
        if (propria && banco.InTransaction()) banco.Rollback();
        throw;
    }
    // The transaction is still open and is not committed in this method; ending it is left to the
    // save. Nothing that commits may be put between the delete and this call.
    Grava();
    c.Edit();
    // The delete went through a separate query, so this one still holds the old references until
    // it is reopened. The controls are closed last, so a failed save leaves them usable.
    reabreDoContainer(*Q_ExportIndireta);
    habilitaExportacaoIndireta(false);
}

void TF_OrdemVendaExportacaoDetalheContainer::B_IncluiNotaClick(ui::TComponent*) {
    // True also stores pending edits of the container, such as a supplier just typed, before the
    // search uses it.
    gravaContainerAntes(true);
    data::TQuery& c = container();
    const rtl::Variant fornecedor = cabcampos::valor(c, "CODIGO_FORNECEDOR_IND");
    if (fornecedor.isNull()) {
        frame::Application().messageDlg("Fornecedor não informado! Por favor, verifique! ",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return;
    }
    const rtl::Variant nota = forms::F_PesquisaGlobal5->Open(
        SelectPesquisaNotaEntradaContainerJanela(), 5, 3, 3, forms::pgWordSearch, "",
        {{"CODIGO_FORNECEDOR", fornecedor}, {"ID_CONTAINER", c.FieldValues("ID_CONTAINER")}});
    // Null means no invoice was chosen, and no row is started.
    if (nota.isNull()) return;
    data::TQuery& q = *Q_ExportIndireta;
    if (!q.Active()) reabreDoContainer(q);
    q.Append();
    // montaAbas gives this query no OnNewRecord, so the key and the container id are set by hand.
    q.FieldByName("ID_CONTAINER_EXPORT_INDIRETA")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER_EXPORT_INDIRETA"));
    q.FieldByName("ID_CONTAINER").setValue(c.FieldValues("ID_CONTAINER"));
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").setValue(nota);
    // A reference that could not be written is dropped whole: the search offers it again.
    try {
        q.Post();
    } catch (...) {
        // The failed write has put the row back into edit, so Cancel ends that edit first and
        // CancelUpdates then discards the cached insert. Cancel alone would leave the insert
        // pending.
        q.Cancel();
        q.CancelUpdates();
        throw;
    }
    // The new row holds only its ids; the supplier, series, document and date shown in the grid
    // come from the select, so it is read again.
    reabreDoContainer(q);
    habilitaFornecedorPorNotas();
}

void TF_OrdemVendaExportacaoDetalheContainer::B_ExcluiNotaClick(ui::TComponent*) {
    // The container is saved before the question is asked, so its edits stay stored even if the
    // user answers No.
    gravaContainerAntes(true);
    excluiFilho(*Q_ExportIndireta);
    habilitaFornecedorPorNotas();
}

} // namespace exportorders
