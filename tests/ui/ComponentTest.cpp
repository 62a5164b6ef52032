// Ownership and freeing order, observer references, names and "is a" by class name.
#include "platform/rtl/Error.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ui;

std::string freed;

// A component that notes when it goes.
class Probe : public Derive<"TProbe", TComponent> {
public:
    ~Probe() override { freed += (freed.empty() ? "" : ",") + name(); }
};

TEST(Component, OwnerFreesInCreationOrderAndReferencesClear) {
    freed.clear();
    Owned<TComponent> owner(new TComponent);
    Probe* first = create<Probe>(*owner, "First");
    Probe* second = create<Probe>(*owner, "Second");
    create<Probe>(*second, "Inner");
    create<Probe>(*owner, "Third");
    ComponentRef<Probe> watch(second);
    ComponentRef<Probe> copy = watch;

    freeComponent(first);
    EXPECT_EQ(freed, "First");
    EXPECT_EQ(owner->componentCount(), 2u);

    owner.reset();
    // Inner goes with Second, before Third; references to Second are empty now.
    EXPECT_EQ(freed, "First,Inner,Second,Third");
    EXPECT_FALSE(watch);
    EXPECT_FALSE(copy);
}

TEST(Component, NamesAreUniqueIdentifiersFoundWithoutCase) {
    TComponent owner;
    TEdit* edit = create<TEdit>(owner, "edtSenha");
    EXPECT_EQ(owner.findComponent("EDTSENHA"), edit);
    EXPECT_EQ(owner.find<TEdit>("edtsenha"), edit);
    EXPECT_EQ(owner.find<TButton>("edtSenha"), nullptr);
    EXPECT_EQ(owner.findComponent("nothing"), nullptr);
    try {
        create<TEdit>(owner, "EdtSenha");
        FAIL() << "duplicate name accepted";
    } catch (const rtl::Error& e) {
        EXPECT_STREQ(e.what(), "A component named EdtSenha already exists");
    }
    EXPECT_THROW(edit->setName("1abc"), rtl::Error);
    EXPECT_EQ(owner.componentCount(), 1u); // the refused component was freed, not kept
}

TEST(Component, ClassNamesFollowDerivation) {
    struct Case {
        const char* name;
        std::unique_ptr<TComponent, Free> component;
        std::vector<const char*> is;
        std::vector<const char*> isNot;
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, TComponent* c, std::vector<const char*> is,
                   std::vector<const char*> isNot) {
        cases.push_back({name, Owned<TComponent>(c), std::move(is), std::move(isNot)});
    };
    add("TEdit", new TEdit, {"TCustomEdit", "TWinControl", "TControl"},
        {"TCustomMaskEdit", "TGraphicControl"});
    add("TMaskEdit", new TMaskEdit, {"TCustomMaskEdit", "TCustomEdit"}, {"TEdit"});
    add("TMemo", new TMemo, {"TCustomMemo", "TCustomEdit"}, {"TEdit"});
    add("TNumEdit", new TNumEdit, {"TCustomEdit"}, {"TEdit", "TCustomMemo"});
    add("TCheckBox", new TCheckBox, {"TCustomCheckBox", "TButtonControl"}, {"TButton"});
    add("TBitBtn", new TBitBtn, {"TButton", "TButtonControl"}, {"TSpeedButton"});
    add("TSpeedButton", new TSpeedButton, {"TGraphicControl", "TControl"}, {"TWinControl", "TButtonControl"});
    add("TRadioGroup", new TRadioGroup, {"TCustomRadioGroup", "TCustomGroupBox"}, {"TGroupBox"});
    add("TcxRadioGroup", new TcxRadioGroup, {"TCustomRadioGroup"}, {"TcxCustomEdit"});
    add("TcxDateEdit", new TcxDateEdit, {"TcxCustomDateEdit", "TcxCustomEdit", "TcxControl"},
        {"TCustomEdit"});
    add("TcxSpinEdit", new TcxSpinEdit, {"TcxCustomSpinEdit", "TcxCustomEdit"}, {"TCustomEdit"});
    add("TcxTimeEdit", new TcxTimeEdit, {"TcxCustomTimeEdit"}, {"TcxCustomDateEdit"});
    add("TComboBox", new TComboBox, {"TCustomComboBox", "TCustomCombo"}, {"TCustomEdit"});
    add("TDBLookupComboBox", new TDBLookupComboBox, {"TDBLookupControl"}, {"TCustomCombo"});
    add("TPanel", new TPanel, {"TCustomPanel", "TCustomControl"}, {"TGroupBox"});
    add("TTabSheet", new TTabSheet, {"TWinControl"}, {"TCustomPanel"});
    add("TPageControl", new TPageControl, {"TCustomTabControl"}, {"TTabSheet"});
    add("TLabel", new TLabel, {"TCustomLabel", "TGraphicControl"}, {"TWinControl"});
    add("TMenuItem", new TMenuItem, {"TComponent"}, {"TControl"});
    add("TPopupMenu", new TPopupMenu, {"TMenu"}, {"TMainMenu"});
    add("TTimer", new TTimer, {"TComponent"}, {"TControl"});
    add("TForm", new TForm, {"TCustomForm", "TWinControl"}, {"TApplication"});
    for (const Case& c : cases) {
        EXPECT_EQ(c.component->className(), c.name);
        EXPECT_TRUE(c.component->inheritsFrom(c.name)) << c.name;
        EXPECT_TRUE(c.component->classNameIs(rtl::utf8::lower(c.name))) << c.name;
        for (const char* base : c.is)
            EXPECT_TRUE(c.component->inheritsFrom(base)) << c.name << " is a " << base;
        for (const char* other : c.isNot)
            EXPECT_FALSE(c.component->inheritsFrom(other)) << c.name << " is not a " << other;
    }
}

TEST(Component, ChangesReachListenersUpTheOwners) {
    TComponent owner;
    TEdit* edit = create<TEdit>(owner, "E1");
    std::string heard;
    int id = owner.addChangeListener(
        [&](TComponent& c, std::string_view p) { heard += c.name() + "." + std::string(p) + ";"; });
    edit->setText("abc");
    edit->setEnabled(false);
    owner.removeChangeListener(id);
    edit->setVisible(false);
    EXPECT_EQ(heard, "E1.Text;E1.Enabled;");
}

TEST(Component, ParentsHoldChildrenWithoutOwningThem) {
    TComponent owner;
    TPanel* panel = create<TPanel>(owner, nullptr, "Panel1");
    TEdit* a = create<TEdit>(owner, panel, "A");
    TEdit* b = create<TEdit>(owner, panel, "B");
    TLabel* label = create<TLabel>(owner, panel, "L");
    EXPECT_EQ(panel->controls(), (std::vector<TControl*>{a, b, label}));
    EXPECT_EQ(panel->tabList(), (std::vector<TWinControl*>{a, b}));
    b->setTabOrder(0);
    EXPECT_EQ(a->tabOrder(), 1);
    EXPECT_THROW(panel->setParent(panel), rtl::Error);
    freeComponent(panel);
    EXPECT_EQ(a->parent(), nullptr); // still owned, no longer placed
    EXPECT_EQ(owner.componentCount(), 3u);
}

} // namespace
