// A container's shipping and billing release on the real order window: the buttons' state from the
// container's type, loading, output invoices and release, also for the grid row about to be focused;
// the release and its undo through the database with their questions and messages; the menu items;
// the currency lock; the database routines; and each call failing in turn with nothing half done.
#include "tests/export_containers/ContainerLiberacaoFixture.h"

#include "platform/rtl/Error.h"

#include <string>

namespace {

using orderstest::ContainerLiberacaoFixture;
using ui::BoxKind;

// Runs the order detail window against a test database and checks both what the buttons show and
// what the release routines store. A test gets the window through naOrdem and stands on a
// container with noContainer. It then queues the expected boxes on script, clicks, and compares
// the stored rows with short texts. The boxes have to be queued before the click, because the
// handler asks its questions while it runs. The failure tests arm the connection just before the
// click, so that the failing statement belongs to the release and not to the positioning.
class ContainerLiberacao : public ContainerLiberacaoFixture {
protected:
    // hint|enabled|glyph of the shipping button, then of the billing button.
    static std::string botoes(Detalhe& d) {
        // Both buttons go into one text so that a single comparison covers them. The glyph is
        // identified by the last byte of its data, and an empty glyph gives "-" because back()
        // needs at least one byte.
        std::string texto;
        for (ui::TSpeedButton* b : {d.b_LiberarExpedicao, d.b_LiberarFaturamento})
            texto += (texto.empty() ? "" : " / ") + b->hint() + "|" + (b->enabled() ? "1" : "0") + "|" +
                     (b->glyph().empty() ? "-" : std::to_string(b->glyph().data.back()));
        return texto;
    }
    // The container's shipping order, release user and items' orders and places; "~" for null.
    std::string liberacao(int idContainer) {
        // The container's three columns come first, then a space, then one entry per item.
        // "P|NOVRA|D PL;PL" reads as an order present, released by NOVRA, a date present, and two
        // items that each have an order and the place L. A container without items leaves the text
        // ending in the space, as in "P|NOVRA|D ". The ORDER BY keeps the items' entries in a
        // stable order.
        const std::string id = std::to_string(idContainer);
        return armazenado("SELECT NVL2(SEQUENCIAL_PEDIDO, 'P', '~'), NVL(USUARIO_LIBERACAO_EXPEDICAO, '~'),"
                          " NVL2(DATA_LIBERACAO_EXPEDICAO, 'D', '~') FROM NOVRA_VEN.CONTAINER WHERE "
                          "ID_CONTAINER = " +
                          id) +
               " " +
               armazenado("SELECT NVL2(SEQUENCIAL_PEDIDO, 'P', '~') || NVL(LOCAL_EXPEDICAO, '~')"
                          " FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " +
                          id + " ORDER BY ID_CONTAINER_PRODUTO");
    }
    // Counts the orders of all containers. The tests expect 3 both after a release has been undone
    // and after a refused undo, so an order left behind or wrongly deleted changes the number.
    std::string pedidos() { return armazenado("SELECT COUNT(*) FROM NOVRA_VEN.PEDIDO"); }
    // Adds the block's BEGIN, the closing semicolon and END, so callers pass the bare call without
    // a semicolon.
    void executa(const std::string& bloco) { exec("BEGIN " + bloco + "; END;"); }
};

// The state of a plant container (type L) with nothing loaded, invoiced or released: shipping can
// be released, billing cannot.
constexpr const char* kLibera = "Liberar para expedição|1|1 / Liberar para o Faturamento|0|3";

TEST_F(ContainerLiberacao, TheButtonsFollowTheStuffingTypeTheLoadingTheOutputInvoiceAndTheRelease) {
    struct Case {
        const char* name;
        // Passed to setaBotaoLiberarExpedicao in this order: stuffing type, count of loaded lots,
        // output invoice and shipping order.
        rtl::Variant tipo, iniciou, nota, pedido;
        const char* botoes;
    };
    const rtl::Variant nulo = rtl::Null();
    // The order alone picks the hint and glyph: null gives the release texts with glyphs 1 and 3,
    // a value gives the undo texts with 2 and 4. The other three values decide what is enabled.
    // Type L with count 0 enables shipping, while a count of 1 or a null count turns it off. Type
    // "t" enables billing. For "A" with count 2 and no invoice only billing is on; for "Ambos"
    // with count "0" and invoice "51" only shipping is. Counts may arrive as numbers or text.
    const Case cases[] = {
        {"PlantNotReleased", "L", 0, nulo, nulo, kLibera},
        {"WarehouseLowerCase", "t", 0, nulo, nulo,
         "Liberar para expedição|0|1 / Liberar para o Faturamento|1|3"},
        {"BothLoadedNotBilled", "A", 2, nulo, 300,
         "Desfazer liberação para expedição|0|2 / Desfazer liberação para o Faturamento|1|4"},
        {"PlantReleasedOneLot", "L", 1, nulo, 400,
         "Desfazer liberação para expedição|0|2 / Desfazer liberação para o Faturamento|0|4"},
        {"BothByDescriptionBilled", "Ambos", "0", "51", 500,
         "Desfazer liberação para expedição|1|2 / Desfazer liberação para o Faturamento|0|4"},
        {"NoTypeNoLotCount", nulo, nulo, nulo, nulo,
         "Liberar para expedição|0|1 / Liberar para o Faturamento|0|3"},
        {"PlantWithoutLotCount", "L", nulo, nulo, nulo,
         "Liberar para expedição|0|1 / Liberar para o Faturamento|0|3"},
    };
    naOrdem([&](Detalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            d.setaBotaoLiberarExpedicao(c.tipo, c.iniciou, c.nota, c.pedido);
            EXPECT_EQ(botoes(d), c.botoes);
        }
        // The table above shows type "Ambos" with a count of zero enabling shipping, so both
        // buttons being off here comes from the closed dataset and not from the arguments.
        d.Q_Container->Close();
        d.setaBotaoLiberarExpedicao("A", 0, rtl::Null(), rtl::Null());
        EXPECT_EQ(botoes(d), "Liberar para expedição|0|1 / Liberar para o Faturamento|0|3");
    });
}

