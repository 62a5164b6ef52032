// The exchange-contract movement record window: layout, opening states, balances and the undoing of a
// liquidation.
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"

#include "export/exchange/ConsultasMovimentoContratoCambio.h"
#include "export/exchange/U_MovimentoContratoCambio.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Error.h"

#include <cmath>
#include <exception>
#include <string>
#include <tuple>

namespace exportsettings {

// Edits one exchange-contract movement through controls bound to the list's own data source. The
// constructor lays out the controls and wires the events; each showing then reads the parameters
// again, opens or locks the fields according to whether the movement is new, open or settled, and
// refreshes the balances. The queries' BeforeOpen handlers collect their own parameter values, so
// a refresh is just a close and an open. The old and new liquidation dates are shared state:
// showing loads them, the rate query uses the new one, and undoing a liquidation sets both to
// zero.
TF_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe(TF_MovimentoContratoCambio& lista)
    : lista_(lista) {
    setName("F_MovimentoContratoCambioDetalhe");
    setCaption("Detalhes Movimento de Contratos de Câmbio");
    montaTela();
    desenha();
    montaEventos();
}

void TF_MovimentoContratoCambioDetalhe::montaTela() {
    B_DesfazLiquidacao->setCaption("&Desfaz Liquidação");
    B_DesfazLiquidacao->setHint("Desfazer a Liquidação");
    // The panel with the invoice's company stays hidden until mostraEmpresaInvoice finds a company
    // worth showing.
    pnlTop2->setVisible(false);

    data::TDataSource* fonte = lista_.DS_MainTable.get();
    const std::tuple<ui::TLabel*, const char*> rotulos[] = {
        {Label1, "Código"},
        {Label2, "Empresa"},
        {Label3, "Contrato Cambio"},
        {lblSaldoVincular, "Saldo do Contrato a Vincular"},
        {Label4, "Invoice"},
        {Label9, "Empresa da Invoice"},
        {lblSaldoFinanceiroInvoice, "Saldo Financeiro Invoice"},
        {Label5, "Data Vinculação"},
        {Label7, "Nota Fiscal"},
        {Label8, "Data Liquidação"},
        {lbCotacao, "Cotação"},
        {Label6, "Valor"},
    };
    for (auto [rotulo, texto] : rotulos)
        rotulo->setCaption(texto);
    DBText1->setDataSource(fonte);
    DBText1->setDataField("ID_MOVIMENTO_CONTRATO_CAMBIO");
    // Navy and maroon texts are bold where drawn; the model keeps the colour only.
    DBText1->setFontColor(ui::clNavy);
    // The company name comes from the current row of the list's company query, not from a field of
    // the movement.
    DBText2->setDataSource(lista_.DS_Empresa.get());
    DBText2->setDataField("RAZAO_SOCIAL");
    DBText6->setDataSource(fonte);
    DBText6->setDataField("EMPRESA_INVOICE_ORDEM");
    DBText6->setFontColor(ui::clMaroon);

    // Each pair ties an editable key to the text that describes it; both are fields of the same
    // movement row.
    const std::tuple<ui::TDBEdit*, ui::TDBText*, const char*, const char*> linhas[] = {
        {DBEdit1, DBText3, "ID_CONTRATO_CAMBIO", "NUMERO_CONTRATO"},
        {DBEdit2, DBText4, "ID_INVOICE", "NUMERO_INVOICE"},
    };
    for (auto [edit, texto, campo, descricao] : linhas) {
        edit->setDataSource(fonte);
        edit->setDataField(campo);
        texto->setDataSource(fonte);
        texto->setDataField(descricao);
    }
    // The balances are results of Q_Total, not fields of the movement, so they are read-only and
    // the Tab key passes over them.
    const std::tuple<ui::TDBEdit*, const char*> saldos[] = {
        {edtSaldoVincular, "VALOR_SALDO_CONTRATO"},
        {edtSaldoFinanceiroInvoice, "VALOR_SALDO_APLICACAO"},
    };
    for (auto [edit, campo] : saldos) {
        edit->setDataSource(DS_Total.get());
        edit->setDataField(campo);
        edit->setReadOnly(true);
        edit->setTabStop(false);
        // Right-aligned where drawn.
    }
    cxDBDateEdit1->setDataSource(fonte);
    cxDBDateEdit1->setDataField("DATA_MOVIMENTO");
    edtNotaFiscal->setDataSource(fonte);
    edtNotaFiscal->setDataField("NOTA_SAIDA");
    DBText5->setDataSource(fonte);
    DBText5->setDataField("DESC_NOTA_SAIDA");
    cxDBDateEdit2->setDataSource(fonte);
    cxDBDateEdit2->setDataField("DATA_LIQUIDACAO");
    edtCotacao->setDataSource(fonte);
    edtCotacao->setDataField("TAXA_CONVERSAO");
    edtCotacao->setDecimals(4);
    edtCotacao->setAlignment(ui::TAlignment::taRightJustify);
    DBEdit3->setDataSource(fonte);
    DBEdit3->setDataField("VALOR");
    DBCheckBox1->setCaption("Adiantamento");
    DBCheckBox1->setDataSource(fonte);
    DBCheckBox1->setDataField("ADIANTAMENTO");
    // The two texts match the 1 and 0 stored in ADIANTAMENTO. A new movement starts with 0 in the
    // list's AfterInsert, so the box opens unchecked.
    DBCheckBox1->setValueChecked("1");
    DBCheckBox1->setValueUnchecked("0");
    setActiveControl(DBEdit1);

    for (data::TQuery* consulta : {Q_Parametro.get(), Q_Total.get(), Q_Invoice.get(), Q_Cotacao.get()})
        consulta->setDatabaseName("Data_Base");
    Q_Parametro->SQL().setText(cambio::SelectParametroMovimento());
    Q_Total->SQL().setText(cambio::SelectSaldosMovimento());
    Q_Invoice->SQL().setText(cambio::SelectInvoiceMovimento());
    Q_Cotacao->SQL().setText(cambio::SelectCotacao());
}

void TF_MovimentoContratoCambioDetalhe::montaEventos() {
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_DesfazLiquidacao->OnClick = [this](ui::TComponent* sender) { B_DesfazLiquidacaoClick(sender); };
    SpeedButton1->OnClick = [this](ui::TComponent* sender) { SpeedButton1Click(sender); };
    SpeedButton2->OnClick = [this](ui::TComponent* sender) { SpeedButton2Click(sender); };
    btnNotaFiscal->OnClick = [this](ui::TComponent* sender) { btnNotaFiscalClick(sender); };
    DBEdit1->OnExit = [this](ui::TComponent* sender) { DBEdit1Exit(sender); };
    DBEdit2->OnExit = [this](ui::TComponent* sender) { DBEdit2Exit(sender); };
    edtNotaFiscal->OnExit = [this](ui::TComponent* sender) { edtNotaFiscalExit(sender); };
    cxDBDateEdit1->OnExit = [this](ui::TComponent* sender) { cxDBDateEdit1Exit(sender); };
    cxDBDateEdit2->OnEnter = [this](ui::TComponent* sender) { cxDBDateEdit2Enter(sender); };
    cxDBDateEdit2->OnExit = [this](ui::TComponent* sender) { cxDBDateEdit2Exit(sender); };
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*> buscas[] = {
        {DBEdit1, SpeedButton1}, {DBEdit2, SpeedButton2}, {edtNotaFiscal, btnNotaFiscal}};
    // F3 in a key field presses the search button beside it, but only while that button is
    // enabled, so the key cannot open a search that FormShow has turned off. The button pointer is
    // captured by value because the handler outlives this loop.
    for (auto [edit, botao] : buscas)
        edit->OnKeyDown = [botao](ui::TComponent*, ui::Key& key, ui::ShiftState) {
            if (key == ui::VK_F3 && botao->enabled()) botao->click();
        };
    // Each query fetches its parameters just before it opens, so code that reopens one does not
    // have to bind anything.
    Q_Parametro->BeforeOpen = [this](data::TDataSet& dataSet) { Q_ParametroBeforeOpen(dataSet); };
    Q_Total->BeforeOpen = [this](data::TDataSet& dataSet) { Q_TotalBeforeOpen(dataSet); };
    Q_Total->AfterOpen = [this](data::TDataSet& dataSet) { Q_TotalAfterOpen(dataSet); };
    Q_Cotacao->BeforeOpen = [this](data::TDataSet& dataSet) { Q_CotacaoBeforeOpen(dataSet); };
}

rtl::Variant TF_MovimentoContratoCambioDetalhe::valor(const char* campo) const {
    const data::TField& f = MainTable->FieldByName(campo);
    return f.IsNull() ? rtl::Null() : f.Value();
}

// Null reads as 0, for dates too; callers therefore take a date of 0 or less as not filled.
double TF_MovimentoContratoCambioDetalhe::numero(const char* campo) const {
    const data::TField& f = MainTable->FieldByName(campo);
    return f.IsNull() ? 0 : f.AsFloat();
}

// Rounds a balance to cents with halves going away from zero: 2.125 gives 2.13 and -2.125 gives
// -2.13. A null balance counts as 0. Q_Total must be open, since its current row is read without a
// check.
double TF_MovimentoContratoCambioDetalhe::saldo(const char* campo) const {
    const data::TField& f = Q_Total->FieldByName(campo);
    return f.IsNull() ? 0 : rtl::roundHalfAway(f.AsFloat(), 2);
}

// A closed or empty query and a null field all give 0, so a parameter that was never filled in
// behaves as switched off.
int TF_MovimentoContratoCambioDetalhe::parametro(const char* campo) const {
    if (!Q_Parametro->Active() || Q_Parametro->IsEmpty()) return 0;
    const data::TField& f = Q_Parametro->FieldByName(campo);
    return f.IsNull() ? 0 : f.AsInteger();
}

bool TF_MovimentoContratoCambioDetalhe::emInsercao() const {
    return MainTable->State() == data::dsInsert;
}

// Writes a field only when its value really changes, so assigning the same value does not put a
// browsed record into edit mode. With 5 in the field, a new 5 returns at once, a 7 is stored and a
// null clears it; a null over a null also returns.
void TF_MovimentoContratoCambioDetalhe::atribui(const char* campo, const rtl::Variant& novo) {
    data::TField& f = MainTable->FieldByName(campo);
    const bool vazio = novo.isNull() || novo.isEmpty();
    if (vazio ? f.IsNull() : (!f.IsNull() && f.Value() == novo)) return;
    // A record already being inserted or edited is left in its state; only a browsed one is
    // switched to editing.
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    if (vazio)
        f.Clear();
    else
        f.setValue(novo);
}

// The two edit families have no common read-only setter here, hence the two casts; a control of
// neither family only changes colour. Whether the control is enabled is a separate matter and is
// not touched.
void TF_MovimentoContratoCambioDetalhe::editavel(ui::TWinControl& controle, bool sim) {
    if (auto* edit = dynamic_cast<ui::TCustomEdit*>(&controle))
        edit->setReadOnly(!sim);
    else if (auto* cx = dynamic_cast<ui::TcxCustomEdit*>(&controle))
        cx->setReadOnly(!sim);
    controle.setColor(sim ? ui::clWhite : ui::clBtnFace);
}

// Shows the invoice's company only when the parameter allows invoices of another company and the
// invoice really belongs to one. With 1 selected, an invoice of company 3 shows the panel and one
// of company 1 hides it; a missing invoice company reads as 0 and hides it as well.
void TF_MovimentoContratoCambioDetalhe::mostraEmpresaInvoice() {
    const double empresaInvoice = numero("CODIGO_EMPRESA_INVOICE");
    const rtl::Variant selecionada = lista_.EmpresaSelecionada();
    const double empresa = selecionada.isNull() ? 0 : selecionada.asDouble();
    pnlTop2->setVisible(parametro("PERMITE_INVOICE_OUTRA_EMPRESA") == 1 && empresaInvoice > 0 &&
                        empresaInvoice != empresa);
}

void TF_MovimentoContratoCambioDetalhe::FormShow(ui::TComponent* sender) {
    TF_DetailGrid5::FormShow(sender);
    // Reopened at each showing because the parameters depend on the movement's company. The
    // integration check and mostraEmpresaInvoice below both read them, and a closed query would
    // answer 0 to each.
    Q_Parametro->Close();
    Q_Parametro->Open();
    oldDataLiquidacao = numero("DATA_LIQUIDACAO");
    newDataLiquidacao = oldDataLiquidacao;
    const std::string cifra = MainTable->FieldByName("CIFRA").AsString();
    Label6->setCaption(cifra.empty() ? "Valor" : "Valor (" + cifra + ")");

    const bool invoice = lista_.CadastroInvoice;
    // Outside invoice mode liquidating is open; in invoice mode it depends on the permission the
    // caller put in the list.
    const bool podeLiquidar = !invoice || lista_.vPermitirLiquidar;
    if (emInsercao()) {
        editavel(*DBEdit1, true);
        SpeedButton1->setEnabled(true);
        editavel(*DBEdit2, true);
        editavel(*cxDBDateEdit1, true);
        editavel(*cxDBDateEdit2, false);
        editavel(*DBEdit3, true);
        if (invoice) {
            // The invoice was filled in by the list, so the user never leaves this field; its exit
            // handler is run by hand, before the field is locked.
            DBEdit2Exit(DBEdit2);
            editavel(*DBEdit2, false);
            SpeedButton2->setEnabled(false);
        } else {
            SpeedButton2->setEnabled(true);
        }
        DBCheckBox1->setEnabled(true);
        B_DesfazLiquidacao->setEnabled(false);
        B_Grava->setEnabled(true);
    } else {
        editavel(*DBEdit1, false);
        editavel(*DBEdit2, false);
        editavel(*cxDBDateEdit1, false);
        // A null liquidation date was read as 0 above, so this branch is the movement that is not
        // yet settled.
        if (oldDataLiquidacao <= 0) {
            editavel(*cxDBDateEdit2, podeLiquidar);
            editavel(*DBEdit3, podeLiquidar);
            B_DesfazLiquidacao->setEnabled(false);
            B_Grava->setEnabled(true);
            edtCotacao->setEnabled(true);
        } else {
            editavel(*cxDBDateEdit2, false);
            editavel(*DBEdit3, false);
            editavel(*edtCotacao, false);
            if (invoice) {
                // In invoice mode undoing needs the same permission as liquidating.
                B_DesfazLiquidacao->setEnabled(lista_.vPermitirLiquidar);
            } else {
                B_DesfazLiquidacao->setEnabled(true);
                B_Grava->setEnabled(false);
                edtCotacao->setEnabled(false);
            }
        }
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(false);
        DBCheckBox1->setEnabled(false);
    }
    AtualizaSaldos();

    // Editing is refused only when the integration is on and does not allow changing contracts.
    // Integration 0 allows it whatever the other parameter says; 1 with 1 allows it; 1 with 0, or
    // with nothing filled in, disables the controls below.
    const bool edita =
        !(parametro("UTILIZA_INTEGRACAO_OSGT") != 0 && parametro("OSGT_PERMITE_EDITAR_CONTRATO") != 1);
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{DBEdit1, DBEdit2, DBEdit3, cxDBDateEdit1, cxDBDateEdit2,
                                              SpeedButton1, DBCheckBox1, B_Novo, B_Grava, edtCotacao})
        controle->setEnabled(edita);
    // In invoice mode the movement belongs to the caller's invoice: its search stays off.
    SpeedButton2->setEnabled(edita && !invoice);
    Novo1->setEnabled(edita);
    Grava1->setEnabled(edita);
    if (edita) {
        // Both dates are switched off first and come back only for a movement without a
        // liquidation date, so a settled one keeps them disabled.
        cxDBDateEdit1->setEnabled(false);
        cxDBDateEdit2->setEnabled(false);
        if (MainTable->FieldByName("DATA_LIQUIDACAO").IsNull()) {
            cxDBDateEdit1->setEnabled(true);
            editavel(*cxDBDateEdit1, true);
            // The liquidation date opens only where liquidating is allowed: in invoice mode that is the
            // caller's permission, which a read-only field alone would not keep.
            cxDBDateEdit2->setEnabled(podeLiquidar);
            editavel(*cxDBDateEdit2, podeLiquidar);
        }
    }
    mostraEmpresaInvoice();
}

