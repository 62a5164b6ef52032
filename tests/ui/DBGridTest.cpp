// The data grid on an in-memory dataset: columns, moving with keys and clicks, the windows' Enter
// rule, title clicks, editing through the dataset, deleting with the question, multi-select, and
// the cx face over the same behaviour.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/EventLog.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Edit.h"

#include <string>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// Three ports; the data outlives the application and its forms.
struct PortData {
    data::TMemDataSet ports{"Q_Porto"};
    // The source is built on a reference to `ports`, so it has to stay declared after it: members
    // are initialised in declaration order.
    data::TDataSource source{ports};

    // The field definitions must be in place before CreateDataSet, and AppendRecord passes its
    // values in that same order. ROWID is made up from the counter, so the records are AAA1, AAA2
    // and AAA3.
    PortData() {
        ports.FieldDefs().Add("ROWID", data::ftString, 18);
        ports.FieldDefs().Add("CODIGO", data::ftInteger);
        ports.FieldDefs().Add("DESCRICAO", data::ftString, 20);
        ports.FieldDefs().Add("PAIS", data::ftString, 2);
        ports.CreateDataSet();
        const char* rows[][3] = {
            {"10", "Santos", "BR"}, {"20", "Paranaguá", "BR"}, {"30", "Montevidéu", "UY"}};
        int id = 0;
        for (const auto& row : rows)
            ports.AppendRecord({Variant("AAA" + std::to_string(++id)), Variant(std::stoi(row[0])),
                                Variant(row[1]), Variant(row[2])});
        // Appending leaves the last port current. The tests count from the first one: a single
        // Down, for example, is expected to reach RecNo 2.
        ports.First();
    }
};

// The order of the bases is what keeps the data alive: PortData is built first and destroyed last,
// so the controls that point at `source` are gone before it is. `before` gives the focus somewhere
// to go when a test leaves the grid.
struct GridFixture : PortData, uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    TEdit* before = create<TEdit>(*form, form, "edtAntes");
};

struct DBGridTest : GridFixture {
    TDBGrid* grid = create<TDBGrid>(*form, form, "DBGrid1");

    // The data source comes first because the default columns are made from its fields; without it
    // there would be no column 0 to hide. The focus comes last, since the tests send their keys to
    // the form and the focused control receives them.
    DBGridTest() {
        grid->setDataSource(&source);
        grid->columns()[0].setVisible(false); // as the search window hides ROWID after opening
        form->show();
        grid->setFocus();
    }
};

