// Window designs: places and sizes, the labels a design makes and the controls they name, the tab
// order of the rows, the labels in the description; and Alt with a caption's underlined letter.
#include "UiFixture.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Design.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"

namespace {

using namespace ui;

// A header page: a code edit with its search button and the name it fills, a second column, a memo
// with its label above, and a panel of its own.
class DesignedForm : public Derive<"TF_Designed", TForm> {
public:
    // The panel comes first because the controls below take it as their parent, and members are
    // initialised in this order. The memo is created after the edits but listed before them in the
    // design, which lets the tests tell row order from creation order.
    TPanel* Painel = create<TPanel>(*this, this, "Painel");
    TEdit* edtCodigo = create<TEdit>(*this, Painel, "edtCodigo");
    TSpeedButton* btnCodigo = create<TSpeedButton>(*this, Painel, "btnCodigo");
    TDBText* txtNome = create<TDBText>(*this, Painel, "txtNome");
    TEdit* edtMoeda = create<TEdit>(*this, Painel, "edtMoeda");
    TMemo* memObservacao = create<TMemo>(*this, Painel, "memObservacao");
    // No row of the design mentions this edit. It shows what happens to a control left out: no
    // label, and a tab position after the listed ones.
    TEdit* edtFora = create<TEdit>(*this, Painel, "edtFora");

    DesignedForm() {
        setName("F_Designed");
        design();
    }
    // Kept apart from the constructor so that a test can apply the same design a second time to a
    // form that already has its labels.
    void design() {
        // A row gives left, top, width and height, then an optional label. Plain text puts the
        // label on the left, starting at the column passed last, here 10; labelFrom gives that one
        // row its own starting column, and above puts the label over the control.
        applyDesign(
            {
                {Painel, 0, 0, 600, 300},
                {memObservacao, 90, 60, 400, 80, above("Observação")},
                {edtCodigo, 90, 8, 60, 21, "&Importador"},
                {btnCodigo, 152, 8, 21, 21},
                {txtNome, 176, 11, 200, 15},
                {edtMoeda, 450, 34, 40, 21, labelFrom(390, "Moeda")},
            },
            10);
    }
};

struct Design : uitest::AppFixture {
    DesignedForm* form = createForm<DesignedForm>(app);

