// The order header's field lookups: the search buttons, F3 in the code edits, and the exits that fill
// the descriptions, refuse inactive partners and unknown markets, ports and languages, apply the buyer
// rule and keep the destination market in step with the country.
#include "export/orders/CamposBusca.h"
#include "export/orders/ConsultasCamposCabecalho.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"

#include <string>

namespace exportorders {

namespace cabcampos {

// Connects the header's code edits to the database, with the header query `cabecalho()` as the
// state they share. A search button or its key handler leads to `pesquisa`, and a successful
// search calls the edit's exit directly, so typed and searched codes go through the same checks.
// An exit reads the code from the query, looks it up and writes the result back into the query,
// from which the bound labels show it. The country exit also chooses the market and then runs the
// market exit, which depends on the country already being set.
db::Value texto(const rtl::Variant& v) {
    return vazio(v) ? db::Value() : db::Value(rtl::Trim(v.asString()));
}

// A client partner's exit: its name, then its activity.
rtl::Variant saidaCliente(data::TQuery& cabecalho, const char* codigo, const char* descricao,
                          const char* mensagem) {
    // The name must be looked up first, because `verificaAtivo` takes it as an argument along with
    // the code. Its result is handed back to the caller; `DBEdit4Exit` uses it as the code of the
    // buyer.
    const rtl::Variant nome =
        descreve(cabecalho, codigo, descricao, "NOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE");
    // The code is read from the query again after `descreve` has run, so the check works on what
    // the field holds at that point.
    return verificaAtivo("NOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", valor(cabecalho, codigo), nome, mensagem);
}

// True when `destino` is a market valid for the country `pais`.
bool destinoValido(const rtl::Variant& destino, const rtl::Variant& pais) {
    // An empty or zero market is never valid, so `DBEdit6Exit` goes on to pick one for the country
    // and no query is spent here.
    if (vazioOuZero(destino)) return false;
    // The country goes in as trimmed text, or as a null value when it is empty. The condition in
    // the lookup refers to it by the name `CODIGO_PAIS`.
    const db::Params parametros = {{"CODIGO_PAIS", texto(pais)}};
    // The lookup asks for the same column it searches by, so the value itself does not matter: a
    // result that is not null means the row exists and meets the country condition.
    return !frame::BuscaCampo("NOVRA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE", "ID_DESTINO_ABATE",
                              CondicaoDestinoValidoPais(), destino, parametros)
                .isNull();
}

} // namespace cabcampos

// Binds the edits and labels listed here to the main table's data source and attaches the click,
// exit and key handlers of the code fields. Until it has run, none of the handlers in `membros` is
// attached by this code.
void TF_OrdemVendaExportacaoDetalhe::ligaCampos() {
    data::TDataSource* fonte = lista_.DS_MainTable.get();
    const std::pair<ui::TDBEdit*, const char*> edits[] = {
        {edtPortoDestino, "PORTO_DESTINO"},
        {edtIdioma, "ID_IDIOMA"},
    };
    // Only these two edits get their source and field here; the other edits in `membros` below get
    // only event handlers.
    for (auto [edit, campo] : edits) {
        edit->setDataSource(fonte);
        edit->setDataField(campo);
    }
    const std::pair<ui::TDBText*, const char*> textos[] = {
        {descricao_destino_abate, "DESCRICAO_DESTINO_ABATE"},
        {txtPortoDestino, "DESCRICAO_PORTO"},
        {descricao_idioma, "DESCRICAO_IDIOMA"},
        {DBTextComprador, "NOME_COMPRADOR"},
    };
    for (auto [rotulo, campo] : textos) {
        rotulo->setDataSource(fonte);
        rotulo->setDataField(campo);
    }
    btnPortoDestino->setHint("Pesquisa");
    btnIdioma->setHint("Pesquisa");

    using Clique = void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*);
    using Tecla = void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*, ui::Key&, ui::ShiftState);
    // One code field: its edit, its search button and the methods that serve them. `saida` has the
    // same signature as `clique`, which lets the searches call an exit with the button as sender.
    struct Membro {
        ui::TDBEdit* edit;
        ui::TSpeedButton* botao;
        Clique clique;
        Clique saida;
        Tecla tecla;
    };
    using T = TF_OrdemVendaExportacaoDetalhe;
    // Each row must pair an edit with its own button and methods, since the loop below attaches
    // them as they stand. A new code field needs a row here. The language edit has `nullptr` as
    // its key method and so gets no key handler.
    const Membro membros[] = {
        {DBEdit4, b_cliente, &T::b_clienteClick, &T::DBEdit4Exit, &T::DBEdit4KeyDown},
        {dbeComprador, b_Comprador, &T::b_CompradorClick, &T::dbeCompradorExit, &T::dbeCompradorKeyDown},
        {DBEdit5, b_consignatario, &T::b_consignatarioClick, &T::DBEdit5Exit, &T::DBEdit5KeyDown},
        {DBEdit15, b_notificado, &T::b_notificadoClick, &T::DBEdit15Exit, &T::DBEdit15KeyDown},
        {DBEdit14, b_despachante, &T::b_despachanteClick, &T::DBEdit14Exit, &T::DBEdit14KeyDown},
        {DBEdit6, b_pais, &T::b_paisClick, &T::DBEdit6Exit, &T::DBEdit6KeyDown},
        {DBEdit8, b_incoterms, &T::b_incotermsClick, &T::DBEdit8Exit, &T::DBEdit8KeyDown},
        {DBEdit10, b_FormaPagamento, &T::b_FormaPagamentoClick, &T::DBEdit10Exit, &T::DBEdit10KeyDown},
        {DBEdit11, b_moeda, &T::b_moedaClick, &T::DBEdit11Exit, &T::DBEdit11KeyDown},
        {DBEdit12, b_agente, &T::b_agenteClick, &T::DBEdit12Exit, &T::DBEdit12KeyDown},
        {dbedtDestinoAbate, btnDestinoAbate, &T::btnDestinoAbateClick, &T::dbedtDestinoAbateExit,
         &T::dbedtDestinoAbateKeyDown},
        {edtPortoDestino, btnPortoDestino, &T::btnPortoDestinoClick, &T::edtPortoDestinoExit,
         &T::edtPortoDestinoKeyDown},
        {edtIdioma, btnIdioma, &T::btnIdiomaClick, &T::edtIdiomaExit, nullptr},
    };
    for (const Membro& m : membros) {
        // The method pointer is copied into the lambda because `membros` is local and is gone when
        // this method returns. Capturing `m` by reference would leave the handlers with a dangling
        // reference. `this` is captured too, so the handlers must not be called after the window
        // is destroyed.
        m.botao->OnClick = [this, f = m.clique](ui::TComponent* sender) { (this->*f)(sender); };
        m.edit->OnExit = [this, f = m.saida](ui::TComponent* sender) { (this->*f)(sender); };
        // Without this test the language row would install a handler that calls through a null
        // member pointer.
        if (m.tecla != nullptr)
            m.edit->OnKeyDown = [this, f = m.tecla](ui::TComponent* sender, ui::Key& key,
                                                    ui::ShiftState shift) { (this->*f)(sender, key, shift); };
    }
}