TEST_F(DBGridTest, ColumnsComeFromTheFieldsAndFollowTheDataset) {
    // Hidden columns keep their index and are counted: ROWID is 0, CODIGO 1, DESCRICAO 2 and PAIS
    // 3. Column numbers in the tests on this fixture use this numbering until columns are
    // declared.
    EXPECT_EQ(grid->columns().count(), 4);
    EXPECT_EQ(grid->columns().state(), TDBGridColumnsState::csDefault);
    EXPECT_EQ(grid->selectedIndex(), 1); // the hidden first column is never selected
    // CODIGO is an integer field, and a default column takes its alignment from the type of its
    // field.
    EXPECT_EQ(grid->columns()[1].alignment(), TAlignment::taRightJustify);
    // The width follows the declared size of the field, 20, and not the longest value in it.
    EXPECT_EQ(grid->columns()[2].width(), 20 * GridColumn::charWidth + GridColumn::margin);
    // The dataset is moved directly, without the grid, so the ">" on the second row shows that the
    // grid follows its data source. The brackets mark the selected column.
    ports.Next();
    EXPECT_EQ(grid->describe(), "   [CODIGO] | DESCRICAO | PAIS\n"
                                "   10 | Santos | BR\n"
                                ">  20 | Paranaguá | BR\n"
                                "   30 | Montevidéu | UY\n");
    // Each row after its number, as a click counts it.
    EXPECT_EQ(describeControl(*grid), "TDBGrid DBGrid1 row 2 of 3 column \"CODIGO\" [focused]\n"
                                      "        [CODIGO] | DESCRICAO | PAIS\n"
                                      "  0:    10 | Santos | BR\n"
                                      "  1: >  20 | Paranaguá | BR\n"
                                      "  2:    30 | Montevidéu | UY\n");

    TColumn& code = grid->columns().add(); // declared columns replace the default ones
    code.setFieldName("CODIGO");
    code.setCaption("Código");
    // The format pads with zeros: the code 7 appended below is shown as 007.
    code.setDisplayFormat("000");
    grid->columns().add().setFieldName("DESCRICAO");
    EXPECT_EQ(grid->columns().state(), TDBGridColumnsState::csCustomized);
    ports.Close();
    ports.Open(); // reopened empty: declared columns stay
    ports.AppendRecord({Variant("AAA9"), Variant(7), Variant("Rio Grande")});
    EXPECT_EQ(grid->describe(), "   [Código] | DESCRICAO\n>  007 | Rio Grande\n");
    // A column renamed while the dataset is closed reads its new field when it opens again, and the
    // unchanged one keeps its own.
    ports.Close();
    // The two added columns are numbered from 0 because the default ones are gone, so index 1 is
    // the former DESCRICAO column.
    grid->columns()[1].setFieldName("PAIS");
    ports.Open();
    ports.AppendRecord({Variant("AAA10"), Variant(8), Variant("Rosario"), Variant("AR")});
    EXPECT_EQ(grid->describe(), "   [Código] | PAIS\n>  008 | AR\n");
    // A second reopening, this time with nothing renamed, must leave PAIS in the second column.
    // The value 9 shows that the row is a fresh one.
    ports.Close();
    ports.Open();
    ports.AppendRecord({Variant("AAA11"), Variant(9), Variant("Assunção"), Variant("PY")});
    EXPECT_EQ(grid->describe(), "   [Código] | PAIS\n>  009 | PY\n");
}

TEST_F(DBGridTest, KeysMoveTheRowAndTheColumn) {
    struct Case {
        const char* name;
        Key key;
        ShiftState shift;
        int row;    // the dataset's RecNo afterwards
        int column; // the selected index afterwards
    };
    // The cases form one walk and can't be reordered: each starts where the one before it ended.
    // "page up", for instance, gets from row 3 to row 1 because the three downs came first.
    // Columns run from 1 to 3, as 0 is hidden.
    const std::vector<Case> cases = {
        {"down", VK_DOWN, NoShift, 2, 1},
        {"down again", VK_DOWN, NoShift, 3, 1},
        {"down at the end stays (no editing here)", VK_DOWN, NoShift, 3, 1},
        {"page up", VK_PRIOR, NoShift, 1, 1},
        {"right", VK_RIGHT, NoShift, 1, 2},
        {"end: last column", VK_END, NoShift, 1, 3},
        {"right at the last column stays", VK_RIGHT, NoShift, 1, 3},
        {"tab from the last column: next row, first column", VK_TAB, NoShift, 2, 1},
        {"shift+tab from the first column: prior row, last column", VK_TAB, Shift, 1, 3},
        {"home: first visible column", VK_HOME, NoShift, 1, 1},
        {"ctrl+end: last row", VK_END, Ctrl, 3, 1},
        {"ctrl+home: first row", VK_HOME, Ctrl, 1, 1},
        {"page down", VK_NEXT, NoShift, 3, 1},
    };
    // This replaces the whole option set. Leaving out dgEditing keeps Down on the last row from
    // appending a record, and dgTabs makes Tab move between cells instead of leaving the grid.
    grid->setOptions({dgTitles, dgTabs});
    for (const Case& c : cases) {
        form->sendKey(c.key, c.shift);
        EXPECT_EQ(ports.RecNo(), c.row) << c.name;
        // The grid counts rows from 0 and RecNo counts from 1, so RecNo 3 is row 2.
        EXPECT_EQ(grid->row(), c.row - 1) << c.name;
        EXPECT_EQ(grid->selectedIndex(), c.column) << c.name;
    }
    EXPECT_EQ(form->activeControl(), grid); // Tab stayed in the grid
    EXPECT_EQ(errors, "");
}

