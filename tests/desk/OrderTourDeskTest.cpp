// Every sheet of an order's window and the windows its sheets open, on the screen: each shows drawn
// (a widget per control, agreeing with the model) and goes with its close button.
#include "tests/desk/DeskFixture.h"

#include "desk/GridViews.h"
#include "platform/os/Environment.h"
#include "platform/os/Programs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTabBar>

#include <set>

namespace {

using desktest::DeskFixture;

// Adds to the shared fixture a way to reach a grid's Qt tree, so that the tests can count, open
// and click the rows as drawn instead of asking the model for them.
class OrderTourDesk : public DeskFixture {
protected:
    // Goes from the control's name to its view and from there to the tree. A sheet's controls get
    // their views only once it shows, so choose the grid's sheet first: the view is dereferenced
    // unchecked, and a view of another type makes the cast throw std::bad_cast.
    static QTreeWidget& tree(const desk::FormWindow& window, const std::string& grid) {
        return *dynamic_cast<desk::GridTreeView&>(*window.viewOf(control(window, grid))).tree();
    }
};

// The order's kinds: an export with production lines, and a purchase-backed one with its purchase tab.
const char* const orderKindSql[] = {
    "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'ED', ID_PROFORMA = NULL WHERE ID_ORDEM_VENDA = 801",
    "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'IC' WHERE ID_ORDEM_VENDA = 801",
};

TEST_F(OrderTourDesk, EverySheetOfTheOrderWindowShowsDrawn) {
    // Gathered over both kinds, since a sheet may be hidden for one and visible for the other. The
    // check after the loops is on the union.
    std::set<std::string> shown;
    for (const char* kind : orderKindSql) {
        SCOPED_TRACE(kind);
        inOrder801(kind, [&](desk::FormWindow& detail) {
            for (const char* pagesName : {"PageControl1", "PageControl2"}) {
                auto& pages = control<ui::TPageControl>(detail, pagesName);
                // The first round leaves PageControl1 on its last visible sheet, so TabDados is
                // chosen before the sheets of PageControl2 are walked. The std::string makes this
                // a comparison of text; two plain literals would be compared by address.
                if (pagesName == std::string("PageControl2")) {
                    ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabDados")));
                }
                for (std::size_t i = 0; i < pages.pageCount(); ++i) {
                    ui::TTabSheet& sheet = *pages.page(i);
                    if (!sheet.tabVisible()) continue;
                    SCOPED_TRACE(sheet.name());
                    // A failed ASSERT returns from the lambda only: the remaining sheets of this
                    // kind are skipped, while the next kind still gets its round.
                    ASSERT_TRUE(chooseSheet(detail, sheet));
                    shown.insert(sheet.name());
                    EXPECT_EQ(desktest::disagreements(detail), "");
                }
            }
        });
    }
    // The walk skips invisible sheets silently, so a sheet hidden for both kinds would pass
    // unnoticed. These names are the ones that must have turned up at least once.
    for (const char* sheet :
         {"TabLinhaProducao", "tabOrdemCompra", "TabInvoices", "TabDocsAnexos", "tabExigencias"})
        EXPECT_EQ(shown.count(sheet), 1u) << sheet;
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
}

TEST_F(OrderTourDesk, TheWindowsTheSheetsOpenShowDrawnAndClose) {
    // One opening to try: `kind` is the SQL that prepares the order (empty leaves it as it
    // stands), `sheet` and `button` lead to the window, and `window` is the class name it must
    // have.
    struct SubWindow {
        const char* kind;
        const char* sheet;
        const char* button;
        const char* window;
    };
    const std::vector<SubWindow> windows = {
        {"", "TabProdutos", "SpeedButton8", "TF_OrdemVendaExportacaoDetalheProduto"},
        {"", "tbContraMarca", "AddContraMarca", "TF_OrdemVendaExportacaoDetalheContraMarca"},
        {"", "TabInvoices", "b_modifica", "TF_OrdemVendaExportacaoDetalheInvoice"},
        {"", "TabLinhaProducao", "btnTransfEtqOV", "TF_OrdemVendaExportacaoTransferenciaEtq"},
        // Items are copied into an order no proforma fixes.
        {orderKindSql[0], "TabProdutos", "btnCopiar", "TF_OrdemVendaExportacaoCopia"},
    };
    // Filled from inside the window handlers. A handler whose window never opens runs none of its
    // checks, so this list is what proves that each one ran.
    std::vector<std::string> seen;
    for (const SubWindow& sub : windows) {
        SCOPED_TRACE(sub.window);
        inOrder801(sub.kind, [&](desk::FormWindow& detail) {
            ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, sub.sheet)));
            // Checked apart from the opening, so that a disabled button is reported as such and
            // not as a window that failed to show.
            ASSERT_TRUE(control(detail, sub.button).enabled());
            // The handler is registered before the click, because the window shows during the
            // click and its handler must already be waiting. It also has to close the window,
            // which is modal.
            modal().window(sub.window, [&](desk::FormWindow& window) {
                seen.push_back(sub.window);
                EXPECT_EQ(desktest::disagreements(window), "");
                EXPECT_GT(window.width(), 200);
                EXPECT_GT(window.height(), 100);
                leave(window);
            });
            clickOn(detail, sub.button);
        });
    }
    std::vector<std::string> expected;
    for (const SubWindow& sub : windows)
        expected.push_back(sub.window);
    // Order counts as well: if the third window did not open, `seen` would hold four names against
    // five, and the printed lists show which is absent.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
}

