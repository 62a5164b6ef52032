// The invoice locator: the remembered window preselecting origin and window, the three origins' rows
// and captions for the list's company and situation, the search as the user types, the key each
// window needs, and the choice it hands to the order list.
#include "tests/export_invoices/LocalizaInvoiceFixture.h"

#include "export/invoices/U_OrdemVendaLocalizaInvoice.h"
#include "platform/ui/MessageBox.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaLocalizaInvoice;
using orderstest::LocalizaInvoiceFixture;
using ui::BoxKind;

constexpr const char* kAvisoBusca = "Informe a Origem, Campo, Operador e conteúdo a ser buscado!";

class LocalizaInvoice : public LocalizaInvoiceFixture {
protected:
    LocalizaInvoice() { exportorders::InstalaOrdemVendaLocalizaInvoice(); }

    // Opens the advanced search of the list (opened first when needed) and runs `acao` in the
    // locator; `acao` ends its run. `seguintes` scripts what comes after the locator shows (its boxes,
    // the windows the list opens). Returns the locator's modal result.
    int pesquisa(const std::function<void(TF_OrdemVendaLocalizaInvoice&)>& acao,
                 const std::function<void()>& seguintes = {}) {
        // A list that is already open is kept, together with the company and situation set by
        // filtra.
        if (lista == nullptr) abre();
        // acao must close the locator itself, by a button or a double click, since nothing here
        // does it afterwards.
        script.window("TF_OrdemVendaLocalizaInvoice",
                      [&](ui::TCustomForm& f) { acao(dynamic_cast<TF_OrdemVendaLocalizaInvoice&>(f)); });
        // An empty function means nothing should follow the locator, so a warning or another
        // window would find no entry in the script.
        if (seguintes) seguintes();
        lista->clickControl(*lista->B_LocalizaInvoice);
        script.verifyDone();
        const std::string& entrada = script.log().at(entradaLocalizador());
        // Takes the number after the entry's last arrow; the 3 skips the arrow and its blank. An
        // entry ending in "-> 6" gives 6.
        return std::stoi(entrada.substr(entrada.rfind("-> ") + 3));
    }
    // Searches from the end, because the log also holds earlier searches of the same test and the
    // windows opened after the locator. Call it only once the locator has run: it returns 0 for no
    // match as well as for a match in the first entry.
    std::size_t entradaLocalizador() const {
        // The index is unsigned, so it is tested before it is lowered; the loop still visits entry
        // 0 and stops without wrapping, even on an empty log.
        for (std::size_t i = script.log().size(); i-- > 0;)
            if (script.log()[i].starts_with("window TF_OrdemVendaLocalizaInvoice")) return i;
        return 0;
    }
    // Chooses `item` of `caixa` as a person does: the box takes the focus, then the pick.
    static void escolhe(TF_OrdemVendaLocalizaInvoice& f, ui::TComboBox& caixa, const std::string& item) {
        // The focus matters as well as the pick: the origin box acts when it is left, which
        // requires that it was entered first.
        f.clickControl(caixa);
        for (std::size_t i = 0; i < caixa.items().size(); ++i)
            if (caixa.items()[i] == item) caixa.selectItem(static_cast<int>(i));
        // Catches a caption that is not in the box, which the loop would pass over in silence. A
        // failed ASSERT leaves only this helper, so the caller's remaining steps still run.
        ASSERT_EQ(caixa.text(), item);
    }
    // Picks the origin and leaves its box, which rebuilds the search.
    static void origem(TF_OrdemVendaLocalizaInvoice& f, const std::string& item) {
        escolhe(f, *f.cbOrigem, item);
        // Any control that takes the focus would do to leave the box; this one also leaves the
        // content box ready for typing.
        f.clickControl(*f.edtConteudo);
    }
    // The rows of the search, each one its columns' texts joined by "/"; the cursor is kept.
    static std::string linhas(TF_OrdemVendaLocalizaInvoice& f, const std::vector<std::string>& campos) {
        // Reads through the locator's own query, not a copy, so the loop moves the row that
        // confirming would hand over.
        data::TQuery& q = *f.Q_Pesquisa;
        // Kept because the first row is not always the current one; after a search, for example,
        // it may be 902.
        const int atual = q.RecNo();
        std::string texto;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string linha;
            for (const std::string& campo : campos)
                linha += (linha.empty() ? "" : "/") + q.FieldByName(campo).AsString();
            texto += (texto.empty() ? "" : ",") + linha;
        }
        // An empty query has no row to return to, so the cursor is set only for a positive record
        // number.
        if (atual > 0) q.setRecNo(atual);
        return texto;
    }
    // Makes one text of a list, so captions and their order are compared in a single check whose
    // failure shows both in full. The bar is used because the captions contain blanks, dots and
    // accents.
    static std::string juntos(const std::vector<std::string>& itens) {
        std::string texto;
        for (const std::string& item : itens)
            texto += (texto.empty() ? "" : "|") + item;
        return texto;
    }
};

