// The data-aware controls: the field link's cycle as one recorded sequence, each kind showing and
// writing its field, the lookup combo writing its key, and the kinds' framework names.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/EventLog.h"
#include "platform/data/MemDataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Describe.h"

#include <functional>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// One row of an order: a number with display and edit formats, texts, a date, a flag, a port key.
struct OrderData {
    data::TMemDataSet orders{"Q_Ordem"};
    // Built on the dataset above, so it has to come after it and go before it.
    data::TDataSource source{orders};

    OrderData() {
        orders.FieldDefs().Add("VALOR", data::ftFloat);
        orders.FieldDefs().Add("NOME", data::ftString, 10);
        orders.FieldDefs().Add("OBS", data::ftMemo);
        orders.FieldDefs().Add("DATA", data::ftDate);
        orders.FieldDefs().Add("ATIVO", data::ftString, 1);
        orders.FieldDefs().Add("QTD", data::ftInteger);
        orders.FieldDefs().Add("PORTO", data::ftInteger);
        orders.FieldDefs().Add("FOTO", data::ftBlob);
        orders.CreateDataSet();
        // The two formats tell a focused control from an unfocused one: 1234.5 reads 1.234,50 by
        // the display format and 1234,5 by the edit format.
        orders.FieldByName("VALOR").setDisplayFormat("#,##0.00");
        orders.FieldByName("VALOR").setEditFormat("0.##");
        // Seven values for eight fields: FOTO is left without one, which the image case below
        // relies on to start with no picture.
        orders.AppendRecord({Variant(1234.5), Variant("Santos"), Variant("linha"),
                             rtl::VarFromDateTime(rtl::encodeDate(2024, 3, 15)), Variant("S"), Variant(3),
                             Variant(10)});
    }
    data::TField& field(const char* name) { return orders.FieldByName(name); }
};

// The data outlives the application and its forms, as a data module outlives the windows on it.
struct DBControls : OrderData, uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    // Creates a control on the form and, if its type has a setDataSource, binds it to the order. A
    // plain TEdit has none and is left as it is, so the same helper also makes the controls that
    // merely take the focus.
    template <class T> T* add(const char* name, const char* fieldName = nullptr) {
        T* control = create<T>(*form, form, name);
        if constexpr (requires { control->setDataSource(&source); }) {
            control->setDataSource(&source);
            if (fieldName != nullptr) control->setDataField(fieldName);
        }
        return control;
    }
};