TEST_F(DBGridTest, EnterRuleWrapsAndTitlesAndCellsAreClicked) {
    // The windows' Enter rule: the selected column moves right, from the last back to the first.
    std::vector<int> visited;
    // Column 1 is selected at the start, so four steps give 2, 3, 1, 2. The wrap lands on 1 and
    // not on 0 because the hidden column is skipped.
    for (int i = 0; i < 4; ++i) {
        grid->selectNextColumn();
        visited.push_back(grid->selectedIndex());
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 1, 2}));

    std::string heard;
    grid->OnTitleClick = [&](TColumn& column) { heard += "title:" + column.fieldName() + ";"; };
    grid->OnCellClick = [&](TColumn& column) { heard += "cell:" + column.fieldName() + ";"; };
    // This handler gets no column, so it reads the current record instead. That shows which row
    // the dataset was on when the double click came.
    grid->OnDblClick = [&](TComponent*) {
        heard += "double:" + ports.FieldByName("CODIGO").AsString() + ";";
    };
    grid->OnColEnter = [&](TComponent*) { heard += "enter:" + std::to_string(grid->selectedIndex()) + ";"; };
    grid->clickTitle(3);
    // The arguments are row and column, both from 0: the third port and CODIGO. Column 2 was
    // selected after the loop above, so OnColEnter fires, with the new index already set, and
    // OnCellClick comes after it. The title click before it changed no column and so logged no
    // "enter".
    grid->clickCell(2, 1);
    grid->doubleClick();
    EXPECT_EQ(heard, "title:PAIS;enter:1;cell:CODIGO;double:30;");
    grid->setOptions({dgEditing}); // without titles there is nothing to click
    grid->clickTitle(3);
    EXPECT_EQ(heard, "title:PAIS;enter:1;cell:CODIGO;double:30;");
}

TEST_F(DBGridTest, CellsAreEditedThroughTheDataset) {
    // The log starts here, after the fixture has filled the dataset, so the appends and the first
    // positioning are not in it.
    data::EventLog events;
    events.watch(ports);
    // Typing goes to the selected cell, so DESCRICAO is chosen before any text is sent.
    grid->setSelectedIndex(2);
    form->typeText("Rio");
    EXPECT_TRUE(grid->editorMode());
    // The typed text replaces "Santos" instead of being added to it, and the cell shows it while
    // the editor is still open, before the row is posted.
    EXPECT_EQ(grid->cellText(0, 2), "Rio");
    form->sendKey(VK_DOWN); // leaving the row writes the cell and posts
    // The post must be complete before the scroll begins. In the other order the edit would be
    // written after the cursor had left its record.
    EXPECT_EQ(events.take(), "BeforeEdit;AfterEdit;BeforePost;AfterPost;BeforeScroll;AfterScroll");
    ports.First();
    EXPECT_EQ(ports.FieldByName("DESCRICAO").AsString(), "Rio");

    form->typeText("X");
    form->sendKey(VK_ESCAPE); // first Esc drops the typed text, the second cancels the edit
    // The dataset is still in edit after the first Esc, as that one closes just the typed text.
    // The field was never written, so "Rio" is what remains once the second Esc has cancelled.
    EXPECT_EQ(ports.State(), data::dsEdit);
    form->sendKey(VK_ESCAPE);
    EXPECT_EQ(ports.State(), data::dsBrowse);
    EXPECT_EQ(ports.FieldByName("DESCRICAO").AsString(), "Rio");
    // Drops the events of First and of the cancelled edit, so that the take() at the end of the
    // test starts with the insertion.
    events.clear();

    form->sendKey(VK_INSERT); // a new row where the current one was
    EXPECT_EQ(grid->describe(), "   CODIGO | [DESCRICAO] | PAIS\n"
                                ">   |  | \n"
                                "   10 | Rio | BR\n"
                                "   20 | Paranaguá | BR\n"
                                "   30 | Montevidéu | UY\n");
    before->setFocus(); // leaving the grid drops the untouched new row
    EXPECT_EQ(ports.State(), data::dsBrowse);
    EXPECT_EQ(ports.RecordCount(), 3);

    grid->setReadOnly(true);
    // The focus went to `before` above, so the grid needs it back before the keys can reach it.
    grid->setFocus();
    form->typeText("Y");
    form->sendKey(VK_INSERT);
    EXPECT_FALSE(grid->editorMode());
    EXPECT_EQ(ports.State(), data::dsBrowse);
    EXPECT_EQ(describeControl(*grid),
              "TDBGrid DBGrid1 row 1 of 3 column \"DESCRICAO\" [read-only] [focused]\n"
              "        CODIGO | [DESCRICAO] | PAIS\n"
              "  0: >  10 | Rio | BR\n"
              "  1:    20 | Paranaguá | BR\n"
              "  2:    30 | Montevidéu | UY\n");
    // The list ends with AfterCancel: the "Y" and the Insert sent to the read-only grid raised no
    // dataset event at all.
    EXPECT_EQ(events.take(), "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll;BeforeCancel;"
                             "AfterCancel");
    EXPECT_EQ(errors, "");
}

