// The container window: creation, the header and its bindings, the opening and the rules of its
// header (stuffing type, exchange, freight title), the item buttons, saving and leaving.
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"

#include <tuple>
#include <utility>

namespace exportorders {

// Runs the window in which one container of an export sales order is filled in, together with its
// items, certificates and shipping marks. The constructor builds the window and the item window
// once; the order window then opens it through AbreJanelaContainer, which sets what may be edited
// before a new or existing row is shown. FormShow binds the header to the order's container
// source, reopens the child queries by ID_CONTAINER and applies the header rules. The container
// row and the parameter query belong to the order window, so both windows work on the same data.
// FormClose releases the header once leaving is accepted.
TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer = nullptr;

// The order of the steps matters: the item window exists before the item and window handlers are
// wired, and the design is applied last, when the tabs already belong to their page control.
TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(
    TF_OrdemVendaExportacaoDetalhe& ordem_)
    : ordem(ordem_) {
    setName("F_OrdemVendaExportacaoDetalheContainer");
    setCaption("Detalhes Container");
    for (Aba* aba :
         {tabProdutos, tabCertificados, tabExportacaoIndireta, tabShipingMarks, tabObservacaoExpedicao})
        aba->setPageControl(PageControl1);
    cxGridProduto->createLevel()->setGridView(DTVProduto);
    DTVProduto->dataController().setDataSource(DS_ContainerProduto.get());
    // One item window is created here, with this window as its owner, and used again for each
    // insertion, change and deletion. The member and the namespace variable share a name, so the
    // qualified name below is needed to reach the global one.
    F_OrdemVendaExportacaoDetalheContainerProduto =
        ui::createForm<TF_OrdemVendaExportacaoDetalheContainerProduto>(*this, *this);
    exportorders::F_OrdemVendaExportacaoDetalheContainerProduto =
        F_OrdemVendaExportacaoDetalheContainerProduto;
    ligaItens();
    ligaJanela();
    desenha();
}

TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer() {
    // The global is cleared only while it still points here, so destroying this window cannot wipe
    // the pointer to another one.
    if (exportorders::F_OrdemVendaExportacaoDetalheContainer == this)
        exportorders::F_OrdemVendaExportacaoDetalheContainer = nullptr;
}

namespace {

// Sets the enabled state and the background together, so a locked field is also painted in the
// menu colour and an open one in the normal window colour.
void cor(ui::TWinControl& controle, bool habilitado) {
    controle.setEnabled(habilitado);
    controle.setColor(habilitado ? ui::clWindow : ui::clMenu);
}

void erroContainerJanela(const std::string& texto) {
    frame::Application().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
}

} // namespace

void TF_OrdemVendaExportacaoDetalheContainer::ligaJanela() {
    montaCabecalho();
    montaAbas();
    ligaBuscasContainer();
    using T = TF_OrdemVendaExportacaoDetalheContainer;
    // Turns a method of this class into an event handler by capturing this and the method pointer,
    // so the handlers must not be called after the window is destroyed.
    auto clique = [this](void (T::*f)(ui::TComponent*)) {
        return [this, f](ui::TComponent* sender) { (this->*f)(sender); };
    };
    OnShow = clique(&T::FormShow);
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    B_Grava->OnClick = clique(&T::B_GravaClick);
    B_Sair->OnClick = clique(&T::B_SairClick);
    b_adiciona->OnClick = clique(&T::b_adicionaClick);
    b_altera->OnClick = clique(&T::b_alteraClick);
    b_exclui->OnClick = clique(&T::b_excluiClick);
    b_adiciona->setCaption("Inclui Item");
    b_altera->setCaption("Altera Item");
    b_exclui->setCaption("Exclui Item");
    // A double click is a shortcut for the change button. The enabled state is tested here because
    // the click is made from code and not by the user on the button itself.
    DTVProduto->OnDblClick = [this](ui::TComponent*) {
        if (b_altera->enabled()) b_altera->click();
    };
    // The base's grid menu acts as the item buttons while they are enabled; it has no change entry.
    Adiciona1->OnClick = [this](ui::TComponent*) {
        if (b_adiciona->enabled()) b_adiciona->click();
    };
    Exclui1->OnClick = [this](ui::TComponent*) {
        if (b_exclui->enabled()) b_exclui->click();
    };
    Modifica1->setVisible(false);
    cxGridProduto->setPopupMenu(PopupMenu2);
    // A click reaches the row at once, so that the rules and the checks read what was chosen.
    rgTipoEstufagem->OnClick = [this](ui::TComponent*) {
        escreveEscolha(*rgTipoEstufagem);
        AtualizaTipoEstufagem();
    };
    rgCambio->OnClick = [this](ui::TComponent* sender) {
        escreveEscolha(*rgCambio);
        rgCambioClick(sender);
    };

    // The order window opens this window for its container level. Under the trade integration the
    // company's switch decides whether the container may be edited; without it everything is open
    // (the same window serves orders of every company).
    ordem.AbreJanelaContainer = [this](const TF_OrdemVendaExportacaoDetalhe::TAberturaContainer& abertura) {
        // Without the integration the company's switch is ignored: integracao false and editavel
        // false still give true. Only integracao true with editavel false locks the container.
        const bool editavel = !abertura.integracao || abertura.editavel;
        // Kept for HabilitaBotoesItens, which FormShow calls later and which sets the item buttons
        // anew; without it the lock applied in the loop below would be lost for them.
        travadoIntegracao_ = !editavel;
        for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
                 B_Novo, B_Grava, pnlCabecalho, b_adiciona, b_exclui, tabObservacaoExpedicao, tabCertificados,
                 tabExportacaoIndireta, tabShipingMarks})
            controle->setEnabled(editavel);
        Novo1->setEnabled(editavel);
        Grava1->setEnabled(editavel);
        if (abertura.novo)
            NovoRegistro(*ordem.Q_Container);
        else
            AlteraRegistro(*ordem.Q_Container);
    };
}

