// A window's design on the screen: each designed control at its place and size, aligned controls
// along their edges, the others laid out below them; the model's later moves followed; Alt and a
// caption's letter through the model; grid columns as wide as their titles and values; the preview
// fitting its page to its width; the start window's layouts by document and client.
#include "tests/desk/DeskFixture.h"

#include "desk/GridViews.h"
#include "desk/PreviewPane.h"
#include "desk/StartWindow.h"
#include "host/Exports.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Design.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

using desktest::DeskFixture;
using rtl::Variant;

// A tool bar on top, a header panel with a designed code edit and its label, a grid filling the room
// left, and an edit without a design.
struct DesignedWindow {
    data::TMemDataSet rows{"Q_Linhas"};
    data::TDataSource source{rows};
    ui::TApplication app;
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    ui::TPanel* barra = ui::create<ui::TPanel>(*form, form, "barra");
    ui::TSpeedButton* B_Grava = ui::create<ui::TSpeedButton>(*form, barra, "B_Grava");
    ui::TPanel* cabecalho = ui::create<ui::TPanel>(*form, form, "cabecalho");
    ui::TEdit* edtCodigo = ui::create<ui::TEdit>(*form, cabecalho, "edtCodigo");
    ui::TEdit* edtSolto = ui::create<ui::TEdit>(*form, cabecalho, "edtSolto");
    ui::TcxGrid* grade = ui::create<ui::TcxGrid>(*form, form, "grade");
    ui::TcxGridDBTableView* vista = ui::create<ui::TcxGridDBTableView>(*form, "vista");
    int saved = 0;

    explicit DesignedWindow(const char* firstName = "FRIGORÍFICO ALVORADA EXPORTADORA") {
        rows.FieldDefs().Add("NOME", data::ftString, 40);
        rows.FieldDefs().Add("ATIVO", data::ftInteger);
        rows.CreateDataSet();
        rows.AppendRecord({Variant(firstName), Variant(1)});
        rows.AppendRecord({Variant("B"), Variant(0)});
        rows.First();
        grade->createLevel()->setGridView(vista);
        vista->dataController().setDataSource(&source);
        ui::TcxGridDBColumn* nome = vista->createColumn("colNome");
        nome->setFieldName("NOME");
        nome->setCaption("Nome");
        ui::TcxGridDBColumn* ativo = vista->createColumn("colAtivo");
        ativo->setFieldName("ATIVO");
        ativo->setCaption("Um título bem mais largo que a coluna");
        ativo->properties().setKind(ui::TcxEditorKind::CheckBox);
        form->setBounds(0, 0, 700, 400);
        barra->setAlign(ui::TAlign::alTop);
        cabecalho->setAlign(ui::TAlign::alTop);
        grade->setAlign(ui::TAlign::alClient);
        B_Grava->setCaption("&Grava");
        B_Grava->OnClick = [this](ui::TComponent*) { ++saved; };
        ui::applyDesign({
            {barra, 0, 0, 700, 30},
            {B_Grava, 0, 2, 70, 26},
            {cabecalho, 0, 0, 700, 80},
            {edtCodigo, 100, 8, 60, 21, "&Importador"},
        });
    }
};

class DesignDesk : public DeskFixture {
protected:
    desk::FormWindow& show(DesignedWindow& designed) {
        theDesk().attach(designed.app);
        designed.form->show();
        theDesk().sync();
        QApplication::processEvents();
        desk::FormWindow* window = theDesk().windowOf(*designed.form);
        if (window == nullptr) throw std::runtime_error("the window did not show");
        return *window;
    }
    static QRect placeIn(const desk::FormWindow& window, const ui::TControl& control) {
        desk::ControlView* view = window.viewOf(control);
        if (auto* painted = dynamic_cast<desk::PaintedView*>(view)) return painted->rect();
        return view->widget()->geometry();
    }
};