// A radio group's items are painted in its frame: the model's items, its item checked, and a click
// on an item's place is the model's choice of it.
TEST_F(OrderTourDesk, ARadioGroupsItemsAreDrawnAndAClickOnOneChoosesIt) {
    bool seen = false;
    inOrder801("", [&](desk::FormWindow& detail) {
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabLinhaProducao")));
        modal().window("TF_OrdemVendaExportacaoTransferenciaEtq", [&](desk::FormWindow& window) {
            seen = true;
            auto& group = control<ui::TRadioGroup>(window, "rgCriterio");
            // The cast gives null both for a missing view and for one of another type, and the
            // assertion stops the handler before either is used.
            const auto* view = dynamic_cast<const desk::RadioGroupView*>(window.viewOf(group));
            ASSERT_NE(view, nullptr);
            std::vector<std::string> drawn;
            for (const QString& item : view->drawnItems())
                drawn.push_back(desk::modelText(item));
            EXPECT_EQ(drawn, group.items());
            EXPECT_EQ(view->drawnChecked(), group.itemIndex());
            // Picks an item that is not the current one, so the click has to change something: 1
            // gives 0, while 0 or -1 (nothing chosen) gives 1. The group needs at least two items.
            const int other = group.itemIndex() == 1 ? 0 : 1;
            QTest::mouseClick(view->widget(), Qt::LeftButton, {}, view->itemRect(other).center());
            // The model's index and the drawn mark are checked separately, as a click could reach
            // the model and leave the old item painted as checked.
            EXPECT_EQ(group.itemIndex(), other);
            EXPECT_EQ(view->drawnChecked(), other);
            EXPECT_EQ(desktest::disagreements(window), "");
            leave(window);
        });
        clickOn(detail, "btnTransfEtqOV");
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
}

// A purchase-backed order whose purchase orders are made here: the purchase tab's button opens the
// purchase detail window on a connection of its own; without the role password that connection needs,
// the library's own message says so.
TEST_F(OrderTourDesk, ThePurchaseTabOpensThePurchaseWindowOrSaysWhyNot) {
    const std::string purchasesMadeHere =
        "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 1";
    theDesk().connection().execute(purchasesMadeHere);
    // COUNT(*) yields one row even when nothing matches, so both at(0) calls find a value. It is
    // kept as text because it is only compared for equality.
    const auto purchaseOrders = [&] {
        return theDesk()
            .connection()
            .execute("SELECT COUNT(*) FROM NOVRA_MAT.ORDEM_COMPRA WHERE ID_ORDEM_VENDA = 801")
            .rows.at(0)
            .at(0)
            .asText();
    };
    // Taken before either window opens; the last check compares against it, so neither opening may
    // leave a purchase order behind.
    const std::string before = purchaseOrders();
    // Runs one opening: prepares the purchase-backed order, chooses its purchase tab, clicks the
    // button and hands the expected window to `act`, which must close it. `shown` is local to the
    // call, so one case cannot vouch for the other.
    const auto clickInclude = [&](const char* window, const std::function<void(desk::FormWindow&)>& act) {
        bool shown = false;
        inOrder801(orderKindSql[1], [&](desk::FormWindow& detail) {
            ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "tabOrdemCompra")));
            ASSERT_TRUE(control(detail, "b_IncluirOrdemCompra").enabled());
            modal().window(window, [&](desk::FormWindow& opened) {
                shown = true;
                act(opened);
            });
            clickOn(detail, "b_IncluirOrdemCompra");
        });
        EXPECT_TRUE(shown) << window;
    };
    {
        // The override lives as long as the block, which keeps this case's setting out of the next
        // one.
        os::EnvOverride password("ORVALIS_ROLE_PASSWORD", "SEGREDO1");
        clickInclude("TF_OrdemCompraDiretaDetalhe", [&](desk::FormWindow& purchase) {
            EXPECT_EQ(desktest::disagreements(purchase), "");
            EXPECT_GT(purchase.width(), 200);
            leave(purchase);
        });
    }
    {
        os::EnvOverride noPassword("ORVALIS_ROLE_PASSWORD", std::nullopt);
        // The settings path is moved too, to a file this test never makes, so that settings
        // present on the machine do not decide the outcome.
        os::EnvOverride noSettings("ORVALIS_SETTINGS", folder + "/no-settings.ini");
        clickInclude("TF_Erro", [&](desk::FormWindow& message) {
            EXPECT_NE(control(message, "Memo1").text().find("The role password is not set"),
                      std::string::npos)
                << control(message, "Memo1").text();
            clickOn(message, "SpeedButton1");
        });
    }
    EXPECT_EQ(purchaseOrders(), before) << "the new purchase order was left unstored";
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
}