// Ties each header control to its field name, once. The data source is not set here: each control
// leaves a small function in ligacoesCabecalho_, and ligaCabecalho runs them all to attach or
// detach the header. A new bound header control needs an entry in one of these tables, or it would
// stay without a source.
void TF_OrdemVendaExportacaoDetalheContainer::montaCabecalho() {
    const std::tuple<ui::TDBEdit*, const char*> edits[] = {
        {edtNumeroContainer, "NUMERO_CONTAINER"},
        {edtDataEstufagem, "DATA_CARREGAMENTO"},
        {edtArmazem, "ID_ARMAZEM_EXPORTACAO"},
        {edtTransportadora, "SEQUENCIAL_TRANSPORTADORA"},
        {edtPlacaVeiculo, "PLACA_VEICULO"},
        {edtLacre, "LACRE"},
        {edtLacreSif, "LACRE_SIF"},
        {edtDataTaxaCambio, "DATA_TAXA_CAMBIO"},
        {edtValorTaxaCambio, "VALOR_TAXA_CAMBIO"},
        {edtNumeroRiex, "NUMERO_RIEX"},
        {edtValorFrete, "VALOR_FRETE"},
        {edtValorSeguro, "VALOR_SEGURO"},
        {edtFreteCompanhia, "FRETE_COMPANHIA"},
        {edtMarca, "MARCA"},
        {edtFornecedor, "CODIGO_FORNECEDOR_IND"},
    };
    for (auto [edit, campo] : edits) {
        edit->setDataField(campo);
        // The control pointer is captured by value because the function outlives this loop and the
        // local table.
        ligacoesCabecalho_.push_back([edit](data::TDataSource* fonte) { edit->setDataSource(fonte); });
    }
    edtPlacaVeiculo->setCharCase(ui::TEditCharCase::ecUpperCase);
    const std::tuple<ui::TDBText*, const char*> textos[] = {
        {txtArmazem, "DESCRICAO_ARMAZEM"},
        {txtTransportadora, "RAZAO_SOCIAL_TRANSPORTADORA"},
        {txtNumeroTitulo, "NUMERO_TITULO"},
        {txtDataVencimento, "DATA_VENCIMENTO"},
        {txtDataAbate, "DATA_ABATE"},
        {txtDataAbateFinal, "DATA_ABATE_FINAL"},
        {txtDataProducao, "DATA_PRODUCAO"},
        {txtDataProducaoFinal, "DATA_PRODUCAO_FINAL"},
        {txtDataValidade, "DATA_VALIDADE"},
        {txtDataValidadeFinal, "DATA_VALIDADE_FINAL"},
        {txtNumeroNota, "NUMERO_NOTA"},
        {txtTransportadoraNota, "RAZAO_TRANSPORTADORA_CONTAINER"},
        {txtPlacaVeiculoNota, "PLACA_VEICULO_CONTAINER"},
        {txtMotorista, "MOTORISTA"},
        {txtPlacaCarreta, "PLACA_CARRETA"},
        {txtFornecedor, "RAZAO_FORNECEDOR_IND"},
    };
    for (auto [texto, campo] : textos) {
        texto->setDataField(campo);
        ligacoesCabecalho_.push_back([texto](data::TDataSource* fonte) { texto->setDataSource(fonte); });
    }
    const std::tuple<ui::TcxDBCheckBox*, const char*, const char*> caixas[] = {
        {cbFaturamentoAntecipado, "FATURAMENTO_ANTECIPADO", "Faturamento Antecipado"},
        {cbDestacaValores, "DESTACA_FRETE_SEGURO_NOTA", "Destaca Valores no DANFE"},
        {DBCB_ExportacaoIndireta, "EXPORTACAO_INDIRETA", "Exportação Indireta"},
    };
    for (auto [caixa, campo, titulo] : caixas) {
        caixa->setDataField(campo);
        caixa->setCaption(titulo);
        // The 1 stored for a ticked box is the value that FormShow and FormClose compare
        // EXPORTACAO_INDIRETA with.
        caixa->setValueChecked(1);
        caixa->setValueUnchecked(0);
        ligacoesCabecalho_.push_back([caixa](data::TDataSource* fonte) { caixa->setDataSource(fonte); });
    }
    memoObservacaoExpedicao->setDataField("OBSERVACAO_EXPEDICAO");
    ligacoesCabecalho_.push_back(
        [this](data::TDataSource* fonte) { memoObservacaoExpedicao->setDataSource(fonte); });
    const std::tuple<ui::TcxDBRadioGroup*, const char*, const char*> radios[] = {
        {rgTipoEstufagem, "TIPO_ESTUFAGEM", "Tipo Estufagem"},
        {rgCambio, "CAMBIO", "Câmbio"},
    };
    for (auto [radio, campo, titulo] : radios) {
        radio->setDataField(campo);
        radio->setCaption(titulo);
        ligacoesCabecalho_.push_back([radio](data::TDataSource* fonte) { radio->setDataSource(fonte); });
    }
    rgTipoEstufagem->setColumns(3);
    // The position of each choice is part of the rules: AtualizaTipoEstufagem reads index 0 as
    // local, 1 as warehouse and 2 as both. Reordering the choices would break it even though the
    // stored letters stayed right.
    rgTipoEstufagem->setPropertiesItems({{"Local", "L"}, {"Armazem", "T"}, {"Ambos", "A"}});
    rgCambio->setColumns(2);
    // Index 0 must remain the negotiated choice, since rgCambioClick and FormShow decide on
    // itemIndex() == 0 and not on the letter N.
    rgCambio->setPropertiesItems({{"Negociado", "N"}, {"Movimentação Índice", "M"}});
    grpFaturamento->setCaption("Faturamento");

    lblFrete->setCaption("Frete");
    lblTituloPagar->setCaption("Título Pagar");
    lblVencimento->setCaption("Vencimento");
    lblFreteCompanhia->setCaption("Frete Companhia");
    for (ui::TSpeedButton* busca : {btnArmazem, btnTransportadora, btnFornecedor})
        busca->setHint("Pesquisa");
    tabProdutos->setCaption("Produtos");
    tabCertificados->setCaption("Certificados");
    tabExportacaoIndireta->setCaption("Exportação Indireta");
    tabShipingMarks->setCaption("Shipping Marks");
    tabObservacaoExpedicao->setCaption("Observação Expedição");
}

