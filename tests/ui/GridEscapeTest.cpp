// A grid's own keys come before the window's: Esc in a cell being typed or on a row being edited or
// inserted cancels that first, in both grid faces, before the window's Esc shortcut and key preview;
// and Ctrl+A selects the text of a cell whose check refused it, so that typing replaces it.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// Two document models of an order; the data outlives the application and its forms.
struct ModelData {
    data::TMemDataSet models{"Q_OrdemVendaDocumento"};
    data::TDataSource source{models};

    ModelData() {
        models.FieldDefs().Add("ID_MODELO_DOCUMENTO", data::ftString, 10);
        models.FieldDefs().Add("MODELO", data::ftString, 30);
        models.CreateDataSet();
        models.AppendRecord({Variant("71"), Variant("PACKING LIST")});
        models.AppendRecord({Variant("72"), Variant("CARTA DE EMBARQUE")});
        models.First();
    }
};

// A window whose Esc leaves it, as the detail windows' "&Sair" does, and whose key preview hears Esc.
struct EscapeFixture : ModelData, uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    TPopupMenu* menu = create<TPopupMenu>(*form, "PopupMenu1");
    TcxGrid* cxGrid = create<TcxGrid>(*form, form, "cxGrid6");
    TcxGridDBTableView* view = create<TcxGridDBTableView>(*form, "cxGrid6DBTableView1");
    TDBGrid* dbGrid = create<TDBGrid>(*form, form, "DBGrid1");
    std::string heard; // the window's shortcut and key preview at work

    EscapeFixture() {
        form->setPopupMenu(menu);
        addMenuItem(*form, menu->items(), "Sair1", "&Sair", shortCut(VK_ESCAPE))->OnClick =
            [this](TComponent*) { heard += "Sair;"; };
        form->setKeyPreview(true);
        form->OnKeyDown = [this](TComponent*, Key& key, ShiftState) {
            if (key == VK_ESCAPE) heard += "preview;";
        };
        cxGrid->createLevel("cxGrid6Level1")->setGridView(view);
        view->dataController().setDataSource(&source);
        for (const char* field : {"ID_MODELO_DOCUMENTO", "MODELO"})
            view->createColumn(view->name() + field)->setFieldName(field);
        form->show();
    }
};

TEST_F(EscapeFixture, EscCancelsTheGridsEditBeforeTheWindowsShortcut) {
    struct Case {
        const char* name;
        std::function<void()> start; // leaves the grid editing
        data::TDataSetState editing; // the state the edit leaves the row in
        std::vector<const char*> afterEachEsc;
    };
    const Case cases[] = {
        {"typed cell", [&] { form->typeText("9"); }, data::dsEdit, {"", "", "Sair;"}},
        {"new row", [&] { form->sendKey(VK_INSERT); }, data::dsInsert, {"", "Sair;"}},
    };
    for (TWinControl* grid : std::vector<TWinControl*>{cxGrid, dbGrid}) {
        dbGrid->setDataSource(grid == dbGrid ? &source : nullptr);
        view->dataController().setDataSource(grid == cxGrid ? &source : nullptr);
        grid->setFocus();
        for (const Case& c : cases) {
            SCOPED_TRACE(grid->name() + ": " + c.name);
            models.First();
            heard.clear();
            c.start();
            EXPECT_EQ(models.State(), c.editing);
            for (const char* expected : c.afterEachEsc) {
                form->sendKey(VK_ESCAPE);
                EXPECT_EQ(heard, expected);
            }
            EXPECT_EQ(models.State(), data::dsBrowse);
            EXPECT_EQ(models.RecordCount(), 2);
            EXPECT_EQ(models.FieldByName("ID_MODELO_DOCUMENTO").AsString(), "71");
        }
    }
    EXPECT_EQ(errors, "");
}

TEST_F(EscapeFixture, CtrlASelectsARefusedTextSoThatTypingReplacesIt) {
    view->column(0)->properties().OnValidate = [](TcxGridDBColumn&, Variant& value, std::string& errorText,
                                                  bool& error) {
        error = value.asString() == "72";
        errorText = "Modelo de documento já escolhido para esta ordem de venda!";
    };
    cxGrid->setFocus();
    form->typeText("72\r");
    EXPECT_EQ(errors, "Modelo de documento já escolhido para esta ordem de venda!");
    EXPECT_EQ(view->core().cellText(0, 0), "72");
    EXPECT_FALSE(view->core().editorTextSelected());
    form->sendKey('A', Ctrl);
    EXPECT_TRUE(view->core().editorTextSelected());
    form->typeText("73\r");
    EXPECT_EQ(models.FieldByName("ID_MODELO_DOCUMENTO").AsString(), "73");
    EXPECT_EQ(errors, "Modelo de documento já escolhido para esta ordem de venda!");
}

} // namespace
