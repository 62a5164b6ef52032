// Focus: tab order across containers, enter and exit events, refusals, the active control, keys.
#include "UiFixture.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Edit.h"

namespace {

using namespace ui;

// P1 { E1 E2 }  G1 { E3 E4(disabled) }  E5(hidden)  M1  B1
class KeysForm : public Derive<"TF_Keys", TForm> {
public:
    TPanel* P1 = create<TPanel>(*this, this, "P1");
    TEdit* E1 = create<TEdit>(*this, P1, "E1");
    TEdit* E2 = create<TEdit>(*this, P1, "E2");
    TGroupBox* G1 = create<TGroupBox>(*this, this, "G1");
    TEdit* E3 = create<TEdit>(*this, G1, "E3");
    TEdit* E4 = create<TEdit>(*this, G1, "E4");
    TEdit* E5 = create<TEdit>(*this, this, "E5");
    TMemo* M1 = create<TMemo>(*this, this, "M1");
    TButton* B1 = create<TButton>(*this, this, "B1");

    KeysForm() {
        setName("F_Keys");
        E4->setEnabled(false);
        E5->setVisible(false);
    }
};

struct Focus : uitest::AppFixture {
    KeysForm* form = nullptr;
    Focus() {
        form = createForm<KeysForm>(app);
        for (TWinControl* c : std::initializer_list<TWinControl*>{
                 form->P1, form->E1, form->E2, form->G1, form->E3, form->E4, form->E5, form->M1, form->B1})
            log.watchFocus(*c);
        form->show();
        log.take();
    }
    // The Enter rule of the single windows: swallowed and moved on, except in a memo.
    void enterRule() {
        form->setKeyPreview(true);
        form->OnKeyPress = [this](TComponent*, char32_t& key) {
            if (key == 13 &&
                !(form->activeControl() != nullptr && form->activeControl()->inheritsFrom("TCustomMemo"))) {
                key = 0;
                form->selectNext(form->activeControl(), true, true);
            }
        };
    }
};

TEST_F(Focus, ShowingFocusesTheFirstTabStopAfterActivation) {
    KeysForm* second = createForm<KeysForm>(app);
    EXPECT_EQ(second->name(), "F_Keys_1"); // a second instance of a window gets a name of its own
    log.watchForm(*second);
    log.watchFocus(*second->P1);
    log.watchFocus(*second->E1);
    second->show();
    EXPECT_EQ(log.take(), "Show;Activate;Enter:P1;Enter:E1");
    EXPECT_EQ(second->activeControl(), second->E1);
    EXPECT_TRUE(second->E1->focused());
}

TEST_F(Focus, KeySequencesMoveTheFocus) {
    struct Case {
        const char* name;
        TEdit* KeysForm::*start; // nothing: the button
        std::vector<std::pair<Key, ShiftState>> keys;
        bool enterRule;
        std::string events;
        std::string focused;
    };
    const std::vector<Case> cases = {
        {"tab inside a panel", &KeysForm::E1, {{VK_TAB, NoShift}}, false, "Exit:E1;Enter:E2", "E2"},
        {"tab leaves a container",
         &KeysForm::E2,
         {{VK_TAB, NoShift}},
         false,
         "Exit:E2;Exit:P1;Enter:G1;Enter:E3",
         "E3"},
        {"disabled and hidden are skipped",
         &KeysForm::E3,
         {{VK_TAB, NoShift}},
         false,
         "Exit:E3;Exit:G1;Enter:M1",
         "M1"},
        {"shift tab wraps back", &KeysForm::E1, {{VK_TAB, Shift}}, false, "Exit:E1;Exit:P1;Enter:B1", "B1"},
        {"tab wraps forward", nullptr, {{VK_TAB, NoShift}}, false, "Exit:B1;Enter:P1;Enter:E1", "E1"},
        {"enter without a rule stays", &KeysForm::E1, {{VK_RETURN, NoShift}}, false, "", "E1"},
        {"enter rule moves on",
         &KeysForm::E2,
         {{VK_RETURN, NoShift}, {VK_RETURN, NoShift}},
         true,
         "Exit:E2;Exit:P1;Enter:G1;Enter:E3;Exit:E3;Exit:G1;Enter:M1",
         "M1"},
        {"a memo keeps enter",
         &KeysForm::E3,
         {{VK_TAB, NoShift}, {VK_RETURN, NoShift}},
         true,
         "Exit:E3;Exit:G1;Enter:M1",
         "M1"},
    };
    for (const Case& c : cases) {
        form->setKeyPreview(false);
        form->OnKeyPress = nullptr;
        if (c.enterRule) enterRule();
        form->M1->clear();
        (c.start != nullptr ? static_cast<TWinControl*>(form->*c.start) : form->B1)->setFocus();
        log.take();
        for (const auto& [key, shift] : c.keys)
            form->sendKey(key, shift);
        EXPECT_EQ(log.take(), c.events) << c.name;
        ASSERT_NE(form->activeControl(), nullptr) << c.name;
        EXPECT_EQ(form->activeControl()->name(), c.focused) << c.name;
    }
    EXPECT_EQ(form->M1->text(), "\r\n"); // the last case typed its Enter into the memo
    EXPECT_EQ(errors, "");
}

TEST_F(Focus, AnExitThatRaisesKeepsTheFocus) {
    form->E1->setFocus();
    log.take();
    form->E1->OnExit = [this](TComponent*) {
        log.add("Exit:E1");
        throw rtl::Error("Valor inválido");
    };
    // Through the keyboard the error reaches the application's handler.
    form->sendKey(VK_TAB);
    EXPECT_EQ(errors, "Valor inválido");
    EXPECT_EQ(form->activeControl(), form->E1);
    // From code it reaches the caller, and clearing the active control runs the same rule.
    EXPECT_THROW(form->E2->setFocus(), rtl::Error);
    EXPECT_THROW(form->setActiveControl(nullptr), rtl::Error);
    EXPECT_EQ(form->focusedControl(), form->E1);
    EXPECT_EQ(log.take(), "Exit:E1;Exit:E1;Exit:E1");

    form->E1->OnExit = [this](TComponent*) { log.add("Exit:E1"); };
    form->setActiveControl(nullptr);
    EXPECT_EQ(log.take(), "Exit:E1;Exit:P1");
    EXPECT_EQ(form->activeControl(), nullptr);
}

TEST_F(Focus, AnExitRuleSeesWhereTheFocusGoes) {
    form->E1->setFocus();
    TWinControl* seen = nullptr;
    form->E1->OnExit = [&](TComponent*) { seen = form->activeControl(); };
    form->E2->setFocus();
    EXPECT_EQ(seen, form->E2);
}

TEST_F(Focus, ControlsThatCannotTakeTheFocusRefuseIt) {
    EXPECT_FALSE(form->E4->canFocus());
    EXPECT_FALSE(form->E5->canFocus());
    form->G1->setEnabled(false);
    EXPECT_FALSE(form->E3->canFocus()); // a disabled container disables what it holds
    try {
        form->E3->setFocus();
        FAIL();
    } catch (const rtl::Error& e) {
        EXPECT_STREQ(e.what(), "Cannot focus a disabled or invisible window");
    }
    // Disabling the focused control takes the focus away without events.
    form->E1->setFocus();
    log.take();
    form->P1->setEnabled(false);
    EXPECT_EQ(form->focusedControl(), nullptr);
    EXPECT_EQ(log.take(), "");
}

TEST_F(Focus, KeyPreviewSeesKeysBeforeTheControl) {
    form->setKeyPreview(true);
    form->OnKeyDown = [this](TComponent*, Key& key, ShiftState shift) {
        log.add("FormDown:" + std::to_string(key) + (shift.ctrl ? "+Ctrl" : ""));
        if (key == VK_F3) key = 0; // swallowed: the control never sees it
    };
    form->OnKeyPress = [this](TComponent*, char32_t& key) { log.add("FormPress:" + std::to_string(key)); };
    form->E1->OnKeyDown = [this](TComponent*, Key& key, ShiftState) {
        log.add("EditDown:" + std::to_string(key));
    };
    form->E1->OnKeyPress = [this](TComponent*, char32_t& key) {
        log.add("EditPress:" + std::to_string(key));
    };
    form->E1->setFocus();
    log.take();
    form->sendKey(VK_F3);
    form->sendKey(VK_DELETE, Ctrl);
    form->typeText("a");
    EXPECT_EQ(log.take(),
              "FormDown:114;FormDown:46+Ctrl;EditDown:46;FormDown:65;EditDown:65;FormPress:97;EditPress:97");
    EXPECT_EQ(form->E1->text(), "a");
}

TEST_F(Focus, DefaultAndCancelButtonsTakeEnterAndEsc) {
    TButton* ok = create<TButton>(*form, form, "OK");
    TButton* cancel = create<TButton>(*form, form, "Cancel");
    ok->setDefault(true);
    cancel->setCancel(true);
    ok->OnClick = [this](TComponent*) { log.add("OK"); };
    cancel->OnClick = [this](TComponent*) { log.add("Cancel"); };
    form->B1->OnClick = [this](TComponent*) { log.add("B1"); };
    form->E1->setFocus();
    log.take();
    form->sendKey(VK_RETURN);
    form->sendKey(VK_ESCAPE);
    EXPECT_EQ(log.take(), "OK;Cancel");
    form->B1->setFocus();
    log.take();
    form->sendKey(VK_RETURN); // a focused button takes Enter itself
    form->sendKey(VK_SPACE);
    EXPECT_EQ(log.take(), "B1;B1");
}

} // namespace