// Searches.

void TF_OrdemVendaExportacaoDetalhe::b_clienteClick(ui::TComponent*) {
    // The exit is called by hand only when `pesquisa` returns true, so the name, the active check
    // and the buyer rule follow the chosen client. When it returns false the header is not touched
    // by the exit. The other search buttons follow the same pattern.
    if (cabcampos::pesquisa(*DBEdit4, cabecalho(), SelectPesquisaCliente(), "codigo_cliente"))
        DBEdit4Exit(b_cliente);
}

void TF_OrdemVendaExportacaoDetalhe::b_CompradorClick(ui::TComponent*) {
    // Buyers have a search statement of their own, and `dbeCompradorExit` looks them up in
    // `NOVRA_VEN.ENTIDADE` rather than in the client table.
    if (cabcampos::pesquisa(*dbeComprador, cabecalho(), SelectPesquisaComprador(), "codigo_comprador"))
        dbeCompradorExit(b_Comprador);
}

void TF_OrdemVendaExportacaoDetalhe::b_consignatarioClick(ui::TComponent*) {
    // The consignee is picked with the same client search as the importer but is stored in its own
    // field.
    if (cabcampos::pesquisa(*DBEdit5, cabecalho(), SelectPesquisaCliente(), "codigo_consignatario"))
        DBEdit5Exit(b_consignatario);
}

