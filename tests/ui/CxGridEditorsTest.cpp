// Column editors of the cx grid: button edit with its enabled flag and a validate that can refuse,
// the fixed drop-down and the lookup written at once, pop-up memo, date-only edit, hyperlink, the
// check box that posts at once, and leaving the grid posting the row.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Edit.h"

#include <string>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// Advances of an invoice, and the list of places an item ships from.
struct AdvanceData {
    data::TMemDataSet advances{"Q_Adiantamento"};
    data::TDataSource source{advances};
    data::TMemDataSet places{"Q_DescricaoLocal"};
    data::TDataSource placeSource{places};

    AdvanceData() {
        advances.FieldDefs().Add("CODIGO_BANCO", data::ftString, 5);
        advances.FieldDefs().Add("LOCAL_EXPEDICAO", data::ftString, 1);
        advances.FieldDefs().Add("OBSERVACAO", data::ftString, 200);
        advances.FieldDefs().Add("DATA", data::ftDateTime);
        advances.FieldDefs().Add("SITE", data::ftString, 60);
        advances.FieldDefs().Add("SELECIONADO", data::ftString, 1);
        advances.FieldDefs().Add("ENVIAR", data::ftInteger);
        advances.CreateDataSet();
        advances.AppendRecord({Variant("001"), Variant("L"), Variant("x"), Variant::fromDateTime(45376.75),
                               Variant("https://example.org/a"), Variant("0"), Variant(1)});
        advances.AppendRecord({Variant("237"), Variant("A"), Variant::null(), Variant::null(),
                               Variant::null(), Variant("1"), Variant(0)});
        advances.First();
        places.FieldDefs().Add("CODIGO", data::ftString, 1);
        places.FieldDefs().Add("DESCRICAO", data::ftString, 10);
        places.CreateDataSet();
        places.AppendRecord({Variant("L"), Variant("Local")});
        places.AppendRecord({Variant("A"), Variant("Armazem")});
        places.First();
    }
};

struct CxGridEditors : AdvanceData, uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    TcxGrid* grid = create<TcxGrid>(*form, form, "cxGrid1");
    TEdit* after = create<TEdit>(*form, form, "edtDepois");
    TcxGridDBTableView* view = create<TcxGridDBTableView>(*form, "DTVAdiantamento");
    std::vector<TcxGridDBColumn*> columns;

    CxGridEditors() {
        grid->createLevel("cxGrid1Level1")->setGridView(view);
        view->dataController().setDataSource(&source);
        const std::pair<const char*, TcxEditorKind> made[] = {
            {"CODIGO_BANCO", TcxEditorKind::ButtonEdit}, {"LOCAL_EXPEDICAO", TcxEditorKind::LookupComboBox},
            {"OBSERVACAO", TcxEditorKind::PopupMemo},    {"DATA", TcxEditorKind::DateEdit},
            {"SITE", TcxEditorKind::HyperLink},          {"SELECIONADO", TcxEditorKind::CheckBox},
            {"ENVIAR", TcxEditorKind::CheckBox},
        };
        for (const auto& [field, kind] : made) {
            TcxGridDBColumn* column = view->createColumn(view->name() + field);
            column->setFieldName(field);
            column->properties().setKind(kind);
            columns.push_back(column);
        }
        columns[1]->properties().setListSource(&placeSource);
        columns[1]->properties().setKeyFieldNames("CODIGO");
        columns[1]->properties().setListFieldNames("DESCRICAO");
        columns[6]->properties().setCheckValues(Variant(1), Variant(0));
        form->show();
        grid->setFocus();
    }

    TcxGridDBColumn& focus(int column) {
        view->setFocusedColumn(columns[static_cast<std::size_t>(column)]);
        return *columns[static_cast<std::size_t>(column)];
    }
};

TEST_F(CxGridEditors, CellsShowWhatTheirEditorsShow) {
    EXPECT_EQ(view->describe(),
              "   [CODIGO_BANCO] | LOCAL_EXPEDICAO | OBSERVACAO | DATA | SITE | SELECIONADO | ENVIAR\n"
              ">  001 | Local | x | 25/03/2024 | https://example.org/a | [ ] | [x]\n"
              "   237 | Armazem |  |  |  | [x] | [ ]\n");
}