TEST_F(DBGridTest, CtrlDelAsksTheFrameworksQuestion) {
    // The question and its answer are scripted before the key that brings the question up. No
    // options are set in this test up to here, so asking is the grid's default.
    script.box(BoxKind::Confirmation, "Delete record?", mrCancel);
    form->sendKey(VK_DELETE, Ctrl);
    EXPECT_EQ(ports.RecordCount(), 3);
    script.box(BoxKind::Confirmation, "Delete record?", mrOk);
    form->sendKey(VK_DELETE, Ctrl);
    EXPECT_EQ(ports.RecordCount(), 2);
    // After the deletion the record that followed the deleted one becomes current.
    EXPECT_EQ(ports.FieldByName("CODIGO").AsInteger(), 20);
    grid->setOptions({dgEditing, dgTitles});
    form->sendKey(VK_DELETE, Ctrl); // no question without dgConfirmDelete
    EXPECT_EQ(ports.RecordCount(), 1);
    script.verifyDone();
}

TEST_F(DBGridTest, RowsAreSelectedByBookmark) {
    // dgMultiSelect is what makes clicks and Shift+arrow build a selection. dgConfirmDelete has to
    // be listed again because the set is replaced.
    grid->setOptions({dgEditing, dgTitles, dgConfirmDelete, dgMultiSelect});
    TBookmarkList& selected = grid->selectedRows();
    // A plain click selects its row as well as moving there: with the Ctrl+click on the next row
    // the count is 2.
    grid->clickCell(1, 1);
    grid->clickCell(2, 1, Ctrl);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.currentRowSelected());
    grid->clickCell(2, 1, Ctrl); // toggles off
    EXPECT_EQ(selected.count(), 1);
    // Row 2 was just toggled off but is still current, so Shift+Up selects it again and moves to
    // row 1. Row 1 was already selected and is not counted twice, which gives 2 and not 3.
    form->sendKey(VK_UP, Shift); // selects the row left and the row reached
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(grid->describe(), "   [CODIGO] | DESCRICAO | PAIS\n"
                                "   10 | Santos | BR\n"
                                ">* 20 | Paranaguá | BR\n"
                                " * 30 | Montevidéu | UY\n");
    // With rows selected, Ctrl+Del asks about the whole selection and deletes both marked rows,
    // not just the current one.
    script.box(BoxKind::Confirmation, "Delete all selected records?", mrOk);
    form->sendKey(VK_DELETE, Ctrl);
    EXPECT_EQ(ports.RecordCount(), 1);
    EXPECT_EQ(ports.FieldByName("DESCRICAO").AsString(), "Santos");
    EXPECT_EQ(selected.count(), 0);
    // Selects a row again, so that closing the dataset has something to forget.
    grid->clickCell(0, 1, Ctrl);
    EXPECT_EQ(selected.count(), 1);
    ports.Close(); // closing forgets the selection
    EXPECT_EQ(selected.count(), 0);
    script.verifyDone();
}

struct CxGridTest : GridFixture {
    TcxGrid* grid = create<TcxGrid>(*form, form, "cxGrid1");
    // The view belongs to the form and not to the grid. It has no parent of its own and is tied to
    // the grid by the level in the constructor.
    TcxGridDBTableView* view = create<TcxGridDBTableView>(*form, "cxGrid1DBTableView1");

