// The proforma link of the order: its search, the exit checks, copying its terms and the field locks.
#include "export/orders/ConsultasProforma.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"

#include <tuple>
#include <utility>

namespace exportorders {

namespace proformavinculo {

// Null and empty are tested before the text conversion. Text made only of blanks counts as not
// filled: "  " gives false, while "0" gives true.
bool preenchido(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// A key column: 0 for null or empty.
double chave(const rtl::Variant& valor) {
    // A blank column and a stored 0 give the same result, so callers can test a missing key or
    // count by comparing with 0 alone.
    return preenchido(valor) ? valor.asDouble() : 0;
}

// Clears only a field that holds a value, so a field that is already null is not written again.
void limpa(data::TDataSet& cabecalho, const char* campo) {
    if (!cabecalho.FieldByName(campo).IsNull()) cabecalho.FieldByName(campo).Clear();
}

// The proforma company's workflow switches, both off without a parameter row.
std::pair<bool, bool> fluxo(const rtl::Variant& empresa) {
    // Each switch is on only when its column reads exactly 1; null, blank or any other number
    // counts as off.
    data::TQuery q("Q_FluxoProforma");
    q.setDatabaseName("Data_Base");
    q.SQL().setText(SelectFluxoProforma());
    q.ParamByName("CODIGO_EMPRESA").setValue(empresa);
    q.Open();
    if (q.IsEmpty()) return {false, false};
    return {chave(q.FieldValues("UTILIZA_WORKFLOW_PROFORMA")) == 1,
            chave(q.FieldValues("UTILIZA_PROCESSO_WEB_PROFORMA")) == 1};
}

// Runs the exit step bound to the edit, as leaving it would.
void saida(ui::TDBEdit& edit) {
    // The handler may be unset, so it is tested before the call. The edit is passed as its own
    // sender, as a real exit would do.
    if (edit.OnExit) edit.OnExit(&edit);
}

} // namespace proformavinculo

// Besides the handlers, this sets the statements that abreProforma, permiteAlterarProforma and
// substituiEmpresasProducao bind parameters to, so it has to run before any of them.
void TF_OrdemVendaExportacaoDetalhe::ligaProforma() {
    btnProforma->OnClick = [this](ui::TComponent* sender) { btnProformaClick(sender); };
    edtProforma->OnExit = [this](ui::TComponent* sender) { edtProformaExit(sender); };
    edtProforma->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        edtProformaKeyDown(sender, key, shift);
    };
    Q_Proforma->SQL().setText(SelectProforma());
    Q_VerificaOrdemProducao->SQL().setText(SelectVerificaOrdemProducao());
    Q_AtualizaEmpresaProducaoProforma->SQL().setText(BlocoAtualizaEmpresaProducaoProforma());
}

// Closes the query first so that the new parameters take effect on opening. The result is the
// shared Q_Proforma, not a separate query: the next call replaces its rows. Company and order come
// from the header, so the same number can give another result for another order.
data::TQuery& TF_OrdemVendaExportacaoDetalhe::abreProforma(const std::string& numero) {
    data::TQuery& h = cabecalho();
    data::TQuery& p = *Q_Proforma;
    p.Close();
    p.ParamByName("CODIGO_EMPRESA").setValue(h.FieldValues("CODIGO_EMPRESA"));
    p.ParamByName("NUMERO_PROFORMA").setAsString(numero);
    p.ParamByName("ID_ORDEM_VENDA").setValue(h.FieldValues("ID_ORDEM_VENDA"));
    p.Open();
    return p;
}

// A null result leaves the header as it was. Otherwise the number is written to the field and the
// exit step is called directly, because setting the field does not leave the edit; a picked number
// thus passes the same checks as a typed one.
void TF_OrdemVendaExportacaoDetalhe::btnProformaClick(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant numero =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaProforma(), 2, 2, 3, forms::pgWordSearch, "",
                                       {{"CODIGO_EMPRESA", h.FieldValues("CODIGO_EMPRESA")},
                                        {"ID_ORDEM_VENDA", h.FieldValues("ID_ORDEM_VENDA")}});
    if (numero.isNull()) return;
    h.FieldByName("NUMERO_PROFORMA").setValue(numero);
    edtProformaExit(edtProforma);
}