TEST_F(DBControls, TheFieldLinkCycleRunsInOrder) {
    // The dataset's events and the handlers below write to one log, so the comparisons check their
    // order relative to each other and not just that they happened. take() hands over what was
    // logged since the last call.
    data::EventLog events;
    events.watch(orders);
    // Runs when text is about to become the field's value. Throwing here is how a field refuses
    // it.
    field("VALOR").OnValidate = [&](data::TField& f) {
        events.add("Validate:" + f.AsString());
        if (f.AsFloat() < 0) throw rtl::Error("Valor negativo");
    };
    TDBEdit* edit = add<TDBEdit>("edtValor", "VALOR");
    TEdit* other = add<TEdit>("edtOutro");
    edit->OnChange = [&](TComponent*) { events.add("Change:" + edit->text()); };
    for (TWinControl* c : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(other)}) {
        c->OnEnter = [&](TComponent* s) { events.add("Enter:" + s->name()); };
        c->OnExit = [&](TComponent* s) { events.add("Exit:" + s->name()); };
    }
    EXPECT_EQ(edit->text(), "1.234,50"); // unfocused: the display text

    form->show(); // the edit takes the focus and shows the edit text
    // The first key replaces the shown text and starts the edit, so BeforeEdit and AfterEdit come
    // before Change:9. On Tab the value is validated and shown in the display format while the
    // control still has the focus, and Exit comes after that.
    form->typeText("99\t");
    EXPECT_EQ(events.take(), "Change:1234,5;Enter:edtValor;BeforeEdit;AfterEdit;Change:9;Change:99;"
                             "Validate:99;Change:99,00;Exit:edtValor;Enter:edtOutro");
    EXPECT_EQ(field("VALOR").AsFloat(), 99);
    EXPECT_EQ(orders.State(), data::dsEdit); // written, not posted

    // Back into the edit, which shows 99 by the edit format. The record is still being edited, so
    // this time the log has no BeforeEdit.
    form->sendKey(VK_TAB, Shift);
    // The exception reaches the application, which records its message, and the move to the next
    // control does not take place: there is no Exit in the log at this point.
    form->typeText("-5\t"); // refused by the field: the focus and the typed text stay
    EXPECT_EQ(errors, "Valor negativo");
    EXPECT_EQ(form->activeControl(), edit);
    EXPECT_EQ(edit->text(), "-5");
    // Escape gives up the typed text, so the Tab after it has nothing to write: -5 is validated
    // once and not again.
    form->sendKey(VK_ESCAPE); // the field's value comes back; nothing pending
    EXPECT_EQ(edit->text(), "99");
    form->sendKey(VK_TAB);
    EXPECT_EQ(events.take(), "Exit:edtOutro;Change:99;Enter:edtValor;Change:-;Change:-5;Validate:-5;"
                             "Change:99;Change:99,00;Exit:edtValor;Enter:edtOutro");

    form->sendKey(VK_TAB, Shift);
    form->typeText("7");
    // The edit still has the focus and its text has not been written. The post asks for it first,
    // which is why Validate:7 comes before BeforePost.
    orders.Post(); // the pending text reaches the field before the post
    EXPECT_EQ(field("VALOR").AsFloat(), 7);
    EXPECT_EQ(events.take(),
              "Exit:edtOutro;Change:99;Enter:edtValor;Change:7;Validate:7;BeforePost;AfterPost");

    // The refusal happens before an edit begins: the state stays browse and the log is empty,
    // without even a Change.
    field("VALOR").setReadOnly(true); // typing is refused and the edit says so
    form->typeText("1");
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(orders.State(), data::dsBrowse);
    EXPECT_EQ(describeControl(*edit), "TDBEdit edtValor \"7\" [read-only] [focused]\n");
    EXPECT_EQ(events.take(), "");
}