void TF_OrdemVendaExportacaoDetalheContainer::ligaCabecalho(data::TDataSource* fonte) {
    // std::exchange stores the new source and returns the former one, so binding to the source
    // already in use ends here without touching the controls. A null source detaches them all.
    if (std::exchange(fonteCabecalho_, fonte) == fonte) return;
    for (const auto& liga : ligacoesCabecalho_)
        liga(fonte);
}

// Gives the row being edited and throws when no table has been handed to the window. Handlers that
// may run earlier, such as the radio clicks, test MainTable themselves before calling it.
data::TQuery& TF_OrdemVendaExportacaoDetalheContainer::container() const {
    if (MainTable == nullptr) throw rtl::Error("A janela do container não tem container.");
    return *MainTable;
}

// Reads a numeric parameter as an integer. A closed or empty parameter query and an empty column
// all give 0, so callers cannot tell a missing parameter from one that is switched off.
int TF_OrdemVendaExportacaoDetalheContainer::parametroContainer(const char* coluna) const {
    data::TQuery& p = *ordem.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return 0;
    const rtl::Variant v = p.FieldValues(coluna);
    return cabcampos::vazio(v) ? 0 : static_cast<int>(v.asDouble());
}

// Reads a child query again for the current container. A query without SQL text is left closed,
// which is why callers test Active() before using the rows. The SQL must have an ID_CONTAINER
// parameter, and the reopening loses the current row position.
void TF_OrdemVendaExportacaoDetalheContainer::reabreDoContainer(data::TQuery& q) {
    q.Close();
    if (cabcampos::vazio(q.SQL().Text())) return;
    q.ParamByName("ID_CONTAINER").setValue(container().FieldValues("ID_CONTAINER"));
    q.Open();
}

