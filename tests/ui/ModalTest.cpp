// Modal runs through the scripted driver, message boxes and their answers, closing, release, the
// application's error handling and posted messages.
#include "UiFixture.h"

#include "platform/lang/StringTable.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenDialog.h"

namespace {

using namespace ui;

class TF_Dialog : public Derive<"TF_Dialog", TForm> {
public:
    TEdit* edtSenha = create<TEdit>(*this, this, "edtSenha");
    TButton* B_OK = create<TButton>(*this, this, "B_OK");
    TF_Dialog() {
        setName("F_Dialog");
        setCaption("Autenticação");
        B_OK->setCaption("&OK");
        B_OK->setModalResult(mrOk);
        edtSenha->setPasswordChar(U'*');
    }
};

using Modal = uitest::AppFixture;

TEST_F(Modal, AScriptedWindowIsFilledAndEndsWithItsModalResult) {
    TF_Dialog* dialog = createForm<TF_Dialog>(app);
    log.watchForm(*dialog);
    script.window("TF_Dialog", [&](TCustomForm& form) {
        form.typeText(" segredo");
        form.clickControl(*dialog->B_OK);
    });
    EXPECT_EQ(dialog->showModal(), mrOk);
    EXPECT_EQ(dialog->edtSenha->text(), " segredo");
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(log.take(), "Show;Activate;Deactivate;Hide");
    EXPECT_EQ(script.log(), std::vector<std::string>{"window TF_Dialog F_Dialog -> 1"});
    EXPECT_TRUE(script.done());
}

TEST_F(Modal, AResultSetWhileTheWindowShowsEndsTheRunWithoutAStep) {
    TF_Dialog* dialog = createForm<TF_Dialog>(app);
    dialog->OnShow = [&](TComponent*) { dialog->B_OK->click(); };
    dialog->OnClose = [&](TComponent*, TCloseAction&) { log.add("Close"); };
    EXPECT_EQ(dialog->showModal(), mrOk);
    EXPECT_EQ(log.take(), "Close");
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(script.log(), std::vector<std::string>{"window TF_Dialog F_Dialog -> 1"});
    NoModalDriver nobody; // nobody needs to answer such a window
    app.setModalDriver(&nobody);
    EXPECT_EQ(dialog->showModal(), mrOk);
    dialog->OnShow = nullptr;
    EXPECT_THROW(dialog->showModal(), ScriptFailure);
    app.setModalDriver(&script);
}

TEST_F(Modal, CloseQueryCanRefuseAndTheRunGoesOn) {
    TF_Dialog* dialog = createForm<TF_Dialog>(app);
    int asked = 0;
    dialog->OnCloseQuery = [&](TComponent*, bool& canClose) { canClose = ++asked > 1; };
    dialog->OnClose = [&](TComponent*, TCloseAction& action) { action = TCloseAction::caFree; };
    script.window("F_Dialog", [](TCustomForm& form) { form.close(); })
        .window("F_Dialog", [](TCustomForm& form) { form.setModalResult(mrYes); });
    ComponentRef<TF_Dialog> alive(dialog);
    EXPECT_EQ(dialog->showModal(), mrYes);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(alive); // caFree releases through the message queue, after the run
    app.processMessages();
    EXPECT_FALSE(alive);
}

TEST_F(Modal, UnexpectedThingsAndEndlessRunsFailWithADescription) {
    struct Case {
        const char* name;
        std::function<void(ScriptedDriver&)> prepare;
        std::function<void(TApplication&)> act;
        std::vector<std::string> expected; // fragments of the failure text
    };
    const std::vector<Case> cases = {
        {"unexpected box",
         [](ScriptedDriver&) {},
         [](TApplication& a) {
             a.messageBox("Categoria não cadastrada!", "Atenção", MB_OK | MB_ICONWARNING);
         },
         {"unexpected message box:", "[Warning] \"Atenção\": Categoria não cadastrada! (OK*)",
          "expected: nothing more"}},
        {"box of another text",
         [](ScriptedDriver& s) { s.box(BoxKind::Warning, "Outra coisa"); },
         [](TApplication& a) {
             a.messageBox("Categoria não cadastrada!", "Atenção", MB_OK | MB_ICONWARNING);
         },
         {"unexpected message box:", "expected: box [Warning]: Outra coisa"}},
        {"answer not offered",
         [](ScriptedDriver& s) { s.box(BoxKind::Confirmation, "Confirma?", mrCancel); },
         [](TApplication& a) { a.messageDlg("Confirma?", TMsgDlgType::mtConfirmation, mbYesNo); },
         {"the answer 2 is none of the box's buttons", "(&Yes*, &No)"}},
        {"unexpected window",
         [](ScriptedDriver&) {},
         [](TApplication& a) { createForm<TF_Dialog>(a)->showModal(); },
         {"unexpected window:", "TF_Dialog F_Dialog \"Autenticação\"", "TEdit edtSenha \"\" [focused]"}},
        {"never ends",
         [](ScriptedDriver& s) { s.window("TF_Dialog", [](TCustomForm& f) { f.typeText("abc"); }); },
         [](TApplication& a) { createForm<TF_Dialog>(a)->showModal(); },
         {"modal window never ended", "TEdit edtSenha \"***\" [focused]", "TButton B_OK \"&OK\""}},
    };
    for (const Case& c : cases) {
        ScriptedDriver driver;
        app.setModalDriver(&driver);
        c.prepare(driver);
        try {
            c.act(app);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const ScriptFailure& failure) {
            for (const std::string& fragment : c.expected)
                EXPECT_NE(std::string(failure.what()).find(fragment), std::string::npos)
                    << c.name << ": " << fragment << "\n in: " << failure.what();
        }
    }
    // The failure passes through the application's handler to the test.
    ScriptedDriver empty;
    app.setModalDriver(&empty);
    EXPECT_THROW(app.dispatch(nullptr, [&] { app.messageBox("x", "y", MB_OK); }), ScriptFailure);
    EXPECT_EQ(errors, "");
}

TEST_F(Modal, MessageBoxesGiveTheFrameworksAnswers) {
    struct Case {
        const char* name;
        std::function<int(TApplication&)> show;
        std::optional<int> answer;
        std::string shown;
        int result;
    };
    lang::StringTable spanish;
    spanish.setTitle(lang::DialogTitle::Confirmation, {"Confirmação", "", "Confirm"});
    spanish.setButton(lang::DialogButton::Yes, {"&Sim", "&Si", "&Yes"});
    spanish.setLanguage(2);
    const std::vector<Case> cases = {
        {"system OK",
         [](TApplication& a) { return a.messageBox("Feito", "Info", MB_OK | MB_ICONINFORMATION); },
         std::nullopt, "[Information] \"Info\": Feito (OK*)", IDOK},
        {"system yes/no default no",
         [](TApplication& a) {
             return a.messageBox("Apaga?", "Q", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
         },
         std::nullopt, "[Confirmation] \"Q\": Apaga? (&Yes, &No*)", IDNO},
        {"system yes/no/cancel plain",
         [](TApplication& a) { return a.messageBox("Grava?", "Ordem Venda de Exportação", MB_YESNOCANCEL); },
         IDYES, "[Plain] \"Ordem Venda de Exportação\": Grava? (&Yes*, &No, Cancel)", IDYES},
        {"system ok/cancel error",
         [](TApplication& a) { return a.messageBox("Falhou", "Erro", MB_OKCANCEL | MB_ICONERROR); }, IDCANCEL,
         "[Error] \"Erro\": Falhou (OK*, Cancel)", IDCANCEL},
        {"dialog in the framework's order",
         [](TApplication& a) {
             return a.messageDlg("Sai?", TMsgDlgType::mtWarning, {BoxButton::No, BoxButton::Yes});
         },
         std::nullopt, "[Warning] \"Warning\": Sai? (&Yes*, &No)", mrYes},
        {"dialog with a table's texts",
         [&](TApplication& a) {
             return a.messageDlg("¿Borra?", TMsgDlgType::mtConfirmation, mbYesNo, &spanish);
         },
         mrNo, "[Confirmation] \"Confirmação\": ¿Borra? (&Si*, &No)", mrNo},
        {"custom dialog takes the title",
         [](TApplication& a) { return a.messageDlg("Olá", TMsgDlgType::mtCustom, mbOKCancel); }, std::nullopt,
         "[Plain] \"Orvalis\": Olá (OK*, Cancel)", mrOk},
    };
    for (const Case& c : cases) {
        ScriptedDriver driver;
        app.setModalDriver(&driver);
        const MessageBoxRequest probe = [&] {
            ScriptedDriver peek;
            app.setModalDriver(&peek);
            try {
                c.show(app);
            } catch (const ScriptFailure&) {
            }
            app.setModalDriver(&driver);
            return peek.boxes().at(0);
        }();
        driver.box(probe.kind, probe.text, c.answer);
        EXPECT_EQ(c.show(app), c.result) << c.name;
        EXPECT_EQ(probe.describe(), c.shown) << c.name;
    }
}

TEST(Application, ErrorsReachTheHandlerOrTheDefaultBoxButNeverTheAbort) {
    TApplication app;
    app.setTitle("Orvalis");
    ScriptedDriver script;
    app.setModalDriver(&script);
    script.box(BoxKind::Error, "Tabela inexistente.", IDOK, std::string("Orvalis"))
        .box(BoxKind::Error, "Registro já existe!", IDOK)
        .box(BoxKind::Error, "Pronto.", IDOK);
    app.dispatch(nullptr, [] { throw rtl::Error("Tabela inexistente"); }); // a period is added
    app.dispatch(nullptr, [] { throw rtl::DatabaseError("Registro já existe!", 1); });
    app.dispatch(nullptr, [] { throw rtl::Error("Pronto."); });
    app.dispatch(nullptr, [] { rtl::abort(); }); // shows nothing
    script.verifyDone();

    std::string handled;
    app.OnException = [&](TComponent* sender, const std::exception& e) {
        handled += (sender != nullptr ? sender->name() : "-") + ":" + e.what() + ";";
    };
    TComponent* sender = create<TComponent>(app, "Sender");
    app.dispatch(sender, [] { throw rtl::Error("CTB_ONLINE falhou"); });
    app.dispatch(sender, [] { rtl::abort(); });
    EXPECT_EQ(handled, "Sender:CTB_ONLINE falhou;");
    EXPECT_EQ(app.handle(), 0u);
    app.createHandle();
    EXPECT_NE(app.handle(), 0u);
}

TEST_F(Modal, PostedMessagesRunWhenDrainedAndAfterInput) {
    std::string ran;
    app.post([&] {
        ran += "a";
        app.post([&] { ran += "c"; }); // posted while draining: runs in the same drain
    });
    app.post([&] {
        ran += "b";
        throw rtl::Error("falhou");
    });
    EXPECT_EQ(app.pendingMessages(), 2u);
    app.processMessages();
    EXPECT_EQ(ran, "abc");
    EXPECT_EQ(errors, "falhou");
}

TEST_F(Modal, ModelessWindowsShowCloseAndRelease) {
    TF_Dialog* first = createForm<TF_Dialog>(app);
    TF_Dialog* second = createForm<TF_Dialog>(app);
    log.watchForm(*first);
    first->show();
    second->show();
    EXPECT_EQ(app.activeForm(), second);
    second->close(); // caHide: the first form is active again
    EXPECT_EQ(app.activeForm(), first);
    EXPECT_EQ(log.take(), "Show;Activate;Deactivate;Activate");

    first->OnClose = [](TComponent*, TCloseAction& a) { a = TCloseAction::caNone; };
    first->close();
    EXPECT_TRUE(first->visible());
    ComponentRef<TF_Dialog> gone(first);
    first->release();
    EXPECT_TRUE(gone);
    app.processMessages();
    EXPECT_FALSE(gone);
    EXPECT_EQ(app.activeForm(), nullptr);
}

TEST_F(Modal, CreationAndDestructionEventsRunThroughTheHandler) {
    struct Window : Derive<"TF_Events", TForm> {
        TEdit* E1 = create<TEdit>(*this, this, "E1");
        std::string* log;
        explicit Window(std::string* out) : log(out) {
            OnCreate = [this](TComponent*) {
                *log += "Create(" + E1->name() + ")";
                throw rtl::Error("no create");
            };
            OnDestroy = [this](TComponent*) { *log += ";Destroy(" + E1->name() + ")"; };
        }
    };
    std::string events;
    Window* window = nullptr;
    app.createForm(window, &events);
    ASSERT_NE(window, nullptr);
    freeComponent(window);
    EXPECT_EQ(events, "Create(E1);Destroy(E1)");
    EXPECT_EQ(errors, "no create");
}

TEST_F(Modal, OpenDialogsAreScripted) {
    TOpenDialog* dialog = create<TOpenDialog>(app, "OpenDialog1");
    script.openFile("/tmp/anexo.pdf").cancelOpenFile();
    EXPECT_TRUE(dialog->execute());
    EXPECT_EQ(dialog->fileName(), "/tmp/anexo.pdf");
    EXPECT_FALSE(dialog->execute());
    EXPECT_EQ(script.log().back(), "open dialog \"\" -> cancelled");
}

} // namespace
