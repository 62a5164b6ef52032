// The exchange-contract movement list window.
#include "export/exchange/U_MovimentoContratoCambio.h"

#include "export/exchange/ConsultasMovimentoContratoCambio.h"
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Error.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace exportsettings {

// Runs the exchange-contract movement list: a search by company and period fills a read-only grid,
// while adding, changing and deleting are handed to the record window together with this list's
// MainTable. Showing the window, closing the company lookup and leaving the end date all go
// through the Localiza button, whose handler closes the query, binds company and period and opens
// it again. Table events give a new movement its starting values and refuse to delete a settled
// one. FormCreate resets the invoice-mode fields, so a caller has to set them after it has run.
TF_MovimentoContratoCambio* F_MovimentoContratoCambio = nullptr;

TF_MovimentoContratoCambio::TF_MovimentoContratoCambio() {
    setName("F_MovimentoContratoCambio");
    setCaption("Movimento de Contratos de Câmbio");
    setBounds(0, 0, 800, 450);
    F_MovimentoContratoCambio = this;

    MainTable->SQL().setText(cambio::SelectMovimentos());
    // No company and no period until they are chosen: the base's first opening finds nothing.
    for (const char* parametro : {"CODIGO_EMPRESA", "DATA_INICIAL", "DATA_FINAL"})
        MainTable->ParamByName(parametro).setValue(rtl::Null());
    UPD_MainTable->InsertSQL().setText(cambio::InsertMovimento());
    UPD_MainTable->ModifySQL().setText(cambio::UpdateMovimento());
    UPD_MainTable->DeleteSQL().setText(cambio::DeleteMovimento());
    Q_Empresa->setDatabaseName("Data_Base");
    Q_Empresa->SQL().setText(cambio::SelectEmpresasPermitidas());

    Panel1->setAlign(ui::TAlign::alTop);
    Panel1->setHeight(50);
    Label1->setCaption("Empresa");
    Label1->setBounds(8, 6, 44, 13);
    DBLookupComboBox1->setListSource(DS_Empresa.get());
    DBLookupComboBox1->setKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->setListField("RAZAO_SOCIAL");
    DBLookupComboBox1->setBounds(8, 22, 380, 21);
    Label2->setCaption("Movimento");
    Label2->setBounds(400, 6, 60, 13);
    cxDateEdit1->setBounds(400, 22, 100, 21);
    cxDateEdit2->setBounds(508, 22, 100, 21);

    cxGrid1->setAlign(ui::TAlign::alClient);
    cxGrid1->createLevel("cxGrid1Level1")->setGridView(cxGrid1DBTableView1);
    cxGrid1DBTableView1->dataController().setDataSource(DS_MainTable.get());
    // The grid only shows rows; changes to a movement go through the record window.
    cxGrid1DBTableView1->setOptionsData({.editing = false, .inserting = false, .deleting = false});
    cxGrid1DBTableView1->setOptionsView({.groupByBox = false, .footer = true});
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"DATA_MOVIMENTO", "Data Movimento", 125},
        {"NUMERO_CONTRATO", "Contrato Cambio", 177},
        {"ORDEM_VENDA", "Ordem de Venda", 117},
        {"NUMERO_INVOICE", "Invoice", 177},
        {"CIFRA", "Moeda", 60},
        {"VALOR", "Valor", 98},
    };
    // Headers centred where drawn; the model keeps no header alignment.
    for (auto [campo, titulo, largura] : colunas) {
        ui::TcxGridDBColumn* coluna =
            cxGrid1DBTableView1->createColumn(std::string("cxGrid1DBTableView1") + campo);
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setWidth(largura);
        coluna->setOptionsEditing(false);
        if (std::string(campo) == "VALOR")
            cxGrid1DBTableView1->addFooterSummary(*coluna, ui::TcxSummaryKind::skSum, ",0.00");
    }
    B_Print->setVisible(false);

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    B_Localiza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    DBLookupComboBox1->OnCloseUp = [this](ui::TComponent* sender) { DBLookupComboBox1CloseUp(sender); };
    // Only the end date searches when it is left; a changed start date takes effect at the next
    // search.
    cxDateEdit2->OnExit = [this](ui::TComponent* sender) { cxDateEdit2Exit(sender); };
    cxGrid1DBTableView1->OnDblClick = [this](ui::TComponent* sender) { cxGrid1DBTableView1DblClick(sender); };
    MainTable->AfterInsert = [this](data::TDataSet& dataSet) { MainTableAfterInsert(dataSet); };
    MainTable->AfterOpen = [this](data::TDataSet& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->BeforePost = [this](data::TDataSet& dataSet) { MainTableBeforePost(dataSet); };
    MainTable->BeforeDelete = [this](data::TDataSet& dataSet) { MainTableBeforeDelete(dataSet); };
}

TF_MovimentoContratoCambio::~TF_MovimentoContratoCambio() {
    // Clears the global only while it still points here, because a list created later has already
    // put its own address there.
    if (F_MovimentoContratoCambio == this) F_MovimentoContratoCambio = nullptr;
}

