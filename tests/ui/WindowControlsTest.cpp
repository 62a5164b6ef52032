// Controls of the order windows: a tab sheet's show event, link labels, spin edits, the lookup box's
// close-up and its list following the choice, and a form's window state and border icons.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/rtl/Error.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Edit.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SpinEdit.h"

#include <functional>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

struct WindowControls : uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    template <class T> T* add(const char* name) { return create<T>(*form, form, name); }
};

TEST_F(WindowControls, ATabSheetShowsWhenItBecomesTheActivePage) {
    TPageControl* pages = add<TPageControl>("PageControl1");
    std::vector<TTabSheet*> sheets;
    for (const char* name : {"TabDados", "TabProdutos", "TabInvoices"}) {
        sheets.push_back(create<TTabSheet>(*form, name));
        sheets.back()->setPageControl(pages);
        sheets.back()->OnShow = [this](TComponent* s) { log.add("Show:" + s->name()); };
    }
    EXPECT_EQ(log.take(), ""); // the first sheet is active from the start, not shown by anyone
    bool allow = true;
    pages->OnChanging = [&](TComponent*, bool& a) {
        log.add("Changing");
        a = allow;
    };
    pages->OnChange = [&](TComponent*) { log.add("Change:" + pages->activePage()->name()); };
    form->show();

    form->clickControl(*pages); // a click on the page control's body selects no tab
    pages->selectTab(*sheets[1]);
    EXPECT_EQ(log.take(), "Changing;Show:TabProdutos;Change:TabProdutos");
    pages->selectTab(*sheets[1]); // the active tab again: nothing
    allow = false;
    pages->selectTab(*sheets[2]);
    EXPECT_EQ(log.take(), "Changing"); // refused: no page shown
    pages->setActivePage(sheets[2]);   // code: the sheet shows, the page control tells nothing
    pages->setActivePage(sheets[2]);
    EXPECT_EQ(log.take(), "Show:TabInvoices");

    // The show handler sees its page active; its error reaches the application's handler and the
    // page stays changed.
    sheets[0]->OnShow = [&](TComponent*) {
        log.add(pages->activePage() == sheets[0] ? "Show:active" : "Show:not active");
        throw rtl::Error("Cabeçalho inválido");
    };
    pages->setActivePage(sheets[0]);
    EXPECT_EQ(log.take(), "Show:active");
    EXPECT_EQ(errors, "Cabeçalho inválido");
    EXPECT_EQ(pages->activePage(), sheets[0]);
}

TEST_F(WindowControls, ALinkLabelChangesItsLookWithTheMouseAndClicksOnRelease) {
    struct Case {
        const char* name;
        std::vector<void (TLinkLabel::*)()> steps;
        bool disabled;
        std::string described;
        int clicks;
    };
    const auto enter = &TLinkLabel::mouseEnter, leave = &TLinkLabel::mouseLeave,
               down = &TLinkLabel::mouseDown, up = &TLinkLabel::mouseUp;
    const std::string plain = "\"Visualizar Ficha Técnica\" link underline color=clNavy";
    const std::string hover = "\"Visualizar Ficha Técnica\" link bold underline color=clNavy [hover]";
    const std::string pressed = "\"Visualizar Ficha Técnica\" link bold underline color=clRed [pressed]";
    const std::vector<Case> cases = {
        {"at rest", {}, false, plain, 0},
        {"mouse over", {enter}, false, hover, 0},
        {"mouse gone", {enter, leave}, false, plain, 0},
        {"pressed", {enter, down}, false, pressed, 0},
        {"released over it", {enter, down, up}, false, hover, 1},
        {"released after leaving", {enter, down, leave, up}, false, plain, 0},
        {"release without a press", {enter, up}, false, hover, 0},
        {"disabled", {enter, down, up}, true, plain + " [disabled]", 0},
    };
    for (const Case& c : cases) {
        auto* link = add<TLinkLabel>("lblFichaTecnica");
        link->setCaption("Visualizar Ficha Técnica");
        link->setEnabled(!c.disabled);
        int clicks = 0;
        link->OnClick = [&](TComponent*) { ++clicks; };
        for (auto step : c.steps)
            (link->*step)();
        EXPECT_EQ(describeControl(*link), "TLinkLabel lblFichaTecnica " + c.described + "\n") << c.name;
        EXPECT_EQ(link->fontColor(), link->look().color) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(link->cursor(), TCursor::crHandPoint);
        form->freeOwned(*link);
    }
}

