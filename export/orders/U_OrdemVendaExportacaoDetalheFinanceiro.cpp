// Bank data, address complements and the requirement observation of the order: the searches that
// fill the header's bank and requirement texts, and the complement window's groups.
#include "export/documents/U_OrdemVendaExportacaoComplemento.h"
#include "export/orders/ConsultasFinanceiro.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"

namespace exportorders {

namespace finord {

// Fills the header's bank and requirement fields from searches and opens the address groups of the
// complement window. ligaFinanceiro binds the controls and must run before the buttons respond.
// The text buttons then go through preencheTextoFinanceiro, which opens a search, turns the chosen
// key into a text and writes it to the header field that the memo shows. The bank code takes its
// own path, with DBEdit16Exit keeping the stored bank name in step with it.
bool vazioFinanceiro(const rtl::Variant& v) {
    // Text made only of blanks counts as empty, while a numeric 0 doesn't and is looked up like
    // any other code. The isText check comes first so that rawText is read from text values only.
    return v.isNull() || v.isEmpty() || (v.isText() && rtl::Trim(v.rawText()).empty());
}

// The first column of the statement's first row with `nome` bound to `valor`; null without rows.
rtl::Variant primeiroValorFinanceiro(const std::string& sql, const char* nome, const rtl::Variant& valor) {
    data::TQuery q("Q_TextoFinanceiro");
    q.setDatabaseName("Data_Base");
    q.SQL().setText(sql);
    q.ParamByName(nome).setValue(valor);
    q.Open();
    // Without rows there is no value to read; the null returned makes preencheTextoFinanceiro
    // clear the field.
    return q.IsEmpty() ? rtl::Null() : q.Fields()[0].Value();
}

} // namespace finord

void TF_OrdemVendaExportacaoDetalhe::ligaFinanceiro() {
    data::TDataSource* fonte = lista_.DS_MainTable.get();
    // Each pair must match the field its click handler passes to preencheTextoFinanceiro: the
    // handler writes to the field, and the memo shows the result only through this binding.
    const std::pair<ui::TDBMemo*, const char*> memos[] = {
        {DBMemo6, "BANCO_BRASIL"}, {DBMemo3, "BANCO_EXTERIOR"}, {DBMemo4, "BANCO_CO_RESPONSAVEL"}};
    for (auto [memo, campo] : memos) {
        memo->setDataSource(fonte);
        memo->setDataField(campo);
    }
    DBEdit16->setDataSource(fonte);
    DBEdit16->setDataField("CODIGO_BANCO");
    dbtNomeBanco->setDataSource(fonte);
    dbtNomeBanco->setDataField("NOME_BANCO");
    DBText16->setDataSource(fonte);
    DBText16->setDataField("FECHAMENTO");
    b_banco->setHint("Pesquisa");
    SpeedButton9->setHint("Endereço Importador");
    SpeedButton10->setHint("Endereço Notificado");
    SpeedButton11->setHint("Endereço Consignatário");

    using Clique = void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*);
    using T = TF_OrdemVendaExportacaoDetalhe;
    const std::pair<ui::TSpeedButton*, Clique> botoes[] = {
        {b_banco, &T::b_bancoClick},
        {SpeedButton13, &T::SpeedButton13Click},
        {btnBancoCliente, &T::btnBancoClienteClick},
        {SpeedButton14, &T::SpeedButton14Click},
        {btnObservacaoExigencia, &T::btnObservacaoExigenciaClick},
        {SpeedButton9, &T::SpeedButton9Click},
        {SpeedButton10, &T::SpeedButton10Click},
        {SpeedButton11, &T::SpeedButton11Click},
        {SpeedButton15, &T::SpeedButton15Click},
    };
    // The handler copies the member pointer into f, because clique lasts for one pass of the loop
    // while the handler is kept by the button.
    for (auto [botao, clique] : botoes)
        botao->OnClick = [this, f = clique](ui::TComponent* sender) { (this->*f)(sender); };
    DBEdit16->OnExit = [this](ui::TComponent* sender) { DBEdit16Exit(sender); };
    DBEdit16->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        DBEdit16KeyDown(sender, key, shift);
    };

    // Made by the window's creation step, once the window belongs to the application.
    OnCreate = [this, criacao = std::move(OnCreate)](ui::TComponent* sender) {
        // The earlier handler was moved into criacao before OnCreate was replaced, so it still
        // runs, and runs first.
        if (criacao) criacao(sender);
        // The three address buttons dereference this pointer without a check, so it has to be set
        // before one of them is clicked.
        F_OrdemVendaExportacaoComplemento =
            ui::createForm<TF_OrdemVendaExportacaoComplemento>(*this, *lista_.DS_MainTable);
    };
    ligaVisoesFinanceiro();
    // desenhaFinanceiro walks the contract view's columns to show ADIANTAMENTO as a check box, so
    // those columns must exist by this call.
    desenhaFinanceiro();
}

void TF_OrdemVendaExportacaoDetalhe::b_bancoClick(ui::TComponent*) {
    if (DBEdit16->canFocus()) DBEdit16->setFocus();
    const rtl::Variant codigo =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaBancoFinanceiro(), 1, 2, 3, forms::pgWordSearch, "");
    // Null means nothing was chosen; the stored code and name stay as they are.
    if (codigo.isNull()) return;
    cabecalho().FieldByName("codigo_banco").setValue(codigo);
    // Called directly so that the name follows the new code at once, not only when the focus
    // leaves the edit.
    DBEdit16Exit(b_banco);
}

