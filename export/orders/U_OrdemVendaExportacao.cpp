// The export order list window.
#include "export/orders/U_OrdemVendaExportacao.h"

#include "export/orders/ConsultasOrdemVenda.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/ComponentRef.h"

#include <cstdio>
#include <tuple>
#include <utility>

namespace exportorders {

// Runs the export order list around one shared dataset, MainTable. The constructor gives it its
// statements and wires the controls; FormShow then picks the current company and triggers the
// first filtered load. Filter changes go through a click on B_Localiza, whose handler reads the
// controls and reopens MainTable. New, change and delete pass MainTable to the detail window that
// FormCreate obtains from a factory, and the dataset's events fill in defaults and formats. The
// advanced search either returns to this list to open an order or hands its choice to the detail
// window's callbacks.
TF_OrdemVendaExportacao* F_OrdemVendaExportacao = nullptr;

// The static inside the function is built on first call, so another unit can install its maker
// during static initialisation whatever the order in which units start.
TFabricaDetalheOrdemVenda& FabricaDetalheOrdemVenda() {
    static TFabricaDetalheOrdemVenda fabrica;
    return fabrica;
}

TFabricaLocalizadorInvoice& FabricaLocalizadorInvoice() {
    static TFabricaLocalizadorInvoice fabrica;
    return fabrica;
}

namespace {

// Appends to whatever the query already holds, so it expects an empty statement. The update
// bracket turns the many added lines into one change.
void preencheSql(data::TQuery& consulta, const std::vector<std::string>& linhas) {
    consulta.SQL().BeginUpdate();
    for (const std::string& linha : linhas)
        consulta.SQL().Add(linha);
    consulta.SQL().EndUpdate();
}

// Text made only of blanks counts as not filled. The null and empty tests come first, so asString
// is reached only with a real value.
bool preenchido(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// A company key as the number the list's statement compares; nothing chosen is null.
rtl::Variant comoNumero(const rtl::Variant& chave) {
    return preenchido(chave) ? rtl::Variant(chave.asDouble()) : rtl::Null();
}

} // namespace

// Both makers are copied here, so one installed after construction does not reach this window
// unless its member is set directly.
TF_OrdemVendaExportacao::TF_OrdemVendaExportacao()
    : CriaDetalhe(FabricaDetalheOrdemVenda()), CriaLocalizador(FabricaLocalizadorInvoice()) {
    setName("F_OrdemVendaExportacao");
    setCaption("Ordem Venda de Exportação");
    setBounds(0, 0, 1010, 560);

    Q_Empresa->setDatabaseName("Data_Base");
    preencheSql(*Q_Empresa, SelectEmpresas());
    preencheSql(*MainTable, SelectCabecalho());
    // Null until the first reload: the base's first opening lists nothing.
    for (auto [nome, tipo] :
         {std::pair{"codigo_empresa", data::TFieldType::ftFloat},
          std::pair{"CHAVE", data::TFieldType::ftFloat}, std::pair{"CATEGORIA", data::TFieldType::ftString},
          std::pair{"Situacao", data::TFieldType::ftString}}) {
        // A null carries no type of its own, so the type is declared explicitly for the binding.
        data::TParam& parametro = MainTable->ParamByName(nome);
        parametro.setDataType(tipo);
        parametro.setValue(rtl::Null());
    }
    UPD_MainTable->InsertSQL().setText(InsertCabecalho());
    UPD_MainTable->ModifySQL().setText(UpdateCabecalho());
    UPD_MainTable->DeleteSQL().setText(DeleteCabecalho());
    // These definitions must exist before CarregaSemanas calls CreateDataSet, which builds the
    // table from them. A text such as "Week 01" takes 7 of the 10 characters.
    cdsSemanas->FieldDefs().Add("NUMERO_SEMANA", data::TFieldType::ftFloat);
    cdsSemanas->FieldDefs().Add("SEMANA", data::TFieldType::ftString, 10);
    for (data::TQuery* consulta :
         {Q_AtualizaDistribuicao.get(), Q_VerificaDistribuicao.get(), Q_InseriProdutosProforma.get()})
        consulta->setDatabaseName("Data_Base");
    PreparaConsultasCabecalho();

    B_Print->setVisible(false);
    Imprime1->setVisible(false);
    B_LocalizaInvoice->setCaption("Pes&quisa Avançada");
    B_LocalizaInvoice->setHint("Localizar Invoice");
    B_LocalizaInvoice->setFontColor(ui::clNavy); // and bold, which the model keeps no style for
    // Takes the position of the print button, which was hidden above.
    B_LocalizaInvoice->setBounds(B_Print->left(), 0, 110, 26);
    SeparadorInvoice->setBounds(B_LocalizaInvoice->left() + B_LocalizaInvoice->width(), 0, 8, 26);
    // "&Sair" stays the last button, after the advanced search and its divider.
    B_Sair->setParent(nullptr);
    B_Sair->setParent(ToolBar1);

    pnlFiltro->setAlign(ui::TAlign::alTop);
    Label1->setCaption("Empresa");
    DBLookupComboBox1->setListSource(DS_Empresa.get());
    DBLookupComboBox1->setKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->setListField("RAZAO_SOCIAL");
    const std::pair<ui::TRadioButton*, const char*> radios[] = {
        {RdBtnAbertas, "Abertas"},       {RdBtnFechadas, "Fechadas"},     {RdBtnAmbas, "Ambas"},
        {rbComContrato, "Com Contrato"}, {rbSemContrato, "Sem Contrato"},
    };
    for (auto [radio, texto] : radios)
        radio->setCaption(texto);
    // The click handlers are attached further down, so setting these initial choices cannot start
    // a reload. The two radios sit in different group boxes, so both can be checked at once.
    RdBtnAbertas->setChecked(true);
    rbComContrato->setChecked(true);
    gbSituacao->setCaption("Situação");
    gbCategoria->setCaption("Categoria");

    cxGrid1->setAlign(ui::TAlign::alClient);
    cxGrid1->createLevel("cxGrid1Level1")->setGridView(grdOV);
    grdOV->dataController().setDataSource(DS_MainTable.get());
    // The grid is for viewing only; changes to an order go through the detail window.
    grdOV->setOptionsData({.editing = false, .inserting = false, .deleting = false});
    grdOV->setOptionsView({.groupByBox = false});
    // The columns are created in the order listed, which fixes their order in the grid.
    // STATUS_INTEGRACAO was already created with the members and therefore comes first. The
    // repeated title "Razão Social" is told apart by field name only.
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {grdOVSTATUS_INTEGRACAO, "STATUS_INTEGRACAO", "Integração"},
        {grdOV->createColumn("grdOVID_ORDEM_VENDA"), "ID_ORDEM_VENDA", "Nº. Ordem V."},
        {grdOV->createColumn("grdOVDESCRICAO"), "DESCRICAO", "Descrição"},
        {grdOV->createColumn("grdOVCODIGO_CLIENTE"), "CODIGO_CLIENTE", "Cliente"},
        {grdOV->createColumn("grdOVRAZAO_SOCIAL_CLIENTE"), "RAZAO_SOCIAL_CLIENTE", "Razão Social"},
        {grdOV->createColumn("grdOVNUMERO_REFERENCIA_FRIGORIFICO"), "NUMERO_REFERENCIA_FRIGORIFICO",
         "No. Referência Frigorifico"},
        {grdOV->createColumn("grdOVNUMERO_REFERENCIA_CLIENTE"), "NUMERO_REFERENCIA_CLIENTE",
         "No. Referência Cliente"},
        {grdOV->createColumn("grdOVDATA_CRIACAO"), "DATA_CRIACAO", "Data Criação"},
        {grdOV->createColumn("grdOVCONTAINER"), "CONTAINER", "Containers"},
        {grdOV->createColumn("grdOVCODIGO_CONSIGNATARIO"), "CODIGO_CONSIGNATARIO", "Consignatário"},
        {grdOV->createColumn("grdOVRAZAO_SOCIAL_CONSIGNATARIO"), "RAZAO_SOCIAL_CONSIGNATARIO",
         "Razão Social"},
        {grdOV->createColumn("grdOVCODIGO_NOTIFICADO"), "CODIGO_NOTIFICADO", "Notificado"},
        {grdOV->createColumn("grdOVRAZAO_SOCIAL_NOTIFICADO"), "RAZAO_SOCIAL_NOTIFICADO", "Razão Social"},
        {grdOV->createColumn("grdOVDESCRICAO_PAIS"), "DESCRICAO_PAIS", "País"},
        {grdOV->createColumn("grdOVDESCRICAO_PORTO"), "DESCRICAO_PORTO", "Porto"},
        {grdOV->createColumn("grdOVFECHAMENTO"), "FECHAMENTO", "Fechamento"},
        // A read-only memo that pops up 140 pixels high where drawn; the model has no column editors.
        {grdOV->createColumn("grdOVdescricao_produto"), "descricao_produto", "Produtos"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(false);
    }
    // Stays hidden until MainTableAfterOpen finds that the listed company integrates.
    grdOVSTATUS_INTEGRACAO->setVisible(false);

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    B_Localiza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    // A pick in the box's list is its close-up.
    DBLookupComboBox1->OnClick = [this](ui::TComponent* sender) { DBLookupComboBox1CloseUp(sender); };
    RdBtnAbertas->OnClick = [this](ui::TComponent* sender) { RdBtnAbertasClick(sender); };
    // The category radios borrow the situation radios' handlers, which do nothing but reload.
    rbComContrato->OnClick = [this](ui::TComponent* sender) { RdBtnAbertasClick(sender); };
    RdBtnFechadas->OnClick = [this](ui::TComponent* sender) { RdBtnFechadasClick(sender); };
    rbSemContrato->OnClick = [this](ui::TComponent* sender) { RdBtnFechadasClick(sender); };
    RdBtnAmbas->OnClick = [this](ui::TComponent* sender) { RdBtnAmbasClick(sender); };
    grdOV->OnDblClick = [this](ui::TComponent* sender) { grdOVDblClick(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    B_LocalizaInvoice->OnClick = [this](ui::TComponent* sender) { B_LocalizaInvoiceClick(sender); };
    MainTable->AfterInsert = [this](data::TDataSet& dataSet) { MainTableAfterInsert(dataSet); };
    MainTable->AfterOpen = [this](data::TDataSet& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->BeforePost = [this](data::TDataSet& dataSet) { MainTableBeforePost(dataSet); };
    MainTable->AfterPost = [this](data::TDataSet& dataSet) { MainTableAfterPost(dataSet); };
    desenha();
}

// Clears the global only while it still points here, so destroying an older window leaves the
// pointer to a newer one intact.
TF_OrdemVendaExportacao::~TF_OrdemVendaExportacao() {
    if (F_OrdemVendaExportacao == this) F_OrdemVendaExportacao = nullptr;
}

// With an empty maker the detail's janela stays null, which the new, change and delete handlers
// test before using it.
void TF_OrdemVendaExportacao::FormCreate(ui::TComponent* sender) {
    TF_EntryGrid5::FormCreate(sender);
    if (CriaDetalhe) F_OrdemVendaExportacaoDetalhe = CriaDetalhe(*this);
}

void TF_OrdemVendaExportacao::FormDestroy(ui::TComponent* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    // The pointer is saved and the struct emptied before the window is freed, so code that runs
    // during its destruction finds neither a dying window nor its callbacks.
    forms::TF_DetailGrid5* detalhe = F_OrdemVendaExportacaoDetalhe.janela;
    F_OrdemVendaExportacaoDetalhe = {};
    if (detalhe != nullptr) ui::freeComponent(detalhe);
}

// The order matters: Q_Empresa must be open before escolheEmpresa can locate the company's row,
// and the box must hold the company before the click on B_Localiza reads it.
void TF_OrdemVendaExportacao::FormShow(ui::TComponent* sender) {
    CarregaSemanas();
    B_Sair->setLeft(SeparadorInvoice->left() + SeparadorInvoice->width() + 1);
    MainTable->ParamByName("CHAVE").setValue(0);
    TF_EntryGrid5::FormShow(sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    escolheEmpresa(frame::EmpresaAtual());
    B_Localiza->click();
    setWindowState(ui::TWindowState::wsMaximized);
}

// Rebuilds the table from nothing, so repeated showings do not pile up weeks. The guard disabling
// the controls lasts until the method returns, after First, so bound controls come back on week 1.
void TF_OrdemVendaExportacao::CarregaSemanas() {
    cdsSemanas->Close();
    cdsSemanas->CreateDataSet();
    cdsSemanas->EmptyDataSet();
    data::DisabledControls semControles(*cdsSemanas);
    for (int semana = 1; semana <= 52; ++semana) {
        char texto[16];
        // The precision pads to two digits: 1 gives "Week 01" and 52 gives "Week 52".
        std::snprintf(texto, sizeof texto, "Week %.2d", semana);
        cdsSemanas->AppendRecord({rtl::Variant(static_cast<double>(semana)), rtl::Variant(texto)});
    }
    cdsSemanas->First();
}

// A blank key still goes to the box and clears its choice, but Q_Empresa then stays on the row it
// had.
void TF_OrdemVendaExportacao::escolheEmpresa(const rtl::Variant& codigo) {
    DBLookupComboBox1->setKeyVariant(codigo);
    if (preenchido(codigo)) Q_Empresa->Locate("CODIGO_EMPRESA", codigo);
}

// The parameters are set between Close and Open, so the reopened list reflects the filters as they
// stand at this click.
void TF_OrdemVendaExportacao::B_LocalizaClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_LocalizaClick(sender);
    MainTable->Close();
    // With no company chosen this passes null rather than a zero.
    MainTable->ParamByName("codigo_empresa").setValue(comoNumero(DBLookupComboBox1->keyVariant()));
    // "AB" is the fallback when neither of the first two radios is checked, which is the case for
    // "Ambas".
    MainTable->ParamByName("Situacao")
        .setValue(RdBtnAbertas->checked()    ? "A"
                  : RdBtnFechadas->checked() ? "F"
                                             : "AB");
    MainTable->ParamByName("CHAVE").setValue(0);
    MainTable->ParamByName("CATEGORIA").setValue(rbComContrato->checked() ? "C" : "S");
    MainTable->Open();
}

// Going through escolheEmpresa keeps Q_Empresa's current row in step with the box before the list
// reloads.
void TF_OrdemVendaExportacao::DBLookupComboBox1CloseUp(ui::TComponent*) {
    escolheEmpresa(DBLookupComboBox1->keyVariant());
    B_Localiza->click();
}

// Need not know which radio was clicked, since B_LocalizaClick reads the radios afresh. The two
// handlers below work the same way.
void TF_OrdemVendaExportacao::RdBtnAbertasClick(ui::TComponent*) {
    B_Localiza->click();
}

void TF_OrdemVendaExportacao::RdBtnFechadasClick(ui::TComponent*) {
    B_Localiza->click();
}

void TF_OrdemVendaExportacao::RdBtnAmbasClick(ui::TComponent*) {
    B_Localiza->click();
}

// A double click obeys the change button's state, so it cannot open an order while that button is
// disabled.
void TF_OrdemVendaExportacao::grdOVDblClick(ui::TComponent*) {
    if (B_Altera->enabled()) B_Altera->click();
}

// The row that NovoRegistro inserts gets its defaults from MainTableAfterInsert. The reload
// follows whatever the outcome in the detail window, since no result is checked.
void TF_OrdemVendaExportacao::B_NovoClick(ui::TComponent*) {
    if (F_OrdemVendaExportacaoDetalhe.janela == nullptr) return;
    F_OrdemVendaExportacaoDetalhe.janela->NovoRegistro(*MainTable);
    B_Localiza->click();
}

void TF_OrdemVendaExportacao::B_AlteraClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    if (F_OrdemVendaExportacaoDetalhe.janela == nullptr) return;
    // The integration query is optional. Its keys come from MainTable's current row, so it must be
    // reopened before AlteraRegistro shows that order.
    if (data::TQuery* integracao = F_OrdemVendaExportacaoDetalhe.Q_Integracao_OSGT) {
        integracao->Close();
        integracao->ParamByName("chave").setValue(MainTable->FieldValues("ID_ORDEM_VENDA"));
        integracao->ParamByName("codigo_empresa").setValue(MainTable->FieldValues("CODIGO_EMPRESA"));
        integracao->Open();
    }
    F_OrdemVendaExportacaoDetalhe.janela->AlteraRegistro(*MainTable);
    B_Localiza->click();
}

// Works on MainTable directly and, unlike new and change, does not reload the list afterwards.
void TF_OrdemVendaExportacao::B_ExcluiClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    if (F_OrdemVendaExportacaoDetalhe.janela != nullptr)
        F_OrdemVendaExportacaoDetalhe.janela->ExcluiRegistro(*MainTable, true, 0);
}

// Fills the new row as soon as it is inserted. The key is fetched now and not at post, so it is
// available while the order is still being edited.
void TF_OrdemVendaExportacao::MainTableAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_ORDEM_VENDA").setValue(frame::ProximoSequencial("novra_ven.sq_ordem_venda"));
    // The company comes from the filter box and stays null when none is chosen.
    DataSet.FieldByName("CODIGO_EMPRESA").setValue(comoNumero(DBLookupComboBox1->keyVariant()));
    DataSet.FieldByName("TIPO_CONSIGNATARIO").setAsString("N");
    DataSet.FieldByName("TIPO_COMISSAO").setAsString("G");
    DataSet.FieldByName("PERCENTUAL_COMISSAO").setAsFloat(0);
    DataSet.FieldByName("VALOR_ADIANTAMENTO").setAsFloat(0);
    DataSet.FieldByName("EXIGENCIA").setAsFloat(0);
    DataSet.FieldByName("USUARIO_CRIACAO").setAsString(frame::UsuarioBanco());
    DataSet.FieldByName("PRE_PAGAMENTO").setAsString("P");
    // A new order starts as "C" even while the list is filtered by "Sem Contrato", which searches
    // for "S".
    DataSet.FieldByName("CATEGORIA").setAsString("C");
    DataSet.FieldByName("TIPO").setAsString("ED");
    // Both the callback and its answer may be missing; in either case the field is left untouched.
    if (F_OrdemVendaExportacaoDetalhe.tipoExportacao) {
        const rtl::Variant tipo = F_OrdemVendaExportacaoDetalhe.tipoExportacao();
        if (preenchido(tipo)) DataSet.FieldByName("TIPO_EXPORTACAO_OSGT").setAsString(tipo.asString());
    }
    {
        // The block ends the lookup query's life as soon as its value is taken. Without a row the
        // field is set to null instead of reading from an empty result.
        auto cifra = std::make_unique<data::TQuery>("Q_CifraMoedaNacional");
        cifra->setDatabaseName("Data_Base");
        cifra->SQL().setText(SelectCifraMoedaNacional());
        cifra->Open();
        DataSet.FieldByName("cifra_moeda_nacional")
            .setValue(cifra->IsEmpty() ? rtl::Null() : cifra->FieldValues("CIFRA"));
    }
    if (F_OrdemVendaExportacaoDetalhe.reiniciaControlesTela)
        F_OrdemVendaExportacaoDetalhe.reiniciaControlesTela();
}

// Runs at each opening of the list, so the masks and the integration column follow the company
// just loaded.
void TF_OrdemVendaExportacao::MainTableAfterOpen(data::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // The comma asks for thousands grouping and the zeros for two fixed decimals, so 0 shows as
    // 0.00 in the locale's separators.
    DataSet.FieldByName("percentual_comissao").setDisplayFormat(",0.00");
    DataSet.FieldByName("valor_adiantamento").setDisplayFormat(",0.00");
    auto mascaras = std::make_unique<data::TQuery>("Q_Mascaras");
    mascaras->setDatabaseName("Data_Base");
    mascaras->SQL().setText(SelectMascaras());
    // The company is read from the row the list opened on, not from the box; an empty list passes
    // null.
    mascaras->ParamByName("CODIGO_EMPRESA")
        .setValue(DataSet.IsEmpty() ? rtl::Null() : DataSet.FieldValues("CODIGO_EMPRESA"));
    mascaras->Open();
    if (!mascaras->IsEmpty()) {
        const rtl::Variant referencia = mascaras->FieldValues("MASCARA_REFERENCIA_FRIGORIFICO");
        const rtl::Variant contrato = mascaras->FieldValues("MASCARA_CONTRATO_CAMBIO");
        // A blank mask is skipped, leaving the field's edit mask as it is.
        if (preenchido(referencia))
            DataSet.FieldByName("numero_referencia_frigorifico").setEditMask(referencia.asString());
        if (preenchido(contrato))
            DataSet.FieldByName("NUMERO_CONTRATO_PREFERENCIA").setEditMask(contrato.asString());
    }
    const data::TField& integra = DataSet.FieldByName("utiliza_integracao_osgt");
    // Empty list, null flag or any value other than 1 hides the column. One row is enough to
    // decide, as the list holds a single company.
    grdOVSTATUS_INTEGRACAO->setVisible(!DataSet.IsEmpty() && !integra.IsNull() && integra.AsFloat() == 1);
}

// A blank key fails at once, without a reload. The first Locate spares the reload when the order
// is already listed. The retry uses the filters as they stand, so an order outside them is still
// not found. On true, MainTable is positioned on the order.
bool TF_OrdemVendaExportacao::localizaOrdem(const rtl::Variant& idOrdemVenda) {
    if (!preenchido(idOrdemVenda)) return false;
    const data::TLocateOptions opcoes{data::TLocateOption::loCaseInsensitive};
    if (MainTable->Locate("ID_ORDEM_VENDA", idOrdemVenda, opcoes)) return true;
    B_Localiza->click();
    return MainTable->Locate("ID_ORDEM_VENDA", idOrdemVenda, opcoes);
}

void TF_OrdemVendaExportacao::B_LocalizaInvoiceClick(ui::TComponent*) {
    if (!CriaLocalizador) return;
    const TLocalizadorInvoice localizador = CriaLocalizador(*this);
    // Released in every case, also when a hand-over raises.
    struct Libera {
        // The guard is created before the null test below, so it also runs for a locator without a
        // window, and then frees nothing.
        ui::ComponentRef<ui::TCustomForm> janela;
        ~Libera() {
            if (ui::TCustomForm* aberta = janela.get()) ui::freeComponent(aberta);
        }
    } libera{localizador.janela};
    // The null test must come first; any modal result other than Yes ends the search with nothing
    // done.
    if (localizador.janela == nullptr || localizador.janela->showModal() != ui::mrYes) return;
    // The choice is read while the locator is still alive, since it is freed only when this method
    // returns. Without a reader the action stays empty and matches no branch below.
    const TEscolhaLocalizador escolha = localizador.escolha ? localizador.escolha() : TEscolhaLocalizador{};
    // Upper-casing lets "Invoice" match "INVOICE".
    const std::string acao = rtl::AnsiUpperCase(escolha.acao);
    if (acao == "ORDEM VENDA") {
        // B_AlteraClick works on MainTable's current row, so the click is allowed only once
        // localizaOrdem has made the chosen order current. Otherwise a different order would open.
        if (localizaOrdem(escolha.idOrdemVenda)) B_Altera->click();
    } else if (acao == "INVOICE") {
        // This branch and the next pass the whole choice on without moving or reloading the list.
        if (F_OrdemVendaExportacaoDetalhe.abreInvoice) F_OrdemVendaExportacaoDetalhe.abreInvoice(escolha);
    } else if (acao == "CONTAINER") {
        if (F_OrdemVendaExportacaoDetalhe.abreContainer) F_OrdemVendaExportacaoDetalhe.abreContainer(escolha);
    }
}

} // namespace exportorders