TEST_F(CxGridEditors, AButtonRunsOnlyWhileEnabledAndValidateCanRefuseOrChangeTheValue) {
    TcxGridDBColumn& bank = focus(0);
    std::vector<int> clicks;
    bank.properties().OnButtonClick = [&](TcxGridDBColumn&, int button) { clicks.push_back(button); };
    view->clickEditButton();
    bank.properties().setButtonEnabled(0, false);
    view->clickEditButton();
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    EXPECT_THROW(bank.properties().setButtonEnabled(3, true), std::out_of_range);

    bank.properties().OnValidate = [](TcxGridDBColumn&, Variant& value, std::string& errorText, bool& error) {
        if (value.asString() == "999") {
            error = true;
            errorText = "Banco não cadastrado!";
        } else {
            value = Variant("0" + value.asString());
        }
    };
    form->typeText("999");
    form->sendKey(VK_DOWN); // the refusal keeps the row and the text typed
    EXPECT_EQ(errors, "Banco não cadastrado!");
    EXPECT_EQ(view->focusedRecordIndex(), 0);
    EXPECT_EQ(view->core().cellText(0, 0), "999");
    EXPECT_EQ(advances.FieldByName("CODIGO_BANCO").AsString(), "001");
    form->typeText("\b\b\b33\r");
    EXPECT_EQ(advances.FieldByName("CODIGO_BANCO").AsString(), "033");
}

TEST_F(CxGridEditors, AListChoiceIsWrittenToTheRowAtOnce) {
    TcxGridDBColumn& place = focus(1);
    std::string heard;
    place.properties().OnInitPopup = [&](TcxGridDBColumn&) { heard += "init;"; };
    place.properties().OnPopup = [&](TcxGridDBColumn&) { heard += "popup;"; };
    place.properties().OnChange = [&](TcxGridDBColumn& c) {
        heard += "change:" + c.field()->AsString() + ";";
    };
    form->typeText("z"); // a list column opens no text editor
    EXPECT_FALSE(view->core().editorMode());
    EXPECT_EQ(view->dropDown(), (std::vector<std::string>{"Local", "Armazem"}));
    view->chooseItem(1);
    EXPECT_EQ(heard, "init;popup;change:A;");
    EXPECT_EQ(advances.State(), data::dsEdit); // written, posted when the grid posts the row
    EXPECT_EQ(view->core().cellText(0, 1), "Armazem");
    view->chooseItem(7); // outside the list: nothing
    EXPECT_EQ(advances.FieldByName("LOCAL_EXPEDICAO").AsString(), "A");

    TcxGridDBColumn& bank = focus(0); // a fixed list of texts
    bank.properties().setKind(TcxEditorKind::ComboBox);
    bank.properties().setItems({"001", "104"});
    EXPECT_EQ(view->dropDown(), (std::vector<std::string>{"001", "104"}));
    view->chooseItem(1);
    EXPECT_EQ(advances.FieldByName("CODIGO_BANCO").AsString(), "104");
    after->setFocus(); // leaving the grid posts the row
    EXPECT_EQ(advances.State(), data::dsBrowse);
    advances.First();
    EXPECT_EQ(advances.FieldByName("LOCAL_EXPEDICAO").AsString(), "A");
}

TEST_F(CxGridEditors, MemoDateAndHyperlinkCells) {
    focus(2);
    view->acceptMemo("linha 1\nlinha 2");
    EXPECT_EQ(advances.FieldByName("OBSERVACAO").AsString(), "linha 1\nlinha 2");
    columns[2]->properties().setMaxLength(4); // counted in characters, not bytes
    view->acceptMemo("ação feita");
    EXPECT_EQ(advances.FieldByName("OBSERVACAO").AsString(), "ação");

    focus(3); // a date typed with its time keeps the day only
    form->typeText("\b26/03/2024 18:30\r");
    EXPECT_EQ(advances.FieldByName("DATA").AsDateTime(), rtl::encodeDate(2024, 3, 26));

    std::string opened;
    columns[4]->properties().OnStartClick = [&](TcxGridDBColumn& c) {
        opened += c.field()->AsString() + ";";
    };
    grid->clickCell(0, 4); // one click opens
    EXPECT_EQ(opened, "https://example.org/a;");
    form->typeText("x");
    EXPECT_FALSE(view->core().editorMode());
    EXPECT_EQ(errors, "");
}

TEST_F(CxGridEditors, ACheckBoxWritesItsValuesAndPostsBeforeItsChangeEventRuns) {
    struct Case {
        int column;
        const char* field;
        Variant before;
        Variant after;
    };
    const Case cases[] = {
        {5, "SELECIONADO", Variant("0"), Variant("1")}, // text values
        {6, "ENVIAR", Variant(1), Variant(0)},          // number values
    };
    for (const Case& c : cases) {
        advances.First();
        std::string seen;
        columns[static_cast<std::size_t>(c.column)]->properties().OnChange = [&](TcxGridDBColumn& column) {
            seen = column.field()->AsString() + (advances.State() == data::dsBrowse ? " posted" : " pending");
        };
        EXPECT_EQ(advances.FieldByName(c.field).AsString(), c.before.asString());
        grid->clickCell(0, c.column);
        EXPECT_EQ(seen, c.after.asString() + " posted") << c.field;
        EXPECT_EQ(advances.FieldByName(c.field).AsString(), c.after.asString()) << c.field;
    }
    columns[6]->properties().setReadOnly(true); // a read-only check box does not toggle
    form->typeText(" ");
    EXPECT_EQ(advances.FieldByName("ENVIAR").AsInteger(), 0);
}

} // namespace
