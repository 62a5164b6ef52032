// The dispatcher report window.
#include "reports/dispatcher/U_RDavroSif.h"

#include "forms/base/LogotipoRelatorio.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "forms/base/U_Preview.h"
#include "frame/RotinasBanco.h"
#include "platform/report/Devices.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/Application.h"

#include <string>

namespace dispatcher {

TF_RDavroSif* F_RDavroSif = nullptr;

namespace {

constexpr ui::Key teclaF3 = 114;

// An empty dataset gives 0.0 without touching a field, so the query parameters filled through this
// helper still get a number when no row was found.
double numero(const data::TDataSet& dados, const char* campo) {
    return dados.IsEmpty() ? 0.0 : dados.FieldByName(campo).AsFloat();
}

} // namespace

// The report binds to the queries by reference, so consultas has to stay declared before relatorio
// in the class: it is then built first and destroyed last.
TF_RDavroSif::TF_RDavroSif()
    : relatorio(*consultas.Q_Invoice, *consultas.Q_ProdutosInvoice, *consultas.Q_Container,
                *consultas.Q_RelatorioShippingDetails),
      ppRelatorio(relatorio.ppRelatorio) {
    setName("F_RDavroSif");
    setCaption("Relatório Despachante - Exportação");
    Label2->setCaption("Empresa");
    DBLookupComboBox1->setListSource(consultas.DS_Empresa.get());
    DBLookupComboBox1->setKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->setListField("RAZAO_SOCIAL");
    Label3->setCaption("Invoice");
    b_invoice->setFlat(true);
    CheckBox1->setCaption("Imprimir Shipping Details");
    CheckBox1->setChecked(false);
    // Tabbing follows the list below: company 0, invoice 1, check box 2.
    int ordem = 0;
    for (ui::TWinControl* controle :
         {static_cast<ui::TWinControl*>(DBLookupComboBox1), static_cast<ui::TWinControl*>(EdtInvoice),
          static_cast<ui::TWinControl*>(CheckBox1)})
        controle->setTabOrder(ordem++);

    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    // Choosing a company moves the company list to its row: the row every later step reads.
    DBLookupComboBox1->OnClick = [this](ui::TComponent*) {
        const rtl::Variant chave = DBLookupComboBox1->keyVariant();
        if (!chave.isNull()) Q_Empresa->Locate("CODIGO_EMPRESA", chave);
    };
    b_invoice->OnClick = [this](ui::TComponent* sender) { b_invoiceClick(sender); };
    EdtInvoice->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        edtInvoiceKeyDown(sender, key, shift);
    };
    B_Visualiza->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    // Both buttons share one handler, which passes its sender on so that preview and print can be
    // told apart.
    B_Imprime->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    ppRelatorio.beforePrint = [this](report::Report&) { ppRelatorioBeforePrint(); };
    relatorio.ppGroupFooterBand1->beforePrint = [this](report::Band&) { ppGroupFooterBand1BeforePrint(); };
    desenha();
}

void TF_RDavroSif::FormShow(ui::TComponent* sender) {
    forms::TF_Print_Form5::FormShow(sender);
    Q_Empresa->Open();
    const rtl::Variant empresa = frame::EmpresaAtual();
    DBLookupComboBox1->setKeyVariant(empresa);
    // With a null current company this whole step is skipped, and the list stays on the row where
    // Open left it.
    if (!empresa.isNull() && !Q_Empresa->Locate("CODIGO_EMPRESA", empresa)) {
        // Not in the list: the box stays empty and the first listed company is the current one.
        DBLookupComboBox1->setKeyVariant(rtl::Null());
        Q_Empresa->First();
    }
}

// Reads the list's current row, not the key shown in the box, so a company is in force even while
// the box is empty. An empty list gives 0.
double TF_RDavroSif::empresaEscolhida() const {
    return numero(*Q_Empresa, "CODIGO_EMPRESA");
}

// The cast drops the decimals from the company code: 12.0 is written as 12, where std::to_string
// on the double would give 12.000000.
void TF_RDavroSif::b_invoiceClick(ui::TComponent*) {
    EdtInvoice->setFocus();
    // The company code is a number read from the list, written as its decimal text.
    const std::string sql =
        "SELECT /*RB# 365*/ I.NUMERO_INVOICE \"Número Invoice\", I.ID_ORDEM_VENDA \"Ordem de "
        "Venda\", O.DESCRICAO \"Contrato\" FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O "
        "WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND O.CODIGO_EMPRESA = " +
        std::to_string(static_cast<long long>(empresaEscolhida()));
    const rtl::Variant valor = forms::F_PesquisaGlobal5->Open(sql, 1, 1, 1, forms::pgWordSearch, "");
    // A null result leaves the invoice already typed as it was.
    if (!valor.isNull()) EdtInvoice->setText(rtl::VarToStr(valor));
}