    // Joins left, top, width and height, in the order of the design rows, so a whole place is
    // compared as one text.
    std::string bounds(const TControl& c) {
        return std::to_string(c.left()) + "," + std::to_string(c.top()) + "," + std::to_string(c.width()) +
               "," + std::to_string(c.height());
    }
};

TEST_F(Design, RowsGetTheirPlacesAndTheirLabels) {
    struct Case {
        const char* label;
        const TWinControl* names;
        const char* caption;
        const char* place;
        TAlignment alignment;
    };
    // A worked place: edtCodigo starts at 90, so its label runs from 10 to 86 and is 76 wide. The
    // edit is 21 high and the label 15, so the label sits 3 lower, at 11. Moeda runs from 390 to
    // 446, which makes 56. The label above the memo ends at 59, one pixel short of the memo's top
    // at 60.
    const Case cases[] = {
        // Left of the control, right-aligned, from the label column to 4 px before it, on its line.
        {"lbledtCodigo", form->edtCodigo, "&Importador", "10,11,76,15", TAlignment::taRightJustify},
        {"lbledtMoeda", form->edtMoeda, "Moeda", "390,37,56,15", TAlignment::taRightJustify},
        // Above, as wide as the control; on a taller control the label on the left would sit at its top.
        {"lblmemObservacao", form->memObservacao, "Observação", "90,44,400,15", TAlignment::taLeftJustify},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* label = form->find<TLabel>(c.label);
        // Stops the test if the label was not made, since the checks below go through the pointer.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parent(), form->Painel);
        EXPECT_EQ(label->focusControl(), c.names);
        // The caption keeps its "&", which marks the letter that Alt reaches.
        EXPECT_EQ(label->caption(), c.caption);
        EXPECT_EQ(bounds(*label), c.place);
        EXPECT_EQ(label->alignment(), c.alignment);
        // The way back: the label names its control through focusControl, and labelOf finds the
        // label from the control.
        EXPECT_EQ(labelOf(*c.names), label);
    }
    EXPECT_EQ(bounds(*form->txtNome), "176,11,200,15");
    EXPECT_EQ(bounds(*form->Painel), "0,0,600,300");
    EXPECT_EQ(labelOf(*form->edtFora), nullptr);
    // Applied again, a design finds its labels instead of making more.
    const std::size_t count = form->componentCount();
    form->design();
    EXPECT_EQ(form->componentCount(), count);
}

TEST_F(Design, TabFollowsTheRowsAndTheDescriptionNamesEachLabel) {
    form->show();
    std::vector<std::string> visited;
    // The name is taken before Tab is sent, so the first entry is the control that got the focus
    // from show() itself. The speed button and the data text have rows too but are no tab stops,
    // which leaves four.
    for (int i = 0; i < 4; ++i) {
        visited.push_back(form->focusedControl()->name());
        form->sendKey(VK_TAB);
    }
    // The listed controls of the panel first, in the rows' order; the others after them.
    EXPECT_EQ(visited, (std::vector<std::string>{"memObservacao", "edtCodigo", "edtMoeda", "edtFora"}));
    // The fourth Tab has gone round to the start, which is why the memo is the one described as
    // focused. The label texts come without the "&" of their captions.
    const std::string shown = form->describe();
    for (const char* line : {"TMemo memObservacao \"\" [focused] label \"Observação\"\n",
                             "TEdit edtCodigo \"\" label \"Importador\"\n",
                             "TEdit edtMoeda \"\" label \"Moeda\"\n", "TEdit edtFora \"\"\n"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << shown;
}

TEST(DesignKinds, EachControlIsOfTheKindAPersonSees) {
    TApplication app;
    TForm* form = createForm<TForm>(app);
    struct Case {
        TControl* control;
        const char* kind;
    };
    // The kind follows what is seen and not the data binding: TDBEdit is an input like TEdit, and
    // TDBText is a label like TLabel.
    const Case cases[] = {
        {create<TEdit>(*form, form), "input"},         {create<TMemo>(*form, form), "input"},
        {create<TDBEdit>(*form, form), "input"},       {create<TLabel>(*form, form), "label"},
        {create<TDBText>(*form, form), "label"},       {create<TButton>(*form, form), "button"},
        {create<TSpeedButton>(*form, form), "button"}, {create<TCheckBox>(*form, form), "check"},
        {create<TRadioButton>(*form, form), "check"},  {create<TPanel>(*form, form), "group"},
        {create<TGroupBox>(*form, form), "group"},     {create<TPageControl>(*form, form), "tab"},
        {create<TBevel>(*form, form), "other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controlKindName(controlKind(*c.control)), c.kind) << c.control->className();
}

TEST(DesignCaptions, TheUnderlinedLetterAndThePlainText) {
    struct Case {
        const char* caption;
        char32_t letter;
        const char* plain;
    };
    // The letter comes back in upper case, or as 0 if there is none. A doubled "&" is a literal
    // one and marks nothing, so "&&Novo &2" gives the letter 2 and the text "&Novo 2". A single
    // "&" at the end has no letter to mark and is dropped.
    for (const Case& c :
         {Case{"&Grava", U'G', "Grava"}, Case{"Pes&quisa Avançada", U'Q', "Pesquisa Avançada"},
          Case{"Sal && Pimenta", 0, "Sal & Pimenta"}, Case{"Sem letra", 0, "Sem letra"},
          Case{"&&Novo &2", U'2', "&Novo 2"}, Case{"Fim&", 0, "Fim"}}) {
        EXPECT_EQ(acceleratorOf(c.caption), c.letter) << c.caption;
        EXPECT_EQ(plainCaption(c.caption), c.plain) << c.caption;
    }
}

// A record window: tool bar buttons, a labelled edit, a check box, two sheets, a group box, a hidden
// and a disabled button, and an edit that keeps Alt+K for itself.
class AcceleratorForm : public Derive<"TF_Accelerators", TForm> {
public:
    TSpeedButton* B_Grava = create<TSpeedButton>(*this, this, "B_Grava");
    TButton* B_Novo = create<TButton>(*this, this, "B_Novo");
    TButton* B_Oculto = create<TButton>(*this, this, "B_Oculto");
    TButton* B_Inativo = create<TButton>(*this, this, "B_Inativo");
    TLabel* lblCliente = create<TLabel>(*this, this, "lblCliente");
    TEdit* edtCliente = create<TEdit>(*this, this, "edtCliente");
    TCheckBox* chkAtivo = create<TCheckBox>(*this, this, "chkAtivo");
    TPageControl* Paginas = create<TPageControl>(*this, this, "Paginas");
    TTabSheet* tabDados = create<TTabSheet>(*this, Paginas, "tabDados");
    TTabSheet* tabItens = create<TTabSheet>(*this, Paginas, "tabItens");
    // The group box sits on the first sheet, and edtFiltro inside it is the control that Alt+F is
    // expected to reach.
    TGroupBox* grpFiltro = create<TGroupBox>(*this, tabDados, "grpFiltro");
    TEdit* edtFiltro = create<TEdit>(*this, grpFiltro, "edtFiltro");
    TPopupMenu* Popup = create<TPopupMenu>(*this, "Popup");

    std::string log;

    AcceleratorForm() {
        setName("F_Accelerators");
        setPopupMenu(Popup);
        const std::pair<TControl*, const char*> captions[] = {
            {B_Grava, "&Grava"},     {B_Novo, "&Novo"},        {B_Oculto, "&Oculto"},
            {B_Inativo, "&Inativo"}, {lblCliente, "&Cliente"}, {chkAtivo, "&Ativo"},
            {tabDados, "&Dados"},    {tabItens, "It&ens"},     {grpFiltro, "&Filtro"},
        };
        // The handler captures the control pointer by value, so it stays usable after the local
        // array is gone. Disabled and hidden controls get a handler too: a click that reached them
        // would show up in the log.
        for (auto [control, caption] : captions) {
            control->setCaption(caption);
            control->OnClick = [this, control](TComponent*) { log += "click:" + control->name() + ";"; };
        }
        tabDados->setPageControl(Paginas);
        tabItens->setPageControl(Paginas);
        lblCliente->setFocusControl(edtCliente);
        B_Oculto->setVisible(false);
        B_Inativo->setEnabled(false);
        // The caption underlines E, the same letter as the sheet "It&ens". The menu item answers
        // to its shortcut Alt+X, while Alt+E goes to the sheet.
        addMenuItem(*this, Popup->items(), "Exclui1", "&Exclui", shortCut('X', Alt))->OnClick =
            [this](TComponent*) { log += "menu:Exclui1;"; };
        // Setting the key to 0 marks it as used, so it goes no further. Other keys pass through
        // unchanged and unlogged.
        edtCliente->OnKeyDown = [this](TComponent*, Key& key, ShiftState shift) {
            if (key == 'K' && shift.alt) {
                log += "key:edtCliente;";
                key = 0;
            }
        };
    }
};

TEST(Accelerators, AltAndALetterReachesWhatTheCaptionUnderlines) {
    struct Case {
        const char* name;
        Key key;
        const char* log;
        const char* focused; // after the key
        const char* page;
    };
    // An empty log means that nothing was clicked. Focus and page are given even where they stay
    // as they were, so a key with an unwanted side effect fails its case.
    const Case cases[] = {
        {"a speed button is clicked", 'G', "click:B_Grava;", "edtCliente", "tabDados"},
        {"a button is clicked where the focus is", 'N', "click:B_Novo;", "edtCliente", "tabDados"},
        {"a label focuses its control", 'C', "", "edtCliente", "tabDados"},
        {"a check box takes the focus and its click", 'A', "click:chkAtivo;", "chkAtivo", "tabDados"},
        {"a sheet's tab is chosen", 'E', "", "edtCliente", "tabItens"},
        {"a group box focuses its first control", 'F', "", "edtFiltro", "tabDados"},
        {"hidden and disabled controls take nothing", 'O', "", "edtCliente", "tabDados"},
        {"", 'I', "", "edtCliente", "tabDados"},
        {"a shortcut goes first", 'X', "menu:Exclui1;", "edtCliente", "tabDados"},
        {"the focused control may keep it", 'K', "key:edtCliente;", "edtCliente", "tabDados"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + static_cast<char>(c.key));
        // A new application and form for each case, because a key may change the focus, the page
        // or the log, and the next case expects the starting state.
        TApplication app;
        auto* form = createForm<AcceleratorForm>(app);
        form->show();
        form->edtCliente->setFocus();
        // Remembers how long the log is before the key, so that showing the form and setting the
        // focus can't affect the comparison.
        const std::size_t clicks = form->log.size();
        form->sendKey(c.key, Alt);
        EXPECT_EQ(form->log.substr(clicks), c.log);
        // Checked first because the next line reads the name through this pointer.
        ASSERT_NE(form->focusedControl(), nullptr);
        EXPECT_EQ(form->focusedControl()->name(), c.focused);
        EXPECT_EQ(form->Paginas->activePage()->name(), c.page);
    }
}

TEST(Accelerators, WithoutAltTheLetterIsTyped) {
    TApplication app;
    auto* form = createForm<AcceleratorForm>(app);
    form->show();
    form->edtCliente->setFocus();
    // Without Alt the key is ordinary typing: no button is clicked, and with no Shift the edit
    // receives a small "g".
    form->sendKey('G');
    EXPECT_EQ(form->log, "");
    EXPECT_EQ(form->edtCliente->text(), "g");
    // Asks which control a letter belongs to without pressing anything. No caption on this form
    // underlines Z, so that answer is null.
    EXPECT_EQ(form->acceleratorTarget('G'), form->B_Grava);
    EXPECT_EQ(form->acceleratorTarget('Z'), nullptr);
}

} // namespace