// The focus handler reads the row about to be focused, not the dataset's current one; a product row
// turns both off; a row that cannot be read too. The keyboard's expand keeps working.
TEST_F(ContainerLiberacao, FocusingAGridRowSetsTheButtonsFromThatRow) {
    naOrdem([&](Detalhe& d) {
        noContainer(d, 1);
        // The handler receives this flag and could use it to forbid the focus. It is checked at
        // the end to still be true, even after the row that cannot be read.
        bool permite = true;
        const struct {
            // Zero-based, so row 1 is container 2.
            int linha; // in the order of the container rows: containers 1 to 7
            const char* botoes;
        } linhas[] = {
            {1, "Liberar para expedição|0|1 / Liberar para o Faturamento|1|3"},
            {2, "Desfazer liberação para expedição|0|2 / Desfazer liberação para o Faturamento|1|4"},
            {0, kLibera},
        };
        // Row 0 comes last, so its expected state has to replace the one left by row 2. The
        // dataset stays on container 1 throughout, which shows that the values come from the row
        // passed in.
        for (const auto& l : linhas) {
            SCOPED_TRACE(l.linha);
            d.DTVContainer->OnCanFocusRecord(*d.DTVContainer, l.linha, permite);
            EXPECT_EQ(botoes(d), l.botoes);
            EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), 1);
        }
        // Leaves both buttons off, so the next focus on a container row has to turn shipping on
        // again by itself.
        d.DTVContainerProduto->OnCanFocusRecord(*d.DTVContainerProduto, 0, permite);
        EXPECT_EQ(botoes(d), "Liberar para expedição|0|1 / Liberar para o Faturamento|0|3");
        d.DTVContainer->OnCanFocusRecord(*d.DTVContainer, 0, permite);
        EXPECT_EQ(botoes(d), kLibera);
        // Only seven container rows exist, so row 99 has no values to read.
        d.DTVContainer->OnCanFocusRecord(*d.DTVContainer, 99, permite);
        EXPECT_FALSE(d.b_LiberarExpedicao->enabled() || d.b_LiberarFaturamento->enabled());
        EXPECT_TRUE(permite);

        // Puts the buttons back to a readable row before the right arrow key expands row 0.
        d.DTVContainer->OnCanFocusRecord(*d.DTVContainer, 0, permite);
        ui::Key direita = ui::VK_RIGHT;
        d.DTVContainer->OnKeyDown(d.DTVContainer, direita, ui::NoShift);
        EXPECT_TRUE(d.DTVContainer->recordExpanded(0));
    });
}

