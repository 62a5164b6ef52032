// A grid's band captions over their columns, and its focused cell edited in place: a typed value and
// a check box reach the model's data set.
#include "tests/desk/DeskFixture.h"

#include "desk/BandStrip.h"
#include "desk/CellEditor.h"
#include "desk/GridViews.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/Menus.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using desktest::DeskFixture;
using rtl::Variant;

// Containers in a banded grid of a window of the test's own: the number and the seal in the
// "Container" band, the shipped flag (a check box) in the "State" band, placed between them in the
// view's own order.
struct ContainerGrid {
    data::TMemDataSet containers{"Q_Container"};
    data::TDataSource source{containers};
    ui::TApplication app;
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    ui::TcxGrid* grid = ui::create<ui::TcxGrid>(*form, form, "cxGrid1");
    ui::TcxGridDBBandedTableView* view = ui::create<ui::TcxGridDBBandedTableView>(*form, "DTVContainer");

    ContainerGrid() {
        containers.FieldDefs().Add("NUMERO_CONTAINER", data::ftString, 12);
        containers.FieldDefs().Add("FL_EMBARCADO", data::ftString, 1);
        containers.FieldDefs().Add("LACRE", data::ftString, 12);
        containers.CreateDataSet();
        containers.AppendRecord({Variant("MSKU1"), Variant("0"), Variant("L-1")});
        containers.AppendRecord({Variant("MSKU2"), Variant("1"), Variant("L-2")});
        containers.First();
        form->setBounds(0, 0, 640, 400);
        grid->setBounds(0, 0, 600, 300);
        grid->createLevel("cxGrid1Level1")->setGridView(view);
        view->dataController().setDataSource(&source);
        const int container = view->addBand("Container");
        const int state = view->addBand("State");
        auto* number = view->createColumn("colNumero");
        number->setFieldName("NUMERO_CONTAINER");
        number->setCaption("Number");
        number->setBandIndex(container);
        auto* shipped = view->createColumn("colEmbarcado");
        shipped->setFieldName("FL_EMBARCADO");
        shipped->setCaption("Shipped");
        shipped->setBandIndex(state);
        shipped->properties().setKind(ui::TcxEditorKind::CheckBox);
        auto* seal = view->createColumn("colLacre");
        seal->setFieldName("LACRE");
        seal->setCaption("Seal");
        seal->setBandIndex(container);
    }
};