TEST_F(DesignDesk, DesignedControlsTakeTheirPlacesAndTheOthersGoBelowThem) {
    DesignedWindow designed;
    desk::FormWindow& window = show(designed);
    struct Case {
        const ui::TControl* control;
        QRect place; // in its container
    };
    const Case cases[] = {
        {designed.barra, QRect(0, 0, 700, 30)},
        {designed.B_Grava, QRect(0, 2, 70, 26)},
        {designed.cabecalho, QRect(0, 30, 700, 80)},
        {designed.edtCodigo, QRect(100, 8, 60, 21)},
        // The label the design made, ending 4 px before its control.
        {designed.form->findComponent("lbledtCodigo") != nullptr
             ? static_cast<ui::TControl*>(designed.form->findComponent("lbledtCodigo"))
             : nullptr,
         QRect(8, 11, 88, 15)},
        // The client control takes the room the aligned ones left.
        {designed.grade, QRect(0, 110, window.client()->width(), window.client()->height() - 110)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        SCOPED_TRACE(c.control->name());
        EXPECT_EQ(placeIn(window, *c.control), c.place);
    }
    // Without a design, below the designed controls of its container.
    EXPECT_GE(placeIn(window, *designed.edtSolto).top(), 8 + 21);
    EXPECT_EQ(desktest::disagreements(window), "");

    // The model moves and resizes a control: the screen follows.
    window.input([&] { designed.edtCodigo->setBounds(120, 40, 90, 21); });
    QApplication::processEvents();
    EXPECT_EQ(placeIn(window, *designed.edtCodigo), QRect(120, 40, 90, 21));
    designed.form->hide();
    theDesk().sync();
}

TEST_F(DesignDesk, AltAndTheUnderlinedLetterGoThroughTheModel) {
    DesignedWindow designed;
    desk::FormWindow& window = show(designed);
    clickOn(window, "edtSolto");
    // The label's letter focuses its control; the speed button's clicks it, once.
    QTest::keyClick(&widget(window, "edtSolto"), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(designed.form->focusedControl(), designed.edtCodigo);
    EXPECT_EQ(window.focusWidget(), &widget(window, "edtCodigo"));
    QTest::keyClick(&widget(window, "edtCodigo"), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(designed.saved, 1);
    EXPECT_EQ(control(window, "edtCodigo").text(), "");
    designed.form->hide();
    theDesk().sync();
}

TEST_F(DesignDesk, GridTitlesTakeTheRoomAPlainHeaderGivesThem) {
    DesignedWindow designed;
    desk::FormWindow& window = show(designed);
    QTreeWidget& tree = *dynamic_cast<desk::GridTreeView&>(*window.viewOf(*designed.grade)).tree();
    // The same titles in a tree of Qt's own, in the grid's font and style.
    QTreeWidget plain;
    plain.setStyle(tree.style());
    plain.setFont(tree.header()->font());
    QStringList titles;
    for (int c = 0; c < tree.columnCount(); ++c)
        titles << tree.headerItem()->text(c);
    plain.setHeaderLabels(titles);
    for (int c = 0; c < tree.columnCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(tree.header()->sectionSizeHint(c), plain.header()->sectionSizeHint(c));
    }
    EXPECT_EQ(tree.header()->sizeHint().height(), plain.header()->sizeHint().height());
    designed.form->hide();
    theDesk().sync();
}

TEST_F(DesignDesk, GridColumnsAreAsWideAsTheirTitlesAndValuesAndChecksShowAsBoxes) {
    DesignedWindow designed;
    desk::FormWindow& window = show(designed);
    QTreeWidget& tree = *dynamic_cast<desk::GridTreeView&>(*window.viewOf(*designed.grade)).tree();
    ASSERT_EQ(tree.columnCount(), 2);
    const QFontMetrics metrics(tree.font());
    for (int c = 0; c < tree.columnCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(tree.header()->sectionSize(c), tree.header()->sectionSizeHint(c));
    }
    EXPECT_GE(tree.header()->sectionSize(0), metrics.horizontalAdvance(tree.topLevelItem(0)->text(0)));
    EXPECT_EQ(tree.topLevelItem(0)->checkState(1), Qt::Checked);
    EXPECT_EQ(tree.topLevelItem(1)->checkState(1), Qt::Unchecked);
    EXPECT_EQ(tree.topLevelItem(0)->text(1), "");
    designed.form->hide();
    theDesk().sync();
}

// Each column as wide as the tree itself fits it, whatever windows of the kind showed before: the
// same values again, wider or narrower ones under the same titles.
TEST_F(DesignDesk, GridColumnsAreAsWideAsTheTreeFitsThemWindowAfterWindow) {
    for (const char* first :
         {"FRIGORÍFICO ALVORADA EXPORTADORA", "FRIGORÍFICO ALVORADA EXPORTADORA", "C", "FRIGORÍFICO", "C"}) {
        SCOPED_TRACE(first);
        DesignedWindow designed(first);
        desk::FormWindow& window = show(designed);
        QTreeWidget& tree = *dynamic_cast<desk::GridTreeView&>(*window.viewOf(*designed.grade)).tree();
        for (int c = 0; c < tree.columnCount(); ++c) {
            SCOPED_TRACE(c);
            const int shown = tree.header()->sectionSize(c);
            tree.resizeColumnToContents(c);
            EXPECT_EQ(shown, tree.header()->sectionSize(c));
        }
        designed.form->hide();
        theDesk().sync();
    }
}

TEST_F(DesignDesk, ThePreviewFitsItsPageToTheVisibleWidth) {
    desk::FormWindow& report = open(theDesk().dispatcher(), "Ex_F_RDavroSif");
    clickOn(report, "EdtInvoice");
    QTest::keyClicks(&widget(report, "EdtInvoice"), "EX-2024/017");
    bool previewed = false;
    modal().window("TF_Preview", [&](desk::FormWindow& preview) {
        previewed = true;
        QLabel* page = desk::previewPage(preview);
        ASSERT_NE(page, nullptr);
        auto* scroll = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr);
        // "Largura da Página", the preview's first zoom: the page and its margins as wide as the room.
        EXPECT_EQ(page->pixmap().width() + 2 * 10, scroll->viewport()->width());
        EXPECT_TRUE(desktest::deskScreen.contains(preview.frameGeometry()));
        closeWindow(preview);
    });
    clickOn(report, "B_Visualiza");
    EXPECT_TRUE(previewed);
    closeWindow(report);
}

TEST_F(DesignDesk, TheStartWindowNamesEachLayoutByDocumentAndClient) {
    struct Case {
        const char* exportName;
        const char* title;
    };
    for (const Case& c :
         {Case{"ex_ImpressaoGuiaTransitoFelsar", "Guia de Trânsito — Felsar"},
          Case{"ex_impressao_certificado_sanitario_drovan_corlina", "Certificado Sanitário — Drovan Corlina"},
          Case{"ex_impressao_guia_transito_avulso_quandel", "Guia de Trânsito Avulsa — Quandel"},
          Case{"ex_impressao_certificado_sanitario_avulso_quandel",
               "Certificado Sanitário Avulso — Quandel"}}) {
        SCOPED_TRACE(c.exportName);
        EXPECT_EQ(desk::printLayoutTitle(*host::findExport(c.exportName)), c.title);
    }
    desk::StartWindow start(theDesk());
    auto* layouts = start.findChild<QComboBox*>();
    ASSERT_NE(layouts, nullptr);
    const int felsar = layouts->findText("Guia de Trânsito — Felsar");
    ASSERT_GE(felsar, 0);
    // The export's name is the hint, and what the print calls.
    EXPECT_EQ(layouts->itemData(felsar, Qt::ToolTipRole).toString(), "ex_ImpressaoGuiaTransitoFelsar");
    EXPECT_EQ(layouts->itemData(felsar).toString(), "ex_ImpressaoGuiaTransitoFelsar");
    EXPECT_EQ(start.ordersButton()->text(), "&Ordens de Venda de Exportação");
}

} // namespace