void TF_MovimentoContratoCambio::FormCreate(ui::TComponent* sender) {
    TF_EntryGrid5::FormCreate(sender);
    // The window gets this list twice, as its owner and as the list it reads the company and the
    // invoice mode from. It has to exist before any button handler or
    // InverterCamposInvoiceContratoCambio runs, since they dereference the pointer without a
    // check.
    F_MovimentoContratoCambioDetalhe = ui::createForm<TF_MovimentoContratoCambioDetalhe>(*this, *this);
    // The ordinary list is the starting mode; values that a caller sets before this handler would
    // be overwritten here.
    CadastroInvoice = false;
    OperacaoContrato = "C";
    vId_Invoice = 0;
    vAdiantamentoInvoice = 0;
    vPermitirLiquidar = false;
}

void TF_MovimentoContratoCambio::FormDestroy(ui::TComponent* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    // The pointer is emptied before the window is freed, so nothing that runs during the release
    // can reach it through the list. A null pointer leaves nothing to free.
    if (auto* detalhe = std::exchange(F_MovimentoContratoCambioDetalhe, nullptr)) ui::freeComponent(detalhe);
}

void TF_MovimentoContratoCambio::FormShow(ui::TComponent* sender) {
    TF_EntryGrid5::FormShow(sender);
    Q_Empresa->Close();
    // The companies are read again at each showing, before the current company is selected among
    // them and before the search asks for the selected row.
    Q_Empresa->Open();
    DBLookupComboBox1->setKeyVariant(frame::EmpresaAtual());
    // Dropping the time of day makes both limits whole days: a server time of 45000.6 gives a
    // period from 44970 to 45000.
    const double hoje = std::trunc(frame::DataHoraServidor());
    cxDateEdit1->setDate(hoje - 30);
    cxDateEdit2->setDate(hoje);
    B_Localiza->click();
}

// Appends a condition to the view's text and binds its key. The first condition opens with WHERE
// and later ones with AND: restricting by invoice and then by movement adds " WHERE ID_INVOICE =
// :FILTRO_ID_INVOICE" and " AND ID_MOVIMENTO_CONTRATO_CAMBIO = :FILTRO_ID_MOVIMENTO". The column
// and parameter names become part of the statement, so they must be constants of the program; only
// the key may come from outside.
void TF_MovimentoContratoCambio::restringe(const char* coluna, const char* parametro,
                                           const rtl::Variant& chave) {
    const std::string linha = std::string(restricoes_ ? " AND " : " WHERE ") + coluna + " = :" + parametro;
    // The text itself tells whether the condition is already there. The search is for a substring,
    // so no parameter name may be the beginning of another one, or the second condition would be
    // taken as present and left out.
    bool presente = false;
    for (int i = 0; i < MainTable->SQL().Count(); ++i)
        presente = presente || MainTable->SQL()[i].find(std::string(":") + parametro) != std::string::npos;
    if (!presente) {
        MainTable->SQL().Add(linha);
        restricoes_ = true;
    }
    MainTable->ParamByName(parametro).setValue(chave);
}

void TF_MovimentoContratoCambio::RestringeInvoice(const rtl::Variant& idInvoice) {
    restringe("ID_INVOICE", "FILTRO_ID_INVOICE", idInvoice);
}

void TF_MovimentoContratoCambio::RestringeMovimento(const rtl::Variant& idMovimento) {
    restringe("ID_MOVIMENTO_CONTRATO_CAMBIO", "FILTRO_ID_MOVIMENTO", idMovimento);
}

// Reads the query's current row, not the key held by the lookup control. The result is used both
// as the search's company and as the company of a new movement.
rtl::Variant TF_MovimentoContratoCambio::EmpresaSelecionada() const {
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty()) return rtl::Null();
    return Q_Empresa->FieldByName("codigo_empresa").Value();
}

// Puts the invoice row where the contract row stands and the reverse, by exchanging only the
// vertical positions, then locks the invoice. A second call moves the rows back but leaves the
// invoice locked.
void TF_MovimentoContratoCambio::InverterCamposInvoiceContratoCambio() {
    TF_MovimentoContratoCambioDetalhe& d = *F_MovimentoContratoCambioDetalhe;
    const auto troca = [](ui::TControl& a, ui::TControl& b) {
        const int topo = a.top();
        a.setTop(b.top());
        b.setTop(topo);
    };
    troca(*d.Label3, *d.Label4);
    troca(*d.DBEdit1, *d.DBEdit2);
    troca(*d.SpeedButton1, *d.SpeedButton2);
    troca(*d.DBText3, *d.DBText4);
    troca(*d.lblSaldoFinanceiroInvoice, *d.lblSaldoVincular);
    troca(*d.edtSaldoFinanceiroInvoice, *d.edtSaldoVincular);
    d.DBEdit2->setReadOnly(true);
    d.DBEdit2->setColor(ui::clBtnFace);
    d.SpeedButton2->setEnabled(false);
}