// A plant container released for shipping and the release undone: the questions, the stored shipping
// order of the invoice's billing company with the container's and items' columns, the rows read
// again on the same container, the header saved and back in edit, the messages.
TEST_F(ContainerLiberacao, ShippingReleaseAndItsUndoGoThroughTheDatabase) {
    naOrdem([&](Detalhe& d) {
        noContainer(d, 1);
        ASSERT_EQ(tabela().State(), data::dsEdit);
        // An unsaved header change. Finding it stored after the click shows that the header is
        // saved even when the question is answered with No.
        tabela().FieldByName("DESCRICAO").setAsString("gravada antes");
        script.box(BoxKind::Confirmation, "Deseja liberar para expedição o container CONT-L ?", ui::mrNo);
        d.b_LiberarExpedicao->click();
        // Nothing is released: the container's three columns are null, and so are the order and
        // place of both its items.
        EXPECT_EQ(liberacao(1), "~|~|~ ~~;~~");
        EXPECT_EQ(armazenado("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"),
                  "gravada antes");
        EXPECT_EQ(tabela().State(), data::dsEdit);

        script.box(BoxKind::Confirmation, "Deseja liberar para expedição o container CONT-L ?", ui::mrYes);
        script.box(BoxKind::Information, "Liberado para expedição com sucesso !");
        d.b_LiberarExpedicao->click();
        // The click stores the order, the user and the date on the container, and gives both items
        // the order and the place L.
        EXPECT_EQ(liberacao(1), "P|NOVRA|D PL;PL");
        EXPECT_EQ(
            armazenado("SELECT P.CODIGO_EMPRESA, P.SITUACAO FROM NOVRA_VEN.PEDIDO P, NOVRA_VEN.CONTAINER C"
                       " WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND C.ID_CONTAINER = 1"),
            "1|A");
        // The reopened dataset has to be back on container 1 and already show the new order,
        // because the undo below is asked from this same row.
        EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), 1);
        EXPECT_FALSE(d.Q_Container->FieldByName("SEQUENCIAL_PEDIDO").IsNull());
        EXPECT_EQ(d.Q_Container->State(), data::dsBrowse);

        script.box(BoxKind::Confirmation, "Deseja cancelar a liberação da expedição do container CONT-L ?",
                   ui::mrYes);
        script.box(BoxKind::Information, "Cancelado a liberação da expedição com sucesso !");
        d.b_LiberarExpedicao->click();
        EXPECT_EQ(liberacao(1), "~|~|~ ~~;~~");
        // Back to 3: the undo deletes the order that the release had created and does not merely
        // unlink it from the container.
        EXPECT_EQ(pedidos(), "3");
        EXPECT_TRUE(d.Q_Container->FieldByName("SEQUENCIAL_PEDIDO").IsNull());
        // The undo is done by the database routine. The dataset must not hold changes of its own
        // that a later apply would write over it.
        EXPECT_FALSE(d.Q_Container->UpdatesPending());
        EXPECT_EQ(tabela().State(), data::dsEdit);
    });
}

// The shipping click reads the stored row again: what the grid shows does not decide.
TEST_F(ContainerLiberacao, TheShippingClickDecidesOnTheStoredContainer) {
    naOrdem([&](Detalhe& d) {
        noContainer(d, 1);
        // Puts the buttons in the releasable state. The statements that follow change the stored
        // row without the window knowing.
        d.setaBotaoLiberarExpedicao("L", 0, rtl::Null(), rtl::Null());
        exec("INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (700)");
        exec(
            "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (71, 700)");
        // One lot under an item of order 700 is what makes the container count as loaded.
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES "
             "(7, 71)");
        exec("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 700 WHERE ID_CONTAINER = 1");
        d.b_LiberarExpedicao->click(); // loaded meanwhile: nothing asked
        // No box is queued, so the click may only refresh the buttons. The stored order turns both
        // into their undo form, and the loaded lot keeps shipping off. Billing is off because the
        // container is type L.
        EXPECT_EQ(botoes(d),
                  "Desfazer liberação para expedição|0|2 / Desfazer liberação para o Faturamento|0|4");
        exec("DELETE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 1");
        // The click before left the button off, so it is turned on again to let the next click
        // reach its handler.
        d.b_LiberarExpedicao->setEnabled(true);
        d.b_LiberarExpedicao->click(); // gone meanwhile
        EXPECT_FALSE(d.b_LiberarExpedicao->enabled());
    });
}