// Runs each kind through the same steps: bind it, focus it, compare what it shows, act as a person
// would, leave it with Tab and compare the field.
TEST_F(DBControls, EachKindShowsItsFieldAndWritesWhatThePersonChose) {
    struct Case {
        const char* name;
        const char* field;
        std::function<TWinControl*(DBControls&)> make;
        std::function<void(TForm&, TWinControl&)> act;
        std::string shown;   // the control's description value once focused
        std::string written; // the field's value as text after leaving the control
    };
    // Takes the text by value, since the function it returns is kept in the table and runs long
    // after this call.
    auto type = [](std::string text) { return [text](TForm& f, TWinControl&) { f.typeText(text); }; };
    auto click = [](TForm& f, TWinControl& c) { f.clickControl(c); };
    const std::vector<Case> cases = {
        {"masked edit", "NOME",
         [](DBControls& t) {
             // The mask allows three letters and turns them into capitals, so Santos shows as San
             // and rio is written as RIO. It is set on the field, not on the control, and
             // therefore has to be cleared after the case.
             t.field("NOME").setEditMask(">LLL;0;_");
             return t.add<TDBEdit>("edtNome", "NOME");
         },
         type("rio"), "\"San\"", "RIO"},
        {"memo", "OBS", [](DBControls& t) { return t.add<TDBMemo>("mmObs", "OBS"); }, type("\nnova"),
         "\"linha\"", "linha\r\nnova"},
        {"check box", "ATIVO",
         [](DBControls& t) {
             auto* c = t.add<TDBCheckBox>("cbAtivo", "ATIVO");
             // A list of values separated by semicolons: either of them shows the box as checked.
             c->setValueChecked("S;s");
             c->setValueUnchecked("N");
             return c;
         },
         click, "checked", "N"},
        {"combo box", "NOME",
         [](DBControls& t) {
             auto* c = t.add<TDBComboBox>("cbNome", "NOME");
             // In this style typing picks an item instead of entering text: r selects Rio, the one
             // item that starts with it.
             c->setStyle(TComboBoxStyle::csDropDownList);
             c->setItems({"Paranaguá", "Rio", "Santos"});
             return c;
         },
         type("r"), "\"Santos\" index=2", "Rio"},
        {"radio group with values", "ATIVO",
         [](DBControls& t) {
             auto* c = t.add<TDBRadioGroup>("rgAtivo", "ATIVO");
             c->setItems({"Sim", "Não"});
             // Items are what the person sees and values what the field holds, paired by position:
             // S shows as Sim, and moving down to Não writes N.
             c->setValues({"S", "N"});
             return c;
         },
         [](TForm& f, TWinControl&) { f.sendKey(VK_DOWN); }, "\"\" index=0 \"Sim\"", "N"},
        {"numeric edit", "VALOR", [](DBControls& t) { return t.add<TDBNumEdit>("edtValor", "VALOR"); },
         type("\b\b\b\b\b\b\b\b"), "\"1234,50\"", ""},
        {"cx text edit", "NOME", [](DBControls& t) { return t.add<TcxDBTextEdit>("edtNome", "NOME"); },
         type("Rio"), "\"Santos\"", "Rio"},
        {"cx memo", "OBS", [](DBControls& t) { return t.add<TcxDBMemo>("mmObs", "OBS"); }, type("a\nb"),
         "\"linha\"", "a\r\nb"},
        {"cx date edit", "DATA", [](DBControls& t) { return t.add<TcxDBDateEdit>("edData", "DATA"); },
         type("01/04/2024"), "\"15/03/2024\"", "01/04/2024"},
        {"cx spin edit", "QTD",
         [](DBControls& t) {
             auto* c = t.add<TcxDBSpinEdit>("edQtd", "QTD");
             // The current 3 lies inside the range, so one step up gives 4 without meeting a
             // limit.
             c->setRange(1, 10);
             return c;
         },
         [](TForm& f, TWinControl&) { f.sendKey(VK_UP); }, "\"3\"", "4"},
        {"cx currency edit", "VALOR",
         [](DBControls& t) { return t.add<TcxDBCurrencyEdit>("edValor", "VALOR"); }, type("1.000,25"),
         "\"1.234,50\"", "1000,25"},
        {"cx check box posting at once", "ATIVO",
         [](DBControls& t) {
             auto* c = t.add<TcxDBCheckBox>("cbAtivo", "ATIVO");
             c->setValueChecked("S");
             c->setValueUnchecked("N");
             // This case posts its change, so the Cancel at the end of the loop cannot undo it and
             // ATIVO stays N. The other cases that expect S in that field have to come before this
             // one.
             c->setImmediatePost(true);
             return c;
         },
         [this](TForm& f, TWinControl&) {
             // Checked right after the key, while the box still has the focus: the Tab in the loop
             // comes too late to show that the toggle itself posted.
             f.typeText(" ");
             EXPECT_EQ(orders.State(), data::dsBrowse);
         },
         "checked", "N"},
        {"cx radio group", "QTD",
         [](DBControls& t) {
             auto* c = t.add<TcxDBRadioGroup>("rgQtd", "QTD");
             // Each item pairs a caption with a value written as text, which is matched to the
             // integer field: 3 selects index 1, and one step down writes 5.
             c->setPropertiesItems({{"Um", "1"}, {"Três", "3"}, {"Cinco", "5"}});
             return c;
         },
         [](TForm& f, TWinControl&) { f.sendKey(VK_DOWN); }, "\"\" index=1 \"Três\"", "5"},
        {"image", "FOTO", [](DBControls& t) { return t.add<TDBImage>("imgFoto", "FOTO"); },
         [](TForm&, TWinControl& c) {
             // Three bytes stand in for a picture. They come back as the field's text, PNG.
             static_cast<TDBImage&>(c).loadPicture({'P', 'N', 'G'});
         },
         "no picture", "PNG"},
    };
    for (const Case& c : cases) {
        TWinControl* control = c.make(*this);
        // Made after the control under test, so that Tab leads from that control to this one and
        // makes it write its value.
        add<TEdit>("edtFim");
        form->show();
        control->setFocus();
        EXPECT_EQ(control->describeValue(), c.shown) << c.name;
        c.act(*form, *control);
        form->sendKey(VK_TAB);
        EXPECT_EQ(errors, "") << c.name;
        EXPECT_EQ(field(c.field).AsString(), c.written) << c.name;
        // Undoes the unposted change, so the next case finds the original row. The field has to be
        // read before this.
        orders.Cancel();
        field("NOME").setEditMask("");
        form->hide();
        // Both controls go before the next case, which creates another edtFim and may reuse the
        // control's name. It also keeps a control from an earlier case from following the shared
        // fields.
        freeComponent(control);
        freeComponent(form->findComponent("edtFim"));
        // Cleared so that a message from one case does not fail the ones after it.
        errors.clear();
    }
}

