// The three Enter rules of the base windows: single windows (a memo keeps Enter), dialogs (only with a
// focused control, errors ignored) and purchase windows (also without one, errors reported); a data
// grid moves to its next column in all three.
#include "forms/base/C_Filter5.h"
#include "forms/base/C_Form5.h"
#include "forms/base/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edit.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace ui;

// A dataset of three columns for the grid; it outlives the forms.
struct ThreeColumns {
    data::TMemDataSet rows{"Q_Tres"};
    data::TDataSource source{rows};
    ThreeColumns() {
        for (const char* name : {"A", "B", "C"})
            rows.FieldDefs().Add(name, data::ftInteger);
        rows.CreateDataSet();
        rows.AppendRecord({rtl::Variant(1), rtl::Variant(2), rtl::Variant(3)});
    }
};
ThreeColumns& threeColumns() {
    static ThreeColumns data;
    return data;
}

// A descendant of the data grid, as the windows' grids are.
class TcxGridSite : public Derive<"TcxGridSite", TDBGrid> {};

// The same controls on each base: Edit1, Memo1, Grid1 (a grid descendant), Edit2.
template <class Base> struct Controls {
    TEdit* Edit1;
    TMemo* Memo1;
    TcxGridSite* Grid1;
    TEdit* Edit2;
    explicit Controls(Base& form)
        : Edit1(create<TEdit>(form, &form, "Edit1")), Memo1(create<TMemo>(form, &form, "Memo1")),
          Grid1(create<TcxGridSite>(form, &form, "Grid1")), Edit2(create<TEdit>(form, &form, "Edit2")) {
        Grid1->setDataSource(&threeColumns().source);
    }
};

enum class Base { Single, Dialog, Purchase };

struct Case {
    const char* name;
    Base base;
    const char* focused; // the focused control's name, or "" for none
    int column = 0;      // the grid's selected column before
    bool exitRefuses = false;
    // Afterwards: the focused control ("" for none), the grid's column, Memo1's text, the errors.
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class EnterRules : public uitest::AppFixture, public ::testing::WithParamInterface<Case> {
protected:
    template <class F> std::string press(const Case& c) {
        F* form = createForm<F>(app);
        Controls<F> controls(*form);
        controls.Grid1->setSelectedIndex(c.column);
        if (c.exitRefuses) controls.Edit1->OnExit = [](TComponent*) { throw rtl::Error("recusado"); };
        form->show();
        if (std::string(c.focused).empty())
            form->setActiveControl(nullptr);
        else
            form->template find<TWinControl>(c.focused)->setFocus();
        form->sendKey(VK_RETURN);
        TWinControl* now = form->focusedControl();
        std::string result = (now ? now->name() : "") + "|" +
                             std::to_string(controls.Grid1->selectedIndex()) + "|" + controls.Memo1->text() +
                             "|" + errors;
        freeComponent(form);
        return result;
    }
};

TEST_P(EnterRules, MoveTheFocusOrTheGridColumn) {
    const Case& c = GetParam();
    std::string result;
    switch (c.base) {
    case Base::Single:
        result = press<forms::TF_Single_Form5>(c);
        break;
    case Base::Dialog:
        result = press<forms::TFilter5>(c);
        break;
    case Base::Purchase:
        result = press<forms::TCF_Global_FormXE>(c);
        break;
    }
    EXPECT_EQ(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, EnterRules,
    ::testing::Values(Case{"SingleEditMovesOn", Base::Single, "Edit1", 0, false, "Memo1|0||"},
                      Case{"SingleMemoKeepsEnter", Base::Single, "Memo1", 0, false, "Memo1|0|\r\n|"},
                      Case{"SingleGridNextColumn", Base::Single, "Grid1", 1, false, "Grid1|2||"},
                      Case{"SingleGridLastColumnWraps", Base::Single, "Grid1", 2, false, "Grid1|0||"},
                      Case{"SingleRefusalReported", Base::Single, "Edit1", 0, true, "Edit1|0||recusado"},
                      Case{"DialogMemoMovesOn", Base::Dialog, "Memo1", 0, false, "Grid1|0||"},
                      Case{"DialogGridLastColumnWraps", Base::Dialog, "Grid1", 2, false, "Grid1|0||"},
                      Case{"DialogWithoutFocusNothing", Base::Dialog, "", 0, false, "|0||"},
                      Case{"DialogRefusalIgnored", Base::Dialog, "Edit1", 0, true, "Edit1|0||"},
                      Case{"PurchaseMemoMovesOn", Base::Purchase, "Memo1", 0, false, "Grid1|0||"},
                      Case{"PurchaseWithoutFocusFirstControl", Base::Purchase, "", 0, false, "Edit1|0||"},
                      Case{"PurchaseGridNextColumn", Base::Purchase, "Grid1", 0, false, "Grid1|1||"},
                      Case{"PurchaseRefusalReported", Base::Purchase, "Edit1", 0, true, "Edit1|0||recusado"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