TEST_F(ContainerLiberacao, AnUndoTheDatabaseRefusesShowsItsTextAndChangesNothing) {
    naOrdem([&](Detalhe& d) {
        noContainer(d, 5); // plant container with an output invoice
        script.box(BoxKind::Confirmation, "Deseja cancelar a liberação da expedição do container CONT-LF ?",
                   ui::mrYes);
        // The box joins the window's own sentence and the database's text with a carriage return,
        // so the user sees why the undo was refused.
        script.box(BoxKind::Error, "Problemas ao cancelar a liberação da expedição!\rORA-20113: Container já "
                                   "faturado: a liberação não pode ser desfeita.");
        d.b_LiberarExpedicao->click();
        // The container keeps order 500, and the count below shows that the order itself was not
        // deleted either.
        EXPECT_EQ(armazenado("SELECT SEQUENCIAL_PEDIDO FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 5"),
                  "500");
        EXPECT_EQ(pedidos(), "3");
        EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), 5);
    });
}

// Each of the shipping path's calls fails in turn: the message with the database's text; the release
// is stored whole or not at all; the containers are open again on the same container.
TEST_F(ContainerLiberacao, EachShippingCallFailsInTurnWithItsMessageAndTheDatasetsOpen) {
    struct Case {
        const char* name;
        int container;
        const char* falha; // "block", "containers", "items"
        const char* mensagem;
        // What liberacao returns after the failure. It depends on whether the failing statement
        // ran before or after the release was stored.
        const char* depois;
    };
    const char* liberar = "Problemas ao Liberar o Container para expedição !\r";
    const char* cancelar = "Problemas ao cancelar a liberação da expedição!\r";
    // A failing routine call leaves the stored state as it was. A failing reopen comes after the
    // routine has done its work, so the same error message appears although the release or the
    // undo is already stored. Container 4 has no items, which is why its texts end in a space.
    const Case cases[] = {
        {"ReleaseCall", 1, "block", liberar, "~|~|~ ~~;~~"},
        {"ReleaseReopenContainers", 1, "containers", liberar, "P|NOVRA|D PL;PL"},
        {"ReleaseReopenItems", 1, "items", liberar, "P|NOVRA|D PL;PL"},
        {"UndoCall", 4, "block", cancelar, "P|VENDAS|D "},
        {"UndoReopenContainers", 4, "containers", cancelar, "~|~|~ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        naOrdem([&](Detalhe& d) {
            noContainer(d, c.container);
            // The failure is matched by a piece of the statement's text. The package name selects
            // the routine call, and a dataset's full SQL selects that dataset's reopening.
            const std::string falha = std::string(c.falha) == "block" ? "pkg_container"
                                      : std::string(c.falha) == "containers"
                                          ? d.Q_Container->SQL().Text()
                                          : d.Q_ContainerProduto->SQL().Text();
            tabela().Cancel(); // no header save in between
            script.box(BoxKind::Confirmation,
                       c.container == 1 ? "Deseja liberar para expedição o container CONT-L ?"
                                        : "Deseja cancelar a liberação da expedição do container CONT-LR ?",
                       ui::mrYes);
            script.box(BoxKind::Error, std::string(c.mensagem) + db::Connection::kInjectedFailure);
            // Armed only now because noContainer may itself read the same datasets and would use
            // up the failure.
            connection->failStatementContaining(falha);
            d.b_LiberarExpedicao->click();
            EXPECT_EQ(liberacao(c.container), c.depois);
            EXPECT_TRUE(d.Q_Container->Active() && d.Q_ContainerProduto->Active());
            EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), c.container);
        });
        // The cases that fail on reopening leave container 1 released. It is undone here so that
        // the next case again starts from an unreleased container and gets the release question.
        // Container 4 needs no such step, as its completed undo is the last case.
        if (c.container == 1 && liberacao(1)[0] == 'P')
            executa("novra_ven.pkg_container.desfazer_liberar_exped_fat(1)");
    }
}

