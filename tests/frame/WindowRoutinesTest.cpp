// The window routines: enabling a container's editing controls, focusing behind tab sheets, the
// workstation's name and the variant conditional.
#include "frame/Controles.h"
#include "frame/EscolheValor.h"
#include "frame/NomeEstacao.h"
#include "platform/os/Environment.h"
#include "platform/os/System.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScriptedDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Kinds the routine names that arrive with the data controls and the grid.
class TDBEdit : public Derive<"TDBEdit", TCustomMaskEdit> {};
class TcxGrid : public Derive<"TcxGrid", TCustomControl> {};

class TF_Controles : public Derive<"TF_Controles", TForm> {
public:
    TPanel* Panel1 = create<TPanel>(*this, this, "Panel1");
    TPanel* Panel2 = create<TPanel>(*this, Panel1, "Panel2");
    TEdit* Edit1 = create<TEdit>(*this, Panel2, "Edit1");
    TDBEdit* DBEdit1 = create<TDBEdit>(*this, Panel2, "DBEdit1");
    TMemo* Memo1 = create<TMemo>(*this, Panel2, "Memo1");
    TMaskEdit* MaskEdit1 = create<TMaskEdit>(*this, Panel1, "MaskEdit1");
    TButton* Button1 = create<TButton>(*this, Panel2, "Button1");
    TSpeedButton* SpeedButton1 = create<TSpeedButton>(*this, Panel1, "SpeedButton1");
    TCheckBox* CheckBox1 = create<TCheckBox>(*this, Panel2, "CheckBox1");
    TcxDateEdit* Data1 = create<TcxDateEdit>(*this, Panel2, "Data1");
    TcxGrid* Grid1 = create<TcxGrid>(*this, Panel1, "Grid1");
    TcxTextEdit* Texto1 = create<TcxTextEdit>(*this, Panel2, "Texto1");
    TLabel* Label1 = create<TLabel>(*this, Panel2, "Label1");
    TPageControl* Paginas = create<TPageControl>(*this, this, "Paginas");
    TTabSheet* Folha1 = create<TTabSheet>(*this, nullptr, "Folha1");
    TTabSheet* Folha2 = create<TTabSheet>(*this, nullptr, "Folha2");
    TPanel* Panel3 = create<TPanel>(*this, Folha2, "Panel3");
    TEdit* Edit2 = create<TEdit>(*this, Panel3, "Edit2");
    TF_Controles() {
        setName("F_Controles");
        Folha1->setPageControl(Paginas);
        Folha2->setPageControl(Paginas);
    }
};

// "name:enabled/read-only" of each control, for whole-state comparisons.
std::string states(const TF_Controles& f) {
    std::string text;
    for (const TControl* c : std::initializer_list<const TControl*>{
             f.Panel1, f.Panel2, f.Edit1, f.DBEdit1, f.Memo1, f.MaskEdit1, f.Button1, f.SpeedButton1,
             f.CheckBox1, f.Data1, f.Grid1, f.Texto1, f.Label1})
        text += c->name() + ":" + (c->enabled() ? "e" : "d") + (c->isReadOnly() ? "r" : "") + " ";
    return text;
}

TEST(HabilitaControles, DisablingMakesEditBoxesReadOnlyAndDisablesTheEditingKindsButNotTheContainers) {
    TApplication app;
    auto* form = createForm<TF_Controles>(app);
    frame::HabilitaControles(*form->Panel1, false);
    EXPECT_EQ(states(*form),
              "Panel1:e Panel2:e Edit1:er DBEdit1:er Memo1:d MaskEdit1:d Button1:d SpeedButton1:d "
              "CheckBox1:d Data1:d Grid1:d Texto1:e Label1:e ");
    frame::HabilitaControles(*form->Panel1, true);
    EXPECT_EQ(states(*form),
              "Panel1:e Panel2:e Edit1:e DBEdit1:e Memo1:e MaskEdit1:e Button1:e SpeedButton1:e "
              "CheckBox1:e Data1:e Grid1:e Texto1:e Label1:e ");
}

TEST(FocaControle, ActivatesTheTabSheetsOnTheWayAndFocusesTheControlLast) {
    TApplication app;
    ScriptedDriver script;
    app.setModalDriver(&script);
    auto* form = createForm<TF_Controles>(app);
    std::string entered;
    for (TWinControl* c :
         std::initializer_list<TWinControl*>{form->Paginas, form->Folha2, form->Panel3, form->Edit2})
        c->OnEnter = [&entered](TComponent* s) { entered += s->name() + ";"; };
    form->show();
    form->Edit1->setFocus();
    entered.clear();
    frame::FocaControle(*form->Edit2);
    EXPECT_EQ(form->Paginas->activePage(), form->Folha2);
    EXPECT_EQ(form->focusedControl(), form->Edit2);
    EXPECT_EQ(entered, "Paginas;Folha2;Panel3;Edit2;");
}

TEST(NomeEstacao, TheRemoteClientNameWhenUsableElseTheComputerName) {
    os::ComputerNameOverride computer("maquina-de-teste-longa");
    struct Case {
        const char* name;
        std::optional<std::string> client;
        std::string expected;
    };
    const std::string fallback = "MAQUINA-DE-TEST"; // 15 characters, as a buffer of 16 reads it
    for (const Case& c : std::vector<Case>{{"NoClient", std::nullopt, fallback},
                                           {"Empty", "", fallback},
                                           {"ThreeCharacters", "ab3", fallback},
                                           {"ThreeAfterTrimming", "  ab3  ", fallback},
                                           {"Console", "Console", fallback},
                                           {"FontName", "MS Sans Serif", fallback},
                                           {"QuestionMark", "term?nal", fallback},
                                           {"LatinY", "termÿnal", fallback},
                                           {"LatinYByte", "term\xFFnal", fallback},
                                           {"FourCharacters", "abcd", "ABCD"},
                                           {"KeepsItsBlanks", " estação7 ", " ESTAÇÃO7 "}}) {
        SCOPED_TRACE(c.name);
        os::EnvOverride client("ClientName", c.client);
        EXPECT_EQ(frame::NomeEstacao(), c.expected);
    }
}

TEST(EscolheValor, TheConditionChoosesAndMustConvertToABoolean) {
    EXPECT_EQ(frame::EscolheValor(true, 1, 2).asInteger(), 1);
    EXPECT_EQ(frame::EscolheValor("False", 1, 2).asInteger(), 2);
    EXPECT_EQ(frame::EscolheValor(0, 1, 2).asInteger(), 2);
    EXPECT_THROW(frame::EscolheValor(rtl::Null(), 1, 2), rtl::VariantError);
}

} // namespace