TEST_F(WindowControls, ASpinEditReadsItsTextClampedAndANonNumberAsOne) {
    struct Case {
        const char* text;
        long withRange; // MinValue 1, MaxValue 9999
        long withoutRange;
    };
    for (const Case& c : std::vector<Case>{{"5", 5, 5},
                                           {" 7 ", 7, 7},
                                           {"0", 1, 0},
                                           {"-3", 1, -3},
                                           {"12000", 9999, 12000},
                                           {"", 1, 1},
                                           {"abc", 1, 1},
                                           {"2,5", 1, 1},
                                           {"12a", 1, 1},
                                           {"99999999999999999999999", 1, 1}}) {
        TSpinEdit ranged, unranged;
        ranged.setMinValue(1);
        ranged.setMaxValue(9999);
        ranged.setText(c.text);
        unranged.setText(c.text);
        EXPECT_EQ(ranged.value(), c.withRange) << '"' << c.text << '"';
        EXPECT_EQ(unranged.value(), c.withoutRange) << '"' << c.text << '"';
    }

    auto* spin = add<TSpinEdit>("seQuantidade");
    spin->setMinValue(1);
    spin->setMaxValue(9999);
    spin->setValue(1);
    add<TEdit>("edInvoice");
    form->show();
    spin->selectAll();
    form->typeText("x99");
    EXPECT_EQ(spin->text(), "99"); // letters are refused as typed
    spin->setValue(9998);
    form->sendKey(VK_UP);
    form->sendKey(VK_UP);
    EXPECT_EQ(spin->value(), 9999);
    spin->setValue(20000); // code is clamped too
    EXPECT_EQ(spin->text(), "9999");
    spin->selectAll();
    form->typeText("0\t"); // leaving shows the value the text stands for
    EXPECT_EQ(spin->text(), "1");
    spin->setReadOnly(true);
    spin->setFocus();
    form->sendKey(VK_UP);
    EXPECT_EQ(spin->value(), 1);
}

// Companies as a lookup list over a dataset whose cursor the box moves.
struct LookupCloseUp : WindowControls {
    data::TMemDataSet companies{"Q_Empresa"};
    data::TDataSource companySource{companies};
    TDBLookupComboBox* box = nullptr;

    LookupCloseUp() {
        companies.FieldDefs().Add("CODIGO_EMPRESA", data::ftInteger);
        companies.FieldDefs().Add("NOME", data::ftString, 30);
        companies.CreateDataSet();
        for (auto [code, name] :
             {std::pair{1, "Matriz"}, std::pair{4, "Filial Sul"}, std::pair{7, "Filial Norte"}})
            companies.AppendRecord({Variant(code), Variant(name)});
        companies.First();
        box = add<TDBLookupComboBox>("DBLookupComboBox1");
        box->setListSource(&companySource);
        box->setKeyField("CODIGO_EMPRESA");
        box->setListField("NOME");
        box->OnClick = [this](TComponent*) { log.add("Click:" + box->keyValue()); };
        box->OnCloseUp = [this](TComponent*) { log.add("CloseUp:" + box->keyValue()); };
        form->show();
    }
};

TEST_F(LookupCloseUp, ClosingTheListTakesTheChoiceThenTellsAndTheListFollows) {
    box->chooseFromList(2);
    EXPECT_EQ(log.take(), "Click:7;CloseUp:7");
    EXPECT_FALSE(box->droppedDown());
    EXPECT_EQ(companies.FieldByName("NOME").AsString(), "Filial Norte"); // the list's cursor is there

    box->dropDown();
    EXPECT_TRUE(box->droppedDown());
    box->closeUp(std::nullopt); // closed without a choice: still told
    box->closeUp(1);            // not down: nothing
    EXPECT_EQ(log.take(), "CloseUp:7");
    EXPECT_EQ(box->keyValue(), "7");

    box->setKeyValue("4"); // code: no events, but the list follows
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(companies.RecNo(), 2);
    box->setKeyValue("99"); // no row has it: the cursor stays
    EXPECT_EQ(companies.RecNo(), 2);
    EXPECT_EQ(box->displayText(), "");
}

TEST_F(LookupCloseUp, AListBeingEditedIsNotMovedAndADisabledBoxDoesNotDropDown) {
    companies.Edit();
    companies.FieldByName("NOME").setAsString("Matriz SP");
    box->chooseFromList(1);
    EXPECT_EQ(box->keyValue(), "4");
    EXPECT_EQ(companies.State(), data::dsEdit); // moving would have posted the user's change
    EXPECT_EQ(companies.RecNo(), 1);
    companies.Cancel();
    log.take();

    box->setEnabled(false);
    box->chooseFromList(2);
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(box->keyValue(), "4");
}

TEST_F(WindowControls, AFormKeepsAndDescribesItsWindowStateAndBorderIcons) {
    form->setCaption("Localizar Invoice");
    EXPECT_EQ(form->describeValue(), "\"Localizar Invoice\""); // the defaults say nothing
    form->setWindowState(TWindowState::wsMaximized);
    form->setBorderIcons(TBorderIcons{.systemMenu = true, .minimize = false, .maximize = false});
    EXPECT_EQ(form->windowState(), TWindowState::wsMaximized);
    EXPECT_FALSE(form->borderIcons().maximize);
    EXPECT_EQ(form->describeValue(), "\"Localizar Invoice\" maximized icons=[biSystemMenu]");
    form->setBorderIcons(TBorderIcons{false, false, false, false});
    form->setWindowState(TWindowState::wsNormal);
    EXPECT_EQ(form->describeValue(), "\"Localizar Invoice\" icons=[]");
}

} // namespace