// Queries the database on each call, so the answer is current but costs a round trip. With no row
// it returns empty text, which the callers treat as not finished because they compare with F.
std::string TF_OrdemVendaExportacaoDetalheContainer::situacaoPedido() {
    reabreDoContainer(*Q_Consulta_Pedido);
    if (!Q_Consulta_Pedido->Active() || Q_Consulta_Pedido->IsEmpty()) return {};
    return Q_Consulta_Pedido->FieldByName("SITUACAO").AsString();
}

void TF_OrdemVendaExportacaoDetalheContainer::FormShow(ui::TComponent* sender) {
    // The header is attached before the base class shows the record, as FormClose detached it at
    // the end of the previous showing.
    ligaCabecalho(ordem.DS_Container.get());
    TF_DetailGrid5::FormShow(sender);
    data::TQuery& c = container();
    if (!ordem.Q_ParametroExportacao->Active()) ordem.buscaParametrosExp();

    reabreDoContainer(*Q_ExportIndireta);
    habilitaExportacaoIndireta(cabcampos::valor(c, "EXPORTACAO_INDIRETA") == rtl::Variant(1));

    reabreDoContainer(*Q_ContainerProduto);
    // FindField is tried first because the column may be absent from the query, and FieldByName is
    // used only when it is there. When items without an ID are counted, the rows are read again
    // after GeraIdItensContainer, since the open result was fetched before that call.
    if (Q_ContainerProduto->Active() && Q_ContainerProduto->FindField("TOTAL_SEM_ID") != nullptr &&
        Q_ContainerProduto->FieldByName("TOTAL_SEM_ID").AsFloat() > 0) {
        GeraIdItensContainer();
        reabreDoContainer(*Q_ContainerProduto);
    }

    reabreDoContainer(*Q_ContainerCertificado);
    data::TQuery& p = *ordem.Q_ParametroExportacao;
    const bool temParametros = p.Active() && !p.IsEmpty();
    auto mascara = [&](const char* coluna) {
        return temParametros ? rtl::Trim(p.FieldByName(coluna).AsString()) : std::string();
    };
    if (const std::string m = mascara("MASCARA_CERTIFICADO_SANITARIO"); !m.empty())
        Q_ContainerCertificado->FieldByName("NUMERO").setEditMask(m);
    if (const std::string m = mascara("MASCARA_NUMERO_CONTAINER"); !m.empty())
        c.FieldByName("NUMERO_CONTAINER").setEditMask(m);

    if (temParametros) {
        // Freight is shown in one place or the other: with the parameter at 1 the grid shows the
        // FOB and freight columns and the header freight disappears; with 0 the reverse happens.
        const bool fob = parametroContainer("UTILIZA_VALOR_BASE_FOB") == 1;
        for (Coluna* coluna : {DTVProdutoVALOR_UNITARIO_FOB, DTVProdutoVALOR_TOTAL_FOB, DTVProdutoVALOR_FRETE,
                               DTVProdutoVALOR_TOTAL_FOB_TRANSFERENCIA})
            coluna->setVisible(fob);
        DTVProdutoVALOR->setVisible(true);
        lblFrete->setVisible(!fob);
        edtValorFrete->setVisible(!fob);
        DTVProdutoSEQUENCIA_EMBARQUE->setVisible(p.FieldByName("TIPO_TRANSFERENCIA").AsString() == "F");
        reabreDoContainer(*Q_ShipingMarks);
    } else {
        Q_ShipingMarks->Close();
    }

    // Once the container has an invoice number its stuffing date can no longer be changed.
    const bool semNota = cabcampos::vazio(cabcampos::valor(c, "NUMERO_NOTA"));
    edtDataEstufagem->setEnabled(semNota);

    // Column visibility is settled before AjustaLarguraBandas, which adds up only the visible
    // columns; called the other way round, the bands would keep widths of columns since hidden or
    // shown.
    AtualizaTipoEstufagem();
    AjustaLarguraBandas();
    HabilitaBotoesItens();

    // The exchange as stored: a released container whose shipping order is finished keeps its
    // negotiated values.
    const bool negociado = cabcampos::valor(c, "CAMBIO") == rtl::Variant("N");
    if (!negociado) {
        aplicaCambio(false);
    } else if (cabcampos::vazio(cabcampos::valor(c, "DATA_LIBERACAO_EXPEDICAO"))) {
        aplicaCambio(true);
    } else {
        // Of these five controls aplicaCambio handles only the two exchange rate fields, so the
        // freight, insurance and invoice highlighting ones are set here.
        const bool aberto = situacaoPedido() != "F";
        for (ui::TWinControl* controle : std::initializer_list<ui::TWinControl*>{
                 edtDataTaxaCambio, edtValorTaxaCambio, cbDestacaValores, edtValorFrete, edtValorSeguro})
            controle->setEnabled(aberto);
    }

    static const std::pair<const char*, const char*> fretes[] = {
        {"M", "Frete Marítimo"}, {"A", "Frete Aéreo"}, {"R", "Frete Terrestre"}};
    // The general title is restored first, so a transport mode other than M, A or R does not keep
    // the title of the container shown before.
    lblFreteCompanhia->setCaption("Frete Companhia");
    const std::string modo = c.FieldByName("MODO_TRANSPORTE").AsString();
    for (const auto& [m, titulo] : fretes)
        if (modo == m) lblFreteCompanhia->setCaption(titulo);

    const rtl::Variant freteCompanhia = cabcampos::valor(c, "FRETE_COMPANHIA");
    // A payable title is looked for only when the company freight is above zero; null and 0 both
    // hide its number and due date.
    const bool temTitulo = !freteCompanhia.isNull() && freteCompanhia.asDouble() > 0;
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{lblTituloPagar, lblVencimento,
                                                                       txtNumeroTitulo, txtDataVencimento})
        controle->setVisible(temTitulo);
    if (temTitulo) {
        reabreDoContainer(*Q_TituloPagar);
        if (Q_TituloPagar->Active() && !Q_TituloPagar->IsEmpty()) {
            // The texts are bound to the container row, so the title's number and due date are
            // copied into it to be displayed.
            cabcampos::atribui(c, "NUMERO_TITULO", Q_TituloPagar->FieldValues("NUMERO_TITULO"));
            cabcampos::atribui(c, "DATA_VENCIMENTO", Q_TituloPagar->FieldValues("DATA_VENCIMENTO"));
        }
    }

    // The shipping order's situation just read serves the exchange rule too.
    const std::string situacao = situacaoPedido();
    rgCambio->setEnabled(situacao != "F");
    // Passing the situation saves a second query. For a negotiated, released container with
    // situation F, both rate fields end up disabled and in the menu colour.
    aplicaCambio(rgCambio->itemIndex() == 0, &situacao);

    DTVProdutoLOCAL_EXPEDICAO->setVisible(c.FieldByName("DESC_TIPO_ESTUFAGEM").AsString() == "Ambos");
    Q_DescricaoLocal->Close();
    Q_DescricaoLocal->Open();

    // Must stay after HabilitaBotoesItens, which could enable the buttons again. A container
    // already tied to a shipping order takes no insertions or deletions of items, whatever its
    // invoices say.
    if (!cabcampos::vazio(cabcampos::valor(c, "SEQUENCIAL_PEDIDO"))) {
        b_adiciona->setEnabled(false);
        b_exclui->setEnabled(false);
    }
}

