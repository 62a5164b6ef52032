// The shipping criteria window: creation, opening, the criteria's checks and writes, and closing.
#include "export/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include "export/containers/ConsultasCriterioExpedicao.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace exportorders {

// The constructor does not set this pointer; the destructor clears it if it still points to the
// window being destroyed.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer* F_OrdemVendaExportacaoCriterioExpedicaoContainer = nullptr;

namespace criterioexpedicao {

constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";

// The abort after the message is what stops the operation in progress: raised from BeforePost, it
// keeps the row from being posted. It never returns, so callers need no return after it.
[[noreturn]] void recusaCaixa(const std::string& texto) {
    frame::Application().messageBox(texto, kTituloAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
    rtl::abort();
}

void prepara(data::TQuery& consulta, const std::string& sql) {
    consulta.setDatabaseName("Data_Base");
    consulta.SQL().setText(sql);
}

// The criterion's dates and quantity bound to `consulta` (null values keep their types).
void ligaValoresCriterio(data::TQuery& consulta, const data::TDataSet& criterio) {
    // Used both to compare (the product grid) and to write (the copy and the removal). All three
    // must bind the same values, since an equal criterion is recognised only by its two dates and
    // its quantity.
    const std::tuple<const char*, const char*, data::TFieldType> valores[] = {
        {"data_inicial", "DATA_INICIAL", data::TFieldType::ftDateTime},
        {"data_final", "DATA_FINAL", data::TFieldType::ftDateTime},
        {"quantidade", "QUANTIDADE", data::TFieldType::ftFloat},
    };
    for (auto [parametro, campo, tipo] : valores) {
        data::TParam& p = consulta.ParamByName(parametro);
        p.setDataType(tipo);
        p.setValue(criterio.FieldValues(campo));
    }
}

// The product row a copy or a removal is for: its container, company and product, by parameter name.
using TAlvo = std::vector<std::pair<std::string, rtl::Variant>>;

// The values are copied out of the row, so they remain valid after the product grid is closed or
// read again. The field names double as parameter names in the statements that receive them.
TAlvo alvoDaLinha(const data::TDataSet& produtos) {
    TAlvo alvo;
    for (const char* campo : {"id_container", "codigo_empresa", "sequencial_produto"})
        alvo.emplace_back(campo, produtos.FieldValues(campo));
    return alvo;
}

// The target item's own id, found by the row's container, company and product; none, one without id,
// or several refuse with a message.
rtl::Variant itemDestino(const TAlvo& alvo) {
    data::TQuery destino("Q_ItemDestinoCriterio");
    prepara(destino, SelectItensDestinoCriterioExpedicao());
    for (const auto& [parametro, valor] : alvo) {
        data::TParam& p = destino.ParamByName(parametro);
        p.setDataType(data::TFieldType::ftFloat);
        p.setValue(valor);
    }
    destino.Open();
    // The count is taken before the query closes. The id is read only when there is exactly one
    // row, so with two items of the same company and product neither is chosen and the first
    // message below is shown.
    const int achados = destino.RecordCount();
    const rtl::Variant id = achados == 1 ? destino.FieldValues("ID_CONTAINER_PRODUTO") : rtl::Null();
    destino.Close();
    if (achados > 1)
        recusaCaixa("O container tem mais de um item desta empresa e deste produto: "
                    "o critério não foi alterado para ele.");
    // Covers both no row at all and a single row whose id is null; several rows have been refused
    // just above.
    if (id.isNull())
        recusaCaixa("O item desta empresa e deste produto não foi localizado no container: "
                    "o critério não foi alterado para ele.");
    return id;
}

} // namespace criterioexpedicao

// Keeps a reference to the item window, whose container window owns the items dataset, so both
// must outlive this one. The datasets are wired before the grids, and nothing is opened here: that
// waits for FormShow, which reads the current item.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
    TF_OrdemVendaExportacaoDetalheContainerProduto& item_)
    : item(item_) {
    setName("F_OrdemVendaExportacaoCriterioExpedicaoContainer");
    setCaption("Critério Expedição Container");
    montaTela();
    ligaConsultas();
    ligaGrades();
    ligaItem();
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnCloseQuery = [this](ui::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
    b_adiciona->OnClick = [this](ui::TComponent* sender) { b_adicionaClick(sender); };
    b_exclui->OnClick = [this](ui::TComponent* sender) { b_excluiClick(sender); };
}

TF_OrdemVendaExportacaoCriterioExpedicaoContainer::~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() {
    // The test keeps the destruction of one window from clearing the pointer to another.
    if (F_OrdemVendaExportacaoCriterioExpedicaoContainer == this)
        F_OrdemVendaExportacaoCriterioExpedicaoContainer = nullptr;
}

// This is the container window's own dataset, not a copy. Its current row is the item the criteria
// belong to, and an edit made here is an edit of that row.
data::TQuery& TF_OrdemVendaExportacaoCriterioExpedicaoContainer::itens() const {
    return *item.container.Q_ContainerProduto;
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::montaTela() {
    b_adiciona->setCaption("Inclui Item");
    b_exclui->setCaption("Exclui Item");
    grpProdutos->setCaption("Produtos do Container");
    cxGridProdutos->setAlign(ui::TAlign::alClient);
    const std::pair<ui::TDBCheckBox*, const char*> chaves[] = {
        {chkPermiteCarregarProducaoDia, "Permite Carregar Produção Dia"},
        {chkDesativarContrato, "Desativar Validação do Contrato de Produção"},
        {chkDesativarTolerancia, "Desativar Tolerância"},
    };
    for (auto [chave, titulo] : chaves)
        chave->setCaption(titulo);
    desenha();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::ligaConsultas() {
    data::TQuery& criterios = *Q_CriterioExpedicao;
    criterioexpedicao::prepara(criterios, SelectCriteriosExpedicaoItem());
    // A post goes to the cache first, and AfterPost or AfterDelete then writes it through
    // Upd_CriterioExpedicao. That leaves at most the current change unwritten, which the total
    // check in BeforePost and the cancel in AfterDelete depend on.
    criterios.setCachedUpdates(true);
    criterios.setUpdateObject(Upd_CriterioExpedicao.get());
    Upd_CriterioExpedicao->InsertSQL().setText(InsertCriterioExpedicaoItem());
    Upd_CriterioExpedicao->ModifySQL().setText(UpdateCriterioExpedicaoItem());
    Upd_CriterioExpedicao->DeleteSQL().setText(DeleteCriterioExpedicaoItem());
    criterios.AfterInsert = [this](data::TDataSet& d) { Q_CriterioExpedicaoAfterInsert(d); };
    criterios.BeforePost = [this](data::TDataSet& d) { Q_CriterioExpedicaoBeforePost(d); };
    criterios.AfterPost = [this](data::TDataSet& d) { Q_CriterioExpedicaoAfterPost(d); };
    criterios.AfterDelete = [this](data::TDataSet& d) { Q_CriterioExpedicaoAfterDelete(d); };
    criterios.AfterScroll = [this](data::TDataSet& d) { Q_CriterioExpedicaoAfterScroll(d); };
    // A cancelled new criterion gives the current one back, which the product grid shows again.
    criterios.AfterCancel = [this](data::TDataSet&) {
        if (!Q_Produtos->Active()) AbreProdutos();
    };
    criterioexpedicao::prepara(*Q_Produtos, SelectProdutosCriterioExpedicao());
    // Caching without an update object makes the rows editable in memory only. The ALTERAR tick is
    // just a mark on screen; the real change is the insert or delete in DTVProdutosALTERARChange,
    // and the cached marks go when AbreProdutos closes the query.
    Q_Produtos->setCachedUpdates(true);
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::ligaGrades() {
    cxGridCriterio->createLevel()->setGridView(DTVCriterio);
    DTVCriterio->dataController().setDataSource(DS_CriterioExpedicao.get());
    ui::TcxGridOptionsData dadosCriterio = DTVCriterio->optionsData();
    // A criterion is deleted only through "Exclui Item", which asks first and writes at once.
    dadosCriterio.deleting = false;
    DTVCriterio->setOptionsData(dadosCriterio);
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunasCriterio[] = {
        {DTVCriterioDATA_INICIAL, "DATA_INICIAL", "Data Inicial"},
        {DTVCriterioDATA_FINAL, "DATA_FINAL", "Data Final"},
        {DTVCriterioQUANTIDADE, "QUANTIDADE", "Quantidade"},
    };
    for (auto [coluna, campo, titulo] : colunasCriterio) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    DTVCriterioDATA_INICIAL->properties().setKind(ui::TcxEditorKind::DateEdit);
    DTVCriterioDATA_FINAL->properties().setKind(ui::TcxEditorKind::DateEdit);

    cxGridProdutos->createLevel()->setGridView(DTVProdutos);
    DTVProdutos->dataController().setDataSource(DS_Produtos.get());
    ui::TcxGridOptionsData dadosProdutos = DTVProdutos->optionsData();
    // The rows stand for the container's items, so here they can be neither added nor removed; of
    // the columns, only ALTERAR stays editable.
    dadosProdutos.inserting = false;
    dadosProdutos.deleting = false;
    DTVProdutos->setOptionsData(dadosProdutos);
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunasProdutos[] = {
        {DTVProdutosCODIGO_EMPRESA, "CODIGO_EMPRESA", "Empresa"},
        {DTVProdutosCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto"},
        {DTVProdutosDESCRICAO, "DESCRICAO", "Descrição"},
        {DTVProdutosALTERAR, "ALTERAR", "Alterar"},
    };
    for (auto [coluna, campo, titulo] : colunasProdutos) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    for (ui::TcxGridDBColumn* coluna :
         {DTVProdutosCODIGO_EMPRESA, DTVProdutosCODIGO_PRODUTO, DTVProdutosDESCRICAO})
        coluna->setOptionsEditing(false);
    ui::TcxColumnProperties& alterar = DTVProdutosALTERAR->properties();
    alterar.setKind(ui::TcxEditorKind::CheckBox);
    // The same 1 and 0 that the DECODE of SelectProdutosCriterioExpedicao yields and
    // restauraAlterar writes back.
    alterar.setCheckValues(1, 0);
    // DTVProdutosALTERARChange reads the new mark from the dataset field and not from the editor,
    // so the tick has to be posted at once.
    alterar.setImmediatePost(true);
    alterar.OnChange = [this](ui::TcxGridDBColumn&) { DTVProdutosALTERARChange(); };
    DTVProdutos->OnFocusedRecordChanged = [this](ui::TcxGridDBTableView&, int, int) {
        DTVProdutosFocusedRecordChanged();
    };
}

// The three checkboxes edit the item's row in the container window's dataset. Nothing is written
// at the click; FormCloseQuery posts and writes the item.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::ligaItem() {
    const std::pair<ui::TDBCheckBox*, const char*> chaves[] = {
        {chkPermiteCarregarProducaoDia, "PERMITE_CARREGAR_PRODUCAO_DIA"},
        {chkDesativarContrato, "DESATIVAR_CONTRATO"},
        {chkDesativarTolerancia, "DESATIVAR_TOLERANCIA_EXPEDICAO"},
    };
    for (auto [chave, campo] : chaves) {
        chave->setDataSource(item.container.DS_ContainerProduto.get());
        chave->setDataField(campo);
        chave->setValueChecked("1");
        chave->setValueUnchecked("0");
    }
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormShow(ui::TComponent* sender) {
    TF_Single_Form5::FormShow(sender);
    data::TQuery& criterios = *Q_CriterioExpedicao;
    // The query is closed before its parameter changes, so that opening it reads the current
    // item's criteria and not those of the item shown earlier.
    criterios.Close();
    data::TParam& id = criterios.ParamByName("id_container_produto");
    id.setDataType(data::TFieldType::ftFloat);
    id.setValue(itens().FieldValues("ID_CONTAINER_PRODUTO"));
    criterios.Open();
    // An item without criteria has nothing to compare, and the products of an earlier showing must
    // not stay on screen.
    if (criterios.IsEmpty()) Q_Produtos->Close();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::AbreProdutos() {
    data::TQuery& criterios = *Q_CriterioExpedicao;
    data::TQuery& produtos = *Q_Produtos;
    // Closing comes before the test, so the early return leaves the product grid empty instead of
    // showing marks that belong to another criterion.
    produtos.Close();
    // A criterion being typed is not stored yet: there is nothing to compare or copy.
    if (!criterios.Active() || criterios.IsEmpty() || criterios.State() == data::dsInsert) return;
    criterioexpedicao::ligaValoresCriterio(produtos, criterios);
    data::TParam& container = produtos.ParamByName("id_container");
    container.setDataType(data::TFieldType::ftFloat);
    container.setValue(itens().FieldValues("ID_CONTAINER"));
    produtos.Open();
    // Sets the read-only state of ALTERAR for the row the grid opens on, without relying on a
    // focus change.
    DTVProdutosFocusedRecordChanged();
}

// The key is taken from the sequence as soon as the row is created, not when it is written, so
// BeforePost can already pass it to the total query. The item's four identifying columns are
// copied from the current item, which ties the criterion to it.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterInsert(
    data::TDataSet& DataSet) {
    try {
        DataSet.FieldByName("ID_CRITERIO_EXP_CONTAINER")
            .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CRITERIO_EXP_CONTAINER"));
        for (const char* campo :
             {"ID_CONTAINER_PRODUTO", "ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})
            DataSet.FieldByName(campo).setValue(itens().FieldValues(campo));
        DataSet.FieldByName("USUARIO_CRIACAO").setAsString(frame::UsuarioBanco());
    } catch (...) {
        // If the sequence or a field fails, the half-filled row is cancelled so that it cannot be
        // posted without its key or item.
        DataSet.Cancel();
        throw;
    }
}

// Runs the checks from cheapest to dearest: filled fields, order of the dates, then the total from
// the database. Each refusal ends in an abort, so the row stays unposted and AfterPost does not
// write it.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoBeforePost(
    data::TDataSet& DataSet) {
    const data::TField& inicial = DataSet.FieldByName("DATA_INICIAL");
    const data::TField& final_ = DataSet.FieldByName("DATA_FINAL");
    const data::TField& quantidade = DataSet.FieldByName("QUANTIDADE");
    // The null tests come first because the comparisons below need real values. A quantity of 0 or
    // less is refused like a missing one.
    if (inicial.IsNull() || final_.IsNull() || quantidade.IsNull() || quantidade.AsFloat() <= 0)
        criterioexpedicao::recusaCaixa("Informe todos os dados para poder gravar o registro !");
    // Equal dates pass, so a criterion may cover a single day.
    if (inicial.AsDateTime() > final_.AsDateTime()) {
        frame::Application().messageDlg("A Data Final deverá ser maior que a Data Inicial! ",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }
    // The sum joins the typed quantity with the other criteria stored for the item. For an item of
    // 100 whose other criteria hold 60, typing 50 gives 110 and is refused, while 40 gives exactly
    // 100 and passes.
    data::TQuery total("Q_TotalCriterios");
    criterioexpedicao::prepara(total, SelectTotalCriteriosExpedicaoItem());
    total.ParamByName("quantidade").setValue(quantidade.Value());
    total.ParamByName("id_container_produto").setValue(DataSet.FieldValues("ID_CONTAINER_PRODUTO"));
    total.ParamByName("id_criterio_exp_container").setValue(DataSet.FieldValues("ID_CRITERIO_EXP_CONTAINER"));
    total.Open();
    const double soma = total.FieldByName("TOTAL").AsFloat();
    total.Close();
    const data::TField& planejada = itens().FieldByName("QUANTIDADE");
    // An item without a quantity counts as 0, so it accepts no criterion: the smallest valid
    // quantity already exceeds it.
    const double doItem = planejada.IsNull() ? 0 : planejada.AsFloat();
    if (soma > doItem)
        criterioexpedicao::recusaCaixa(
            "A Soma das Quantidades informada nos critérios(" + rtl::FloatToStr(soma) +
            ") ultrapassou a quantidade do item do container(" + rtl::FloatToStr(doItem) + ")!");
}

// Writes the cached row to the database right after the post. The exception is passed on, so
// whoever called Post, such as FormCloseQuery or DTVProdutosALTERARChange, knows that the
// criterion is not stored.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterPost(
    data::TDataSet& DataSet) {
    try {
        forms::GravaAlteracoesAgora(*Q_CriterioExpedicao);
    } catch (...) {
        // The unwritten change stays in the cache and the row in edit: the next post writes it.
        if (!DataSet.IsEmpty()) DataSet.Edit();
        throw;
    }
    // The post may have changed the dates or the quantity, on which the ALTERAR marks depend, so
    // they are computed again from the stored criterion.
    AbreProdutos();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterDelete(
    data::TDataSet& DataSet) {
    try {
        forms::GravaAlteracoesAgora(*Q_CriterioExpedicao);
    } catch (...) {
        // Every other change is written at once: cancelling brings back exactly the deleted row.
        DataSet.CancelUpdates();
        throw;
    }
}

// Each criterion has its own set of marked products, so moving to another row reads the product
// grid again.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterScroll(data::TDataSet&) {
    AbreProdutos();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_adicionaClick(ui::TComponent*) {
    Q_CriterioExpedicao->Append();
    if (cxGridCriterio->canFocus()) cxGridCriterio->setFocus();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_excluiClick(ui::TComponent*) {
    if (cxGridCriterio->canFocus()) cxGridCriterio->setFocus();
    data::TQuery& criterios = *Q_CriterioExpedicao;
    // The dataset can still count as empty while its first criterion is being typed, so the insert
    // state is tested as well; otherwise that row could not be removed.
    if (!criterios.Active() || (criterios.IsEmpty() && criterios.State() != data::dsInsert)) return;
    if (frame::Application().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    criterios.Delete();
}

// Locks the tick on the row of the item the window was opened for. That item holds the criterion
// itself, and unticking it would delete the very criterion on screen.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::DTVProdutosFocusedRecordChanged() {
    data::TQuery& produtos = *Q_Produtos;
    if (!produtos.Active() || produtos.IsEmpty()) return;
    const data::TQuery& doItem = itens();
    const bool proprio =
        produtos.FieldByName("CODIGO_PRODUTO").AsString() ==
            doItem.FieldByName("CODIGO_PRODUTO").AsString() &&
        produtos.FieldByName("CODIGO_EMPRESA").AsString() == doItem.FieldByName("CODIGO_EMPRESA").AsString();
    DTVProdutosALTERAR->properties().setReadOnly(proprio);
}

// Puts the mark back on screen after a failed copy or removal. The post stays in the cache of
// Q_Produtos, so it changes nothing in the database.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::restauraAlterar(int valor) {
    data::TQuery& produtos = *Q_Produtos;
    if (!produtos.Active() || produtos.IsEmpty()) return;
    produtos.Edit();
    produtos.FieldByName("ALTERAR").setAsInteger(valor);
    produtos.Post();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::DTVProdutosALTERARChange() {
    data::TQuery& produtos = *Q_Produtos;
    data::TQuery& criterios = *Q_CriterioExpedicao;
    if (!produtos.Active() || produtos.IsEmpty()) return;
    const data::TQuery& doItem = itens();
    // Second guard for the window's own item, here by product key instead of product code: even if
    // the tick gets through, nothing is copied or deleted.
    if (produtos.FieldByName("SEQUENCIAL_PRODUTO").AsString() ==
            doItem.FieldByName("SEQUENCIAL_PRODUTO").AsString() &&
        produtos.FieldByName("CODIGO_EMPRESA").AsString() == doItem.FieldByName("CODIGO_EMPRESA").AsString())
        return;
    // Whatever is not 1, null included, counts as unticked, so marcado is strictly 1 or 0 and 1 -
    // marcado is always the previous state.
    const int marcado = produtos.FieldByName("ALTERAR").AsInteger() == 1 ? 1 : 0;
    // Taken before the criterion is posted, because that post reopens the product grid and the
    // current row may then be another one.
    const criterioexpedicao::TAlvo alvo = criterioexpedicao::alvoDaLinha(produtos);
    bool reaberta = false;
    try {
        // Copies are made of the stored criterion only; its post reopens the product grid.
        if (forms::EmEdicao(criterios)) {
            criterios.Post();
            reaberta = true;
        }
        // Without a criterion there is nothing to copy or remove; the abort goes through the catch
        // below, which also restores the tick.
        if (criterios.IsEmpty()) rtl::abort();
        // Resolves the item again from container, company and product. A refusal here comes before
        // any write, so the other item's criteria stay untouched.
        const rtl::Variant destino = criterioexpedicao::itemDestino(alvo);
        data::TQuery escrita("Q_CopiaCriterio");
        // Ticking inserts a copy and unticking deletes the equal criteria. Both statements take
        // the same parameters, so the binding below serves either one.
        criterioexpedicao::prepara(escrita, marcado == 1 ? InsertCopiaCriterioExpedicao()
                                                         : DeleteCopiasCriterioExpedicao());
        criterioexpedicao::ligaValoresCriterio(escrita, criterios);
        escrita.ParamByName("id_container_produto").setValue(destino);
        for (const auto& [parametro, valor] : alvo)
            escrita.ParamByName(parametro).setValue(valor);
        escrita.ExecSQL();
    } catch (...) {
        // Once the post has read the grid again it shows the stored state already.
        if (!reaberta) restauraAlterar(1 - marcado);
        throw;
    }
    // The reading done by the post came before this copy or removal, so the grid still shows the
    // target's old mark and has to be read once more. Without that post the tick on screen is
    // already right.
    if (reaberta) AbreProdutos();
}

// Saves on closing, the criterion first and then the item with its three checkboxes. A refusal or
// failure at any step goes to the outer catch, so the window stays open with the data still there.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormCloseQuery(ui::TComponent*, bool& canClose) {
    data::TQuery& criterios = *Q_CriterioExpedicao;
    data::TQuery& doItem = itens();
    try {
        if (forms::EmEdicao(criterios)) criterios.Post();
        // Without a current item there is nothing further to save; canClose keeps the value it
        // came in with.
        if (!doItem.Active() || doItem.IsEmpty()) return;
        if (forms::EmEdicao(doItem)) doItem.Post();
        // Also catches a change posted earlier but not yet written, not only the one posted on the
        // line above.
        if (doItem.UpdatesPending()) {
            try {
                forms::GravaAlteracoesAgora(doItem);
            } catch (...) {
                // The item keeps its unwritten change and its values: closing again writes them.
                if (!doItem.IsEmpty()) doItem.Edit();
                throw;
            }
        }
        // Comes after the write, so the item is left in edit with the new CRITERIOS text and this
        // method does not post it. The text is "Sim" when at least one criterion remains, else
        // "Não".
        doItem.Edit();
        doItem.FieldByName("CRITERIOS")
            .setAsString(criterios.Active() && !criterios.IsEmpty() ? "Sim" : "Não");
    } catch (...) {
        // The exception ends here and is handed to the application's handler, so the caller learns
        // of the failure only through canClose.
        canClose = false;
        frame::Application().handleException(this);
    }
}

} // namespace exportorders
