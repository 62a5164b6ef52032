// The order header's code fields on the demo database: codes typed and left as a person does, with
// the descriptions they fill and the boxes that refuse them; the destination market kept in step with
// the country, also when an order opens; each search's rows and what a pick writes; F3; the buyer
// rule of the importer.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/RegistroAlterado.h"
#include "platform/ui/Buttons.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;
using ui::BoxKind;

// Used by the typed-code test and by the buyer-rule test. The trailing space belongs to the
// expected text, as it does in the shorter `inativo` used for the other partners.
constexpr const char* kImportadorInativo =
    "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

// A box the step must show.
struct Caixa {
    // Cases expect Error for a refused partner, language or port, Warning for a notice such as an
    // unregistered country, and Plain for a refused market.
    BoxKind tipo;
    std::string texto;
    // The default lets a case write just the kind and the text. The commission-type warning is the
    // one case that also gives a title.
    std::optional<std::string> titulo = std::nullopt;
};

// A case normally runs in this order: abreDetalhe opens the order, ajusta prepares the header row,
// espera or pesquisa scripts what must show, digita or a click triggers it, and estado turns the
// result into one string to compare. Scripting has to come before the trigger, because the boxes
// and the search window appear while the typing or the click is still running. The edits live in
// the open row and are cancelled at the end, so cases on the same order don't inherit them.
class OrdemVendaCampos : public OrdemVendaFixture {
protected:
    // The detail window is installed and the search window created here because the tests reach
    // them through the list's button and through the global F_PesquisaGlobal5, and neither is set
    // up again per case.
    OrdemVendaCampos() : OrdemVendaFixture(true) {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        // Zero keeps the buyer rule off, so an importer typed in the other tests does not also
        // write the buyer fields. The buyer test overwrites this column before each of its cases.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OBRIGA_COMPRADOR_ORDEM_VENDA = 0");
        // A linked proforma locks the fields it fixes: the lookups are typed on orders without one.
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL");
    }
    // The list window goes first and the global search window after it. The pointer is set to null
    // because the base destructor still runs after this body and must not find a freed window; it
    // is already null when no case opened the list.
    ~OrdemVendaCampos() override {
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Runs `acao` in the detail window opened on order `id` of the head office, then leaves it
    // without saving.
    void abreDetalhe(int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        // The list is opened on the first call and reused by the later cases of the same test,
        // while the filter is applied again on each call, after any UPDATE the case ran
        // beforehand.
        if (lista == nullptr) abre();
        filtra(1, "AB", "C");
        // A failed ASSERT returns from this helper, not from the test, so the caller goes on with
        // its next case. It stands before the window is scripted, so an order that isn't found
        // leaves no expectation waiting.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        // The handler has to be queued before the click on B_Altera, since that click is what
        // opens the window. It holds `acao` by reference, so it must run before this method
        // returns. The cast to a reference throws std::bad_cast if a form of another class turns
        // up.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            acao(d);
            // Cancelling before the close drops what the case typed or assigned in the row.
            // Without it the row would still hold pending changes when the window closes and the
            // next case filters the list.
            tabela().Cancel();
            // Closed without "&Sair", whose move to the description would run the exit of the field
            // the case left refused.
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        // Both checks run for each opened order and not once at the end of the test, so a stray
        // error or an expectation left over is reported under the SCOPED_TRACE name of the case
        // that caused it.
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }
    // Header columns as "NAME=value" ("~" for null) and window states: @foco (the focused control),
    // @destino (the market edit "ro"/"rw" with its button), @aba (counter-mark tab), @pre
    // (pre-payment), @valor (the invoice value column's caption), @alterado (the row holds changes).
    std::string estado(const TF_OrdemVendaExportacaoDetalhe& d, const std::vector<std::string>& nomes) {
        // Entries come out in the order of `nomes`, parted by one space, with the name spelled as
        // the caller wrote it. The expected string must therefore follow the same order and letter
        // case: {"@foco", "codigo_agente"} can give "@foco=DBEdit12 codigo_agente=303". An empty
        // list gives an empty string.
        std::string texto;
        for (const std::string& nome : nomes) {
            std::string v;
            if (nome == "@foco") {
                v = d.activeControl() != nullptr ? d.activeControl()->name() : "~";
            } else if (nome == "@destino") {
                // The edit and its button should be locked or free together. "rw" needs a writable
                // edit and an enabled button; if either is locked the value is "ro". When the two
                // disagree a "?" is added, giving "ro?", which matches no expected value and so
                // fails the case.
                v = d.dbedtDestinoAbate->readOnly() || !d.btnDestinoAbate->enabled() ? "ro" : "rw";
                if (d.dbedtDestinoAbate->readOnly() == d.btnDestinoAbate->enabled()) v += "?";
            } else if (nome == "@aba") {
                v = d.tbContraMarca->tabVisible() ? "1" : "0";
            } else if (nome == "@pre") {
                v = d.rgPrePagamento->enabled() ? "1" : "0";
            } else if (nome == "@valor") {
                v = d.DTVInvoiceVALOR_MOEDA_VENDA->caption();
            } else if (nome == "@alterado") {
                v = frame::RegistroAlterado(&tabela()) ? "1" : "0";
            } else {
                // Null is tested before the text is read, so a cleared field shows as "~" while a
                // field holding an empty string would show nothing after the "=". The cases on
                // erased and refused codes rely on that difference.
                const data::TField& f = tabela().FieldByName(nome);
                v = f.IsNull() ? "~" : f.AsString();
            }
            texto += (texto.empty() ? "" : " ") + nome + "=" + v;
        }
        return texto;
    }
    // "CAMPO=valor" assignments to the header row; an empty value clears.
    void ajusta(const std::vector<std::string>& atribuicoes) {
        // The values go straight to the fields of the row, not through the edits, so a case can
        // set up a state without typing it, such as a country that is empty before the port is
        // left. Entries are applied in the order given.
        for (const std::string& a : atribuicoes) {
            // The split is at the first "=", so a value may itself contain one. "codigo_pais="
            // gives the name codigo_pais and an empty value, which clears the field. Each entry
            // needs its "=": without one, the whole text would serve as both name and value.
            const std::size_t igual = a.find('=');
            data::TField& f = tabela().FieldByName(a.substr(0, igual));
            const std::string v = a.substr(igual + 1);
            if (v.empty())
                f.Clear();
            else
                f.setAsString(v);
        }
    }
    // Types `texto` into the edit as a person does (nothing: erases it), then clicks the description.
    static void digita(TF_OrdemVendaExportacaoDetalhe& d, ui::TDBEdit& edit, const std::string& texto) {
        // Clicking DBEdit1 is what makes the edit lose the focus and run its exit. If the exit
        // accepts the code, the focus ends in DBEdit1; if it refuses, it stays in the edit. That
        // is why accepted cases expect "@foco=DBEdit1" and refused partners expect the name of
        // their own edit.
        edit.setFocus();
        // An empty text is sent as a single backspace, so the erased-code cases also go through
        // the keyboard and the exit instead of clearing the field directly.
        d.typeText(texto.empty() ? "\b" : texto);
        d.clickControl(*d.DBEdit1);
    }
    // Must be called before the action that raises the box. With no value it scripts nothing,
    // which is how a case says that no box may appear.
    void espera(const std::optional<Caixa>& caixa) {
        if (caixa) script.box(caixa->tipo, caixa->texto, std::nullopt, caixa->titulo);
    }
    // The search window's titles, its preselection and the first column of each row.
    static std::string resumo(forms::TF_PesquisaGlobal5& p) {
        // The result reads like "Código;Nome; [Nome] Contendo: DE BR CN": each title followed by
        // ";", the chosen title in brackets, the second combo's text, then the codes. The rows are
        // listed in query order, so a change in sorting fails a case just as a row too many does.
        std::string texto;
        for (const std::string& titulo : p.ComboBox1->items())
            texto += titulo + ";";
        texto += " [" + p.ComboBox1->text() + "] " + p.ComboBox2->text() + ":";
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            texto += " " + p.Query.Fields()[0].AsString();
        // Reading the rows leaves the query past its end, so it is put back on the first row
        // before the window is used further.
        p.Query.First();
        return texto;
    }
    // Expects the search window: its summary goes to `visto`; the row whose first column reads
    // `escolha` is confirmed, or the search is cancelled.
    void pesquisa(std::string& visto, const std::optional<std::string>& escolha) {
        // `visto` is captured by reference because the handler fills it later, during the click or
        // key that opens the search; the caller's variable must live until then. `escolha` is
        // copied because callers may pass a temporary, such as std::nullopt, which is gone by the
        // time the handler runs.
        script.window("TF_PesquisaGlobal5", [&visto, escolha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            // The summary is taken before the choice is made, so a cancelled search reports its
            // rows too.
            visto = resumo(p);
            if (!escolha) {
                f.sendKey(ui::VK_ESCAPE);
                return;
            }
            // Counts the rows before the wanted code, since the grid is clicked by row number.
            // With rows 5001 5002 5003 5004 and the choice "5002", the loop stops after one step
            // and linha is 1. The choice must be among the rows: with no match linha would equal
            // the row count, one past the last row.
            int linha = 0;
            for (p.Query.First(); !p.Query.Eof() && p.Query.Fields()[0].AsString() != *escolha;
                 p.Query.Next())
                ++linha;
            // The pick is made by a click on the row and then Return, through the window's own
            // controls, so the code under test receives it as it would from a person.
            p.DBGrid1->clickCell(linha, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
};

// Codes typed into the header's edits and left: the descriptions they fill, the refusals with the
// focus kept in the edit, and the states the exits switch.
TEST_F(OrdemVendaCampos, TypedCodesFillTheirDescriptionsOrAreRefused) {
    // A customer row that the "PartnerWithoutEntityCountsInactive" case needs. It is added here
    // and not in the constructor because the search test expects customers 5001 to 5004 and no
    // others.
    exec("INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (5099, 'SEM ENTIDADE')");
    struct Case {
        const char* name;
        int ordem;
        std::vector<std::string> antes; // header assignments before typing
        const char* edit;
        std::string texto;
        // No value means the code must be taken silently.
        std::optional<Caixa> caixa;
        std::vector<std::string> campos;
        std::string esperado;
    };
    // The part of the message shared by the consignee, notify party, dispatcher, agent and buyer.
    // Each case puts "Atenção! Esse" and the role in front; the trailing space counts.
    const std::string inativo = "encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    // Refusal and an unknown code are different things here. An inactive partner is refused, yet
    // its code stays in the field, while an unknown partner is accepted with an empty name. An
    // unknown language is refused and cleared. A port of another country is refused but kept, so
    // typing 3 leaves PORTO_DESTINO=3, whereas a market of another country is refused and cleared.
    // A new case should state the focus as well as the fields, as the fields alone don't tell a
    // refusal from an acceptance.
    const std::vector<Case> cases = {
        {"Importer",
         801,
         {},
         "DBEdit4",
         "5002",
         std::nullopt,
         {"@foco", "codigo_cliente", "razao_social_cliente"},
         "@foco=DBEdit1 codigo_cliente=5002 razao_social_cliente=CARNES D'OURO COMERCIO LDA"},
        {"InactiveImporterIsRefusedAndKept",
         801,
         {},
         "DBEdit4",
         "5003",
         Caixa{BoxKind::Error, kImportadorInativo},
         {"@foco", "codigo_cliente", "razao_social_cliente"},
         "@foco=DBEdit4 codigo_cliente=5003 razao_social_cliente=HARBIN MEAT TRADING CO"},
        {"UnknownImporterLeavesTheNameEmpty",
         801,
         {},
         "DBEdit4",
         "9999",
         std::nullopt,
         {"@foco", "codigo_cliente", "razao_social_cliente"},
         "@foco=DBEdit1 codigo_cliente=9999 razao_social_cliente=~"},
        {"ErasedImporter",
         801,
         {},
         "DBEdit4",
         "",
         std::nullopt,
         {"@foco", "codigo_cliente", "razao_social_cliente"},
         "@foco=DBEdit1 codigo_cliente=~ razao_social_cliente=~"},
        {"InactiveConsignee",
         801,
         {},
         "DBEdit5",
         "5003",
         Caixa{BoxKind::Error, "Atenção! Esse Consignatário " + inativo},
         {"@foco", "razao_social_consignatario"},
         "@foco=DBEdit5 razao_social_consignatario=HARBIN MEAT TRADING CO"},
        {"PartnerWithoutEntityCountsInactive",
         801,
         {},
         "DBEdit5",
         "5099",
         Caixa{BoxKind::Error, "Atenção! Esse Consignatário " + inativo},
         {"@foco", "razao_social_consignatario"},
         "@foco=DBEdit5 razao_social_consignatario=SEM ENTIDADE"},
        {"NotifyParty",
         801,
         {},
         "DBEdit15",
         "5001",
         std::nullopt,
         {"@foco", "razao_social_notificado"},
         "@foco=DBEdit1 razao_social_notificado=KESSEL FLEISCHIMPORT GMBH"},
        {"InactiveNotifyParty",
         801,
         {"codigo_notificado="},
         "DBEdit15",
         "5003",
         Caixa{BoxKind::Error, "Atenção! Esse Notificador " + inativo},
         {"@foco", "codigo_notificado"},
         "@foco=DBEdit15 codigo_notificado=5003"},
        {"InactiveDispatcher",
         801,
         {},
         "DBEdit14",
         "7002",
         Caixa{BoxKind::Error, "Atenção! Esse Despachante " + inativo},
         {"@foco", "razao_social_despachante"},
         "@foco=DBEdit14 razao_social_despachante=COMISSARIA PORTO SECO LTDA"},
        {"Incoterms",
         801,
         {},
         "DBEdit8",
         "CIF",
         std::nullopt,
         {"descricao_incoterms"},
         "descricao_incoterms=COST, INSURANCE AND FREIGHT"},
        {"UnknownIncoterms",
         801,
         {},
         "DBEdit8",
         "XYZ",
         std::nullopt,
         {"@foco", "descricao_incoterms"},
         "@foco=DBEdit1 descricao_incoterms=~"},
        {"CurrencyRenamesTheInvoiceValueColumn",
         801,
         {},
         "DBEdit11",
         "3",
         std::nullopt,
         {"descricao_moeda", "cifra_moeda", "@valor"},
         "descricao_moeda=EURO cifra_moeda=EUR @valor=Valor EUR"},
        {"UnknownCurrency",
         801,
         {},
         "DBEdit11",
         "99",
         std::nullopt,
         {"descricao_moeda", "cifra_moeda", "@valor"},
         "descricao_moeda=~ cifra_moeda=~ @valor=Valor "},
        {"PaymentFormWithAnAdvanceAllowsPrePayment",
         802,
         {"ID_PROFORMA="},
         "DBEdit10",
         "ADV30",
         std::nullopt,
         {"descricao_forma_pagamento", "@pre", "@valor"},
         "descricao_forma_pagamento=30% IN ADVANCE, BALANCE AGAINST COPY OF DOCUMENTS @pre=1 @valor=Valor "
         "US$"},
        {"PaymentFormWithoutAdvance",
         801,
         {},
         "DBEdit10",
         "CAD",
         std::nullopt,
         {"descricao_forma_pagamento", "@pre"},
         "descricao_forma_pagamento=CASH AGAINST DOCUMENTS @pre=0"},
        {"AgentWithoutCommissionTypeIsWarnedAndTaken",
         802,
         {"tipo_comissao=G"},
         "DBEdit12",
         "302",
         Caixa{
             BoxKind::Warning,
             "Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\rSomente agentes com Tipo de "
             "Comissão serão aceitos!",
             ".:: Advertência ::."},
         {"@foco", "razao_social_agente"},
         "@foco=DBEdit1 razao_social_agente=NORDIC REEFER AGENTS AS"},
        {"WithoutCommissionNoAgentIsWarned",
         802,
         {"tipo_comissao=S"},
         "DBEdit12",
         "302",
         std::nullopt,
         {"@foco", "razao_social_agente"},
         "@foco=DBEdit1 razao_social_agente=NORDIC REEFER AGENTS AS"},
        {"InactiveAgent",
         802,
         {},
         "DBEdit12",
         "303",
         Caixa{BoxKind::Error, "Atenção! Esse Agente " + inativo},
         {"@foco", "codigo_agente"},
         "@foco=DBEdit12 codigo_agente=303"},
        {"Buyer",
         801,
         {},
         "dbeComprador",
         "106",
         std::nullopt,
         {"@foco", "nome_comprador"},
         "@foco=DBEdit1 nome_comprador=Hanseatische Fleischeinkauf GmbH"},
        {"InactiveBuyer",
         801,
         {},
         "dbeComprador",
         "107",
         Caixa{BoxKind::Error, "Atenção! Esse Comprador " + inativo},
         {"@foco", "codigo_comprador", "nome_comprador"},
         "@foco=dbeComprador codigo_comprador=107 nome_comprador=Baltic Protein Traders OU"},
        {"UnknownBuyer",
         801,
         {},
         "dbeComprador",
         "999",
         std::nullopt,
         {"@foco", "nome_comprador"},
         "@foco=DBEdit1 nome_comprador=~"},
        {"Language",
         801,
         {},
         "edtIdioma",
         "3",
         std::nullopt,
         {"@foco", "DESCRICAO_IDIOMA"},
         "@foco=DBEdit1 DESCRICAO_IDIOMA=ESPAÑOL"},
        {"UnknownLanguageIsClearedAndRefused",
         801,
         {},
         "edtIdioma",
         "99",
         Caixa{BoxKind::Error, "Idioma não cadastrado no Sistema!"},
         {"@foco", "ID_IDIOMA", "DESCRICAO_IDIOMA"},
         "@foco=edtIdioma ID_IDIOMA=~ DESCRICAO_IDIOMA=~"},
        {"ErasedLanguage",
         801,
         {},
         "edtIdioma",
         "",
         std::nullopt,
         {"@foco", "DESCRICAO_IDIOMA"},
         "@foco=DBEdit1 DESCRICAO_IDIOMA=~"},
        {"PortOfTheCountry",
         801,
         {},
         "edtPortoDestino",
         "5",
         std::nullopt,
         {"@foco", "DESCRICAO_PORTO"},
         "@foco=DBEdit1 DESCRICAO_PORTO=LISBOA - PORTUGAL"},
        {"PortOfAnotherCountryIsRefused",
         801,
         {},
         "edtPortoDestino",
         "3",
         Caixa{BoxKind::Error, "Porto não cadastrado no Sistema ou não corresponte ao país informado!"},
         {"@foco", "PORTO_DESTINO"},
         "@foco=edtPortoDestino PORTO_DESTINO=3"},
        {"EmptyPortIsAccepted",
         801,
         {},
         "edtPortoDestino",
         "",
         std::nullopt,
         {"@foco", "DESCRICAO_PORTO"},
         "@foco=DBEdit1 DESCRICAO_PORTO=~"},
        {"EmptyPortNeedsNoCountry",
         801,
         {"codigo_pais="},
         "edtPortoDestino",
         "",
         std::nullopt,
         {"@foco", "DESCRICAO_PORTO"},
         "@foco=DBEdit1 DESCRICAO_PORTO=~"},
        {"PortWithoutCountry",
         801,
         {"codigo_pais="},
         "edtPortoDestino",
         "5",
         Caixa{BoxKind::Error, "Informe o País de Origem!"},
         {"@foco"},
         "@foco=edtPortoDestino"},
        // Order 802 goes to Germany, whose first market (counter marks up to 1200 and 27000) the
        // opening filled.
        {"MarketWithoutCounterMarksKeepsTheLimits",
         802,
         {},
         "dbedtDestinoAbate",
         "3",
         std::nullopt,
         {"@foco", "descricao_destino_abate", "exige_controle_contra_marca", "quantidade_maxima_volume",
          "quantidade_maxima_peso", "@aba"},
         "@foco=DBEdit1 descricao_destino_abate=LISTA GERAL exige_controle_contra_marca=0 "
         "quantidade_maxima_volume=1200 quantidade_maxima_peso=27000 @aba=0"},
        {"ErasedMarketClearsTheLimits",
         802,
         {},
         "dbedtDestinoAbate",
         "",
         std::nullopt,
         {"@foco", "descricao_destino_abate", "exige_controle_contra_marca", "quantidade_maxima_volume",
          "quantidade_maxima_peso", "@aba"},
         "@foco=DBEdit1 descricao_destino_abate=~ exige_controle_contra_marca=~ quantidade_maxima_volume=~ "
         "quantidade_maxima_peso=~ @aba=0"},
        {"MarketOfAnotherCountryIsRefused",
         802,
         {},
         "dbedtDestinoAbate",
         "2",
         Caixa{BoxKind::Plain, "Destino não cadastrado ou inativo!"},
         {"@foco", "ID_DESTINO_ABATE", "descricao_destino_abate", "exige_controle_contra_marca", "@aba"},
         "@foco=dbedtDestinoAbate ID_DESTINO_ABATE=~ descricao_destino_abate=~ exige_controle_contra_marca=~ "
         "@aba=0"},
        {"InactiveMarketIsRefused",
         802,
         {},
         "dbedtDestinoAbate",
         "4",
         Caixa{BoxKind::Plain, "Destino não cadastrado ou inativo!"},
         {"@foco", "ID_DESTINO_ABATE"},
         "@foco=dbedtDestinoAbate ID_DESTINO_ABATE=~"},
        {"MarketWithoutCountrySendsToTheCountry",
         802,
         {"codigo_pais="},
         "dbedtDestinoAbate",
         "3",
         Caixa{BoxKind::Warning, "Informe o País"},
         {"@foco", "ID_DESTINO_ABATE"},
         "@foco=DBEdit6 ID_DESTINO_ABATE=3"},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure below, including those raised inside abreDetalhe.
        SCOPED_TRACE(c.name);
        abreDetalhe(c.ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            // Applied after the window has opened, so these values replace what the opening
            // filled. The empty codigo_pais of the port and market cases has to be set here, with
            // the order already open.
            ajusta(c.antes);
            espera(c.caixa);
            // The edit is looked up by name and dereferenced at once, so the name in the table
            // must match an edit of the window.
            digita(d, *d.find<ui::TDBEdit>(c.edit), c.texto);
            // The state is read inside the handler, while the window is open and before
            // abreDetalhe cancels the row; after that the typed values would be gone.
            EXPECT_EQ(estado(d, c.campos), c.esperado);
        });
    }
}

// The country's exit fills the market only when the row's market is empty or not valid for the
// country; opening an order runs it, so a valid stored market survives the opening unchanged.
TEST_F(OrdemVendaCampos, TheCountryKeepsTheMarketInStepAndOpeningKeepsAValidOne) {
    struct Case {
        const char* name;
        int ordem;
        // SQL run before the window opens, unlike the row assignments of the other tests. The
        // opening itself is under test here, so the stored order has to be changed before it.
        const char* antes;               // stored change of the order, or nothing
        // An empty string is not the same as no value: "" focuses the country, erases it and runs
        // its exit, while no value types nothing.
        std::optional<std::string> pais; // typed country; nothing: the opening only
        std::optional<Caixa> caixa;
        std::vector<std::string> campos;
        std::string esperado;
    };
    // The four things observed in every case: the market's code, its description, whether it can
    // be edited and whether the counter-mark tab shows.
    const std::vector<std::string> mercado = {"ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE", "@destino",
                                              "@aba"};
    // Puts the four market names in front of a case's own, so com({"@foco"}) yields five names
    // with @foco last. The expected strings start with the market for that reason. The argument is
    // taken by value because it is extended and returned.
    auto com = [&mercado](std::vector<std::string> mais) {
        mais.insert(mais.begin(), mercado.begin(), mercado.end());
        return mais;
    };
    // The number of markets on offer for the country decides the outcome. One is filled and
    // locked: CN gives market 2 and "ro". With two, an empty market takes the first and stays
    // editable: order 802 opens with market 1 and "rw". With none the market is cleared and
    // editable, as for BR. Market 5, whose activity is not set, is kept when stored but not filled
    // when its country is typed. An unknown or erased country clears the market yet leaves the tab
    // as the opening set it, so @aba stays 1 there and is 0 for BR.
    const std::vector<Case> cases = {
        {"OpeningKeepsAStoredMarketValidForTheCountry", 802,
         "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 3 WHERE ID_ORDEM_VENDA = 802", std::nullopt,
         std::nullopt, com({"@alterado"}),
         "ID_DESTINO_ABATE=3 DESCRICAO_DESTINO_ABATE=LISTA GERAL @destino=rw @aba=0 @alterado=0"},
        {"OpeningLocksTheOnlyMarketUnchanged", 801, nullptr, std::nullopt, std::nullopt, com({"@alterado"}),
         "ID_DESTINO_ABATE=1 DESCRICAO_DESTINO_ABATE=UNIÃO EUROPEIA @destino=ro @aba=1 @alterado=0"},
        {"OpeningReplacesAMarketOfAnotherCountry", 801,
         "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 2 WHERE ID_ORDEM_VENDA = 801", std::nullopt,
         std::nullopt, com({}),
         "ID_DESTINO_ABATE=1 DESCRICAO_DESTINO_ABATE=UNIÃO EUROPEIA @destino=ro @aba=1"},
        {"OpeningFillsTheFirstOfTwoMarkets", 802, nullptr, std::nullopt, std::nullopt, com({}),
         "ID_DESTINO_ABATE=1 DESCRICAO_DESTINO_ABATE=UNIÃO EUROPEIA @destino=rw @aba=1"},
        {"OpeningKeepsAMarketWhoseActivityIsNotSet", 802,
         "UPDATE NOVRA_VEN.ORDEM_VENDA SET PAIS_DESTINO = 966, ID_DESTINO_ABATE = 5 WHERE ID_ORDEM_VENDA = "
         "802",
         std::nullopt, std::nullopt, com({}),
         "ID_DESTINO_ABATE=5 DESCRICAO_DESTINO_ABATE=HALAL @destino=rw @aba=0"},
        {"OneMarketFillsAndLocks", 802, nullptr, "CN", std::nullopt, com({"descricao_pais"}),
         "ID_DESTINO_ABATE=2 DESCRICAO_DESTINO_ABATE=CHINA @destino=ro @aba=0 descricao_pais=CHINA"},
        {"NoMarketClearsAndUnlocks", 801, nullptr, "BR", std::nullopt, com({"quantidade_maxima_volume"}),
         "ID_DESTINO_ABATE=~ DESCRICAO_DESTINO_ABATE=~ @destino=rw @aba=0 quantidade_maxima_volume=~"},
        {"AnInactiveMarketIsNotFilled", 801, nullptr, "RU", std::nullopt, com({}),
         "ID_DESTINO_ABATE=~ DESCRICAO_DESTINO_ABATE=~ @destino=rw @aba=0"},
        {"AMarketWhoseActivityIsNotSetIsNotFilled", 801, nullptr, "SA", std::nullopt, com({}),
         "ID_DESTINO_ABATE=~ DESCRICAO_DESTINO_ABATE=~ @destino=rw @aba=0"},
        {"AMarketOfAnotherKindIsNeitherFilledNorRefused", 801, nullptr, "SE", std::nullopt, com({"@foco"}),
         "ID_DESTINO_ABATE=~ DESCRICAO_DESTINO_ABATE=~ @destino=rw @aba=0 @foco=DBEdit1"},
        {"AMarketValidForTheNewCountryStays", 802,
         "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 3 WHERE ID_ORDEM_VENDA = 802", "PT",
         std::nullopt, com({}),
         "ID_DESTINO_ABATE=1 DESCRICAO_DESTINO_ABATE=UNIÃO EUROPEIA @destino=ro @aba=1"},
        {"UnknownCountryIsClearedWithAWarningAndTheFocusMovesOn", 802, nullptr, "XX",
         Caixa{BoxKind::Warning, "País não cadastrado no Sistema"},
         com({"codigo_pais", "descricao_pais", "@foco"}),
         "ID_DESTINO_ABATE=~ DESCRICAO_DESTINO_ABATE=~ @destino=rw @aba=1 codigo_pais=~ descricao_pais=~ "
         "@foco=DBEdit1"},
        {"ErasedCountryClearsTheMarket", 801, nullptr, "", std::nullopt, com({}),
         "ID_DESTINO_ABATE=~ DESCRICAO_DESTINO_ABATE=~ @destino=rw @aba=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run before abreDetalhe, which filters the list and opens the order on the stored
        // values.
        if (c.antes != nullptr) exec(c.antes);
        abreDetalhe(c.ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            espera(c.caixa);
            // Without a typed country the state below is purely the result of the opening.
            if (c.pais) digita(d, *d.DBEdit6, *c.pais);
            EXPECT_EQ(estado(d, c.campos), c.esperado);
        });
        // These changes are stored, so cancelling the row in abreDetalhe does not undo them. Both
        // orders are put back after each case: 801 to country 351 and market 1, 802 to country 49
        // and no market, since DECODE falls to NULL for it. Without this, the case that gives 802
        // country 966 and market 5 would change the start of the later cases on that order.
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET PAIS_DESTINO = DECODE(ID_ORDEM_VENDA, 801, 351, 802, 49, "
             "PAIS_DESTINO), "
             "ID_DESTINO_ABATE = DECODE(ID_ORDEM_VENDA, 801, 1, NULL) WHERE ID_ORDEM_VENDA IN (801, 802)");
    }
}

// Each search button: the rows it offers, and what a pick writes through the field's exit.
TEST_F(OrdemVendaCampos, EachSearchListsItsRowsAndAPickRunsTheExit) {
    struct Case {
        const char* name;
        int ordem;
        std::vector<std::string> antes;
        const char* botao;
        // Compared whole with the text built by resumo, so titles, preselected title, codes and
        // their order all count.
        std::string resumo; // empty: no search shows
        // When a search shows, no value cancels it with Escape. When none is expected, this field
        // is not used.
        std::optional<std::string> escolha;
        std::optional<Caixa> caixa;
        std::vector<std::string> campos;
        std::string esperado;
    };
    // The lists agree with what the typed codes accept. Order 802 is offered markets 1 and 3, not
    // 2 or 4, which are refused when typed; order 801 is offered ports 2 and 5, not 3. Partner
    // searches do list inactive entries: 5003 can be picked, and the exit then refuses it with the
    // same box as typing does. Payment forms depend on the row's company: CAD and ADV30 at first,
    // CAD alone once codigo_empresa is 2.
    const std::vector<Case> cases = {
        {"Importers",
         801,
         {},
         "b_cliente",
         "Código;Razão Social; [Razão Social] Contendo: 5001 5002 5003 5004",
         "5002",
         std::nullopt,
         {"codigo_cliente", "razao_social_cliente"},
         "codigo_cliente=5002 razao_social_cliente=CARNES D'OURO COMERCIO LDA"},
        // The name set beforehand shows whether the importer's exit ran.
        {"CancelChangesNothingAndRunsNoExit",
         801,
         {"razao_social_cliente=OUTRO"},
         "b_cliente",
         "Código;Razão Social; [Razão Social] Contendo: 5001 5002 5003 5004",
         std::nullopt,
         std::nullopt,
         {"codigo_cliente", "razao_social_cliente"},
         "codigo_cliente=5001 razao_social_cliente=OUTRO"},
        {"Buyers",
         801,
         {},
         "b_Comprador",
         "Código;Nome; [Nome] Contendo: 101 102 103 104 105 106 107 108 109 110 111",
         "106",
         std::nullopt,
         {"codigo_comprador", "nome_comprador"},
         "codigo_comprador=106 nome_comprador=Hanseatische Fleischeinkauf GmbH"},
        {"Consignees",
         801,
         {},
         "b_consignatario",
         "Código;Razão Social; [Razão Social] Contendo: 5001 5002 5003 5004",
         "5004",
         std::nullopt,
         {"codigo_consignatario", "razao_social_consignatario"},
         "codigo_consignatario=5004 razao_social_consignatario=AL NOOR FOODSTUFF TRADING LLC"},
        {"APickedInactiveNotifyPartyIsRefused",
         801,
         {"codigo_notificado="},
         "b_notificado",
         "Código;Razão Social; [Razão Social] Contendo: 5001 5002 5003 5004",
         "5003",
         Caixa{BoxKind::Error, "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o "
                               "Cadastro de Entidades! "},
         {"@foco", "codigo_notificado"},
         "@foco=DBEdit15 codigo_notificado=5003"},
        {"Dispatchers",
         801,
         {},
         "b_despachante",
         "Código;Razão Social; [Razão Social] Contendo: 7001 7002",
         "7001",
         std::nullopt,
         {"razao_social_despachante"},
         "razao_social_despachante=DESPACHOS ADUANEIROS PORTELA"},
        {"Countries",
         802,
         {},
         "b_pais",
         "Código;Nome; [Nome] Contendo: DE BR CN PT RU SE SA",
         "CN",
         std::nullopt,
         {"codigo_pais", "ID_DESTINO_ABATE", "@destino"},
         "codigo_pais=CN ID_DESTINO_ABATE=2 @destino=ro"},
        {"Incoterms",
         801,
         {},
         "b_incoterms",
         "Código;Descrição; [Descrição] Contendo: FOB CFR CIF",
         "FOB",
         std::nullopt,
         {"codigo_incoterms", "descricao_incoterms"},
         "codigo_incoterms=FOB descricao_incoterms=FREE ON BOARD"},
        {"PaymentFormsOfTheCompany",
         801,
         {},
         "b_FormaPagamento",
         "Código;Descrição; [Descrição] Contendo: CAD ADV30",
         "CAD",
         std::nullopt,
         {"codigo_forma_pagamento", "descricao_forma_pagamento", "@pre"},
         "codigo_forma_pagamento=CAD descricao_forma_pagamento=CASH AGAINST DOCUMENTS @pre=0"},
        {"PaymentFormsOfABranch",
         801,
         {"codigo_empresa=2"},
         "b_FormaPagamento",
         "Código;Descrição; [Descrição] Contendo: CAD",
         std::nullopt,
         std::nullopt,
         {},
         ""},
        {"Currencies",
         801,
         {},
         "b_moeda",
         "Código;Descrição; [Descrição] Contendo: 2 1 3",
         "3",
         std::nullopt,
         {"codigo_moeda", "@valor"},
         "codigo_moeda=3 @valor=Valor EUR"},
        {"AgentsByName",
         802,
         {},
         "b_agente",
         "Código;Razão Social; [Razão Social] Contendo: 303 301 302",
         "301",
         std::nullopt,
         {"codigo_agente", "razao_social_agente"},
         "codigo_agente=301 razao_social_agente=LINDQVIST MEAT AGENCY AB"},
        {"MarketsOfTheCountry",
         802,
         {},
         "btnDestinoAbate",
         "Código;Descrição;Sigla; [Descrição] Contendo: 1 3",
         "3",
         std::nullopt,
         {"ID_DESTINO_ABATE", "descricao_destino_abate"},
         "ID_DESTINO_ABATE=3 descricao_destino_abate=LISTA GERAL"},
        {"MarketSearchNeedsACountry",
         802,
         {"codigo_pais="},
         "btnDestinoAbate",
         "",
         std::nullopt,
         Caixa{BoxKind::Warning, "Informe um País"},
         {"ID_DESTINO_ABATE"},
         "ID_DESTINO_ABATE=1"},
        {"PortsOfTheCountry",
         801,
         {},
         "btnPortoDestino",
         "Código;Porto; [Porto] Contendo: 2 5",
         "5",
         std::nullopt,
         {"PORTO_DESTINO", "DESCRICAO_PORTO"},
         "PORTO_DESTINO=5 DESCRICAO_PORTO=LISBOA - PORTUGAL"},
        {"PortSearchNeedsACountry",
         801,
         {"codigo_pais="},
         "btnPortoDestino",
         "",
         std::nullopt,
         Caixa{BoxKind::Error, "Informe o País de Origem!"},
         {"PORTO_DESTINO"},
         "PORTO_DESTINO=2"},
        {"LanguagesNeedNoCountry",
         801,
         {"codigo_pais="},
         "btnIdioma",
         "Código;Descrição; [Descrição] Contendo: 1 2 3 4",
         "4",
         std::nullopt,
         {"ID_IDIOMA", "DESCRICAO_IDIOMA"},
         "ID_IDIOMA=4 DESCRICAO_IDIOMA=DEUTSCH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreDetalhe(c.ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            ajusta(c.antes);
            std::string visto;
            // Scripted before the box because that is the order in which they show: the pick
            // closes the search, and the exit it triggers may then raise the box. If no search is
            // expected, the box comes directly from the click on the button.
            if (!c.resumo.empty()) pesquisa(visto, c.escolha);
            espera(c.caixa);
            d.clickControl(*d.find<ui::TSpeedButton>(c.botao));
            // `visto` stays empty when no search window ran, which equals the empty summary of the
            // cases that lack a country.
            EXPECT_EQ(visto, c.resumo);
            // With no names listed both sides are empty, so the payment forms of a branch are
            // checked by their rows alone.
            EXPECT_EQ(estado(d, c.campos), c.esperado);
        });
    }
}

// F3 in a code edit presses its search button while that button is enabled; other keys do nothing.
TEST_F(OrdemVendaCampos, F3PressesTheEnabledSearchButton) {
    struct Case {
        const char* name;
        int ordem;
        const char* edit;
        ui::Key tecla;
        ui::ShiftState shift;
        // A function rather than a list of assignments, because these cases need to disable a
        // button or script a box.
        std::function<void(TF_OrdemVendaExportacaoDetalhe&)> antes;
        // Whether the key must open the search; it decides both what is scripted and what is
        // checked.
        bool pesquisa;
    };
    const auto nada = [](TF_OrdemVendaExportacaoDetalhe&) {};
    // Order 802 is used where 801 has the button locked: the agent, because of the invoices, and
    // the market, because the only market of 801's country is filled and locked. The Shift case
    // shows that F3 opens the search with that key held too. The language edit has a search
    // button, but F3 there opens nothing.
    const std::vector<Case> cases = {
        {"Importer", 801, "DBEdit4", ui::VK_F3, ui::NoShift, nada, true},
        {"Buyer", 801, "dbeComprador", ui::VK_F3, ui::NoShift, nada, true},
        {"Consignee", 801, "DBEdit5", ui::VK_F3, ui::NoShift, nada, true},
        {"NotifyParty", 801, "DBEdit15", ui::VK_F3, ui::NoShift, nada, true},
        {"Dispatcher", 801, "DBEdit14", ui::VK_F3, ui::NoShift, nada, true},
        {"Country", 801, "DBEdit6", ui::VK_F3, ui::NoShift, nada, true},
        {"Incoterms", 801, "DBEdit8", ui::VK_F3, ui::NoShift, nada, true},
        {"PaymentForm", 801, "DBEdit10", ui::VK_F3, ui::NoShift, nada, true},
        {"Currency", 801, "DBEdit11", ui::VK_F3, ui::NoShift, nada, true},
        {"Agent", 802, "DBEdit12", ui::VK_F3, ui::NoShift, nada, true},
        {"AgentWithShift", 802, "DBEdit12", ui::VK_F3, ui::Shift, nada, true},
        // Order 801 has invoices: its commission, the agent's button with it, is locked.
        {"AgentWhileItsButtonIsDisabled", 801, "DBEdit12", ui::VK_F3, ui::NoShift,
         [this](TF_OrdemVendaExportacaoDetalhe&) {
             // The message must be scripted before the focus enters the edit and the key is sent,
             // as it appears in the course of those steps. No search is expected after it.
             script.box(BoxKind::Plain, "Não é possivel aterar a comissão de uma ordem de venda que ja gerou "
                                        "invoices!\rAltere a comissão dentro do detalhe invoice!");
         },
         false},
        {"OtherKey", 802, "DBEdit12", ui::VK_F9, ui::NoShift, nada, false},
        {"Market", 802, "dbedtDestinoAbate", ui::VK_F3, ui::NoShift, nada, true},
        {"LockedMarket", 801, "dbedtDestinoAbate", ui::VK_F3, ui::NoShift, nada, false},
        {"Port", 801, "edtPortoDestino", ui::VK_F3, ui::NoShift, nada, true},
        {"PortWhileItsButtonIsDisabled", 801, "edtPortoDestino", ui::VK_F3, ui::NoShift,
         [](TF_OrdemVendaExportacaoDetalhe& d) { d.btnPortoDestino->setEnabled(false); }, false},
        {"LanguageHasNoKey", 801, "edtIdioma", ui::VK_F3, ui::NoShift, nada, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreDetalhe(c.ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            c.antes(d);
            std::string visto;
            // The search is cancelled, since what matters is that it opened. When none is expected
            // nothing is scripted for it.
            if (c.pesquisa) pesquisa(visto, std::nullopt);
            // The key is sent to the form and not to the edit, so the focus must be in the edit
            // first.
            d.find<ui::TDBEdit>(c.edit)->setFocus();
            d.sendKey(c.tecla, c.shift);
            // The summary holds at least its brackets and colon even for a search without rows, so
            // a non-empty `visto` proves that the window ran, and an empty one that it did not.
            EXPECT_EQ(!visto.empty(), c.pesquisa);
        });
    }
}

// When the company's parameters demand a buyer, leaving the importer fills an empty buyer with the
// importer's entity and name.
TEST_F(OrdemVendaCampos, TheImporterFillsAnEmptyBuyerWhenTheCompanyDemandsOne) {
    struct Case {
        const char* name;
        // Pasted into the UPDATE as SQL text, so "NULL" stores a null and not a word.
        const char* obriga;
        std::vector<std::string> antes;
        const char* importador;
        std::optional<Caixa> caixa;
        std::string esperado;
    };
    // With the rule on, leaving importer 5002 writes buyer 102, the entity's code and not the
    // customer's, together with the name. Buyer 106 set beforehand survives the same step.
    // Importer 5003 is refused and 9999 is unknown, and neither writes a buyer even though one is
    // demanded.
    const std::vector<Case> cases = {
        {"Demanded",
         "1",
         {},
         "5002",
         std::nullopt,
         "CODIGO_COMPRADOR=102 NOME_COMPRADOR=CARNES D'OURO COMERCIO LDA"},
        {"ABuyerAlreadySetStays",
         "1",
         {"CODIGO_COMPRADOR=106", "NOME_COMPRADOR=Hanseatische Fleischeinkauf GmbH"},
         "5002",
         std::nullopt,
         "CODIGO_COMPRADOR=106 NOME_COMPRADOR=Hanseatische Fleischeinkauf GmbH"},
        {"NotDemanded", "0", {}, "5002", std::nullopt, "CODIGO_COMPRADOR=~ NOME_COMPRADOR=~"},
        {"NullCountsNotDemanded", "NULL", {}, "5002", std::nullopt, "CODIGO_COMPRADOR=~ NOME_COMPRADOR=~"},
        {"AnInactiveImporterFillsNoBuyer",
         "1",
         {},
         "5003",
         Caixa{BoxKind::Error, kImportadorInativo},
         "CODIGO_COMPRADOR=~ NOME_COMPRADOR=~"},
        {"AnUnknownImporterFillsNoBuyer",
         "1",
         {},
         "9999",
         std::nullopt,
         "CODIGO_COMPRADOR=~ NOME_COMPRADOR=~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the order is opened, so the parameter is in place whenever the window reads
        // it. Each case sets it, so none depends on the value the previous one left.
        exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OBRIGA_COMPRADOR_ORDEM_VENDA = ") +
             c.obriga);
        abreDetalhe(801, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            // Both buyer fields are emptied first, so that a buyer stored on order 801 or filled
            // by its opening can't decide the result. The case's own buyer is assigned after that;
            // in the other order it would be wiped and the rule would see an empty buyer.
            ajusta({"CODIGO_COMPRADOR=", "NOME_COMPRADOR="});
            ajusta(c.antes);
            espera(c.caixa);
            // Leaving the importer's edit is what applies the rule, so the buyer fields have to be
            // ready and any box scripted by this point.
            digita(d, *d.DBEdit4, c.importador);
            EXPECT_EQ(estado(d, {"CODIGO_COMPRADOR", "NOME_COMPRADOR"}), c.esperado);
        });
    }
}

} // namespace