// The origin that must be filled in depends on the invoice: 902 asks for the origin airport and
// 903 for the place of shipment. Invoice 901 has its origin, so container 2 goes through the
// release, a declined undo and an accepted one.
TEST_F(ContainerLiberacao, BillingReleaseAndUndoWithTheInvoicesOriginRequired) {
    struct Case {
        const char* name;
        int invoice, container;
        const char* aviso; // empty: released
    };
    const Case cases[] = {
        {"AirWithoutOrigin", 902, 6,
         "Antes de liberar o container para o faturamento, é necessário informar o Aeroporto Origem da "
         "invoice!"},
        {"RoadWithoutOrigin", 903, 7,
         "Antes de liberar o container para o faturamento, é necessário informar o Local de Embarque da "
         "invoice!"},
        {"SeaWithOrigin", 901, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        naOrdem([&](Detalhe& d) {
            // The invoice is chosen first, because the container is then looked for among that
            // invoice's containers.
            ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", c.invoice));
            noContainer(d, c.container);
            const std::string numero = d.Q_Container->FieldByName("NUMERO_CONTAINER").AsString();
            script.box(BoxKind::Confirmation,
                       "Deseja liberar para o faturamento o container " + numero + " ?", ui::mrYes);
            if (*c.aviso != '\0') {
                script.box(BoxKind::Warning, c.aviso);
                const int antes = connection->statementsReceived();
                // The handler is called directly, so the Abort that stops the release reaches the
                // test. The question has already been answered with Yes by then: the origin is
                // checked after it.
                EXPECT_THROW(d.b_LiberarFaturamentoClick(d.b_LiberarFaturamento), rtl::Abort);
                EXPECT_EQ(liberacao(c.container), "~|~|~ ");
                EXPECT_GT(connection->statementsReceived(), antes); // the header's save only
                // Leaves only this case's lambda; the loop goes on with the next case.
                return;
            }
            script.box(BoxKind::Information, "Liberado para o faturamento com sucesso !");
            d.b_LiberarFaturamento->click();
            EXPECT_EQ(liberacao(c.container), "P|NOVRA|D ");
            EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), c.container);
            // The same button now offers the undo, since the container has an order. Answering No
            // must leave the release in place.
            script.box(BoxKind::Confirmation,
                       "Deseja cancelar a liberação do faturamento do container " + numero + " ?", ui::mrNo);
            d.b_LiberarFaturamento->click();
            EXPECT_EQ(liberacao(c.container), "P|NOVRA|D ");
            script.box(BoxKind::Confirmation,
                       "Deseja cancelar a liberação do faturamento do container " + numero + " ?", ui::mrYes);
            script.box(BoxKind::Information, "Cancelado a liberação do faturamento com sucesso !");
            d.b_LiberarFaturamento->click();
            EXPECT_EQ(liberacao(c.container), "~|~|~ ");
        });
    }
}

// The billing path's errors reach the caller (the window's error display): nothing half stored, the
// containers open again.
TEST_F(ContainerLiberacao, EachBillingCallFailsInTurnAndTheErrorPropagates) {
    // The order matters: the failing block leaves container 2 unreleased, so the second pass can
    // start from the same state. The other way round, the release would already be stored and the
    // button would ask about the undo.
    for (const char* falha : {"block", "containers"}) {
        SCOPED_TRACE(falha);
        naOrdem([&](Detalhe& d) {
            noContainer(d, 2);
            // Drops the header's pending edit, so no header save runs before the statement that is
            // to fail.
            tabela().Cancel();
            script.box(BoxKind::Confirmation, "Deseja liberar para o faturamento o container CONT-T ?",
                       ui::mrYes);
            connection->failStatementContaining(std::string(falha) == "block" ? std::string("pkg_container")
                                                                              : d.Q_Container->SQL().Text());
            // Billing shows no error box of its own, unlike shipping. Calling the handler directly
            // lets the exception be caught here.
            EXPECT_THROW(d.b_LiberarFaturamentoClick(d.b_LiberarFaturamento), rtl::DatabaseError);
            // With the reopening failing, the release has already been stored and stays.
            EXPECT_EQ(liberacao(2), std::string(falha) == "block" ? "~|~|~ " : "P|NOVRA|D ");
            EXPECT_TRUE(d.Q_Container->Active());
            EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), 2);
        });
    }
}