TEST_F(LocalizaInvoice, TheStoredWindowPreselectsOriginAndWindowAndEveryCloseStoresTheWindow) {
    struct Case {
        const char* name;
        std::optional<std::string> guardada; // nothing: no value stored
        const char* origem;                  // preselected origin, window and stored value after closing
        const char* acao;
        const char* escolhida; // the window picked before closing; nullptr keeps the preselected one
        bool confirma;         // closes with "&Confirma" (a row of the origin is current), else "&Sair"
        const char* depois;
    };
    // The quotation marks belong to the stored value: CONTAINER without them is not recognised and
    // falls back to the invoice, just like an unknown name or an empty text.
    const std::vector<Case> cases = {
        {"FirstUse", std::nullopt, "INVOICE", "Invoice", nullptr, false, "\"INVOICE\""},
        {"StoredOrder", "\"ORDEM VENDA\"", "ORDEM VENDA", "Ordem Venda", "Container", false, "\"CONTAINER\""},
        {"StoredContainerConfirmed", "\"CONTAINER\"", "CONTAINER", "Container", "Ordem Venda", true,
         "\"ORDEM VENDA\""},
        {"StoredInvoice", "\"INVOICE\"", "INVOICE", "Invoice", nullptr, false, "\"INVOICE\""},
        {"WithoutQuotes", "CONTAINER", "INVOICE", "Invoice", nullptr, false, "\"INVOICE\""},
        {"Unknown", "\"PEDIDO\"", "INVOICE", "Invoice", nullptr, false, "\"INVOICE\""},
        {"Empty", "", "INVOICE", "Invoice", nullptr, false, "\"INVOICE\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, since closing the locator writes to it and would otherwise
        // preselect the next case's window. The override is declared second, so it ends before its
        // folder is removed.
        testfiles::TempFolder propria("localiza-preferencia-");
        os::PreferencesFileOverride store((propria.path() / "p.ini").string());
        // FirstUse writes nothing at all, while Empty writes an empty text; both must lead to the
        // same defaults.
        if (c.guardada) gravaPreferencia(*c.guardada);
        errors.clear();
        const int resultado = pesquisa(
            [&](TF_OrdemVendaLocalizaInvoice& f) {
                EXPECT_EQ(f.cbOrigem->text(), c.origem);
                EXPECT_EQ(f.cbAcao->text(), c.acao);
                // The focus opens on the column box. The check below uses key fields to tell which
                // origin was loaded: container rows have ID_CONTAINER, invoice rows have
                // ID_INVOICE, and order rows have no ID_INVOICE.
                EXPECT_EQ(f.focusedControl(), f.cbCampo);
                // The grid lists the preselected origin.
                EXPECT_EQ(f.Q_Pesquisa->FindField(std::string(c.origem) == "CONTAINER"
                                                      ? "ID_CONTAINER"
                                                      : "ID_INVOICE") != nullptr,
                          std::string(c.origem) != "ORDEM VENDA");
                // Only the window is changed here and the origin stays, so the value stored on
                // closing must come from the window box.
                if (c.escolhida != nullptr) escolhe(f, *f.cbAcao, c.escolhida);
                f.clickControl(c.confirma ? *f.B_Confirma : *f.B_Sair);
            },
            [&] {
                // Only the confirmed case opens an order, so only that one scripts the order
                // window; leaving with "&Sair" must open nothing.
                if (c.confirma)
                    script.window("TF_DetalheOrdemTeste",
                                  [&](ui::TCustomForm& f) { f.clickControl(*detalhe->B_Sair); });
            });
        EXPECT_EQ(resultado, c.confirma ? ui::mrYes : ui::mrCancel);
        // StoredContainerConfirmed shows the rule best: it lists containers but ends with "ORDEM
        // VENDA" stored, because the window was stored and not the origin. The cases closed with
        // "&Sair" are stored too.
        EXPECT_EQ(preferencia(), c.depois);
        EXPECT_EQ(errors, "");
    }
}

TEST_F(LocalizaInvoice, AStoreThatCannotBeReadOrWrittenLeavesTheDefaultsAndStopsNothing) {
    // The store's file is a folder: reading and writing it fail.
    std::filesystem::create_directory(pasta.path() / "pasta.ini");
    // Takes the place of the fixture's override until the test ends, and is destroyed before it.
    os::PreferencesFileOverride store((pasta.path() / "pasta.ini").string());
    const int resultado = pesquisa([&](TF_OrdemVendaLocalizaInvoice& f) {
        EXPECT_EQ(f.cbOrigem->text(), "INVOICE");
        EXPECT_EQ(f.cbAcao->text(), "Invoice");
        f.clickControl(*f.B_Sair);
    });
    // Leaving the locator also tries to write the preference, so this result shows that the failed
    // write did not disturb the close.
    EXPECT_EQ(resultado, ui::mrCancel);
    EXPECT_EQ(errors, "");
}

TEST_F(LocalizaInvoice, EachOriginListsItsRowsForTheListsCompanyAndSituationUnderItsCaptions) {
    // The caption lists are compared whole, so order and spelling count. The proforma column is
    // spelled differently for each origin: "N°. Proforma" here, "Nº Proforma" for invoices and "N°
    // Proforma" for containers.
    const std::string ordem =
        "N° OV|N°. Proforma|N° Ref. Frigorifico|N° Ref. Importador|Shipping Marks|Cód Banco OV|Dados "
        "Bancários "
        "OV|Dados Bancários Ext|Cód. Destino Abate|Cód. Empresa OV|Razão Social Importador|Razão Social "
        "Consignatário|Razão Social Notificado|Código Pais|Descricao Pais|Descrição Porto|Cód. "
        "Incoterms|Descrição Incoterms|Cód. Forma Pagto|Descrição Forma Pagto|Descrição Moeda|Razão Social "
        "Agente|Razão Social Despachante|Tipo Consignatário|Tipo Comissão|Nome Banco OV|Número Contrato "
        "Preferência|Cód. Banco Preferência|Nome Banco Preferência|Descrição Destino Abate|Sigla Destino "
        "Abate|Qtd Invoices|Qtd Container|Razão Social Empresa OV";
    const std::string invoice =
        "N° OV|Nº Proforma|Cód. Empresa OV|N° Invoice|N° Reserva|Modo de Transporte|Cód. Companhia|Descrição "
        "Companhia Transp.|Cód. Porto Origem|Descrição Porto Origem|Cód. Porto Destino|Descrição Porto "
        "Destino|Empresa Faturamento|Razão Social Emp. Faturamento|Nome Navio|Data Dead Line Carga|Data "
        "BL|Data "
        "Expectativa Saída|Data Expectativa Chegada|Data SD|Data Averbação SD|N° BL|N° SD|N° "
        "RE|Despachante|Razão "
        "Social Despachante";
    const std::string container =
        "N° OV|N° Proforma|Cód. Empresa OV|N° Container|Data Estufagem|Data Saída Armazém|Cód. "
        "Transportadora|Placa Veículo|N° Lacre|N° Lacre Sif|N° SD|N° RE|Tipo Câmbio|Valor Câmbio|N° "
        "RIEX|Valor "
        "Frete Primário|Valor Frete Companhia|N° NF Faturamento|Descrição Armazém|N° NF Remessa|Razão Social "
        "Transportadora|Tipo Estufagem|Motorista";
    // campos points at one of the three caption texts above, which outlive the cases. colunas
    // names only the fields whose values are worth checking and may include keys that the grid
    // does not show.
    struct Case {
        const char* name;
        int empresa;
        const char* situacao; // the list's radio button: "A", "F" or "AB"
        const char* origem;
        const std::string* campos;
        std::vector<std::string> colunas;
        const char* linhas;
    };
    // The counts follow from the fixture: "11/PF-A/3/3" stands for invoices 901 to 903 and
    // containers 77 to 79, and "13//1/0" for invoice 905 without a container. Choosing "AB" adds
    // 904, whose order 12 is closed.
    const std::vector<Case> cases = {
        // Order 11 is linked to two proformas: it is listed once for each.
        {"OpenOrders",
         1,
         "A",
         "ORDEM VENDA",
         &ordem,
         {"N° OV", "N°. Proforma", "Qtd Invoices", "Qtd Container"},
         "11/PF-A/3/3,11/PF-B/3/3,13//1/0"},
        {"ClosedOrders",
         1,
         "F",
         "ORDEM VENDA",
         &ordem,
         {"N° OV", "Tipo Consignatário"},
         "12/Ao Portador,14/Ao Portador"},
        {"OpenInvoices",
         1,
         "A",
         "INVOICE",
         &invoice,
         {"ID_INVOICE", "N° Invoice", "Nº Proforma", "Modo de Transporte"},
         "901/X-901/PF-A/Marítimo,902/abc-902//Aéreo,903/ABC-903//Rodoviário,905/abc-905//"},
        {"EveryInvoice",
         1,
         "AB",
         "INVOICE",
         &invoice,
         {"ID_INVOICE", "N° OV"},
         "901/11,902/11,903/11,904/12,905/13"},
        {"OtherCompany", 2, "A", "INVOICE", &invoice, {"ID_INVOICE", "Cód. Empresa OV"}, "906/2"},
        {"OpenContainers",
         1,
         "A",
         "CONTAINER",
         &container,
         {"ID_CONTAINER", "ID_INVOICE", "ID_ORDEM_VENDA", "N° Container", "N° Proforma"},
         "77/901/11/CONT-77/PF-A,78/902/11/CONT-78/,79/902/11/CONT-79/"},
        {"NoClosedContainers", 1, "F", "CONTAINER", &container, {"ID_CONTAINER"}, ""},
    };
    // Opened before the loop because filtra works on the open list; pesquisa then finds it open
    // and leaves the filter alone.
    abre();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The category is "C" throughout, yet order 13 of the other category and its invoice 905
        // are expected: the locator follows the list's company and situation, not its category.
        filtra(c.empresa, c.situacao, "C");
        pesquisa([&](TF_OrdemVendaLocalizaInvoice& f) {
            origem(f, c.origem);
            EXPECT_EQ(juntos(f.cbCampo->items()), *c.campos);
            // One grid column per field, the keys left out.
            std::vector<std::string> colunas;
            // The grid must match the column box exactly. The keys are still fields of the query,
            // which is why linhas can read ID_INVOICE although neither control offers it.
            for (int i = 0; i < f.DbtvPesquisa->columnCount(); ++i)
                colunas.push_back(f.DbtvPesquisa->column(i)->fieldName());
            EXPECT_EQ(juntos(colunas), *c.campos);
            EXPECT_EQ(linhas(f, c.colunas), c.linhas);
            f.clickControl(*f.B_Sair);
        });
        EXPECT_EQ(errors, "");
    }
}