// Either invoice field being filled is enough to block insertion and deletion. The change button
// is left alone, so existing items can still be opened.
void TF_OrdemVendaExportacaoDetalheContainer::HabilitaBotoesItens() {
    data::TQuery& c = container();
    const bool semNotas = cabcampos::vazio(cabcampos::valor(c, "NUMERO_NOTA")) &&
                          cabcampos::vazio(cabcampos::valor(c, "NOTA_SAIDA"));
    // A container the integration keeps from editing takes no new items or deletions either.
    b_adiciona->setEnabled(semNotas && !travadoIntegracao_);
    b_exclui->setEnabled(semNotas && !travadoIntegracao_);
}

// Fits each band to its visible columns: widths of 80 and 100 with a hidden column of 60 give 180.
// A band whose columns are all hidden gets width 0.
void TF_OrdemVendaExportacaoDetalheContainer::AjustaLarguraBandas() {
    for (int banda = 0; banda < DTVProduto->bandCount(); ++banda) {
        int largura = 0;
        for (Coluna* coluna : DTVProduto->bandColumns(banda))
            if (coluna->visible()) largura += coluna->width();
        DTVProduto->setBandWidth(banda, largura);
    }
}

// Applies the stuffing type chosen in the radio group to the header fields, the description and
// the grid. It works from the index, where -1 means no choice and counts as not local, leaving the
// warehouse, carrier and plate fields open.
void TF_OrdemVendaExportacaoDetalheContainer::AtualizaTipoEstufagem() {
    if (MainTable == nullptr || !MainTable->Active()) return;
    data::TQuery& c = container();
    const int tipo = rgTipoEstufagem->itemIndex();
    const bool local = tipo == 0;
    for (ui::TWinControl* edit :
         std::initializer_list<ui::TWinControl*>{edtArmazem, edtTransportadora, edtPlacaVeiculo})
        cor(*edit, !local);
    btnArmazem->setEnabled(!local);
    btnTransportadora->setEnabled(!local);
    if (!local) {
        data::TQuery& verifica = *ordem.Q_VerificaProduto;
        verifica.Close();
        if (!cabcampos::vazio(verifica.SQL().Text())) {
            verifica.ParamByName("ID_CONTAINER").setValue(c.FieldValues("ID_CONTAINER"));
            verifica.Open();
        }
    }
    // The description is written only while the row is in edit or insertion; on a row that is just
    // being viewed the stored text stays and decides the last column below.
    if (forms::EmEdicao(c))
        cabcampos::atribui(c, "DESC_TIPO_ESTUFAGEM", local ? "Local" : tipo == 1 ? "Armazem" : "Ambos");
    // With no type chosen the invoice decides: a null number or 0 hides the quantity column, any
    // other number shows it.
    if (tipo < 0) {
        const rtl::Variant nota = cabcampos::valor(c, "NUMERO_NOTA");
        DTVProdutoQUANTIDADE->setVisible(!nota.isNull() && nota.asString() != "0");
    } else {
        DTVProdutoQUANTIDADE->setVisible(local);
    }
    DTVProdutoLOCAL_EXPEDICAO->setVisible(c.FieldByName("DESC_TIPO_ESTUFAGEM").AsString() == "Ambos");
}