// Derives nome_banco from the current codigo_banco. An empty code skips the look-up and, like a
// code that yields no name, ends with the name cleared.
void TF_OrdemVendaExportacaoDetalhe::DBEdit16Exit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant codigo = h.FieldByName("codigo_banco").Value();
    const rtl::Variant nome = finord::vazioFinanceiro(codigo)
                                  ? rtl::Null()
                                  : frame::BuscaCampo("NOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo);
    data::TField& campo = h.FieldByName("nome_banco");
    if (nome.isNull()) {
        // Both branches write only on a difference, so tabbing through the edit with an unchanged
        // code and name doesn't touch the record.
        if (!campo.IsNull()) campo.Clear();
    } else if (campo.IsNull() || campo.AsString() != nome.asString()) {
        campo.setValue(nome);
    }
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit16KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    // Going through the button gives F3 the same handler as the mouse, and a disabled button
    // blocks both.
    if (Key == ui::VK_F3 && b_banco->enabled()) b_banco->click();
}

// Common path of the text searches: `parametros` narrows the search, and `texto` maps the chosen
// key to the text to store, by a second query or by returning the key itself.
void TF_OrdemVendaExportacaoDetalhe::preencheTextoFinanceiro(
    ui::TDBMemo& memo, const char* campo, const std::string& sql,
    const forms::TParametrosPesquisa& parametros, int campoPadrao,
    const std::function<rtl::Variant(const rtl::Variant&)>& texto) {
    if (memo.canFocus()) memo.setFocus();
    const rtl::Variant escolhido =
        forms::F_PesquisaGlobal5->Open(sql, 1, campoPadrao, 3, forms::pgWordSearch, "", parametros);
    if (escolhido.isNull()) return;
    const rtl::Variant novo = texto(escolhido);
    data::TField& f = cabecalho().FieldByName(campo);
    // A chosen record with a blank text clears the field, unlike a cancelled search, which
    // returned above and kept the old text.
    if (finord::vazioFinanceiro(novo))
        f.Clear();
    else
        f.setValue(novo);
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton13Click(ui::TComponent*) {
    if (DBMemo6->canFocus()) DBMemo6->setFocus();
    const rtl::Variant banco = cabecalho().FieldByName("CODIGO_BANCO").Value();
    if (finord::vazioFinanceiro(banco)) {
        frame::Application().messageBox("Informe o Banco.", ".:: Advertência ::.", ui::MB_ICONWARNING);
        // Leaves the handler here; otherwise the search would run with an empty bank code.
        rtl::abort();
    }
    // The header's bank only limits what the search lists; the text is then read with the key
    // picked there.
    preencheTextoFinanceiro(*DBMemo6, "BANCO_BRASIL", SelectPesquisaObsBancoFinanceiro(true),
                            {{"CODIGO_BANCO", banco}}, 1, [](const rtl::Variant& codigo) {
                                return finord::primeiroValorFinanceiro(SelectObsBancoFinanceiro(),
                                                                       "CODIGO_BANCO", codigo);
                            });
}

// Needs no bank code in the header: the search runs without parameters, and the picked key is read
// with the same statement as the beneficiary bank's text.
void TF_OrdemVendaExportacaoDetalhe::btnBancoClienteClick(ui::TComponent*) {
    preencheTextoFinanceiro(*DBMemo3, "BANCO_EXTERIOR", SelectPesquisaObsBancoFinanceiro(false), {}, 1,
                            [](const rtl::Variant& codigo) {
                                return finord::primeiroValorFinanceiro(SelectObsBancoFinanceiro(),
                                                                       "CODIGO_BANCO", codigo);
                            });
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton14Click(ui::TComponent*) {
    // The search already returns the text itself, so the chosen value is stored without a second
    // query.
    preencheTextoFinanceiro(*DBMemo4, "BANCO_CO_RESPONSAVEL", SelectPesquisaBancoCoResponsavelFinanceiro(),
                            {}, 1, [](const rtl::Variant& escolhido) { return escolhido; });
}

void TF_OrdemVendaExportacaoDetalhe::btnObservacaoExigenciaClick(ui::TComponent*) {
    preencheTextoFinanceiro(*edtObservacaoExigencia, "OBSERVACAO_EXIGENCIA",
                            SelectPesquisaExigenciaFinanceiro(), {}, 2, [](const rtl::Variant& codigo) {
                                return finord::primeiroValorFinanceiro(SelectObservacaoExigenciaFinanceiro(),
                                                                       "ID_ORDEM_VENDA_EXIGENCIA", codigo);
                            });
}

// The group numbers don't follow the button numbers: 9 (importer) shows GroupBox2, 10 (notified
// party) GroupBox1 and 11 (consignee) GroupBox3.
void TF_OrdemVendaExportacaoDetalhe::SpeedButton9Click(ui::TComponent*) {
    F_OrdemVendaExportacaoComplemento->MostraGrupo(*F_OrdemVendaExportacaoComplemento->GroupBox2);
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton10Click(ui::TComponent*) {
    F_OrdemVendaExportacaoComplemento->MostraGrupo(*F_OrdemVendaExportacaoComplemento->GroupBox1);
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton11Click(ui::TComponent*) {
    F_OrdemVendaExportacaoComplemento->MostraGrupo(*F_OrdemVendaExportacaoComplemento->GroupBox3);
}

} // namespace exportorders