// The shipping documents' windows: the documents window with its grouped check box grids and its
// destination list, the e-mail dialog it opens for each document; the attached documents' window with
// its file dialog, and the names' links; the images attached to the products; the order print window.
TEST_F(OrderTourDesk, TheDocumentWindowsShowDrawnAndWork) {
    os::EnvOverride runtime("XDG_RUNTIME_DIR", folder);
    os::ProgramRecorder programs;
    const std::string attached = folder + "/packing list.pdf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the dialog selects it. The space in its name is carried through to the check of the
    // edit's text.
    std::ofstream(attached) << "PDF-TOUR";
    theDesk().onDialogShown = [&](QFileDialog& files) {
        // The hook runs as the dialog is shown, so the answer is put off to the event loop. With
        // `files` as context the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, &files, [&files, &attached] {
            files.selectFile(desk::qText(attached));
            // QFileDialog declares accept() protected, while in QDialog it is public; the call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(files).accept();
        });
    };
    // Every e-mail dialog, one a document, is looked at and cancelled; other windows go to the script.
    int mails = 0;
    std::vector<std::string> previews;
    // Called before the hook is read, so that the copy taken next is the script's handler. The
    // hook set below wraps that copy and passes on the windows it does not answer itself.
    modal();
    const std::function<void(desk::FormWindow&)> scripted = theDesk().onModalShown;
    theDesk().onModalShown = [&](desk::FormWindow& shown) {
        // A window without a form gets an empty name, matches neither special case and goes to the
        // script.
        const std::string kind = shown.form() != nullptr ? shown.form()->className() : "";
        if (kind == "TF_Preview") {
            previews.push_back(shown.windowTitle().toStdString());
            EXPECT_EQ(desktest::disagreements(shown), "");
            QTimer::singleShot(0, &shown, [&shown] { clickOn(shown, "B_Sair"); });
            return;
        }
        if (kind != "TF_OrdemVendaExportacaoDocumentosEmail") return scripted(shown);
        ++mails;
        EXPECT_EQ(desktest::disagreements(shown), "");
        QTimer::singleShot(0, &shown, [&shown] { clickOn(shown, "SpeedButton1"); });
    };
    inOrder801("", [&](desk::FormWindow& detail) {
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabDocumento")));
        EXPECT_GT(tree(detail, "cxGrid6").topLevelItemCount(), 0);
        modal().window("TF_OrdemVendaExportacaoDocumentos", [&](desk::FormWindow& documents) {
            // The checks sit in a lambda called on the spot, so a failed ASSERT leaves only that
            // lambda and leave() below still runs. Otherwise the modal window would stay open and
            // hold up the test.
            [&] {
                EXPECT_EQ(desktest::disagreements(documents), "");
                // The documents grid is grouped by folder; a folder opened shows its documents,
                // each with its check box.
                QTreeWidget& models = tree(documents, "cxGrid2");
                ASSERT_GT(models.topLevelItemCount(), 0);
                QTreeWidgetItem* group = models.topLevelItem(0);
                if (!group->isExpanded()) models.expandItem(group);
                QApplication::processEvents();
                // Fetched again, since opening the folder and processing events may rebuild the
                // tree's items and leave the earlier pointer dangling.
                group = models.topLevelItem(0);
                ASSERT_GT(group->childCount(), 0) << desk::modelText(group->text(0));
                // The last column carries the check box. A valid value means that a box is drawn,
                // ticked or not; an item without one returns an invalid QVariant.
                EXPECT_TRUE(group->child(0)->data(models.columnCount() - 1, Qt::CheckStateRole).isValid());
                EXPECT_GT(tree(documents, "cxGrid1").topLevelItemCount(), 0);
                auto* destination = qobject_cast<QComboBox*>(&widget(documents, "ComboBox1"));
                ASSERT_NE(destination, nullptr);
                ASSERT_EQ(destination->count(), 2);
                // Qt emits activated() for a person's choice and not for setCurrentIndex(), so it
                // is emitted by hand. Index 1 is the second of the two entries asserted above.
                Q_EMIT destination->activated(1);
                EXPECT_EQ(control(documents, "ComboBox1").text(), "E-mail");
                clickOn(documents, "B_Enviar");
            }();
            leave(documents);
        });
        clickOn(detail, "B_ImprimeDocumento");

        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabDocsAnexos")));
        QTreeWidget& docs = tree(detail, "cxGrdDocsAnexos");
        ASSERT_EQ(docs.topLevelItemCount(), 1);
        EXPECT_TRUE(docs.topLevelItem(0)->font(0).underline()) << "the name is a link";
        modal().window("TF_OrdemVendaExportacaoDetalheDocsAnexos", [&](desk::FormWindow& attachment) {
            EXPECT_EQ(desktest::disagreements(attachment), "");
            // The file dialog this opens is answered by the onDialogShown hook, and the edit must
            // then show the file's name without its folder.
            clickOn(attachment, "btnAnexarDocumento");
            EXPECT_EQ(control(attachment, "edtArquivo").text(), "packing list.pdf");
            clickOn(attachment, "B_Grava");
        });
        clickOn(detail, "btnAdicionarDoc");
        ASSERT_EQ(docs.topLevelItemCount(), 2);
        // The name's link opens the document with the desktop's program.
        QTreeWidgetItem* first = docs.topLevelItem(0);
        // Eight pixels into the first column, at the row's mid-height, so the click lands on the
        // name's text and not on the blank part of a wide cell. Both coordinates are relative to
        // the viewport, which receives the click.
        const QPoint name(docs.header()->sectionViewportPosition(0) + 8,
                          docs.visualItemRect(first).center().y());
        QTest::mouseClick(docs.viewport(), Qt::LeftButton, {}, name);
        EXPECT_EQ(programs.calls().size(), 1u);

        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabProdutos")));
        EXPECT_EQ(tree(detail, "cxGrid5").topLevelItemCount(), 1);

        modal().window("TF_OrdemVendaImpressao", [&](desk::FormWindow& print) {
            EXPECT_EQ(desktest::disagreements(print), "");
            EXPECT_GT(print.width(), 200);
            // The contract's preview, then the technical sheet of the order's products.
            clickOn(print, "chkImpressaoFichaTecnica");
            // The previews this opens are titled, compared and closed by the onModalShown hook, so
            // no handler is registered for them here.
            clickOn(print, "B_Visualiza");
            leave(print);
        });
        clickOn(detail, "B_Imprimir");
    });
    // Only a lower bound, since the number of dialogs follows the number of documents sent. Zero
    // would mean that the hook's e-mail checks never ran.
    EXPECT_GT(mails, 0);
    EXPECT_GE(previews.size(), 2u) << testing::PrintToString(previews);
    // Asks the database and not the grid: the one document listed at first plus the one attached
    // make 2 rows, which shows that the new one was stored.
    EXPECT_EQ(
        theDesk()
            .connection()
            .execute("SELECT NOME_ARQUIVO FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO WHERE ID_ORDEM_VENDA = "
                     "801 ORDER BY NOME_ARQUIVO")
            .rows.size(),
        2u);
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
    // The hooks hold references to `mails`, `previews` and `attached`, which end with this test;
    // left in place, a later window or dialog would write to or read dead variables.
    theDesk().onModalShown = scripted;
    theDesk().onDialogShown = nullptr;
}

} // namespace
