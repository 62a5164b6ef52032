// The control kinds as a person uses them: typing, choosing, toggling, tab pages, timers.
#include "UiFixture.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/Edit.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Timer.h"

namespace {

using namespace ui;

struct Controls : uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    template <class T> T* add(const char* name) {
        T* control = create<T>(*form, form, name);
        return control;
    }
    void showWith(TWinControl* focused) {
        form->show();
        focused->setFocus();
    }
};

TEST_F(Controls, EditsTakeTypingAsAPersonGivesIt) {
    struct Case {
        const char* name;
        std::function<void(TEdit&)> setUp;
        std::string initial;
        std::string typed;
        std::string text;
        int changes;
    };
    const std::vector<Case> cases = {
        {"entering selects all, typing replaces", {}, "antigo", "novo", "novo", 4},
        {"backspace", {}, "", "abc\b\bd", "ad", 6},
        {"maximum length", [](TEdit& e) { e.setMaxLength(3); }, "", "abcdef", "abc", 3},
        {"upper case", [](TEdit& e) { e.setCharCase(TEditCharCase::ecUpperCase); }, "", "ação", "AÇÃO", 4},
        {"read-only refuses", [](TEdit& e) { e.setReadOnly(true); }, "fixo", "x\b", "fixo", 0},
    };
    for (const Case& c : cases) {
        TEdit* edit = add<TEdit>("E1");
        add<TEdit>("E2");
        if (c.setUp) c.setUp(*edit);
        edit->setText(c.initial);
        int changes = 0;
        edit->OnChange = [&](TComponent*) { ++changes; };
        showWith(edit);
        form->typeText(c.typed);
        EXPECT_EQ(edit->text(), c.text) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
        form->hide();
        freeComponent(form->findComponent("E1"));
        freeComponent(form->findComponent("E2"));
    }
}

TEST_F(Controls, MemoKeepsLinesAndMaskedAndNumericEditsShapeTheirText) {
    TMemo* memo = add<TMemo>("Memo1");
    memo->setLinesText("linha 1\nlinha 2\r\nlinha 3");
    EXPECT_EQ(memo->lines(), (std::vector<std::string>{"linha 1", "linha 2", "linha 3"}));
    EXPECT_EQ(memo->text(), "linha 1\r\nlinha 2\r\nlinha 3");

    TMaskEdit* mask = add<TMaskEdit>("Mask1");
    mask->setEditMask("!00/00/0000;1;_");
    TNumEdit* num = add<TNumEdit>("Num1");
    num->setDecimals(2);
    add<TEdit>("Last");
    showWith(mask);
    form->typeText("15a0");
    EXPECT_EQ(mask->editText(), "15/0_/____"); // the letter is refused, the literal skipped
    form->sendKey(VK_TAB);
    EXPECT_EQ(errors, "Invalid input value.  Use escape key to abandon changes");
    EXPECT_EQ(form->activeControl(), mask);
    form->typeText("32024");
    EXPECT_EQ(mask->text(), "15/03/2024");
    form->sendKey(VK_TAB);
    EXPECT_EQ(form->activeControl(), num);
    form->typeText("12,345");
    form->sendKey(VK_TAB);
    EXPECT_EQ(num->text(), "12,35"); // formatted again on leaving, rounded half away
    EXPECT_DOUBLE_EQ(num->value(), 12.35);
}

TEST_F(Controls, ChecksRadiosAndSpeedButtons) {
    TCheckBox* check = add<TCheckBox>("cbGravaSenha");
    TRadioButton* r1 = add<TRadioButton>("R1");
    TRadioButton* r2 = add<TRadioButton>("R2");
    TSpeedButton* s1 = add<TSpeedButton>("S1");
    TSpeedButton* s2 = add<TSpeedButton>("S2");
    s1->setGroupIndex(1);
    s2->setGroupIndex(1);
    check->OnClick = [&](TComponent*) { log.add(check->checked() ? "checked" : "unchecked"); };
    form->show();
    form->clickControl(*check);
    check->setChecked(false); // code fires the click event too, as the framework does
    r1->setChecked(true);
    form->clickControl(*r2);
    form->clickControl(*s1);
    form->clickControl(*s2);
    form->clickControl(*s2); // a group that cannot be all up keeps it down
    EXPECT_EQ(log.take(), "checked;unchecked");
    EXPECT_FALSE(r1->checked());
    EXPECT_TRUE(r2->checked());
    EXPECT_FALSE(s1->down());
    EXPECT_TRUE(s2->down());
    EXPECT_EQ(form->activeControl(), r2); // speed buttons never take the focus
    check->setEnabled(false);
    form->clickControl(*check); // a disabled control ignores clicks
    EXPECT_EQ(log.take(), "");
}