void TF_OrdemVendaExportacaoDetalhe::b_notificadoClick(ui::TComponent*) {
    // The notified party also comes from the client search; only the target field and the exit
    // differ.
    if (cabcampos::pesquisa(*DBEdit15, cabecalho(), SelectPesquisaCliente(), "codigo_notificado"))
        DBEdit15Exit(b_notificado);
}

void TF_OrdemVendaExportacaoDetalhe::b_despachanteClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*DBEdit14, cabecalho(), SelectPesquisaDespachante(), "codigo_despachante"))
        DBEdit14Exit(b_despachante);
}

void TF_OrdemVendaExportacaoDetalhe::b_paisClick(ui::TComponent*) {
    // Choosing a country may also replace the destination market, because `DBEdit6Exit` checks the
    // stored one against the new country.
    if (cabcampos::pesquisa(*DBEdit6, cabecalho(), SelectPesquisaPais(), "codigo_pais")) DBEdit6Exit(b_pais);
}

void TF_OrdemVendaExportacaoDetalhe::b_incotermsClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*DBEdit8, cabecalho(), SelectPesquisaIncoterms(), "codigo_incoterms"))
        DBEdit8Exit(b_incoterms);
}

void TF_OrdemVendaExportacaoDetalhe::b_FormaPagamentoClick(ui::TComponent*) {
    // The payment terms are searched within the order's company, so its code is passed as a search
    // parameter. `DBEdit10Exit` applies the company again when it reads the description.
    const forms::TParametrosPesquisa empresa = {
        {"codigo_empresa", cabcampos::valor(cabecalho(), "codigo_empresa")}};
    if (cabcampos::pesquisa(*DBEdit10, cabecalho(), SelectPesquisaFormaPagamento(), "codigo_forma_pagamento",
                            empresa))
        DBEdit10Exit(b_FormaPagamento);
}

void TF_OrdemVendaExportacaoDetalhe::b_moedaClick(ui::TComponent*) {
    // The exit after the search also refreshes the currency symbol and the invoice column caption,
    // not just the description.
    if (cabcampos::pesquisa(*DBEdit11, cabecalho(), SelectPesquisaMoeda(), "codigo_moeda"))
        DBEdit11Exit(b_moeda);
}

void TF_OrdemVendaExportacaoDetalhe::b_agenteClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*DBEdit12, cabecalho(), SelectPesquisaAgente(), "codigo_agente"))
        DBEdit12Exit(b_agente);
}

void TF_OrdemVendaExportacaoDetalhe::btnDestinoAbateClick(ui::TComponent*) {
    const rtl::Variant pais = cabcampos::valor(cabecalho(), "CODIGO_PAIS");
    // The market list depends on the country, so a missing one is refused before the search opens.
    // Zero counts as missing here.
    if (cabcampos::vazioOuZero(pais)) cabcampos::recusa("Informe um País", ui::TMsgDlgType::mtWarning);
    if (cabcampos::pesquisa(*dbedtDestinoAbate, cabecalho(), SelectPesquisaDestinoAbate(), "ID_DESTINO_ABATE",
                            {{"CODIGO_PAIS", pais}}))
        dbedtDestinoAbateExit(btnDestinoAbate);
}

void TF_OrdemVendaExportacaoDetalhe::btnPortoDestinoClick(ui::TComponent*) {
    const rtl::Variant pais = cabcampos::valor(cabecalho(), "CODIGO_PAIS");
    // Ports are listed by country too. This test is for an empty country only, unlike the market
    // search above, which also turns away zero.
    if (cabcampos::vazio(pais)) cabcampos::recusa("Informe o País de Origem!");
    if (cabcampos::pesquisa(*edtPortoDestino, cabecalho(), SelectPesquisaPorto(), "PORTO_DESTINO",
                            {{"CODIGO_PAIS", pais}}))
        edtPortoDestinoExit(btnPortoDestino);
}

void TF_OrdemVendaExportacaoDetalhe::btnIdiomaClick(ui::TComponent*) {
    // The button is the language field's only search trigger wired in `ligaCampos`, as that edit
    // has no key method.
    if (cabcampos::pesquisa(*edtIdioma, cabecalho(), SelectPesquisaIdioma(), "id_idioma"))
        edtIdiomaExit(btnIdioma);
}

// F3.

void TF_OrdemVendaExportacaoDetalhe::DBEdit4KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    // The key is passed by reference, so `teclaPesquisa` can change it for the caller. The button
    // passed must be the one paired with this edit in `ligaCampos`; the other key handlers differ
    // only in that argument.
    cabcampos::teclaPesquisa(Key, *b_cliente);
}

