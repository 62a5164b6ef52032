// What the frame's window routines rely on: walks by class name over nested containers, focusing
// through tab sheets, a window's description, and translated texts.
#include "UiFixture.h"

#include "platform/lang/Dispatcher.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Translator.h"

namespace {

using namespace ui;

// Enables or disables the data controls of a container by their class names, nested containers first.
void enableControls(TWinControl& container, bool enable) {
    for (TControl* child : container.controls()) {
        if (auto* inner = dynamic_cast<TWinControl*>(child); inner != nullptr && inner->controlCount() > 0)
            enableControls(*inner, enable);
        if (child->inheritsFrom("TEdit"))
            static_cast<TCustomEdit*>(child)->setReadOnly(!enable);
        else if (child->inheritsFrom("TCustomEdit"))
            child->setEnabled(enable);
        else if (child->inheritsFrom("TButton") || child->inheritsFrom("TSpeedButton") ||
                 child->inheritsFrom("TcxDateEdit"))
            child->setEnabled(enable);
    }
}

// Focuses a control behind tab sheets: outermost first, each sheet made active, each focusable focused.
void focusThrough(TWinControl& control) {
    std::vector<TWinControl*> chain;
    for (TWinControl* c = &control; c != nullptr && dynamic_cast<TCustomForm*>(c) == nullptr; c = c->parent())
        chain.push_back(c);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* sheet = dynamic_cast<TTabSheet*>(*it); sheet != nullptr && sheet->pageControl() != nullptr)
            sheet->pageControl()->setActivePage(sheet);
        if ((*it)->canFocus()) (*it)->setFocus();
    }
}

class TF_Walk : public Derive<"TF_Walk", TForm> {
public:
    TPanel* Panel1 = create<TPanel>(*this, this, "Panel1");
    TPanel* Panel2 = create<TPanel>(*this, Panel1, "Panel2");
    TEdit* edtCodigo = create<TEdit>(*this, Panel2, "edtCodigo");
    TMaskEdit* edtData = create<TMaskEdit>(*this, Panel2, "edtData");
    TcxDateEdit* edtEmissao = create<TcxDateEdit>(*this, Panel1, "edtEmissao");
    TSpeedButton* B_Novo = create<TSpeedButton>(*this, Panel1, "B_Novo");
    TLabel* Label1 = create<TLabel>(*this, Panel1, "Label1");
    TPageControl* PageControl1 = create<TPageControl>(*this, this, "PageControl1");
    TTabSheet* TabSheet1 = create<TTabSheet>(*this, "TabSheet1");
    TTabSheet* TabSheet2 = create<TTabSheet>(*this, "TabSheet2");
    TEdit* edtObs = create<TEdit>(*this, TabSheet2, "edtObs");
    TPopupMenu* PopupMenu1 = create<TPopupMenu>(*this, "PopupMenu1");
    TTimer* Timer1 = create<TTimer>(*this, "Timer1");
    TTranslator* siLang = create<TTranslator>(*this, "siLang_F_Walk");

    TF_Walk() {
        setName("F_Walk");
        setCaption("Ordem");
        TabSheet1->setPageControl(PageControl1);
        TabSheet2->setPageControl(PageControl1);
        TabSheet1->setCaption("Geral");
        TabSheet2->setCaption("Obs");
        B_Novo->setCaption("&Novo");
        Label1->setCaption("Código");
        edtData->setEditMask("!99/99/9999;1;_");
        setPopupMenu(PopupMenu1);
        addMenuItem(*this, PopupMenu1->items(), "Novo1", "&Novo", textToShortCut("Ins"));
        addMenuItem(*this, PopupMenu1->items(), "N1", "-");
        addMenuItem(*this, PopupMenu1->items(), "Sair1", "&Sair", shortCut(VK_ESCAPE));
        Timer1->setInterval(3000);
        Timer1->setEnabled(false);
        siLang->table().set("B_Novo", lang::Property::Caption, {"&Novo", "&Nuevo", "&New"});
        siLang->table().set("Novo1", lang::Property::Caption, {"&Novo", "&Nuevo", "&New"});
        siLang->table().set("B_Novo", lang::Property::Hint, {"Cria um novo registro"});
    }
};

using Walks = uitest::AppFixture;