// The abort leaves by exception, so the caller's remaining lines do not run; the check therefore
// has to stand before the call that changes the record.
void TF_MovimentoContratoCambio::exigeDireito(bool negado, const char* acao) {
    if (!negado) return;
    frame::Application().messageDlg(std::string("Você não tem permissão para ") + acao + " registros.",
                                    ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

namespace {

// Uses a new query for each call and keeps no result, so each click on New or Delete asks for the
// rights again.
forms::TDireitos direitosMovimentoCambio() {
    auto consulta = std::make_unique<data::TQuery>("QryDireitos");
    consulta->setDatabaseName("Data_Base");
    return forms::LeDireitos(*consulta);
}

} // namespace

void TF_MovimentoContratoCambio::B_NovoClick(ui::TComponent*) {
    exigeDireito(direitosMovimentoCambio().NO_Insert, "incluir");
    F_MovimentoContratoCambioDetalhe->NovoRegistro(*MainTable);
}

void TF_MovimentoContratoCambio::B_AlteraClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    F_MovimentoContratoCambioDetalhe->AlteraRegistro(*MainTable);
}

void TF_MovimentoContratoCambio::B_ExcluiClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    exigeDireito(direitosMovimentoCambio().NO_Delete, "excluir");
    F_MovimentoContratoCambioDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_MovimentoContratoCambio::B_LocalizaClick(ui::TComponent* sender) {
    if (localizando_) return;
    // The flag is lowered by the destructor, so it is also cleared when the search ends by an
    // exception. Left raised, it would make every later search return at once.
    struct Localizando {
        bool& flag;
        explicit Localizando(bool& f) : flag(f) { flag = true; }
        ~Localizando() { flag = false; }
    } localizando(localizando_);
    TF_EntryGrid5::B_LocalizaClick(sender);
    MainTable->Close();
    MainTable->ParamByName("CODIGO_EMPRESA").setValue(EmpresaSelecionada());
    const auto data = [](const ui::TcxDateEdit& edit) {
        // An emptied date edit holds a marker value, which is bound as null instead of as a date.
        return edit.date() == ui::NullDate ? rtl::Null() : rtl::Variant::fromDateTime(edit.date());
    };
    MainTable->ParamByName("DATA_INICIAL").setValue(data(*cxDateEdit1));
    MainTable->ParamByName("DATA_FINAL").setValue(data(*cxDateEdit2));
    MainTable->Open();
}

void TF_MovimentoContratoCambio::DBLookupComboBox1CloseUp(ui::TComponent*) {
    B_Localiza->click();
}

void TF_MovimentoContratoCambio::cxDateEdit2Exit(ui::TComponent*) {
    B_Localiza->click();
}

void TF_MovimentoContratoCambio::cxGrid1DBTableView1DblClick(ui::TComponent*) {
    // Goes through the button, so a double click does nothing while changing is disabled.
    if (B_Altera->enabled()) B_Altera->click();
}

void TF_MovimentoContratoCambio::MainTableAfterInsert(data::TDataSet& DataSet) {
    // The key is given at insertion rather than at saving, so the record window can already pass
    // it to the balance query of an unsaved movement.
    DataSet.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO")
        .setAsFloat(frame::ProximoSequencial("NOVRA_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO"));
    DataSet.FieldByName("CODIGO_EMPRESA").setValue(EmpresaSelecionada());
    DataSet.FieldByName("DATA_MOVIMENTO")
        .setAsDateTime(rtl::TDateTime(std::trunc(frame::DataHoraServidor())));
    DataSet.FieldByName("ADIANTAMENTO").setAsInteger(0);
    DataSet.FieldByName("VALOR").setAsFloat(0);
    // In invoice mode the caller's invoice is filled in, and its advance flag replaces the 0 set
    // above.
    if (!CadastroInvoice) return;
    DataSet.FieldByName("ID_INVOICE").setAsFloat(vId_Invoice);
    DataSet.FieldByName("ADIANTAMENTO").setAsInteger(vAdiantamentoInvoice);
}

void TF_MovimentoContratoCambio::MainTableAfterOpen(data::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // Four decimals, as in the record window's rate field: 5.25 shows as 5.2500.
    DataSet.FieldByName("TAXA_CONVERSAO").setDisplayFormat(",0.0000");
    DataSet.FieldByName("VALOR").setDisplayFormat("##,###,##0.00");
}

// A filled liquidation date blocks the deletion, and the abort cancels it before the row is
// touched. Undoing the liquidation in the record window clears that date and so lifts the block.
void TF_MovimentoContratoCambio::MainTableBeforeDelete(data::TDataSet& DataSet) {
    if (DataSet.FieldByName("DATA_LIQUIDACAO").IsNull()) return;
    frame::Application().messageDlg(
        "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.",
        ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

} // namespace exportsettings