void TF_RDavroSif::edtInvoiceKeyDown(ui::TComponent*, ui::Key& key, ui::ShiftState) {
    if (key == teclaF3) b_invoice->click();
}

// Looks at the first container only. The update runs when that row has an order number, both dates
// are blank and the status is exactly "Faturado"; one filled date is enough to leave everything as
// it is.
void TF_RDavroSif::atualizaDatasPrimeiroContainer() {
    Q_Container->First();
    if (Q_Container->IsEmpty()) return;
    const data::TField& pedido = Q_Container->FieldByName("SEQUENCIAL_PEDIDO");
    if (pedido.IsNull() || !Q_Container->FieldByName("DATA_PRODUCAO").AsString().empty() ||
        !Q_Container->FieldByName("DATA_VALIDADE").AsString().empty() ||
        Q_Container->FieldByName("DESC_SITUACAO").AsString() != "Faturado")
        return;
    Q_Atualiza_Datas->Close();
    // The order number is read through a field of Q_Container, so this must come before that query
    // is closed.
    Q_Atualiza_Datas->ParamByName("sequencial_pedido").setValue(pedido.Value());
    Q_Atualiza_Datas->ExecSQL();
    // Reopening makes the report read the rows as they stand after the update.
    Q_Container->Close();
    Q_Container->Open();
}

// Takes the invoice id from the current row of Q_Invoice, so that query must be opened first.
// Closing and reopening makes the new parameter values take effect.
void TF_RDavroSif::abreShippingDetails() {
    Q_RelatorioShippingDetails->Close();
    Q_RelatorioShippingDetails->ParamByName("codigo_empresa").setAsFloat(empresaEscolhida());
    Q_RelatorioShippingDetails->ParamByName("id_invoice").setAsFloat(numero(*Q_Invoice, "ID_INVOICE"));
    Q_RelatorioShippingDetails->Open();
}

void TF_RDavroSif::B_VisualizaClick(ui::TComponent* sender) {
    forms::TF_Print_Form5::B_VisualizaClick(sender);
    const rtl::Variant id = frame::BuscaCampo("novra_ven.invoice", "id_invoice", "numero_invoice", "",
                                              rtl::Variant(EdtInvoice->text()));
    // An invoice number that is not found becomes id 0, and the queries still run with it.
    const double idInvoice = id.isNull() || id.isEmpty() ? 0.0 : id.asDouble();

    Q_Invoice->Close();
    Q_Invoice->ParamByName("CODIGO_EMPRESA").setAsFloat(empresaEscolhida());
    Q_Invoice->ParamByName("ID_INVOICE").setAsFloat(idInvoice);
    Q_Invoice->Open();

    Q_ProdutosInvoice->Close();
    // The id comes from the row just opened, not from idInvoice. If id 50 has no row for the
    // chosen company, Q_Invoice is empty and the goods and containers are asked for id 0.
    Q_ProdutosInvoice->ParamByName("ID_INVOICE").setAsFloat(numero(*Q_Invoice, "ID_INVOICE"));
    Q_ProdutosInvoice->ParamByName("INCOTERMS")
        .setAsString(Q_Invoice->IsEmpty() ? std::string() : Q_Invoice->FieldByName("COND_VENDA").AsString());
    Q_ProdutosInvoice->ParamByName("FRETE").setAsFloat(numero(*Q_Invoice, "FREIGHT"));
    Q_ProdutosInvoice->Open();

    Q_Container->Close();
    Q_Container->ParamByName("ID_INVOICE").setAsFloat(numero(*Q_Invoice, "ID_INVOICE"));
    Q_Container->Open();
    // Has to run before the report is produced, since it may reopen the containers that the report
    // prints.
    atualizaDatasPrimeiroContainer();

    if (CheckBox1->checked()) abreShippingDetails();

    ProduzRelatorio(ppRelatorio, sender);
}

void TF_RDavroSif::ppRelatorioBeforePrint() {
    forms::CarregaLogotipoUmaVez(*relatorio.ppLogo);
}

void TF_RDavroSif::ppGroupFooterBand1BeforePrint() {
    // Queries again as the closing band is about to print, so the details follow the invoice row
    // current at that moment.
    if (CheckBox1->checked()) abreShippingDetails();
}

} // namespace dispatcher