TEST_F(Walks, AClassNameWalkChangesOnlyTheDataControls) {
    TF_Walk* form = createForm<TF_Walk>(app);
    enableControls(*form->Panel1, false);
    EXPECT_TRUE(form->edtCodigo->readOnly());
    EXPECT_TRUE(form->edtCodigo->enabled());
    EXPECT_FALSE(form->edtData->enabled()); // another edit kind is disabled instead
    EXPECT_FALSE(form->edtEmissao->enabled());
    EXPECT_FALSE(form->B_Novo->enabled());
    EXPECT_TRUE(form->Panel2->enabled()); // containers stay as they were
    EXPECT_TRUE(form->Label1->enabled());
    enableControls(*form->Panel1, true);
    EXPECT_FALSE(form->edtCodigo->readOnly());
    EXPECT_TRUE(form->edtData->enabled());
}

TEST_F(Walks, FocusingBehindATabSheetBringsItForward) {
    TF_Walk* form = createForm<TF_Walk>(app);
    form->show();
    EXPECT_FALSE(form->edtObs->canFocus());
    focusThrough(*form->edtObs);
    EXPECT_EQ(form->PageControl1->activePage(), form->TabSheet2);
    EXPECT_EQ(form->activeControl(), form->edtObs);
}

TEST_F(Walks, AFormDescribesItself) {
    TF_Walk* form = createForm<TF_Walk>(app);
    form->show();
    form->edtCodigo->setText("12 \"A\"");
    enableControls(*form->Panel2, false);
    const std::string expected = R"(TF_Walk F_Walk "Ordem"
  TPanel Panel1
    TPanel Panel2
      TEdit edtCodigo "12 \"A\"" [read-only] [focused]
      TMaskEdit edtData "__/__/____" [disabled]
    TcxDateEdit edtEmissao ""
    TSpeedButton B_Novo "&Novo"
    TLabel Label1 "Código"
  TPageControl PageControl1 active=TabSheet1
    TTabSheet TabSheet1 "Geral"
    TTabSheet TabSheet2 "Obs" [inactive tab]
      TEdit edtObs ""
components:
  TPopupMenu PopupMenu1
    TMenuItem Novo1 "&Novo" Ins
    TMenuItem N1 -
    TMenuItem Sair1 "&Sair" Esc
  TTimer Timer1 interval=3000 [disabled]
  TTranslator siLang_F_Walk
)";
    EXPECT_EQ(form->describe(), expected);
}

TEST_F(Walks, TranslatedTextsSwitchWithTheDispatcher) {
    lang::Dispatcher dispatcher;
    dispatcher.setActiveLanguage(lang::Spanish);
    TF_Walk* form = createForm<TF_Walk>(app);
    form->siLang->follow(dispatcher);
    EXPECT_EQ(form->B_Novo->caption(), "&Nuevo");
    EXPECT_EQ(form->find<TMenuItem>("Novo1")->caption(), "&Nuevo");
    EXPECT_EQ(form->B_Novo->hint(), "Cria um novo registro");
    dispatcher.setActiveLanguage(lang::English);
    EXPECT_EQ(form->B_Novo->caption(), "&New");
    freeComponent(form);
    dispatcher.setActiveLanguage(lang::Portuguese); // the freed window's table is gone from the dispatcher
}

TEST_F(Walks, MenuShortcutsComeBeforeTheKeyAndWaitForEnabledItems) {
    TF_Walk* form = createForm<TF_Walk>(app);
    TMenuItem* novo = form->find<TMenuItem>("Novo1");
    TMenuItem* sair = form->find<TMenuItem>("Sair1");
    novo->OnClick = [&](TComponent*) { log.add("Novo1"); };
    sair->OnClick = [&](TComponent*) { form->close(); };
    form->edtCodigo->OnKeyDown = [&](TComponent*, Key& key, ShiftState) {
        log.add("key:" + std::to_string(key));
    };
    form->show();
    form->sendKey(VK_INSERT);
    novo->setEnabled(false);
    form->sendKey(VK_INSERT); // a disabled entry leaves the key to the control
    novo->setVisible(false);
    novo->setEnabled(true);
    form->sendKey(VK_INSERT); // a hidden entry still answers its shortcut
    EXPECT_EQ(log.take(), "Novo1;key:45;Novo1");
    form->sendKey(VK_ESCAPE);
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(shortCutToText(textToShortCut("ctrl+del")), "Ctrl+Del");
    EXPECT_EQ(shortCutToText(shortCut(VK_RETURN, Alt)), "Alt+Enter");
    EXPECT_EQ(textToShortCut("Ctrl+F4"), shortCut(VK_F4, Ctrl));
    EXPECT_EQ(textToShortCut("Hyper+X"), 0);
}

} // namespace