// A notice that leaves the values as they were (an edit begun and cancelled) shows the field again
// wherever the control may show something else: the code changed the control, the field's text
// settings changed, or the field's text comes from its OnGetText.
TEST_F(DBControls, ANoticeLeavingTheValuesShowsTheFieldWhereTheControlMayDiffer) {
    auto* edit = add<TDBEdit>("edtNome", "NOME");
    auto* text = add<TDBText>("txtValor", "VALOR");
    auto* memo = add<TDBMemo>("mmObs", "OBS");
    auto* date = add<TcxDBDateEdit>("dtData", "DATA");
    // Produces the notices of an edit that changes nothing, which a control could take as no
    // reason to refresh.
    const auto editAndCancel = [this] {
        orders.Edit();
        orders.Cancel();
    };
    // The four controls are changed by code, without an edit, so they now differ from fields that
    // still hold their first values.
    edit->setText("outro");
    text->setCaption("outro");
    memo->setText("outro");
    date->setDate(rtl::encodeDate(2020, 1, 1));
    editAndCancel();
    EXPECT_EQ(edit->text(), "Santos");
    EXPECT_EQ(text->caption(), "1.234,50");
    EXPECT_EQ(memo->text(), "linha");
    EXPECT_EQ(date->date(), rtl::encodeDate(2024, 3, 15));

    // Neither setting touches a value: one changes how VALOR is formatted, the other supplies the
    // text of NOME by event. The controls have to ask the fields for their text again to show it.
    field("VALOR").setDisplayFormat("0.0");
    field("NOME").OnGetText = [](data::TField&, std::string& shown, bool) { shown = "por evento"; };
    editAndCancel();
    EXPECT_EQ(text->caption(), "1234,5");
    EXPECT_EQ(edit->text(), "por evento");
}

TEST_F(DBControls, NoDataShowsEmptyAndRefusesTyping) {
    TDBEdit* edit = add<TDBEdit>("edtNome", "NOME");
    TDBText* label = create<TDBText>(*form, form, "lblNome");
    label->setDataSource(&source);
    label->setDataField("NOME");
    TDBEdit* unbound = add<TDBEdit>("edtSolto");
    // The helper bound it to the order, so the source is taken away again. With no field behind
    // it, the edit refuses typing just as the ones without data do.
    unbound->setDataSource(nullptr);
    EXPECT_EQ(label->caption(), "Santos");
    form->show();

    struct Case {
        const char* name;
        std::function<void()> cut;
    };
    const std::vector<Case> cases = {
        {"disabled data source", [&] { source.setEnabled(false); }},
        {"closed dataset", [&] { orders.Close(); }},
    };
    // Each round cuts the data off, checks that the controls are empty and refuse a key, then
    // restores it for the next round.
    for (const Case& c : cases) {
        c.cut();
        EXPECT_EQ(edit->text(), "") << c.name;
        EXPECT_EQ(label->caption(), "") << c.name;
        edit->setFocus();
        form->typeText("x");
        EXPECT_EQ(edit->text(), "") << c.name;
        source.setEnabled(true);
        // Needed after the round that closes the dataset. The row appended then has just its first
        // two values, enough for the label to read Santos again.
        if (!orders.Active()) {
            orders.Open();
            orders.AppendRecord({Variant(1.0), Variant("Santos")});
        }
        EXPECT_EQ(label->caption(), "Santos") << c.name;
    }
    unbound->setFocus();
    form->typeText("x");
    EXPECT_EQ(unbound->text(), "");
}