TEST_F(Controls, RadioGroupsCombosAndLookupsChooseItems) {
    TcxRadioGroup* group = add<TcxRadioGroup>("rgTipo");
    group->setPropertiesItems({{"Normal", "N"}, {"Urgente", "U"}, {"Cancelado", "C"}});
    group->OnChange = [&](TComponent*) { log.add("group:" + group->editValue()); };
    TComboBox* list = add<TComboBox>("cbLista");
    list->setStyle(TComboBoxStyle::csDropDownList);
    list->setItems({"Aéreo", "Marítimo", "Mercosul", "Rodoviário"});
    list->OnChange = [&](TComponent*) { log.add("list:" + list->text()); };

    struct Rows : LookupList {
        std::size_t rowCount() const override { return 2; }
        std::string fieldText(std::size_t row, const std::string& field) const override {
            if (field == "CODIGO") return row == 0 ? "10" : "20";
            return row == 0 ? "Santos" : "Paranaguá";
        }
    } ports;
    TDBLookupComboBox* lookup = add<TDBLookupComboBox>("lcbPorto");
    lookup->setListSource(&ports);
    lookup->setKeyField("CODIGO");
    lookup->setListField("NOME");
    lookup->OnClick = [&](TComponent*) { log.add("lookup:" + lookup->keyValue()); };

    group->setEditValue("C");
    list->setItemIndex(0); // code fires no change
    lookup->setKeyValue("20");
    EXPECT_EQ(lookup->displayText(), "Paranaguá");
    EXPECT_EQ(log.take(), "group:C");

    showWith(group);
    form->sendKey(VK_UP);
    form->sendKey(VK_TAB);
    form->typeText("m");
    form->typeText("m");
    form->sendKey(VK_TAB);
    form->typeText("s");
    EXPECT_EQ(log.take(), "group:U;list:Marítimo;list:Mercosul;lookup:10");
    EXPECT_EQ(group->itemIndex(), 1);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(lookup->text(), "Santos");
}

TEST_F(Controls, CxEditorsTakeTheValueWhenLeft) {
    TcxDateEdit* date = add<TcxDateEdit>("edit_data_emissao");
    TcxSpinEdit* spin = add<TcxSpinEdit>("edVias");
    spin->setRange(1, 5);
    TcxTimeEdit* time = add<TcxTimeEdit>("DateTimeEdit3");
    EXPECT_EQ(date->date(), NullDate);
    showWith(date);
    form->typeText("31022024");
    form->sendKey(VK_TAB);
    EXPECT_EQ(errors, "'31022024' is not a valid date");
    EXPECT_EQ(form->activeControl(), date);
    form->typeText("\b\b\b\b\b\b\b\b29/2/24");
    form->sendKey(VK_TAB);
    EXPECT_EQ(date->date(), rtl::encodeDate(2024, 2, 29));
    EXPECT_EQ(date->text(), "29/02/2024");
    form->typeText("9");
    form->sendKey(VK_TAB);
    EXPECT_EQ(spin->value(), 5); // kept in range
    form->sendKey(VK_TAB, Shift);
    form->sendKey(VK_DOWN);
    EXPECT_EQ(spin->value(), 4);
    form->sendKey(VK_TAB);
    form->typeText("0730");
    form->sendKey(VK_ESCAPE); // gives back the value the editor had on entry
    EXPECT_EQ(time->text(), "00:00");
    form->typeText("0730");
    form->sendKey(VK_TAB);
    EXPECT_EQ(time->text(), "07:30");
    EXPECT_DOUBLE_EQ(time->time(), rtl::encodeTime(7, 30, 0));
}