// F3 acts as the search button and is ignored while that button is disabled.
void TF_OrdemVendaExportacaoDetalhe::edtProformaKeyDown(ui::TComponent*, ui::Key& key, ui::ShiftState) {
    if (key == ui::VK_F3 && btnProforma->enabled()) btnProforma->click();
}

// Warns, clears the three link columns and then aborts. The checks in edtProformaExit have no
// return of their own and rely on the abort to stop before the link is written. numeroProformaOld
// is left alone: with "120" linked and "999" refused, the field is empty and the old number still
// "120", so the next exit sees a change to empty and takes the clearing path.
void TF_OrdemVendaExportacaoDetalhe::recusaProforma(const char* aviso) {
    frame::Application().messageDlg(aviso, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    data::TQuery& h = cabecalho();
    for (const char* campo : {"ID_PROFORMA", "NUMERO_PROFORMA", "IMPORTADOR_PROFORMA"})
        proformavinculo::limpa(h, campo);
    rtl::abort();
}

void TF_OrdemVendaExportacaoDetalhe::edtProformaExit(ui::TComponent*) {
    // Without the update right the window is read-only: the link would write the production companies.
    if (NO_Update || !temCabecalho() || !cabecalhoEmEdicao()) return;
    data::TQuery& h = cabecalho();
    const std::string numero = h.FieldByName("NUMERO_PROFORMA").AsString();
    // An unchanged number is not checked or copied again, so later edits of the header are not
    // overwritten just by passing through the field. When both are empty, a leftover id or
    // importer name is still cleared.
    if (numero == numeroProformaOld) {
        if (numero.empty()) {
            proformavinculo::limpa(h, "ID_PROFORMA");
            proformavinculo::limpa(h, "IMPORTADOR_PROFORMA");
            numeroProformaOld.clear();
        }
        return;
    }
    // Tested before anything is written, and also when the number is being cleared. Only the
    // number is put back: the id and importer name have not been touched yet, so the old link
    // stays whole.
    if (!permiteAlterarProforma()) {
        frame::Application().messageDlg("Operação não Permitida! Não é possível alterar a Proforma, pois a "
                                        "Ordem de Venda já está relacionada a uma Ordem de Produção.",
                                        ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        h.FieldByName("NUMERO_PROFORMA").setAsString(numeroProformaOld);
        rtl::abort();
    }
    if (numero.empty()) {
        proformavinculo::limpa(h, "ID_PROFORMA");
        proformavinculo::limpa(h, "IMPORTADOR_PROFORMA");
    } else {
        data::TQuery& p = abreProforma(numero);
        // Both switches are set before the checks that read them, and from the proforma's own
        // company. Without a row they go off, so the values of a previously linked proforma do not
        // linger.
        std::tie(vUtilizaAprovacaoWorkflow, vUtilizaProcessoAceiteWEB) =
            p.IsEmpty() ? std::pair{false, false} : proformavinculo::fluxo(p.FieldValues("CODIGO_EMPRESA"));
        if (p.IsEmpty())
            recusaProforma(
                "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por "
                "favor, verifique!");
        // The checks run in order and the first failure decides the warning, so a proforma with
        // several problems reports them one at a time.
        if (!proformavinculo::preenchido(p.FieldValues("CODIGO_IMPORTADOR")))
            recusaProforma(
                "Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da "
                "Proforma antes de prosseguir.");
        // A null count reads as 0 through chave and is refused like an empty proforma.
        if (proformavinculo::chave(p.FieldValues("QTDE_ITENS")) <= 0)
            recusaProforma("Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da "
                           "Proforma antes de prosseguir.");
        if (proformavinculo::chave(p.FieldValues("QTDE_ITENS_SEM_PRODUTO")) > 0)
            recusaProforma("Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! "
                           "Regularize o Cadastro da Proforma antes de prosseguir.");
        // Missing production companies refuse the link only while the
        // DISTRIBUI_PRODUCAO_ENCOMENDADA parameter is 1.
        if (proformavinculo::chave(p.FieldValues("QTDE_EMPRESAS_PRODUCAO")) <= 0 &&
            parametro("DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1)
            recusaProforma(
                "Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o "
                "Cadastro da Proforma antes de prosseguir.");
        const std::string aprovacao = p.FieldByName("SITUACAO_APROVACAO").AsString();
        // This check names the values that block, so a blank approval passes, and it applies only
        // with the workflow switch on.
        if (vUtilizaAprovacaoWorkflow && (aprovacao == "P" || aprovacao == "R"))
            recusaProforma(
                "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se "
                "encontra Aprovada! Por favor, verifique!");
        const std::string situacao = p.FieldByName("SITUACAO").AsString();
        // Here the accepted values are named instead: anything but "O" or "V", blank included, is
        // refused while the web switch is on.
        if (vUtilizaProcessoAceiteWEB && situacao != "O" && situacao != "V")
            recusaProforma(
                "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se "
                "encontra Aprovada pelo Cliente (Proforma Aceita)! Por favor, verifique!");
        // No switch governs this one: any value but "S" refuses the proforma.
        if (p.FieldByName("REGULARIZADO").AsString() != "S")
            recusaProforma(
                "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se "
                "encontra Regularizada! Por favor, verifique!");
        // Written only after every check has passed, and before AplicaDadosProforma, whose company
        // replacement and field locks read ID_PROFORMA from the header.
        h.FieldByName("ID_PROFORMA").setValue(p.FieldValues("ID_PROFORMA"));
        h.FieldByName("IMPORTADOR_PROFORMA").setValue(p.FieldValues("IMPORTADOR_PROFORMA"));
    }
    abriuProdutosInvoice = false;
    AplicaDadosProforma(numero, numeroProformaOld);
    // Updated last because AplicaDadosProforma compares the new number with the old one, which it
    // receives by reference. If that step aborts, the old number remains and the next exit tries
    // again.
    numeroProformaOld = numero;
}

// Copies the proforma's terms and production companies when the number changed, then refreshes the
// locks in every case. Called with two equal numbers, it does nothing but lock or unlock the
// fields.
void TF_OrdemVendaExportacaoDetalhe::AplicaDadosProforma(const std::string& novo,
                                                         const std::string& anterior) {
    if (novo != anterior) {
        // A cleared or refused number leaves nothing for the save to write.
        empresasProformaPendentes.clear();
        data::TQuery& h = cabecalho();
        // Opens the query again by number, so this method does not depend on the rows
        // edtProformaExit left behind. No row, as after clearing the number, skips both the copy
        // and the companies.
        data::TQuery& p = abreProforma(novo);
        if (!p.IsEmpty()) {
            if (cabecalhoEmEdicao()) {
                // Header column, proforma column, and the edit whose exit step follows the copy.
                const std::tuple<const char*, const char*, ui::TDBEdit*> copias[] = {
                    {"CODIGO_MOEDA", "CODIGO_MOEDA", DBEdit11},
                    {"CODIGO_CLIENTE", "CODIGO_IMPORTADOR", DBEdit4},
                    {"CODIGO_PAIS", "CODIGO_PAIS", DBEdit6},
                    {"porto_destino", "PORTO_DESTINO", edtPortoDestino},
                    {"CODIGO_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO", DBEdit10},
                    {"CODIGO_INCOTERMS", "CODIGO_INCOTERMS", DBEdit8},
                };
                // Copied outside the table because PRE_PAGAMENTO is shown by a radio group and not
                // by an edit with an exit step.
                h.FieldByName("PRE_PAGAMENTO").setValue(p.FieldValues("PRE_PAGAMENTO"));
                for (auto [destino, origem, edit] : copias) {
                    h.FieldByName(destino).setValue(p.FieldValues(origem));
                    // Runs right after its own column is written, so the step works on the copied
                    // value and before the next column changes.
                    proformavinculo::saida(*edit);
                }
            }
            // A stored order's production companies are replaced at once. A never-saved order has no
            // row for them to belong to yet: its save writes them, in the header's transaction and
            // before the header's rules count them.
            if (ordemNaoGravada())
                empresasProformaPendentes = novo;
            else
                substituiEmpresasProducao();
        }
    }
    BloqueiaCamposProforma();
}

// Both ids are read from the header at the time of the call, so ID_PROFORMA must already hold the
// new link.
void TF_OrdemVendaExportacaoDetalhe::substituiEmpresasProducao() {
    const data::TQuery& h = cabecalho();
    Q_AtualizaEmpresaProducaoProforma->ParamByName("ID_ORDEM_VENDA")
        .setValue(h.FieldValues("ID_ORDEM_VENDA"));
    Q_AtualizaEmpresaProducaoProforma->ParamByName("ID_PROFORMA").setValue(h.FieldValues("ID_PROFORMA"));
    Q_AtualizaEmpresaProducaoProforma->ExecSQL();
}

// Locks by read-only and colour and leaves the edit's enabled state alone; BloqueiaCamposProforma
// relies on that when it tests whether the currency edit is enabled.
void TF_OrdemVendaExportacaoDetalhe::travaCampo(ui::TDBEdit& edit, ui::TSpeedButton& busca, bool travado) {
    edit.setReadOnly(travado);
    edit.setColor(travado ? ui::clBtnFace : ui::clWindow);
    busca.setEnabled(!travado);
}

// Works out every lock afresh from ID_PROFORMA, where null and 0 mean no link, so the same call
// locks after linking and unlocks after clearing.
void TF_OrdemVendaExportacaoDetalhe::BloqueiaCamposProforma() {
    if (!temCabecalho()) return;
    data::TQuery& h = cabecalho();
    const bool vinculada = proformavinculo::chave(h.FieldValues("ID_PROFORMA")) != 0;
    const std::pair<ui::TDBEdit*, ui::TSpeedButton*> campos[] = {
        {DBEdit11, b_moeda},          {DBEdit6, b_pais},      {edtPortoDestino, btnPortoDestino},
        {DBEdit10, b_FormaPagamento}, {DBEdit8, b_incoterms},
    };
    for (auto [edit, busca] : campos)
        travaCampo(*edit, *busca, vinculada);
    // The currency of an order with a released and billed container stays locked (HabilitaMoeda).
    if (!DBEdit11->enabled()) {
        // Has to follow the loop, which for an unlinked order has just enabled the search button
        // and given the edit the normal window colour.
        b_moeda->setEnabled(false);
        DBEdit11->setColor(ui::clMenu);
    }
    // The options are copied out, changed and set back, so the other options keep their values and
    // nothing changes on the grid before the setter runs.
    ui::TcxGridOptionsData dados = DTVProduto->optionsData();
    dados.inserting = dados.editing = dados.deleting = !vinculada;
    DTVProduto->setOptionsData(dados);
    ui::TcxGridOptionsView vista = DTVProduto->optionsView();
    vista.newItemRow = !vinculada;
    DTVProduto->setOptionsView(vista);
    for (ui::TSpeedButton* botao : {b_AdicionaProduto, b_ExcluiProduto, btnCopiar})
        botao->setEnabled(!vinculada);
    // Stays enabled for a linked order too, unlike the three buttons above.
    SpeedButton8->setEnabled(true);
    // The client is locked only if the link left a code in it. A linked order with a blank client
    // keeps the field and its search open so that one can be entered.
    const bool importador = vinculada && proformavinculo::preenchido(h.FieldValues("CODIGO_CLIENTE"));
    travaCampo(*DBEdit4, *b_cliente, importador);
    SpeedButton9->setEnabled(!importador);
}

} // namespace exportorders