    // The columns are declared here, so ROWID and PAIS are not shown and numbering starts at
    // CODIGO = 0, unlike in DBGridTest. CODIGO is closed to editing, which later tests rely on
    // when they type into it.
    CxGridTest() {
        grid->createLevel("cxGrid1Level1")->setGridView(view);
        view->dataController().setDataSource(&source);
        for (const char* field : {"CODIGO", "DESCRICAO"})
            view->createColumn(std::string("cxGrid1DBTableView1") + field)->setFieldName(field);
        view->column(0)->setOptionsEditing(false);
        form->show();
        grid->setFocus();
    }
};

TEST_F(CxGridTest, TheTableViewSharesTheGridBehaviour) {
    std::string heard;
    view->OnFocusedRecordChanged = [&](TcxGridDBTableView&, int previous, int row) {
        heard += std::to_string(previous) + ">" + std::to_string(row) + ";";
    };
    view->OnDblClick = [&](TComponent*) { heard += "double;"; };
    view->setOptionsBehavior({.goToNextCellOnEnter = true});
    view->setOptionsData({.editing = true, .inserting = true, .deleting = true, .appending = true});

    form->typeText("\r"); // Enter moves to the next cell, from the last to the next row
    EXPECT_EQ(view->focusedColumn(), view->column(1));
    form->typeText("Porto Alegre\r"); // from the last column to the next row: the edit is posted
    EXPECT_EQ(ports.State(), data::dsBrowse);
    EXPECT_EQ(view->focusedRecordIndex(), 1);
    // Going back to the first record by the dataset also reaches the view's handler, and adds the
    // "1>0" to the log.
    ports.First();
    EXPECT_EQ(ports.FieldByName("DESCRICAO").AsString(), "Porto Alegre");
    grid->doubleClick();
    EXPECT_EQ(heard, "0>1;1>0;double;");

    // Enter wrapped to column 0 when it changed rows, and First left the column alone, so the "9"
    // goes to the code column.
    form->typeText("9"); // the code column is not editable
    EXPECT_EQ(ports.State(), data::dsBrowse);
    EXPECT_EQ(view->focusedColumn(), view->column(0));
    ports.Last();
    form->sendKey(VK_DOWN); // appending is allowed: Down from the last row appends
    EXPECT_EQ(ports.State(), data::dsInsert);
    // The new row counts before it is posted: three stored ports and the one being inserted.
    EXPECT_EQ(view->dataController().recordCount(), 4);
    EXPECT_EQ(describeControl(*grid), "TcxGrid cxGrid1 cxGrid1DBTableView1 row 4 of 4 column \"CODIGO\" "
                                      "[focused]\n"
                                      "        [CODIGO] | DESCRICAO\n"
                                      "  0:    10 | Porto Alegre\n"
                                      "  1:    20 | Paranaguá\n"
                                      "  2:    30 | Montevidéu\n"
                                      "  3: >   | \n");

    freeComponent(view->column(1)); // a freed column leaves its view
    EXPECT_EQ(view->columnCount(), 1);
    EXPECT_EQ(view->describe(), "   [CODIGO]\n   10\n   20\n   30\n>  \n");
}