TEST_F(Controls, PageControlsSwitchPagesAndMoveTheFocusOut) {
    TPageControl* pages = add<TPageControl>("PageControl1");
    TTabSheet* first = create<TTabSheet>(*form, "TabSheet1");
    TTabSheet* second = create<TTabSheet>(*form, "TabSheet2");
    first->setPageControl(pages);
    second->setPageControl(pages);
    TEdit* inFirst = create<TEdit>(*form, first, "E1");
    TEdit* inSecond = create<TEdit>(*form, second, "E2");
    log.watchFocus(*inFirst);
    log.watchFocus(*inSecond);
    EXPECT_EQ(pages->activePage(), first);
    EXPECT_FALSE(inSecond->canFocus()); // its page is not showing

    bool allow = false;
    pages->OnChanging = [&](TComponent*, bool& a) {
        log.add("Changing");
        a = allow;
    };
    pages->OnChange = [&](TComponent*) { log.add("Change"); };
    showWith(inFirst);
    log.take();
    pages->selectTab(*second);
    EXPECT_EQ(pages->activePage(), first);
    allow = true;
    pages->selectTab(*second);
    EXPECT_EQ(log.take(), "Changing;Changing;Exit:E1;Enter:E2;Change");
    EXPECT_EQ(form->activeControl(), inSecond);
    pages->setActivePage(first); // code: no events of the page control
    EXPECT_EQ(log.take(), "Exit:E2;Enter:E1");
}

TEST_F(Controls, TimersFireAsTheClockAdvances) {
    TTimer* fast = create<TTimer>(*form, "Timer1");
    TTimer* slow = create<TTimer>(*form, "Timer2");
    fast->setInterval(300);
    slow->setInterval(1000);
    fast->OnTimer = [&](TComponent*) { log.add("fast@" + std::to_string(app.now())); };
    slow->OnTimer = [&](TComponent*) {
        log.add("slow@" + std::to_string(app.now()));
        slow->setEnabled(false); // stops itself, as the message window's timer does
    };
    app.advanceTime(999);
    app.advanceTime(1500);
    EXPECT_EQ(log.take(),
              "fast@300;fast@600;fast@900;slow@1000;fast@1200;fast@1500;fast@1800;fast@2100;fast@2400");
    fast->setEnabled(false);
    app.advanceTime(5000);
    EXPECT_EQ(log.take(), "");
}

// Timers due together fire in the order of the owner tree, not of their making; a freed timer and a
// timer of another application do not count.
TEST_F(Controls, TimersDueTogetherFireInTreeOrderAndOnlyTheApplicationsOwn) {
    TForm* second = createForm<TForm>(app);
    TTimer* late = create<TTimer>(*second, "Late");
    TTimer* early = create<TTimer>(*form, "Early");
    TTimer* gone = create<TTimer>(*form, "Gone");
    TApplication other;
    TForm* elsewhere = createForm<TForm>(other);
    TTimer* foreign = create<TTimer>(*elsewhere, "Foreign");
    for (TTimer* timer : {late, early, gone, foreign}) {
        timer->setInterval(100);
        timer->OnTimer = [&, timer](TComponent*) { log.add(timer->name()); };
    }
    freeComponent(gone);
    app.advanceTime(100);
    EXPECT_EQ(log.take(), "Early;Late");
    other.advanceTime(100);
    EXPECT_EQ(log.take(), "Foreign");
}

// The field-link hook sees the whole edit cycle and can refuse to let the focus go.
TEST_F(Controls, AFieldLinkFollowsTheEditCycle) {
    struct Link : ControlLink {
        uitest::EventLog& log;
        bool refuse = false;
        explicit Link(uitest::EventLog& l) : log(l) {}
        void enter(TWinControl&) override { log.add("link-enter"); }
        void exit(TWinControl& c) override {
            log.add("link-exit:" + c.text());
            if (refuse) throw rtl::Error("Campo obrigatório");
        }
        void keyPress(TWinControl& c, char32_t& ch) override {
            if (ch == 27) {
                log.add("link-reset");
                c.setText("original");
                ch = 0;
            }
        }
        bool edit(TWinControl&) override {
            log.add("link-edit");
            return true;
        }
        void changed(TWinControl& c) override { log.add("link-changed:" + c.text()); }
    };
    TEdit* edit = add<TEdit>("DBEdit1");
    add<TEdit>("Next");
    auto owned = std::make_unique<Link>(log);
    Link* link = owned.get();
    edit->setLink(std::move(owned));
    edit->OnExit = [&](TComponent*) { log.add("OnExit"); };
    showWith(edit);
    form->typeText("x");
    form->sendKey(VK_ESCAPE);
    link->refuse = true;
    form->sendKey(VK_TAB);
    EXPECT_EQ(form->activeControl(), edit);
    link->refuse = false;
    form->sendKey(VK_TAB);
    EXPECT_EQ(log.take(), "link-enter;link-edit;link-changed:x;link-reset;link-changed:original;"
                          "link-exit:original;link-exit:original;OnExit");
    EXPECT_EQ(errors, "Campo obrigatório");
}

} // namespace