void TF_OrdemVendaExportacaoDetalheContainer::escreveEscolha(ui::TcxDBRadioGroup& radio) {
    // An index below zero means nothing is selected, and writing then would replace the stored
    // value with an empty one.
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable) || radio.itemIndex() < 0) return;
    cabcampos::atribui(*MainTable, radio.dataField().c_str(), radio.editValue());
}

void TF_OrdemVendaExportacaoDetalheContainer::rgCambioClick(ui::TComponent*) {
    if (MainTable == nullptr || !MainTable->Active()) return;
    aplicaCambio(rgCambio->itemIndex() == 0);
}

// Opens or locks the exchange rate fields. Not negotiated means locked, with no query; negotiated
// and not yet released means open; negotiated and released depends on the situation, which is
// queried only if the caller did not pass it.
void TF_OrdemVendaExportacaoDetalheContainer::aplicaCambio(bool negociado, const std::string* situacao) {
    bool aberto = negociado;
    if (negociado && !cabcampos::vazio(cabcampos::valor(container(), "DATA_LIBERACAO_EXPEDICAO")))
        aberto = (situacao != nullptr ? *situacao : situacaoPedido()) != "F";
    cor(*edtDataTaxaCambio, aberto);
    cor(*edtValorTaxaCambio, aberto);
}