class GridEditingDesk : public DeskFixture {
protected:
    desk::FormWindow& show(ContainerGrid& data) {
        theDesk().attach(data.app);
        data.form->show();
        theDesk().sync();
        desk::FormWindow* window = theDesk().windowOf(*data.form);
        if (window == nullptr) throw std::runtime_error("the grid's window did not show");
        QApplication::processEvents();
        return *window;
    }
    static desk::GridTreeView& gridView(desk::FormWindow& window, ContainerGrid& data) {
        return dynamic_cast<desk::GridTreeView&>(*window.viewOf(*data.grid));
    }
    static void clickCell(QTreeWidget& tree, int row, int column) {
        const QRect line = tree.visualItemRect(tree.topLevelItem(row));
        const QPoint at(tree.header()->sectionViewportPosition(column) + 8, line.center().y());
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
};

TEST_F(GridEditingDesk, BandCaptionsStandAboveTheirColumns) {
    ContainerGrid data;
    desk::FormWindow& window = show(data);
    desk::GridTreeView& view = gridView(window, data);
    QTreeWidget& tree = *view.tree();
    // The columns of a band sit together under it.
    ASSERT_EQ(tree.columnCount(), 3);
    EXPECT_EQ(tree.headerItem()->text(0), "Number");
    EXPECT_EQ(tree.headerItem()->text(1), "Seal");
    EXPECT_EQ(tree.headerItem()->text(2), "Shipped");
    const std::vector<QLabel*>& bands = view.bandStrip()->labels();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_TRUE(view.bandStrip()->isVisible());
    EXPECT_EQ(bands[0]->text(), "Container");
    EXPECT_EQ(bands[1]->text(), "State");
    const QHeaderView& header = *tree.header();
    const auto left = [&](int column) {
        return tree.viewport()->mapTo(view.widget(), QPoint(header.sectionViewportPosition(column), 0)).x();
    };
    const auto bandLeft = [&](const QLabel& band) { return band.mapTo(view.widget(), QPoint(0, 0)).x(); };
    EXPECT_EQ(bandLeft(*bands[0]), left(0));
    EXPECT_EQ(bands[0]->width(), header.sectionSize(0) + header.sectionSize(1));
    EXPECT_EQ(bandLeft(*bands[1]), left(2));
    EXPECT_EQ(bands[1]->width(), header.sectionSize(2));
    EXPECT_LT(bands[0]->mapTo(view.widget(), QPoint(0, 0)).y(),
              header.mapTo(view.widget(), QPoint(0, 0)).y());
    // A wider column widens its band.
    tree.header()->resizeSection(1, header.sectionSize(1) + 40);
    EXPECT_EQ(bands[0]->width(), header.sectionSize(0) + header.sectionSize(1));
    EXPECT_EQ(bandLeft(*bands[1]), left(2));
    // The model renames a band: the screen follows.
    data.view->setBandCaption(1, "Shipment");
    theDesk().sync();
    EXPECT_EQ(view.bandStrip()->labels()[1]->text(), "Shipment");
}

TEST_F(GridEditingDesk, ATypedValueIsEditedInItsCellAndWritten) {
    ContainerGrid data;
    desk::FormWindow& window = show(data);
    desk::GridTreeView& view = gridView(window, data);
    QTreeWidget& tree = *view.tree();
    clickCell(tree, 1, 1); // the second container's seal
    EXPECT_EQ(data.grid->focusedView()->focusedColumn()->name(), "colLacre");
    EXPECT_EQ(view.cellEditor(), nullptr); // a text cell shows its editor once typed into
    for (const char ch : std::string("L-77")) {
        QTest::keyClick(window.focusWidget(), ch);
        QApplication::processEvents();
    }
    desk::CellEditor* editor = view.cellEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->edit()->text(), "L-77");
    EXPECT_EQ(window.focusWidget(), editor->edit());
    // In place: over the seal cell of the second row.
    const QRect line = tree.visualItemRect(tree.topLevelItem(1));
    EXPECT_EQ(editor->geometry().top(), line.top());
    EXPECT_EQ(editor->geometry().left(), tree.header()->sectionViewportPosition(1));
    EXPECT_EQ(editor->geometry().width(), tree.header()->sectionSize(1));
    EXPECT_EQ(data.containers.FieldByName("LACRE").AsString(), "L-2"); // not written yet
    QTest::keyClick(editor->edit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(data.containers.FieldByName("LACRE").AsString(), "L-77");
    EXPECT_EQ(tree.topLevelItem(1)->text(1), "L-77");
    EXPECT_EQ(view.cellEditor(), nullptr);
    // Escape drops what was typed.
    QTest::keyClick(window.focusWidget(), 'X');
    QApplication::processEvents();
    ASSERT_NE(view.cellEditor(), nullptr);
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(data.containers.FieldByName("LACRE").AsString(), "L-77");
    EXPECT_EQ(view.cellEditor(), nullptr);
}

// The keys of a cell editor go to the model as they do from a script: Esc drops the typed text and
// then the row's change before the window's own Esc (here a menu shortcut that would leave it), and
// Ctrl+A shows the whole text selected so that the next key replaces it.
TEST_F(GridEditingDesk, EscAndCtrlAInACellAreTheGridsBeforeTheWindows) {
    ContainerGrid data;
    auto* menu = ui::create<ui::TPopupMenu>(*data.form, "PopupMenu1");
    data.form->setPopupMenu(menu);
    int left = 0;
    ui::addMenuItem(*data.form, menu->items(), "Sair1", "&Sair", ui::shortCut(ui::VK_ESCAPE))->OnClick =
        [&](ui::TComponent*) { ++left; };
    desk::FormWindow& window = show(data);
    desk::GridTreeView& view = gridView(window, data);
    clickCell(*view.tree(), 1, 1); // the second container's seal
    QTest::keyClicks(window.focusWidget(), "L-77");
    QApplication::processEvents();
    ASSERT_NE(view.cellEditor(), nullptr);
    QLineEdit& edit = *view.cellEditor()->edit();
    EXPECT_FALSE(edit.hasSelectedText());
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(edit.selectedText(), "L-77");
    QTest::keyClick(&edit, 'Z');
    QApplication::processEvents();
    EXPECT_EQ(view.cellEditor()->edit()->text(), "Z");

    QTest::keyClick(view.cellEditor()->edit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(view.cellEditor(), nullptr);
    EXPECT_EQ(data.containers.State(), data::dsEdit);
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(data.containers.State(), data::dsBrowse);
    EXPECT_EQ(data.containers.FieldByName("LACRE").AsString(), "L-2");
    EXPECT_EQ(left, 0);
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape); // nothing being edited: the window's Esc
    QApplication::processEvents();
    EXPECT_EQ(left, 1);
}

// A cell with a list or buttons of its own shows its editor from the first click on it, and a choice
// from the list or a click on a button reaches the model's column.
TEST_F(GridEditingDesk, AListOrButtonCellWorksFromTheFirstClick) {
    struct Case {
        const char* name;
        ui::TcxEditorKind kind;
    };
    for (const Case& c :
         {Case{"list", ui::TcxEditorKind::ComboBox}, Case{"button", ui::TcxEditorKind::ButtonEdit}}) {
        SCOPED_TRACE(c.name);
        ContainerGrid data;
        ui::TcxGridDBColumn* seal = data.view->column(2);
        ASSERT_EQ(seal->name(), "colLacre");
        seal->properties().setKind(c.kind);
        seal->properties().setItems({"L-8", "L-9"});
        std::vector<int> clicks;
        seal->properties().OnButtonClick = [&](ui::TcxGridDBColumn&, int button) {
            clicks.push_back(button);
        };
        desk::FormWindow& window = show(data);
        desk::GridTreeView& view = gridView(window, data);
        EXPECT_EQ(view.cellEditor(), nullptr);
        clickCell(*view.tree(), 1, 1); // the second container's seal
        desk::CellEditor* editor = view.cellEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        if (c.kind == ui::TcxEditorKind::ComboBox) {
            ASSERT_TRUE(editor->list()->isVisible());
            EXPECT_EQ(editor->list()->currentText(), "L-2");
            editor->list()->showPopup(); // the texts are the model's
            ASSERT_EQ(editor->list()->count(), 2);
            EXPECT_EQ(editor->list()->itemText(1), "L-9");
            editor->list()->hidePopup();
            Q_EMIT editor->list()->activated(1);
            QApplication::processEvents();
            EXPECT_EQ(data.containers.FieldByName("LACRE").AsString(), "L-9");
            EXPECT_EQ(view.tree()->topLevelItem(1)->text(1), "L-9");
        } else {
            ASSERT_EQ(editor->buttons().size(), 1u);
            ASSERT_TRUE(editor->buttons()[0]->isVisible());
            QTest::mouseClick(editor->buttons()[0], Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(clicks, std::vector<int>{0});
            // A key types into the button edit's text; Esc drops what was typed.
            QTest::keyClick(window.focusWidget(), 'Q');
            QApplication::processEvents();
            ASSERT_NE(view.cellEditor(), nullptr);
            EXPECT_EQ(view.cellEditor()->edit()->text(), "Q");
            EXPECT_EQ(window.focusWidget(), view.cellEditor()->edit());
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(data.containers.FieldByName("LACRE").AsString(), "L-2");
        }
        EXPECT_EQ(desktest::disagreements(window), "");
    }
}

TEST_F(GridEditingDesk, ACheckBoxCellShowsItsStateAndAClickTogglesIt) {
    ContainerGrid data;
    desk::FormWindow& window = show(data);
    QTreeWidget& tree = *gridView(window, data).tree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->checkState(2), Qt::Unchecked);
    EXPECT_EQ(tree.topLevelItem(1)->checkState(2), Qt::Checked);
    EXPECT_EQ(tree.topLevelItem(0)->text(2), "");
    struct Case {
        const char* stored;
        Qt::CheckState shown;
    };
    for (const Case& c : {Case{"1", Qt::Checked}, Case{"0", Qt::Unchecked}}) {
        SCOPED_TRACE(c.stored);
        clickCell(tree, 0, 2);
        data.containers.First();
        EXPECT_EQ(data.containers.FieldByName("FL_EMBARCADO").AsString(), c.stored);
        EXPECT_FALSE(data.containers.Modified()); // a check box posts at once
        EXPECT_EQ(tree.topLevelItem(0)->checkState(2), c.shown);
    }
    EXPECT_EQ(desktest::disagreements(window), "");
}

} // namespace