TEST_F(DBControls, APostMissingARequiredValueFocusesItsControl) {
    field("NOME").setRequired(true);
    TDBEdit* name = add<TDBEdit>("edtNome", "NOME");
    TDBEdit* value = add<TDBEdit>("edtValor", "VALOR");
    EXPECT_EQ(name->maxLength(), 10); // the string field's size
    form->show();
    // The focus starts on the other edit, so finding it on edtNome afterwards shows that the
    // failed post moved it.
    value->setFocus();
    orders.Edit();
    field("NOME").Clear();
    EXPECT_THROW(orders.Post(), rtl::DatabaseError);
    EXPECT_EQ(form->activeControl(), name);
    // The failed post leaves the record in edit state, so the missing value can still be filled in
    // and posted.
    EXPECT_EQ(orders.State(), data::dsEdit);
}

TEST_F(DBControls, LookupComboWritesTheChosenKey) {
    data::TMemDataSet ports("Q_Porto");
    ports.FieldDefs().Add("CODIGO", data::ftInteger);
    ports.FieldDefs().Add("DESCRICAO", data::ftString, 20);
    ports.CreateDataSet();
    ports.AppendRecord({Variant(10), Variant("Santos")});
    ports.AppendRecord({Variant(20), Variant("Paranaguá")});
    data::TDataSource portSource(ports);

    // Two datasets are involved: PORTO in the order holds the key, and the port list turns that
    // key into a description. The key 10 finds Santos.
    auto* lookup = add<TDBLookupComboBox>("lcbPorto", "PORTO");
    lookup->setListSource(&portSource);
    lookup->setKeyField("CODIGO");
    lookup->setListField("DESCRICAO");
    add<TEdit>("edtFim");
    EXPECT_EQ(lookup->displayText(), "Santos");
    EXPECT_FALSE(lookup->keyVariant().isText()); // the list's key field as it is typed
    EXPECT_TRUE(rtl::VarSameValue(lookup->keyVariant(), Variant(10)));

    form->show();
    // The letter p selects Paranaguá in the list, and leaving the control writes its key, 20, to
    // the order instead of the description.
    form->typeText("p\t");
    EXPECT_EQ(field("PORTO").AsInteger(), 20);
    EXPECT_EQ(describeControl(*lookup), "TDBLookupComboBox lcbPorto \"Paranaguá\" key=\"20\"\n");

    lookup->setFocus();
    // A null key means no choice. Leaving the control writes it as a null field and not as 0.
    lookup->setKeyVariant(rtl::Null());
    form->sendKey(VK_TAB);
    EXPECT_TRUE(field("PORTO").IsNull());

    ports.Append(); // the list follows its dataset
    ports.FieldByName("CODIGO").setAsInteger(30);
    ports.FieldByName("DESCRICAO").setAsString("Rio Grande");
    ports.Post();
    // Set once the new port is posted, so that key 30 has a row to be found in. The list source is
    // not assigned again.
    orders.Edit();
    field("PORTO").setAsInteger(30);
    EXPECT_EQ(lookup->displayText(), "Rio Grande");

    // Unbound, the key is the control's own: taking and leaving the focus keeps it.
    auto* unbound = ui::create<TDBLookupComboBox>(*form, form, "lcbLivre");
    unbound->setListSource(&portSource);
    unbound->setKeyField("CODIGO");
    unbound->setListField("DESCRICAO");
    // The key is set by code and no field stands behind it, so if leaving the control reset it,
    // there would be nothing to bring the 20 back.
    unbound->setKeyVariant(Variant(20));
    unbound->setFocus();
    form->sendKey(VK_TAB);
    EXPECT_EQ(unbound->keyValue(), "20");
    EXPECT_EQ(unbound->displayText(), "Paranaguá");
}

