// The window runner: the server's clock against the local one in modal runs (0.125 day apart passes,
// 0.126 does not), the window freed after a modal run, and modeless windows shown and left alive.
#include "frame/ExibeFormulario.h"

#include "platform/rtl/Clock.h"
#include "tests/frame/FrameDatabase.h"

namespace {

class TF_Teste : public ui::Derive<"TF_Teste", ui::TForm> {
public:
    TF_Teste() { setName("F_Teste"); }
};

const char* const kWarning = "Data/hora do servidor é muito diferente do computador local.";

class ExibeFormulario : public frametest::FrameFixture {
protected:
    const rtl::TDateTime local = rtl::encodeDateTime(2024, 5, 17, 12, 0, 0);
    rtl::FixedClock clock{local};
    ~ExibeFormulario() override { db::Server::shared()->setFixedTime(std::nullopt); }
    void serverAhead(double days) { db::Server::shared()->setFixedTime(local + days); }
};

TEST_F(ExibeFormulario, ModalRunsOnlyWhenTheClocksAreAtMostAnEighthOfADayApart) {
    struct Case {
        const char* name;
        double serverAhead;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"Same", 0, true},
                                           {"EighthAhead", 0.125, true},
                                           {"EighthBehind", -0.125, true},
                                           {"MoreAhead", 0.126, false},
                                           {"MoreBehind", -0.126, false}}) {
        SCOPED_TRACE(c.name);
        serverAhead(c.serverAhead);
        if (c.shown)
            script.window("TF_Teste", [](ui::TCustomForm& form) { form.setModalResult(ui::mrOk); });
        else
            script.box(ui::BoxKind::Warning, kWarning, ui::mrOk);
        ui::ComponentRef<TF_Teste> window(ui::createForm<TF_Teste>(app));
        frame::ExibeFormulario(window.get(), true);
        EXPECT_FALSE(window); // freed either way
        script.verifyDone();
    }
}

TEST_F(ExibeFormulario, ModelessWindowsStayOpenWhateverTheClocksSay) {
    serverAhead(0.5);
    ui::ComponentRef<TF_Teste> first(ui::createForm<TF_Teste>(app));
    ui::ComponentRef<TF_Teste> second(ui::createForm<TF_Teste>(app));
    frame::ExibeFormulario(first.get(), false);
    frame::ExibeFormulario(second.get(), false);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(app.activeForm(), second.get());
    EXPECT_TRUE(script.log().empty());
}

TEST_F(ExibeFormulario, TheClockIsReadBeforeTheModeIsLookedAtAndItsErrorLeavesTheWindowAlone) {
    frame::DataModule_Library->Database1().Close();
    ui::ComponentRef<TF_Teste> window(ui::createForm<TF_Teste>(app));
    EXPECT_THROW(frame::ExibeFormulario(window.get(), false), rtl::Error);
    EXPECT_THROW(frame::ExibeFormulario(window.get(), true), rtl::Error);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->visible());
}

TEST_F(ExibeFormulario, AWindowWhoseRunFailsIsFreedToo) {
    ui::ComponentRef<TF_Teste> window(ui::createForm<TF_Teste>(app));
    EXPECT_THROW(frame::ExibeFormulario(window.get(), true), ui::ScriptFailure); // nothing answers it
    EXPECT_FALSE(window);
}

} // namespace