TEST_F(LocalizaInvoice, ContainerRowsTakeTheirDeclarationNumbersAndExchangeValueByTheirRules) {
    pesquisa([&](TF_OrdemVendaLocalizaInvoice& f) {
        // Invoices are the preselected origin, so the container fields exist only after this
        // change.
        origem(f, "CONTAINER");
        // Container 77 has its own-numbers mark set, so it shows SD-C and not its invoice's SD-I.
        // Container 78 takes SD-902, and its RE is empty because invoice 902 has none. Its rate is
        // the index of currency 2 on 10/03/2024. The expected texts use a decimal comma: 5.25 is
        // read as "5,25". Container 79 has no stuffing type stored and still reads Terceirizado.
        EXPECT_EQ(linhas(f, {"ID_CONTAINER", "N° SD", "N° RE", "Tipo Câmbio", "Valor Câmbio",
                             "N° NF Faturamento", "Tipo Estufagem", "Motorista"}),
                  // 77: its own numbers and the negotiated rate; 78: the invoice's numbers and the index
                  // on its shipping order's billing date; 79: not billed yet.
                  "77/SD-C/RE-C/Negociado/5,25//Local/,"
                  "78/SD-902//Movimentação Índice/4,9876/3301/Terceirizado/JOAO,"
                  "79/SD-902//Movimentação Índice/0//Terceirizado/");
        f.clickControl(*f.B_Sair);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(LocalizaInvoice, TypingMovesToTheFirstRowBeginningWithTheTextInAnyCase) {
    struct Case {
        const char* name;
        const char* campo; // nullptr: no column chosen
        const char* digitado;
        int avisos;
        int invoice; // the current row afterwards
    };
    // The search runs at each typed character, so "abcz" reaches 902 with "abc" and stays there
    // when the z matches nothing, while "zz" never leaves 901. "rod" finds 903 through the
    // displayed Rodoviário and not the stored 'R'. Two characters without a column give two
    // warnings, whereas blanks with a column give none.
    const std::vector<Case> cases = {
        {"LowerCaseFindsBothCases", "N° Invoice", "abc", 0, 902},
        {"UpperCaseFindsLowerCase", "N° Invoice", "ABC-903", 0, 903},
        {"NoMatchKeepsTheRow", "N° Invoice", "abcz", 0, 902},
        {"NothingMatches", "N° Invoice", "zz", 0, 901},
        {"DecodedColumn", "Modo de Transporte", "rod", 0, 903},
        {"ADateColumnCannotCompareText", "Data BL", "xy", 0, 901},
        {"BlanksSearchNothing", "N° Invoice", "  ", 0, 901},
        {"NoColumnWarnsAtEachChange", nullptr, "ab", 2, 901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Each case opens a new locator, so the search starts on the first row, 901, with an empty
        // content box.
        pesquisa(
            [&](TF_OrdemVendaLocalizaInvoice& f) {
                // A null column leaves the box as it opened, with nothing chosen; this is the
                // state that must warn.
                if (c.campo != nullptr) escolhe(f, *f.cbCampo, c.campo);
                f.clickControl(*f.edtConteudo);
                f.typeText(c.digitado);
                // Read before the locator is closed, while its query still stands on the row the
                // search reached.
                EXPECT_EQ(f.Q_Pesquisa->FieldByName("ID_INVOICE").AsInteger(), c.invoice);
                f.clickControl(*f.B_Sair);
            },
            [&] {
                // One box is scripted for each expected warning, so both a missing warning and an
                // extra one would upset the script.
                for (int i = 0; i < c.avisos; ++i)
                    script.box(BoxKind::Warning, kAvisoBusca, std::nullopt, ".:: Advertência ::.");
            });
        EXPECT_EQ(errors, "");
    }
}

TEST_F(LocalizaInvoice, TheSearchButtonWarnsWithoutColumnOrContentAndAnEmptyListStaysPut) {
    pesquisa(
        [&](TF_OrdemVendaLocalizaInvoice& f) {
            escolhe(f, *f.cbCampo, "N° Invoice");
            // The column is chosen and the content box is still empty, so this warning is about
            // the content alone.
            f.clickControl(*f.B_Localiza); // no content
            f.clickControl(*f.B_Sair);
        },
        [&] { script.box(BoxKind::Warning, kAvisoBusca, std::nullopt, ".:: Advertência ::."); });
    // Company 3's order has no invoice: searching the empty list does nothing.
    filtra(3, "A", "C");
    pesquisa([&](TF_OrdemVendaLocalizaInvoice& f) {
        // Makes sure the filter really left no rows; otherwise the typing below would test an
        // ordinary search.
        EXPECT_TRUE(f.Q_Pesquisa->IsEmpty());
        escolhe(f, *f.cbCampo, "N° Invoice");
        f.clickControl(*f.edtConteudo);
        // No box is scripted for this search: with a column and a text given, finding nothing in
        // an empty list is not a reason to warn.
        f.typeText("abc");
        f.clickControl(*f.B_Sair);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(LocalizaInvoice, EachWindowNeedsItsKeyInTheOriginAndTheListGetsTheChosenRow) {
    struct Case {
        const char* name;
        const char* origem;
        const char* acao;
        const char* recusa;  // the refusal's first line ends "... para <T> com a..."; nullptr confirms
        const char* chamada; // what the stand-in order window was asked; "order 11": opened for change
    };
    // A row can open its own kind of window and those above it: a container row carries the keys
    // of its invoice and order, an invoice row that of its order, and an order row only its own.
    // The three refusals are the pairs that go the other way. The confirmed cases use the first
    // row of the origin: order 11, invoice 901 or container 77.
    const std::vector<Case> cases = {
        {"OrderFromOrders", "ORDEM VENDA", "Ordem Venda", nullptr, "order 11"},
        {"OrderFromInvoices", "INVOICE", "Ordem Venda", nullptr, "order 11"},
        {"OrderFromContainers", "CONTAINER", "Ordem Venda", nullptr, "order 11"},
        {"InvoiceFromInvoices", "INVOICE", "Invoice", nullptr, "invoice 901"},
        {"InvoiceFromContainers", "CONTAINER", "Invoice", nullptr, "invoice 901"},
        {"ContainerFromContainers", "CONTAINER", "Container", nullptr, "container 77"},
        {"InvoiceFromOrders", "ORDEM VENDA", "Invoice", "a Invoice", nullptr},
        {"ContainerFromOrders", "ORDEM VENDA", "Container", "o Container", nullptr},
        {"ContainerFromInvoices", "INVOICE", "Container", "o Container", nullptr},
    };
    abre();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        detalhe->chamadas.clear();
        // The warning names the origin to prefer in its own wording, "Ordem de Venda", which is
        // not the caption "Ordem Venda" of the box.
        const std::string nome = std::string(c.acao) == "Invoice"     ? "Invoice"
                                 : std::string(c.acao) == "Container" ? "Container"
                                                                      : "Ordem de Venda";
        std::string aberta;
        const int resultado = pesquisa(
            [&](TF_OrdemVendaLocalizaInvoice& f) {
                // Origin first, then window: the pair as it stands at the click on "&Confirma"
                // decides whether the key exists.
                origem(f, c.origem);
                escolhe(f, *f.cbAcao, c.acao);
                f.clickControl(*f.B_Confirma);
                // A refusal keeps the window open.
                if (c.recusa != nullptr) f.clickControl(*f.B_Sair);
            },
            [&] {
                // A refused case scripts the warning alone. The carriage return between its two
                // sentences is part of the text compared.
                if (c.recusa != nullptr)
                    script.box(BoxKind::Warning,
                               std::string("Não foi encontrado a referência para ") + c.recusa +
                                   " com a \"Origem\" escolhida.\rDê preferência a \"Origem\" " + nome + "!",
                               std::nullopt, ".:: Advertência ::.");
                // Only an order shows a window that must be closed. Its handler reads the list's
                // current row, which proves that the list moved to order 11 before opening it.
                if (c.chamada != nullptr && std::string(c.chamada) == "order 11")
                    script.window("TF_DetalheOrdemTeste", [&](ui::TCustomForm& f) {
                        aberta = "order " + tabela().FieldByName("ID_ORDEM_VENDA").AsString();
                        f.clickControl(*detalhe->B_Sair);
                    });
            });
        EXPECT_EQ(resultado, c.recusa == nullptr ? ui::mrYes : ui::mrCancel);
        // Both ways of being asked are joined into one text, so a second call, or an order window
        // opened along with an invoice call, would make it differ from the expected one.
        std::string chamadas = aberta;
        for (const std::string& chamada : detalhe->chamadas)
            chamadas += chamada;
        EXPECT_EQ(chamadas, c.chamada == nullptr ? "" : c.chamada);
        EXPECT_EQ(errors, "");
    }
}

TEST_F(LocalizaInvoice, ConfirmingAnEmptyListAnswersNoAndTheListOpensNothing) {
    abre();
    // Company 3 has an order but no invoice, so the preselected invoice origin has nothing to
    // list.
    filtra(3, "A", "C");
    const int resultado = pesquisa([&](TF_OrdemVendaLocalizaInvoice& f) {
        EXPECT_TRUE(f.Q_Pesquisa->IsEmpty());
        // A double click on the grid confirms like the button does, here without a current row to
        // hand over.
        f.grdPesquisa->doubleClick();
    });
    // mrNo keeps this apart from leaving, which gives mrCancel, and from a real choice, which
    // gives mrYes and makes the list open something.
    EXPECT_EQ(resultado, ui::mrNo);
    EXPECT_TRUE(detalhe->chamadas.empty());
    // The window is stored on this way out as well, although nothing was chosen.
    EXPECT_EQ(preferencia(), "\"INVOICE\"");
    EXPECT_EQ(errors, "");
}

} // namespace
