// The record window of one expense forecast of an invoice.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"

#include "export/invoices/ConsultasInvoiceDespesas.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/ui/Colors.h"

#include <memory>
#include <tuple>
#include <utility>

namespace exportorders {

// The invoice window sets this right after creating the record window and puts it back to null
// after freeing it. It does not own the window.
TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao* F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao =
    nullptr;

// Binds the controls to the caller's source, so the window works on the invoice window's current
// forecast row and keeps no copy of it.
TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(
    data::TDataSource& DS_DespesasPrevisao)
    : dados_(DS_DespesasPrevisao) {
    setName("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao");
    setCaption("Detalhe Invoice Despesas Previsão");
    const std::pair<ui::TLabel*, const char*> rotulos[] = {
        {lblEmpresa, "Empresa"},
        {lblDataPrevisao, "Data Prevista"},
        {lblContaContabil, "Conta Contabil"},
        {lblValor, "Valor"},
    };
    for (auto [rotulo, texto] : rotulos)
        rotulo->setCaption(texto);
    dbtEmpresa->setDataSource(&dados_);
    dbtEmpresa->setDataField("RAZAO_SOCIAL");
    edtDataPrevisao->setDataSource(&dados_);
    edtDataPrevisao->setDataField("DATA_PREVISAO");
    edtContaContabil->setDataSource(&dados_);
    edtContaContabil->setDataField("CONTA");
    edtDescricaoContaContabil->setDataSource(&dados_);
    edtDescricaoContaContabil->setDataField("DESCRICAO_CONTA_CONTABIL");
    // The description is filled by the account lookup, so it takes no typing and the Tab key
    // passes over it.
    edtDescricaoContaContabil->setReadOnly(true);
    edtDescricaoContaContabil->setTabStop(false);
    edtValor->setDataSource(&dados_);
    edtValor->setDataField("VALOR");
    edtContaContabil->OnExit = [this](ui::TComponent* sender) { edtContaContabilExit(sender); };
    btnContaContabil->OnClick = [this](ui::TComponent* sender) { btnContaContabilClick(sender); };
    desenha();
    setActiveControl(edtDataPrevisao);
}

void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::edtContaContabilExit(ui::TComponent*) {
    data::TDataSet& previsao = *dados_.DataSet();
    // A row that is only being viewed cannot take field values, so passing through the account
    // edit leaves it alone.
    if (!forms::EmEdicao(previsao)) return;
    // The query lives for this one lookup and is freed on every way out, including an exception.
    auto conta = std::make_unique<data::TQuery>("Q_ContaContabil");
    conta->setDatabaseName("Data_Base");
    conta->SQL().setText(SelectContaDespesaInvoice());
    conta->ParamByName("CODIGO_EMPRESA").setValue(previsao.FieldValues("CODIGO_EMPRESA"));
    conta->ParamByName("CONTA").setValue(previsao.FieldValues("CONTA"));
    conta->Open();
    const bool achou = !conta->IsEmpty();
    // Key and description change together. If a known account is retyped as an unknown number,
    // both become null while CONTA keeps what was typed, so the key of the previous account does
    // not linger.
    previsao.FieldByName("CODIGO_CONTA_CONTABIL")
        .setValue(achou ? conta->FieldValues("CODIGO_CONTA_CONTABIL") : rtl::Null());
    previsao.FieldByName("DESCRICAO_CONTA_CONTABIL")
        .setValue(achou ? conta->FieldValues("DESCRICAO") : rtl::Null());
}

void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::btnContaContabilClick(ui::TComponent*) {
    if (edtContaContabil->canFocus()) edtContaContabil->setFocus();
    data::TDataSet& previsao = *dados_.DataSet();
    const rtl::Variant escolhida = forms::F_PesquisaGlobal5->Open(
        PesquisaContaDespesaInvoice(), 1, 3, 3, forms::pgWordSearch, "Classificação",
        {{"CODIGO_EMPRESA", previsao.FieldValues("CODIGO_EMPRESA")}});
    // Closing the search without a choice leaves the row as it was, without even putting it in
    // edit.
    if (escolhida.isNull()) return;
    // Edit has to come before the lookup below, which returns at once on a row that is not being
    // edited.
    if (!forms::EmEdicao(previsao)) previsao.Edit();
    previsao.FieldByName("CONTA").setValue(escolhida);
    // Writing the field from code does not fire the exit event, so the lookup is called directly
    // to fill key and description.
    edtContaContabilExit(edtContaContabil);
}

// Disables the menu items along with the buttons, since the menu offers the same two actions. The
// invoice window calls this before handing over the row.
void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::BloqueiaEdicao() {
    for (ui::TSpeedButton* botao : {B_Novo, B_Grava})
        botao->setEnabled(false);
    for (ui::TMenuItem* item : {Novo1, Grava1})
        item->setEnabled(false);
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{edtDataPrevisao, edtContaContabil, btnContaContabil, edtValor})
        controle->setEnabled(false);
    edtDescricaoContaContabil->setFontColor(ui::clBtnFace);
}

} // namespace exportorders