// Each menu item stands for one button and has a Ctrl shortcut, E for shipping and F for billing.
// It has to respect the button's enabled state, or the shortcut would reach a release that the
// button denies.
TEST_F(ContainerLiberacao, TheMenuItemsActOnlyWhileTheirButtonIsEnabled) {
    naOrdem([&](Detalhe& d) {
        EXPECT_EQ(d.PopupMenuInvoice->items().findShortCut(ui::shortCut('E', ui::Ctrl)),
                  d.LiberarDesfazerLiberaodaExpedio1);
        EXPECT_EQ(d.PopupMenuInvoice->items().findShortCut(ui::shortCut('F', ui::Ctrl)),
                  d.LiberarDesfazerLiberaodaFaturamento);
        noContainer(d, 1);
        d.setaBotaoLiberarExpedicao("L", 0, rtl::Null(), rtl::Null());
        // An unchanged statement count shows that the disabled item stops before the header is
        // saved or the container is read again.
        const int antes = connection->statementsReceived();
        d.LiberarDesfazerLiberaodaFaturamento->click(); // billing off, shipping on
        EXPECT_EQ(connection->statementsReceived(), antes);
        script.box(BoxKind::Confirmation, "Deseja liberar para expedição o container CONT-L ?", ui::mrNo);
        d.LiberarDesfazerLiberaodaExpedio1->click();
    });
}

// The lock needs three things of one container at once: SITUACAO 'F', a release date, and an
// invoice belonging to the order. Each of the first three cases leaves one of them out and expects
// the currency to stay editable.
TEST_F(ContainerLiberacao, ABilledReleasedContainerLocksTheOrdersCurrency) {
    struct Case {
        const char* name;
        // Spliced into the SET clause of the UPDATE below, so it can change several columns.
        const char* update; // of container 4 (released on 01/03/2024)
        bool travada;
    };
    const Case cases[] = {
        {"ReleasedNotBilled", "SITUACAO = 'A'", false},
        {"BilledWithoutReleaseDay", "SITUACAO = 'F', DATA_LIBERACAO_EXPEDICAO = NULL", false},
        {"BilledOfAnotherOrder", "SITUACAO = 'F', ID_INVOICE = 931", false},
        {"ReleasedAndBilled", "SITUACAO = 'F'", true},
    };
    naOrdem([&](Detalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            exec(std::string("UPDATE NOVRA_VEN.CONTAINER SET ") + c.update + " WHERE ID_CONTAINER = 4");
            // 11 is the open order. The lock shows in three places that have to agree: the field,
            // its button and the field's colour.
            d.HabilitaMoeda(11);
            EXPECT_EQ(d.DBEdit11->enabled(), !c.travada);
            EXPECT_EQ(d.b_moeda->enabled(), !c.travada);
            EXPECT_EQ(d.DBEdit11->color(), c.travada ? ui::clMenu : ui::clWindow);
            // Restores the invoice, situation and release date, so each case starts from a
            // released container of invoice 901 that is not billed.
            exec("UPDATE NOVRA_VEN.CONTAINER SET ID_INVOICE = 901, SITUACAO = NULL, DATA_LIBERACAO_EXPEDICAO "
                 "= "
                 "SYSDATE WHERE ID_CONTAINER = 4");
        }
        d.HabilitaMoeda(rtl::Null()); // a new order
        EXPECT_TRUE(d.DBEdit11->enabled());
        // The clicks end with the lock: the billed container is found after a declined question.
        exec("UPDATE NOVRA_VEN.CONTAINER SET SITUACAO = 'F' WHERE ID_CONTAINER = 4");
        // The click is on container 2 while container 4 is the billed one, so the lock has to come
        // from a look at the whole order and not at the current container.
        noContainer(d, 2);
        script.box(BoxKind::Confirmation, "Deseja liberar para o faturamento o container CONT-T ?", ui::mrNo);
        d.b_LiberarFaturamento->click();
        EXPECT_FALSE(d.DBEdit11->enabled());
        // The proforma's field lock and this one hold together: neither lifts the other.
        d.BloqueiaCamposProforma();
        EXPECT_FALSE(d.b_moeda->enabled());
        EXPECT_EQ(d.DBEdit11->color(), ui::clMenu);
        d.DBEdit11->setReadOnly(true); // as a linked proforma leaves it
        // Ends the billing lock while the proforma's lock stays. The field is enabled again but
        // keeps the button-face colour because it is read-only, and the currency button stays off.
        exec("UPDATE NOVRA_VEN.CONTAINER SET SITUACAO = 'A' WHERE ID_CONTAINER = 4");
        d.HabilitaMoeda(11);
        EXPECT_TRUE(d.DBEdit11->enabled());
        EXPECT_FALSE(d.b_moeda->enabled());
        EXPECT_EQ(d.DBEdit11->color(), ui::clBtnFace);
    });
}