// An open query would keep its old result; closing it first makes Q_TotalBeforeOpen bind the
// movement's present contract, invoice and date. It has to be called again after one of these
// changes.
void TF_MovimentoContratoCambioDetalhe::AtualizaSaldos() {
    Q_Total->Close();
    Q_Total->Open();
}

// Takes the movement's own company, so CODIGO_EMPRESA must be filled before the parameters are
// opened; an empty one is bound as null.
void TF_MovimentoContratoCambioDetalhe::Q_ParametroBeforeOpen(data::TDataSet&) {
    Q_Parametro->ParamByName("codigo_empresa").setValue(valor("CODIGO_EMPRESA"));
}

// A contract or invoice not chosen yet is bound as 0, not as null, so the query can be opened on a
// movement that is still being filled in.
void TF_MovimentoContratoCambioDetalhe::Q_TotalBeforeOpen(data::TDataSet&) {
    Q_Total->ParamByName("ID_MOVIMENTO").setAsFloat(numero("ID_MOVIMENTO_CONTRATO_CAMBIO"));
    Q_Total->ParamByName("ID_CONTRATO").setAsFloat(numero("ID_CONTRATO_CAMBIO"));
    Q_Total->ParamByName("ID_INVOICE").setAsFloat(numero("ID_INVOICE"));
    const double data = numero("DATA_MOVIMENTO");
    // Without a movement date the balances are taken at the server's present time.
    Q_Total->ParamByName("DATA_MOVIMENTO").setAsDateTime(data > 0 ? data : frame::DataHoraServidor());
}