void TF_OrdemVendaExportacaoDetalhe::dbeCompradorKeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_Comprador);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit5KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_consignatario);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit15KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_notificado);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit14KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_despachante);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit6KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_pais);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit8KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_incoterms);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit10KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_FormaPagamento);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit11KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_moeda);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit12KeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *b_agente);
}

void TF_OrdemVendaExportacaoDetalhe::dbedtDestinoAbateKeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *btnDestinoAbate);
}

void TF_OrdemVendaExportacaoDetalhe::edtPortoDestinoKeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    cabcampos::teclaPesquisa(Key, *btnPortoDestino);
}

// Exits.

void TF_OrdemVendaExportacaoDetalhe::DBEdit4Exit(ui::TComponent*) {
    // Besides the usual client checks, this exit may copy the importer into the buyer fields. That
    // happens only when the buyer is still null and the company's setting asks for it.
    data::TQuery& h = cabecalho();
    const rtl::Variant entidade = cabcampos::saidaCliente(
        h, "codigo_cliente", "razao_social_cliente",
        "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ");
    // A buyer already on the order is never overwritten by this rule. An empty result from the
    // client check also ends it, so no buyer is proposed without an importer.
    if (cabcampos::vazio(entidade) || !cabcampos::valor(h, "CODIGO_COMPRADOR").isNull()) return;
    auto q = consulta<data::TQuery>("Q_ObrigaComprador");
    q->SQL().setText(SelectObrigaComprador());
    q->ParamByName("codigo_empresa").setValue(cabcampos::valor(h, "codigo_empresa"));
    q->Open();
    // The rule applies only when the query has a row and the setting is exactly 1; a company
    // without a row is treated as not requiring a buyer.
    if (q->IsEmpty() || q->FieldByName("OBRIGA_COMPRADOR_ORDEM_VENDA").AsInteger() != 1) return;
    cabcampos::atribui(h, "CODIGO_COMPRADOR", entidade);
    // The importer's name was written by `saidaCliente` above, so it can be copied without a
    // second lookup.
    cabcampos::atribui(h, "NOME_COMPRADOR", cabcampos::valor(h, "RAZAO_SOCIAL_CLIENTE"));
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit5Exit(ui::TComponent*) {
    // The returned value is ignored: unlike the importer, the consignee has no influence on the
    // buyer.
    cabcampos::saidaCliente(
        cabecalho(), "codigo_consignatario", "razao_social_consignatario",
        "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ");
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit15Exit(ui::TComponent*) {
    cabcampos::saidaCliente(
        cabecalho(), "codigo_notificado", "razao_social_notificado",
        "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ");
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit14Exit(ui::TComponent*) {
    cabcampos::saidaDespachante(cabecalho(), "codigo_despachante", "razao_social_despachante");
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit6Exit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    // Locks or frees the market field as a whole: the edit, its colour and its search button
    // change together, so a locked market cannot be changed through the button either.
    const auto destinoLivre = [this](bool livre) {
        dbedtDestinoAbate->setReadOnly(!livre);
        dbedtDestinoAbate->setColor(livre ? ui::clWindow : ui::clBtnFace);
        btnDestinoAbate->setEnabled(livre);
    };
    const rtl::Variant pais = cabcampos::valor(h, "codigo_pais");
    // With no country there is nothing to hold a market against, so the market is cleared and the
    // field is freed from any lock left by an earlier country.
    if (cabcampos::vazioOuZero(pais)) {
        cabcampos::atribui(h, "ID_DESTINO_ABATE", rtl::Null());
        cabcampos::atribui(h, "DESCRICAO_DESTINO_ABATE", rtl::Null());
        destinoLivre(true);
        return;
    }
    // The condition is empty, so the country is looked up by its code alone.
    const rtl::Variant descricao = frame::BuscaCampo("NOVRA_FIS.PAIS", "DESCRICAO", "CODIGO_PAIS", "", pais);
    if (descricao.isNull()) {
        frame::Application().messageDlg("País não cadastrado no Sistema", ui::TMsgDlgType::mtWarning,
                                        ui::mbOKOnly);
        // An unknown code is removed along with the market that hung on it. The exit then returns
        // normally instead of aborting, so the user may go on to another field.
        for (const char* campo :
             {"DESCRICAO_PAIS", "codigo_pais", "ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"})
            cabcampos::atribui(h, campo, rtl::Null());
        destinoLivre(true);
        return;
    }
    cabcampos::atribui(h, "descricao_pais", descricao);
    auto mercados = consulta<data::TQuery>("Q_DestinosPais");
    mercados->SQL().setText(SelectDestinosPais());
    mercados->ParamByName("codigo_pais").setValue(pais);
    mercados->Open();
    // `QTDE` is read from the first row, hence the guard for a country without markets, which
    // counts as 0.
    const int quantos = mercados->IsEmpty() ? 0 : mercados->FieldByName("QTDE").AsInteger();
    // A stored market that is valid for the country stays (opening an order runs this exit too).
    const rtl::Variant atual = cabcampos::valor(h, "ID_DESTINO_ABATE");
    // Replaces the market only when the stored one is empty, zero or not valid for the country.
    // The first row of the query supplies the new one, or both fields become null when there is
    // none.
    if (!cabcampos::destinoValido(atual, pais)) {
        rtl::Variant id = rtl::Null();
        rtl::Variant nome = rtl::Null();
        if (quantos > 0) {
            id = mercados->FieldValues("ID_DESTINO_ABATE");
            nome = mercados->FieldValues("DESCRICAO");
        }
        cabcampos::atribui(h, "ID_DESTINO_ABATE", id);
        cabcampos::atribui(h, "DESCRICAO_DESTINO_ABATE", nome);
    }
    // The field is locked only when there is exactly one choice. With 1 market it is read-only;
    // with 3 the first is proposed and can be changed; with 0 it stays empty and open.
    destinoLivre(quantos != 1);
    // Must come after the market is settled: it loads the description, the limits and the
    // visibility of the `tbContraMarca` tab for the market now in the header.
    dbedtDestinoAbateExit(dbedtDestinoAbate);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit8Exit(ui::TComponent*) {
    // The result of `descreve` is not used, since there is no active check for this code.
    cabcampos::descreve(cabecalho(), "codigo_incoterms", "descricao_incoterms", "NOVRA_VEN.INCOTERMS",
                        "DESCRICAO", "CODIGO_INCOTERMS");
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit10Exit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant forma = cabcampos::valor(h, "codigo_forma_pagamento");
    if (!cabcampos::vazio(forma)) {
        // The description is found in two steps: the code gives the id here, then the id is looked
        // up again below under the company condition.
        const rtl::Variant id =
            frame::BuscaCampo("NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO", "ID_FORMA_PAGAMENTO_EXPORTACAO",
                              "CODIGO_FORMA_PAGAMENTO", "", forma);
        // Only a positive id leads to the second lookup; the test for empty comes first so that
        // `asDouble` is not called on an empty value.
        if (!cabcampos::vazio(id) && id.asDouble() > 0) {
            const rtl::Variant empresa = cabcampos::valor(h, "codigo_empresa");
            // An order without a company passes a null parameter rather than converting an empty
            // value to a number.
            cabcampos::atribui(h, "descricao_forma_pagamento",
                               frame::BuscaCampo("NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO", "DESCRICAO",
                                                 "ID_FORMA_PAGAMENTO_EXPORTACAO",
                                                 CondicaoFormaPagamentoEmpresa(), id,
                                                 {{"codigo_empresa", cabcampos::vazio(empresa)
                                                                         ? db::Value()
                                                                         : db::Value(empresa.asDouble())}}));
            DTVInvoiceVALOR_MOEDA_VENDA->setCaption("Valor " + h.FieldByName("cifra_moeda").AsString());
        }
    }
    // Runs on every exit, even with an empty or unknown code, so the prepayment state is worked
    // out again when the payment terms are removed.
    HabilitaPrePagamento();
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit11Exit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    auto q = consulta<data::TQuery>("Q_Moeda");
    q->SQL().setText(SelectMoeda());
    // The type is stated before the value because a null currency code does not tell the parameter
    // what type it has.
    q->ParamByName("codigo_indice").setDataType(data::TFieldType::ftFloat);
    q->ParamByName("codigo_indice").setValue(cabcampos::valor(h, "codigo_moeda"));
    q->Open();
    const bool achou = !q->IsEmpty();
    // An unknown code clears the description and the symbol together, so the symbol of the
    // previous currency does not linger. The code itself is left in the field.
    cabcampos::atribui(h, "descricao_moeda", achou ? q->FieldValues("descricao") : rtl::Null());
    cabcampos::atribui(h, "cifra_moeda", achou ? q->FieldValues("cifra") : rtl::Null());
    // With a symbol of `US$` the caption reads `Valor US$`; with none it is `Valor ` alone. This
    // must follow the assignment of `cifra_moeda`.
    DTVInvoiceVALOR_MOEDA_VENDA->setCaption("Valor " + h.FieldByName("cifra_moeda").AsString());
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit12Exit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    // The code is taken before `descreve` runs, and this same copy serves both the commission
    // check and the active check.
    const rtl::Variant codigo = cabcampos::valor(h, "codigo_agente");
    const rtl::Variant nome =
        cabcampos::descreve(h, "codigo_agente", "razao_social_agente", "NOVRA_FIN.REPRESENTANTE",
                            "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE");
    // The commission warning is for a known agent when the order's own type is not `S` and
    // `AgentePossuiTipoComissao` is false. It only informs: the code stays and the active check
    // still follows.
    if (!cabcampos::vazio(nome) && h.FieldByName("tipo_comissao").AsString() != "S" &&
        !AgentePossuiTipoComissao(codigo))
        frame::Application().messageBox("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\r"
                                        "Somente agentes com Tipo de Comissão serão aceitos!",
                                        ".:: Advertência ::.", ui::MB_ICONWARNING);
    cabcampos::verificaAtivo(
        "NOVRA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", codigo, nome,
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

// Loads what the header needs to know about the market and shows or hides the `tbContraMarca` tab
// to match. It is reached by leaving the edit, after a search and from `DBEdit6Exit`, so it must
// cope with an empty market and a missing country.
void TF_OrdemVendaExportacaoDetalhe::dbedtDestinoAbateExit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant destino = cabcampos::valor(h, "ID_DESTINO_ABATE");
    // The tab is visible only when the flag is 1; an empty flag hides it. Since it reads the
    // header, it must be called after the flag has been assigned.
    const auto abaContraMarca = [this, &h] {
        tbContraMarca->setTabVisible(!cabcampos::vazio(cabcampos::valor(h, "exige_controle_contra_marca")) &&
                                     h.FieldByName("exige_controle_contra_marca").AsInteger() == 1);
    };
    // Having no market is allowed: everything derived from it is cleared, the tab is hidden and no
    // message appears.
    if (cabcampos::vazioOuZero(destino)) {
        for (const char* campo : {"descricao_destino_abate", "exige_controle_contra_marca",
                                  "quantidade_maxima_volume", "quantidade_maxima_peso"})
            cabcampos::atribui(h, campo, rtl::Null());
        abaContraMarca();
        return;
    }
    const rtl::Variant pais = cabcampos::valor(h, "CODIGO_PAIS");
    if (cabcampos::vazio(pais)) {
        // The user is already on the way to the country edit, where the warning would send them.
        if (activeControl() == DBEdit6) return;
        frame::Application().messageDlg("Informe o País", ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        // `canFocus` is asked first because focusing a hidden or disabled control raises an error.
        // The abort then ends the exit without a further message.
        if (DBEdit6->canFocus()) DBEdit6->setFocus();
        rtl::abort();
    }
    // One call fetches all four columns, with the country as part of the condition, so a market
    // that exists but is not valid for this country is reported as not found.
    const std::unique_ptr<data::TParams> mercado = frame::BuscaRegistro(
        "NOVRA_PEC.DESTINO_ABATE",
        "DESCRICAO, EXIGE_CONTROLE_CONTRA_MARCA, VOLUME_MAXIMO_CONTRA_MARCA, PESO_MAXIMO_CONTRA_MARCA",
        "ID_DESTINO_ABATE", CondicaoDestinoValidoPais(), destino, {{"CODIGO_PAIS", cabcampos::texto(pais)}});
    if (mercado == nullptr) {
        frame::Application().messageBox("Destino não cadastrado ou inativo!", "", ui::MB_OK);
        if (dbedtDestinoAbate->canFocus()) dbedtDestinoAbate->setFocus();
        // The rejected market must not stay in the header. The flag is cleared before the tab is
        // refreshed, since the tab follows it, and the abort comes last because nothing after it
        // would run.
        for (const char* campo :
             {"ID_DESTINO_ABATE", "descricao_destino_abate", "exige_controle_contra_marca"})
            cabcampos::atribui(h, campo, rtl::Null());
        abaContraMarca();
        rtl::abort();
    }
    // Turns an empty column into a null, so the header does not receive an empty string for a flag
    // or a limit that has no value.
    const auto coluna = [&mercado](const char* nome) {
        const std::string t = mercado->ParamByName(nome).AsString();
        return t.empty() ? rtl::Null() : rtl::Variant(t);
    };
    cabcampos::atribui(h, "descricao_destino_abate", coluna("DESCRICAO"));
    cabcampos::atribui(h, "exige_controle_contra_marca", coluna("EXIGE_CONTROLE_CONTRA_MARCA"));
    // The two maximums are copied only for a market whose flag is 1.
    if (mercado->ParamByName("EXIGE_CONTROLE_CONTRA_MARCA").AsString() == "1") {
        cabcampos::atribui(h, "quantidade_maxima_volume", coluna("VOLUME_MAXIMO_CONTRA_MARCA"));
        cabcampos::atribui(h, "quantidade_maxima_peso", coluna("PESO_MAXIMO_CONTRA_MARCA"));
    }
    abaContraMarca();
}

void TF_OrdemVendaExportacaoDetalhe::edtPortoDestinoExit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant porto = cabcampos::valor(h, "PORTO_DESTINO");
    // An empty port needs no country: leaving it never traps the user in the field.
    if (cabcampos::vazio(porto)) {
        cabcampos::atribui(h, "DESCRICAO_PORTO", rtl::Null());
        return;
    }
    const rtl::Variant pais = cabcampos::valor(h, "CODIGO_PAIS");
    // There is no return after this call: the lookup below counts on `recusa` to leave the method
    // when the country is missing.
    if (cabcampos::vazio(pais)) cabcampos::recusa("Informe o País de Origem!");
    // The port is searched together with the country, so a port of another country gives null and
    // gets the same message as an unknown one.
    const rtl::Variant descricao =
        frame::BuscaCampo("NOVRA_VEN.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO", CondicaoPortoPais(), porto,
                          {{"CODIGO_PAIS", cabcampos::texto(pais)}});
    if (descricao.isNull())
        cabcampos::recusa("Porto não cadastrado no Sistema ou não corresponte ao país informado!");
    cabcampos::atribui(h, "DESCRICAO_PORTO", descricao);
}

void TF_OrdemVendaExportacaoDetalhe::edtIdiomaExit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant idioma = cabcampos::valor(h, "ID_IDIOMA");
    // Zero is treated like an empty language, so it clears the description without a message.
    if (cabcampos::vazioOuZero(idioma)) {
        cabcampos::atribui(h, "DESCRICAO_IDIOMA", rtl::Null());
        return;
    }
    const rtl::Variant descricao =
        frame::BuscaCampo("NOVRA_PCP.IDIOMA", "DESCRICAO", "ID_IDIOMA", "", idioma);
    if (descricao.isNull()) {
        frame::Application().messageDlg("Idioma não cadastrado no Sistema!", ui::TMsgDlgType::mtError,
                                        ui::mbOKOnly);
        // Both the description and the code are cleared before the abort, so the rejected language
        // is not left in the header.
        cabcampos::atribui(h, "DESCRICAO_IDIOMA", rtl::Null());
        cabcampos::atribui(h, "ID_IDIOMA", rtl::Null());
        rtl::abort();
    }
    cabcampos::atribui(h, "DESCRICAO_IDIOMA", descricao);
}

void TF_OrdemVendaExportacaoDetalhe::dbeCompradorExit(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    const rtl::Variant nome = cabcampos::descreve(h, "codigo_comprador", "nome_comprador",
                                                  "NOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE");
    const rtl::Variant codigo = cabcampos::valor(h, "codigo_comprador");
    // The active check needs a real code and a name that was found; this also keeps `asDouble`
    // away from an empty code.
    if (cabcampos::vazioOuZero(codigo) || cabcampos::vazio(nome)) return;
    // Buyers are checked through `EntidadeAtiva` by numeric id instead of `verificaAtivo`; only a
    // result of 0 is refused.
    if (frame::EntidadeAtiva(codigo.asDouble()) == 0)
        cabcampos::recusa(
            "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

} // namespace exportorders