// The routines themselves: what a release stores, what it and its undo refuse, and a release whose
// write fails midway leaving nothing.
TEST_F(ContainerLiberacao, TheReleaseRoutinesStoreWholeOrRefuse) {
    // The arguments are the invoice, the container and a flag. With 0 the items of container 1 get
    // the place A, where the shipping button gave them L.
    executa("novra_ven.pkg_container.liberar_expedicao_faturamento(901, 2, 0)");
    EXPECT_EQ(liberacao(2), "P|NOVRA|D ");
    executa("novra_ven.pkg_container.liberar_expedicao_faturamento(901, 1, 0)");
    EXPECT_EQ(liberacao(1), "P|NOVRA|D PA;PA");
    // Container 1 is released by now, so releasing it again gives 20102. Naming invoice 902 for it
    // gives 20101 instead, which shows that the invoice is checked before the earlier release. The
    // undo is refused for container 7, which has no release, for container 3, and for container 5,
    // which is already invoiced.
    const struct {
        const char* chamada;
        const char* erro;
    } recusas[] = {
        {"liberar_expedicao_faturamento(901, 1, 1)", "ORA-20102"},
        {"liberar_expedicao_faturamento(902, 1, 1)", "ORA-20101"},
        {"desfazer_liberar_exped_fat(7)", "ORA-20111"},
        {"desfazer_liberar_exped_fat(3)", "ORA-20112"},
        {"desfazer_liberar_exped_fat(5)", "ORA-20113"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.chamada);
        try {
            executa(std::string("novra_ven.pkg_container.") + r.chamada);
            // Reached only when the routine did not raise an error.
            ADD_FAILURE() << "not refused";
        } catch (const rtl::DatabaseError& e) {
            // A code such as "ORA-20102" is nine characters long, so the message text after it
            // does not take part in the comparison.
            EXPECT_EQ(std::string(e.what()).substr(0, 9), r.erro);
        }
    }
    // Without a billing company on the invoice the release has to fail.
    exec("UPDATE NOVRA_VEN.INVOICE SET CODIGO_EMPRESA_FATURAMENTO = NULL WHERE ID_INVOICE = 903");
    EXPECT_THROW(executa("novra_ven.pkg_container.liberar_expedicao_faturamento(903, 7, 0)"),
                 rtl::DatabaseError);
    // The next shipping order's key is taken: the release stops at its order and stores nothing.
    const std::string proximo = armazenado("SELECT NOVRA_VEN.SQ_PEDIDO.NEXTVAL + 1 FROM DUAL");
    // Reading NEXTVAL uses up one number, so the routine will draw the one after it. If the read
    // gives 10, the row inserted here takes 11 and the release's own insert collides with it.
    exec("INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (" + proximo + ")");
    // Gives the invoice its company back, so that the taken key is the only thing left to stop the
    // release.
    exec("UPDATE NOVRA_VEN.INVOICE SET CODIGO_EMPRESA_FATURAMENTO = 1 WHERE ID_INVOICE = 903");
    EXPECT_THROW(executa("novra_ven.pkg_container.liberar_expedicao_faturamento(903, 7, 0)"),
                 rtl::DatabaseError);
    EXPECT_EQ(liberacao(7), "~|~|~ ");
    // Containers 1 and 2 were both released above. Undoing container 1 must remove only its own
    // order, so container 2 is still joined to exactly one.
    executa("novra_ven.pkg_container.desfazer_liberar_exped_fat(1)");
    EXPECT_EQ(liberacao(1), "~|~|~ ~~;~~");
    EXPECT_EQ(armazenado("SELECT COUNT(*) FROM NOVRA_VEN.PEDIDO P, NOVRA_VEN.CONTAINER C"
                         " WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND C.ID_CONTAINER = 2"),
              "1");
}

} // namespace