void TF_MovimentoContratoCambioDetalhe::Q_TotalAfterOpen(data::TDataSet& DataSet) {
    for (const char* campo : {"VALOR_SALDO_FINANCEIRO", "VALOR_SALDO_CONTRATO", "VALOR_SALDO_APLICACAO"})
        DataSet.FieldByName(campo).setDisplayFormat("##,###,##0.00");
}

// Both values are fields of this window, not of the record: the currency index and the new
// liquidation date must be set before the rate query is opened.
void TF_MovimentoContratoCambioDetalhe::Q_CotacaoBeforeOpen(data::TDataSet&) {
    Q_Cotacao->ParamByName("INDICE").setAsFloat(codigo_indice);
    Q_Cotacao->ParamByName("DATA_LIQUIDACAO").setAsDateTime(newDataLiquidacao);
}

// The right is checked before the base handler, so a refused user leaves the current record as it
// was.
void TF_MovimentoContratoCambioDetalhe::B_NovoClick(ui::TComponent* sender) {
    if (NO_Insert) {
        frame::Application().messageDlg("Você não tem permissão para incluir registros.",
                                        ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        rtl::abort();
    }
    TF_DetailGrid5::B_NovoClick(sender);
}

// The button's state carries the rules set by FormShow, so it is checked again here in case the
// handler is reached in some way other than a click.
void TF_MovimentoContratoCambioDetalhe::B_DesfazLiquidacaoClick(ui::TComponent*) {
    if (B_DesfazLiquidacao->enabled()) DesfazLiquidacao();
}

// Turns a settled movement back into an open one and saves that at once, without waiting for the
// Save button. Any answer other than yes leaves the record untouched.
void TF_MovimentoContratoCambioDetalhe::DesfazLiquidacao() {
    if (frame::Application().messageDlg("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?",
                                        ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // An exception at any step is shown in a box and skips the steps after it. When saving fails,
    // the two dates kept by the window and the locks on the fields therefore stay as they were for
    // a settled movement.
    try {
        if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
        // Date and rate are cleared together, since the rate belongs to the liquidation being
        // undone.
        MainTable->FieldByName("DATA_LIQUIDACAO").Clear();
        MainTable->FieldByName("TAXA_CONVERSAO").Clear();
        MainTable->Post();
        // Post only puts the change in the cached updates; ApplyUpdates sends it to the database,
        // and CommitUpdates then empties the cache so that it is not sent a second time.
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
        // The record goes back to editing so the user can carry on with the fields opened below.
        MainTable->Edit();
        // Zero is what FormShow loads for a movement without a liquidation date, so the window now
        // matches one that was never settled.
        newDataLiquidacao = 0;
        oldDataLiquidacao = 0;
        cxDBDateEdit1->setEnabled(true);
        editavel(*cxDBDateEdit1, true);
        cxDBDateEdit2->setEnabled(true);
        editavel(*cxDBDateEdit2, true);
        editavel(*DBEdit3, true);
        editavel(*edtCotacao, true);
        B_DesfazLiquidacao->setEnabled(false);
    } catch (const std::exception& e) {
        frame::Application().messageDlg(std::string("Falha ao Desfazer a Liquidação! \r\nErro: ") + e.what(),
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
    }
}

} // namespace exportsettings
