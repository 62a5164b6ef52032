// The container item window: creation, the opening and its enabling rules, the save, the shipping
// criteria and the check of a value against the order's items.
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include "export/containers/ConsultasContainerProduto.h"
#include "export/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/ComponentRef.h"

#include <memory>
#include <utility>

namespace exportorders {

namespace itemcontainer {

constexpr ui::TColor clMenu = static_cast<ui::TColor>(0xFF000004);

// State and background change together, so that a locked field is recognisable by its colour.
void habilitaEdit(ui::TDBEdit& edit, bool habilitado) {
    edit.setEnabled(habilitado);
    edit.setColor(habilitado ? ui::clWindow : clMenu);
}

} // namespace itemcontainer

TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;

// The controls already exist when this body runs, as the member initialisers create them. What
// remains is to give them captions, bind them to the container window's item source and connect
// the events; the global pointer is not set here.
TF_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(
    TF_OrdemVendaExportacaoDetalheContainer& container_)
    : container(container_) {
    setName("F_OrdemVendaExportacaoDetalheContainerProduto");
    setCaption("Item do Container");
    const std::pair<ui::TControl*, const char*> textos[] = {
        {lblEmpresa, "Empresa"},
        {lblSequencia, "Sequência"},
        {lblProduto, "Produto"},
        {lblDescricaoCliente, "Descrição do Produto no Cliente"},
        {rgTipoUnidade, "Unidade"},
        {rgLocalExpedicao, "Local Expedição"},
        {lblQuantidade, "Quantidade"},
        {lblValor, "Vlr Venda Unitário"},
        {gbEstufado, "Estufado"},
        {lblQuantidadeExpedido, "Und"},
        {lblPesoExpedido, "Peso"},
        {lblValorFob, "Vlr FOB Unitário"},
        {lblValorFrete, "Vlr Frete"},
        {lblValorDesconto, "Vlr Desconto Unitário"},
        {gbVenda, "Venda"},
        {gbVendaTransferencia, "Venda (Descontos Transferência)"},
        {lblValorTotal, "Valor Total"},
        {lblValorTotalFob, "Valor Total(FOB)"},
        {btnCriterios, "&Critérios Expedição"},
    };
    for (auto [controle, texto] : textos)
        controle->setCaption(texto);
    // Each pair is the label shown and the value stored in the field: choosing "Unidade" stores
    // "U".
    rgTipoUnidade->setPropertiesItems({{"Peso", "P"}, {"Unidade", "U"}});
    rgTipoUnidade->setEnabled(false);
    rgLocalExpedicao->setPropertiesItems({{"Local", "L"}, {"Armazem", "A"}});

    // Edits, texts and radio groups share this one source, so all of them follow the container
    // window's current item.
    data::TDataSource* itens = container.DS_ContainerProduto.get();
    const std::pair<Edit*, const char*> edits[] = {
        {edtEmpresa, "CODIGO_EMPRESA"},
        {edtSequencia, "SEQUENCIAL_ITEM_PEDIDO"},
        {edtProduto, "CODIGO_PRODUTO"},
        {edtDescricaoCliente, "DESCRICAO_CLIENTE"},
        {edtQuantidade, "QUANTIDADE"},
        {edtValor, "VALOR"},
        {edtQuantidadeExpedido, "QUANTIDADE_EXPEDIDO"},
        {edtPesoExpedido, "PESO_EXPEDIDO"},
        {edtValorFob, "VALOR_UNITARIO_FOB"},
        {edtValorFrete, "VALOR_FRETE"},
        {edtValorDesconto, "VALOR_DESCONTO_TRANSFERENCIA"},
    };
    for (auto [edit, campo] : edits) {
        edit->setDataSource(itens);
        edit->setDataField(campo);
    }
    const std::pair<Texto*, const char*> exibidos[] = {
        {txtRazaoSocialEmpresa, "RAZAO_SOCIAL_EMPRESA"},
        {txtDescricaoProduto, "DESCRICAO_PRODUTO"},
        {txtValorTotal, "VALOR_TOTAL"},
        {txtValorTotalFob, "VALOR_TOTAL_FOB"},
        {txtValorTotalTransferencia, "VALOR_TOTAL_TRANSFERENCIA"},
        {txtValorTotalFobTransferencia, "VALOR_TOTAL_FOB_TRANSFERENCIA"},
    };
    for (auto [texto, campo] : exibidos) {
        texto->setDataSource(itens);
        texto->setDataField(campo);
    }
    rgTipoUnidade->setDataSource(itens);
    rgTipoUnidade->setDataField("TIPO_UNIDADE");
    rgLocalExpedicao->setDataSource(itens);
    rgLocalExpedicao->setDataField("LOCAL_EXPEDICAO");

    using T = TF_OrdemVendaExportacaoDetalheContainerProduto;
    using Clique = void (T::*)(ui::TComponent*);
    // The click handler is held as a member pointer, which lets one loop connect each edit and its
    // button to a different method.
    struct Busca {
        Edit* edit;
        ui::TSpeedButton* botao;
        Clique clique;
    };
    const Busca buscas[] = {
        {edtEmpresa, btnEmpresa, &T::btnEmpresaClick},
        {edtProduto, btnProduto, &T::btnProdutoClick},
        {edtValor, btnValor, &T::btnValorClick},
        {edtValorFob, btnValorFob, &T::btnValorFobClick},
    };
    for (const Busca& b : buscas) {
        b.botao->setHint("Pesquisa");
        // The member pointer is copied into the lambda because the handler outlives the loop
        // variable; a reference to b would dangle once the constructor ends.
        b.botao->OnClick = [this, f = b.clique](ui::TComponent* sender) { (this->*f)(sender); };
        // F3 presses the button only while it is enabled, so a locked field stays locked.
        b.edit->OnKeyDown = [botao = b.botao](ui::TComponent*, ui::Key& key, ui::ShiftState) {
            cabcampos::teclaPesquisa(key, *botao);
        };
    }
    // Only these fields have an exit rule; leaving one of the others runs no code of this window.
    const std::pair<Edit*, Clique> saidas[] = {
        {edtEmpresa, &T::edtEmpresaExit},
        {edtProduto, &T::edtProdutoExit},
        {edtQuantidade, &T::edtQuantidadeExit},
        {edtValorDesconto, &T::edtValorDescontoExit},
    };
    for (auto [edit, saida] : saidas)
        edit->OnExit = [this, f = saida](ui::TComponent* sender) { (this->*f)(sender); };
    btnCriterios->OnClick = [this](ui::TComponent* sender) { btnCriteriosClick(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    setActiveControl(edtEmpresa);
    desenha();
}

TF_OrdemVendaExportacaoDetalheContainerProduto::~TF_OrdemVendaExportacaoDetalheContainerProduto() {
    // The pointer is cleared only when it refers to this window, so destroying one instance does
    // not lose another that has since taken its place.
    if (F_OrdemVendaExportacaoDetalheContainerProduto == this)
        F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;
}

// The methods reach the dataset through here, so a window opened without a main table fails with a
// clear message rather than through a null pointer.
data::TQuery& TF_OrdemVendaExportacaoDetalheContainerProduto::item() const {
    if (MainTable == nullptr) throw rtl::Error("A janela do item do container não tem item.");
    return *MainTable;
}

// Edit is called only when needed, so callers can use this before each write without disturbing an
// edit in progress.
data::TQuery& TF_OrdemVendaExportacaoDetalheContainerProduto::itemEmEdicao() const {
    data::TQuery& itens = item();
    if (!forms::EmEdicao(itens)) itens.Edit();
    return itens;
}

// Either column is enough: an empty NUMERO_NOTA with a filled NOTA_SAIDA counts as having a note.
// The answer comes from the order window's current container row, not from the item.
bool TF_OrdemVendaExportacaoDetalheContainerProduto::containerComNota() const {
    const data::TQuery& c = *container.ordem.Q_Container;
    return !cabcampos::vazio(c.FieldValues("NUMERO_NOTA")) || !cabcampos::vazio(c.FieldValues("NOTA_SAIDA"));
}

std::string TF_OrdemVendaExportacaoDetalheContainerProduto::parametroTexto(const char* coluna) const {
    const data::TQuery& p = *container.ordem.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return {};
    return p.FieldByName(coluna).AsString();
}

// Null, a missing row and a closed query all give 0, so callers that compare with 1 treat an unset
// parameter as switched off.
int TF_OrdemVendaExportacaoDetalheContainerProduto::parametro(const char* coluna) const {
    const data::TQuery& p = *container.ordem.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty() || p.FieldByName(coluna).IsNull()) return 0;
    return p.FieldByName(coluna).AsInteger();
}

// Changes the enabled state alone, not the colours. Disabling gbEstufado also blocks the two edits
// inside it, whatever their own state. The client's description is left out on purpose of the list
// and keeps its state.
void TF_OrdemVendaExportacaoDetalheContainerProduto::habilita(bool habilitado) {
    B_Novo->setEnabled(habilitado);
    Novo1->setEnabled(habilitado);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             edtEmpresa, btnEmpresa, edtSequencia, edtProduto, btnProduto, gbEstufado, edtQuantidade,
             edtValor, btnValor, edtValorFob, edtValorFrete, edtValorDesconto})
        c->setEnabled(habilitado);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::habilitaCampos() {
    const bool semNota = !containerComNota();
    habilita(semNota);
    btnCriterios->setEnabled(semNota);
    rgLocalExpedicao->setEnabled(
        semNota && container.ordem.Q_Container->FieldByName("DESC_TIPO_ESTUFAGEM").AsString() == "Ambos");
    // Must come after the general rule to override it: with a note and the parameter at 1, the
    // fields are closed but the criteria can still be opened.
    if (Parametro_OSGT == 1) btnCriterios->setEnabled(true);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::desabilitarCampos() {
    habilita(false);
    rgLocalExpedicao->setEnabled(false);
}

// The order of the steps matters: the general enabling comes first, the parameters then adjust
// single fields, and the lock of a released container comes last so that nothing reopens what it
// closed.
void TF_OrdemVendaExportacaoDetalheContainerProduto::FormShow(ui::TComponent* sender) {
    TF_DetailGrid5::FormShow(sender);
    habilitaCampos();
    TF_OrdemVendaExportacaoDetalhe& ordem = container.ordem;
    // The parameter readers answer with defaults while this query is closed, so it has to be open
    // before the first of them is used.
    if (!ordem.Q_ParametroExportacao->Active()) ordem.buscaParametrosExp();
    pnlSequencia->setVisible(parametroTexto("TIPO_TRANSFERENCIA") == "F");
    // Any value other than 1, an unset parameter included, locks both prices against typing.
    const bool alteraValores = parametro("PERMITE_ALTERAR_VLR_CONTAINER") == 1;
    for (Edit* edit : {edtValor, edtValorFob})
        itemcontainer::habilitaEdit(*edit, alteraValores);
    const bool baseFob = parametro("UTILIZA_VALOR_BASE_FOB") == 1;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pnlFob, lblValorTotalFob, txtValorTotalFob,
                                                                txtValorTotalFobTransferencia})
        c->setVisible(baseFob);
    // The stuffed quantities can be typed only for stuffing type "T" and before the container has
    // a note.
    const std::string tipoEstufagem = ordem.Q_Container->FieldByName("TIPO_ESTUFAGEM").AsString();
    const bool estufaArmazem = !containerComNota() && tipoEstufagem == "T";
    for (Edit* edit : {edtQuantidadeExpedido, edtPesoExpedido})
        itemcontainer::habilitaEdit(*edit, estufaArmazem);
    // Focus is tried in order, and canFocus is asked first because focusing a disabled control
    // raises an error. When the main fields are locked, the client's description is the next
    // candidate.
    if (parametro("UTILIZA_INTEGRACAO_OSGT") == 0 || parametro("OSGT_PERMITE_EDITAR_CONTAINER") == 1) {
        if (edtEmpresa->canFocus())
            edtEmpresa->setFocus();
        else if (edtDescricaoCliente->canFocus())
            edtDescricaoCliente->setFocus();
    }
    data::TQuery& itens = item();
    itens.FieldByName("NUMERO_RE").setEditMask(rtl::Trim(parametroTexto("MASCARA_NUMERO_RE")));
    // Written only when it differs, so that an opening alone leaves the item unchanged.
    const char* local = tipoEstufagem == "L" ? "L" : tipoEstufagem == "T" ? "A" : nullptr;
    // Type "L" turns a stored "A" into "L", and type "T" turns an "L" into "A". With another type
    // local is null and the user's choice stands.
    if (local != nullptr && itens.FieldByName("LOCAL_EXPEDICAO").AsString() != local)
        itemEmEdicao().FieldByName("LOCAL_EXPEDICAO").setAsString(local);
    if (containerLiberadoExpedicao) desabilitarCampos();
}