// Saves a container still being inserted, and one in edit too when tambemEditado is true, then
// returns it to edit so the user can go on with the header. In other states it does nothing.
void TF_OrdemVendaExportacaoDetalheContainer::gravaContainerAntes(bool tambemEditado) {
    data::TQuery& c = container();
    if (c.State() != data::dsInsert && !(tambemEditado && c.State() == data::dsEdit)) return;
    Grava();
    c.Edit();
}

// Items.

void TF_OrdemVendaExportacaoDetalheContainer::b_adicionaClick(ui::TComponent*) {
    // A new container is saved first because its items are read and linked by ID_CONTAINER; the
    // row then goes back to edit. The items are reopened before the insertion to work on current
    // rows, and again afterwards to show the result.
    if (container().State() == data::dsInsert) {
        Grava();
        container().Edit();
    }
    preparaJanelaItem();
    reabreDoContainer(*Q_ContainerProduto);
    F_OrdemVendaExportacaoDetalheContainerProduto->NovoRegistro(*Q_ContainerProduto);
    reabreDoContainer(*Q_ContainerProduto);
}

void TF_OrdemVendaExportacaoDetalheContainer::b_alteraClick(ui::TComponent*) {
    if (!Q_ContainerProduto->Active() || Q_ContainerProduto->IsEmpty()) return;
    // The ID is taken before the item window opens, because reopening the query loses the
    // position; Locate then returns to the item that was changed.
    const rtl::Variant atual = Q_ContainerProduto->FieldValues("ID_CONTAINER_PRODUTO");
    preparaJanelaItem();
    F_OrdemVendaExportacaoDetalheContainerProduto->AlteraRegistro(*Q_ContainerProduto);
    reabreDoContainer(*Q_ContainerProduto);
    if (!atual.isNull()) Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", atual);
}