TEST(DBControlKinds, CarryTheFrameworkNamesAndDerivation) {
    struct Case {
        const char* name;
        // Owns the component, which is created without a form or other owner to free it.
        Owned<TComponent> component;
        std::vector<const char*> is;
        std::vector<const char*> isNot;
    };
    std::vector<Case> cases;
    // Wraps the bare pointer in its owner as the case is stored, so the calls below can pass a
    // plain new.
    auto add = [&](const char* name, TComponent* c, std::vector<const char*> is,
                   std::vector<const char*> isNot) {
        cases.push_back({name, Owned<TComponent>(c), std::move(is), std::move(isNot)});
    };
    // The names in the last list matter as much as those before them: a data-aware edit shares the
    // custom base with TEdit but is not one, so code that tests for TEdit passes it by.
    add("TDBEdit", new TDBEdit, {"TCustomMaskEdit", "TCustomEdit"}, {"TEdit", "TCustomMemo"});
    add("TDBMemo", new TDBMemo, {"TCustomMemo"}, {"TMemo"});
    add("TDBNumEdit", new TDBNumEdit, {"TNumEdit", "TCustomEdit"}, {"TEdit"});
    add("TDBText", new TDBText, {"TCustomLabel", "TGraphicControl"}, {"TLabel"});
    add("TDBCheckBox", new TDBCheckBox, {"TCustomCheckBox", "TButtonControl"}, {"TCheckBox"});
    add("TDBComboBox", new TDBComboBox, {"TCustomComboBox"}, {"TComboBox"});
    add("TDBRadioGroup", new TDBRadioGroup, {"TCustomRadioGroup"}, {"TRadioGroup"});
    add("TDBLookupComboBox", new TDBLookupComboBox, {"TDBLookupControl"}, {"TCustomCombo"});
    add("TDBImage", new TDBImage, {"TCustomControl"}, {"TImage"});
    add("TcxDBTextEdit", new TcxDBTextEdit, {"TcxCustomTextEdit", "TcxCustomEdit"}, {"TcxTextEdit"});
    add("TcxDBMemo", new TcxDBMemo, {"TcxCustomMemo"}, {"TcxMemo", "TCustomMemo"});
    add("TcxDBDateEdit", new TcxDBDateEdit, {"TcxCustomDateEdit"}, {"TcxDateEdit"});
    add("TcxDBSpinEdit", new TcxDBSpinEdit, {"TcxCustomSpinEdit"}, {"TcxSpinEdit"});
    add("TcxDBCurrencyEdit", new TcxDBCurrencyEdit, {"TcxCustomCurrencyEdit"}, {"TcxCurrencyEdit"});
    add("TcxDBCheckBox", new TcxDBCheckBox, {"TcxCustomCheckBox", "TcxControl"}, {"TcxCheckBox"});
    // Unlike most of its neighbours, this one derives from the plain cx control and not from a
    // custom base.
    add("TcxDBRadioGroup", new TcxDBRadioGroup, {"TcxRadioGroup"}, {"TRadioGroup"});
    add("TcxDBLookupComboBox", new TcxDBLookupComboBox, {"TDBLookupControl"}, {"TDBLookupComboBox"});
    add("TDBGrid", new TDBGrid, {"TCustomDBGrid", "TCustomGrid", "TCustomControl"}, {"TcxGrid"});
    // Class names are compared as text, both the component's own and those of its ancestors, so
    // renaming a class or changing its base shows up here.
    for (const Case& c : cases) {
        EXPECT_EQ(c.component->className(), c.name);
        for (const char* base : c.is)
            EXPECT_TRUE(c.component->inheritsFrom(base)) << c.name << " is a " << base;
        for (const char* other : c.isNot)
            EXPECT_FALSE(c.component->inheritsFrom(other)) << c.name << " is not a " << other;
    }
}

} // namespace