TEST_F(CxGridTest, ACheckColumnTogglesItsFieldOnAClickOrSpace) {
    TcxGridDBColumn* check = view->createColumn("cxGrid1DBTableView1PAIS");
    check->setFieldName("PAIS");
    // The first value is shown as checked and the second as unchecked: the BR rows get [x] and the
    // UY row gets [ ].
    check->setCheckBox("BR", "UY");
    EXPECT_EQ(view->describe(),
              "   [CODIGO] | DESCRICAO | PAIS\n>  10 | Santos | [x]\n   20 | Paranaguá | [x]\n"
              "   30 | Montevidéu | [ ]\n");
    // The third port goes from UY to BR, and the change stays unposted while the row is current.
    grid->clickCell(2, 2); // another row: the click moves there and toggles
    EXPECT_EQ(ports.State(), data::dsEdit);
    EXPECT_EQ(ports.FieldByName("PAIS").AsString(), "BR");
    form->typeText(" x\b"); // Space toggles back; other keys open no editor
    EXPECT_FALSE(view->core().editorMode());
    EXPECT_EQ(ports.FieldByName("PAIS").AsString(), "UY");
    grid->clickCell(0, 2);
    EXPECT_EQ(ports.State(), data::dsEdit); // the last row was posted, this one toggled
    EXPECT_EQ(view->core().cellText(0, 2), "[ ]");
    check->setOptionsEditing(false);
    grid->clickCell(1, 2); // a read-only check column only moves
    EXPECT_EQ(view->core().cellText(1, 2), "[x]");
    // Moving to row 1 posted the toggle of row 0, and with the column now read-only no new edit
    // began there.
    EXPECT_EQ(ports.State(), data::dsBrowse);
    ports.First();
    EXPECT_EQ(ports.FieldByName("PAIS").AsString(), "UY");
}

TEST_F(CxGridTest, CellColoursComeFromTheSelectionAndTheCustomDrawHandler) {
    // The current row is highlighted beyond its focused cell: CODIGO has the focus here, and the
    // cell asked about is in DESCRICAO.
    EXPECT_EQ(view->cellStyle(0, 1), (TcxCellStyle{clHighlight, clHighlightText}));
    EXPECT_EQ(view->cellStyle(1, 1), TcxCellStyle{});
    TcxGridDBColumn* pais = view->createColumn("cxGrid1DBTableView1PAIS");
    pais->setFieldName("PAIS");
    pais->setVisible(false); // a hidden column's value is read all the same
    std::string drawn;
    // The handler gets a style that is already filled in and may change part of it. It sets just
    // the text colour, so the UY row keeps clWindow behind its red text. Selected cells are left
    // alone and stay readable on the highlight.
    view->OnCustomDrawCell = [&](TcxGridDBTableView&, TcxCustomDrawCell& cell) {
        drawn += std::to_string(cell.row) + cell.column.fieldName() + (cell.selected ? "*" : "") + ";";
        if (!cell.selected && cell.value(*pais).asString() == "UY") cell.style.textColor = clRed;
    };
    grid->clickCell(1, 0);
    EXPECT_EQ(view->cellStyle(1, 0), (TcxCellStyle{clHighlight, clHighlightText}));
    EXPECT_EQ(view->cellStyle(2, 1), (TcxCellStyle{clWindow, clRed}));
    EXPECT_EQ(view->cellStyle(0, 1), TcxCellStyle{});
    // One entry for each of the three cellStyle calls made since the handler was set, in call
    // order. The click itself asked for no style.
    EXPECT_EQ(drawn, "1CODIGO*;2DESCRICAO;0DESCRICAO;");
    // The text form puts blue first and red last: 106 is 6A, 36 is 24 and 10 is 0A, giving
    // 006A240A.
    EXPECT_EQ(colorToText(rgb(10, 36, 106)), "$006A240A");
}

TEST_F(CxGridTest, BestFitMeasuresCellsAndAutoWidthSharesTheGrid) {
    view->applyBestFit();
    // The caption counts as well as the values: "CODIGO" has six characters and the codes have
    // two.
    EXPECT_EQ(view->column(0)->width(), 6 * GridColumn::charWidth + GridColumn::margin);  // "CODIGO"
    EXPECT_EQ(view->column(1)->width(), 10 * GridColumn::charWidth + GridColumn::margin); // "Montevidéu"
    EXPECT_EQ(view->shownWidths(), (std::vector<int>{40, 64}));
    grid->setBounds(0, 0, 208, 100);
    view->setOptionsView({.columnAutoWidth = true, .groupByBox = false});
    // The widths keep their proportion: 40 + 64 = 104, and the grid is 208 wide, so both double,
    // to 80 and 128.
    EXPECT_EQ(view->shownWidths(), (std::vector<int>{80, 128}));
    view->column(0)->setVisible(false);
    // A hidden column takes no share, so the remaining one gets the full 208.
    EXPECT_EQ(view->shownWidths(), (std::vector<int>{208}));
}

} // namespace