void TF_OrdemVendaExportacaoDetalheContainer::b_excluiClick(ui::TComponent*) {
    if (!Q_ContainerProduto->Active() || Q_ContainerProduto->IsEmpty()) return;
    F_OrdemVendaExportacaoDetalheContainerProduto->ExcluiRegistro(*Q_ContainerProduto, true, 0);
}

// Must run before the item window is opened for insertion or change. The window is reused, so
// every state is set both ways here, or a lock from the previous container would remain.
void TF_OrdemVendaExportacaoDetalheContainer::preparaJanelaItem() {
    TF_OrdemVendaExportacaoDetalheContainerProduto& item = *F_OrdemVendaExportacaoDetalheContainerProduto;
    item.containerLiberadoExpedicao = !cabcampos::vazio(cabcampos::valor(container(), "SEQUENCIAL_PEDIDO"));
    const int integracao = parametroContainer("UTILIZA_INTEGRACAO_OSGT");
    // Integration at 1 with the permission at 0 locks the item, and an empty permission also reads
    // as 0. With integration at 0 the permission is not considered.
    const bool editavel = !(integracao == 1 && parametroContainer("OSGT_PERMITE_EDITAR_CONTAINER") == 0);
    item.edtDescricaoCliente->setEnabled(editavel);
    item.B_Grava->setEnabled(editavel);
    for (ui::TPopupMenu* menu : {item.PopupMenu1, item.PopupMenu2})
        for (std::size_t i = 0; i < menu->items().count(); ++i)
            menu->items().item(i)->setEnabled(editavel);
    item.Parametro_OSGT = integracao;
}

// Saving and leaving.

void TF_OrdemVendaExportacaoDetalheContainer::B_GravaClick(ui::TComponent* sender) {
    // Data-bound edits pass their text to the field when they lose focus, so the focus is moved
    // before saving. canFocus is asked first because focusing a hidden or disabled control fails.
    if (edtNumeroContainer->canFocus()) edtNumeroContainer->setFocus();
    // A shipping mark still being typed is posted first, so that it is not left pending when the
    // container is saved.
    if (forms::EmEdicao(*Q_ShipingMarks)) Q_ShipingMarks->Post();
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::B_SairClick(ui::TComponent* sender) {
    // The exchange is checked before the base handler; an exception raised by the check stops the
    // exit there.
    ordem.validaCambio(container());
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::FormClose(ui::TComponent* sender, ui::TCloseAction& Action) {
    data::TQuery& c = container();
    // Taken before the base handler runs, as that may discard the row and leave the dataset on a
    // different container.
    const rtl::Variant id = c.Active() ? c.FieldValues("ID_CONTAINER") : rtl::Null();
    TF_DetailGrid5::FormClose(sender, Action);
    // The base has already refused to close, so the header stays bound and the indirect export
    // check waits for the next attempt.
    if (Action == ui::TCloseAction::caNone) return;
    // A discarded new container is gone: the row now current is another one, not checked here.
    const bool mesmo = c.Active() && !c.IsEmpty() && c.FieldValues("ID_CONTAINER") == id;
    const bool indireta = mesmo && cabcampos::valor(c, "EXPORTACAO_INDIRETA") == rtl::Variant(1);
    if (indireta && (!Q_ExportIndireta->Active() || Q_ExportIndireta->IsEmpty())) {
        erroContainerJanela(
            "Este Container está marcado como Exportação Indireta e não foi informado nenhuma "
            "Nota de Entrada! Por favor, verifique!");
        // Overrides the close the base accepted: the window stays open until an entry invoice is
        // informed or the indirect export mark is removed.
        Action = ui::TCloseAction::caNone;
        return;
    }
    ligaCabecalho(nullptr);
}

} // namespace exportorders