// Has two stages, the post and the write of what is still cached, and either may fail; the handler
// brings both cases back to an item in edit before passing the error on.
void TF_OrdemVendaExportacaoDetalheContainerProduto::Grava() {
    data::TQuery& itens = item();
    try {
        if (forms::EmEdicao(itens)) itens.Post();
        // Covers a change left in the cache by an earlier failed save, even when there is nothing
        // to post now.
        if (itens.UpdatesPending()) forms::GravaAlteracoesAgora(itens);
    } catch (...) {
        // A failed post leaves the dataset in edit already, while a failed write after a good post
        // leaves it browsing, which is when Edit is needed. The emptiness test matters because
        // Edit on an empty dataset would start a new record.
        if (itens.Active() && !forms::EmEdicao(itens) && !itens.IsEmpty()) itens.Edit();
        throw;
    }
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::btnCriteriosClick(ui::TComponent*) {
    data::TQuery& itens = item();
    // A speed button does not take the focus, so the field being typed in has not run its exit
    // rule yet; it is run before the save. If the save fails, the exception leaves here and the
    // criteria window does not open.
    if (forms::EmEdicao(itens)) {
        ExecutaOnExit();
        Grava();
        // A successful save ends the edit, so the item is put back into edit before the criteria
        // window opens.
        if (!forms::EmEdicao(itens)) itens.Edit();
    }
    ui::ComponentRef<TF_OrdemVendaExportacaoCriterioExpedicaoContainer> janela(
        ui::createForm<TF_OrdemVendaExportacaoCriterioExpedicaoContainer>(*this, *this));
    F_OrdemVendaExportacaoCriterioExpedicaoContainer = janela.get();
    // Shared by the normal and the failing path. The window is freed only if the reference still
    // holds it, and the item is edited again only if the dataset still has a row.
    const auto encerra = [&itens, &janela] {
        if (janela) ui::freeComponent(janela.get());
        if (itens.Active() && !forms::EmEdicao(itens) && !itens.IsEmpty()) itens.Edit();
    };
    try {
        janela->showModal();
    } catch (...) {
        // A second error during the clean-up is swallowed here, so that the throw below passes on
        // the first one.
        try {
            encerra();
        } catch (...) { // the criteria window's own error is the one to report
        }
        throw;
    }
    // Stands outside the try block, so an error in the clean-up reaches the caller and the
    // clean-up is not run twice.
    encerra();
}

bool TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(const rtl::Variant& idOV,
                                                                              const rtl::Variant& codProduto,
                                                                              const std::string& campo,
                                                                              const rtl::Variant& valor) {
    // Built before the null checks, so an unsupported column name is refused even when the other
    // arguments are empty.
    const std::string sql = SelectValorCampoItemOrdemVenda(campo);
    if (cabcampos::vazio(idOV) || cabcampos::vazio(codProduto) || cabcampos::vazio(valor)) return false;
    auto consulta = std::make_unique<data::TQuery>("Q_VerificaValorCampoOVItem");
    consulta->setDatabaseName("Data_Base");
    consulta->SQL().setText(sql);
    consulta->ParamByName("ID_ORDEM_VENDA").setValue(idOV);
    consulta->ParamByName("CODIGO_PRODUTO").setValue(codProduto);
    consulta->ParamByName("VALOR").setValue(valor);
    consulta->Open();
    // Several matching items count the same as one: a result of 3 is true, and 0 is false.
    return consulta->FieldByName("QUANTIDADE").AsInteger() > 0;
}

} // namespace exportorders
