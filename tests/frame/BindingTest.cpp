// Binding the library to the host's connection: the hand-over rows become Database1's parameters, the
// language follows "LANGUAGE", the error handler is installed, and a second binding starts over.
#include "frame/Binding.h"

#include "platform/data/Query.h"
#include "tests/frame/FrameDatabase.h"

namespace {

using frametest::FrameFixture;

struct BindingCase {
    const char* name;
    std::vector<std::string> rows; // NAME|C_VALUE|N_VALUE, "~" for null
    std::string params;            // Database1's parameter list afterwards
    int language;
    std::string remaining = "HOST*BDE*"; // the rows left, by name
};

void PrintTo(const BindingCase& c, std::ostream* os) {
    *os << c.name;
}

class Binding : public FrameFixture, public ::testing::WithParamInterface<BindingCase> {
protected:
    void handOver(const std::vector<std::string>& rows) {
        for (const auto& row : rows) {
            const auto a = row.find('|'), b = row.rfind('|');
            const std::string value = row.substr(a + 1, b - a - 1);
            exec("INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :O)",
                 {{"N", db::Value(row.substr(0, a))},
                  {"C", value == "~" ? db::Value() : db::Value(value)},
                  {"O", db::Value(std::stoi(row.substr(b + 1)))}});
        }
    }
    void bind() {
        frame::DBSync(app, *frame::DataModule_Library, host.get(),
                      [this](ui::TComponent*, const std::exception& e) {
                          errors += std::string("handled:") + e.what();
                      });
    }
};

TEST_P(Binding, HandOverRowsBecomeTheParameterListAndAreDeleted) {
    const BindingCase& c = GetParam();
    handOver(c.rows);
    exec("INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('HOST*BDE*', 'fica', 0)");
    bind();
    data::TDatabase& database = frame::DataModule_Library->Database1();
    EXPECT_EQ(database.Params().Text(), c.params);
    EXPECT_EQ(frame::DataModule_Library->siLangDispatcher_Main().activeLanguage(), c.language);
    EXPECT_TRUE(database.Connected());
    EXPECT_EQ(&database.connection(), host.get());
    EXPECT_EQ(rows("select name from novra.novra_session order by name"), c.remaining);
    EXPECT_NE(app.handle(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Binding,
    ::testing::Values(
        BindingCase{"NoRows", {}, "", 1},
        BindingCase{"InValueOrder",
                    {"*BDE*LANGUAGE|2|3", "*BDE*USER NAME|NOVRA|1", "*BDE*DEFAULT COMPANY|~|2"},
                    "USER NAME=NOVRA\nDEFAULT COMPANY=\nLANGUAGE=2\n",
                    2},
        BindingCase{"MarkerTwiceLosesBoth", {"*BDE*X*BDE*|v|1", "*BDE*LANGUAGE|3|2"}, "X=v\nLANGUAGE=3\n", 3},
        BindingCase{"LanguageNotANumber", {"*BDE*LANGUAGE|ingles|1"}, "LANGUAGE=ingles\n", 1},
        BindingCase{"LanguageEmpty", {"*BDE*LANGUAGE|~|1"}, "LANGUAGE=\n", 1},
        BindingCase{"OtherLanguageNumberPassedOn", {"*BDE*LANGUAGE|7|1"}, "LANGUAGE=7\n", 7},
        BindingCase{"MarkerIsCaseSensitive",
                    {"*bde*LANGUAGE|2|1", "*BDE*USER NAME|X|2"},
                    "USER NAME=X\n",
                    1,
                    "*bde*LANGUAGE;HOST*BDE*"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binding, ASecondBindingClosesOpenDatasetsAndTakesTheRowsPresentThen) {
    handOver({"*BDE*LANGUAGE|2|1", "*BDE*PASSWORD|segredo|2"});
    bind();
    data::TQuery open;
    open.setDatabaseName("Data_Base");
    open.SQL().Add("select 1 um from dual");
    open.Open();
    handOver({"*BDE*USER NAME|VENDAS|1"});
    bind();
    EXPECT_FALSE(open.Active());
    EXPECT_EQ(frame::DataModule_Library->Database1().Params().Text(), "USER NAME=VENDAS\n");
    EXPECT_EQ(frame::DataModule_Library->siLangDispatcher_Main().activeLanguage(), 1);
}

TEST_F(Binding, InstallsTheErrorHandlerOfTheApplication) {
    bind();
    app.dispatch(nullptr, [] { throw rtl::Error("falhou"); });
    app.dispatch(nullptr, [] { rtl::abort(); });
    EXPECT_EQ(errors, "handled:falhou");
}

TEST_F(Binding, ANullHandleRaisesWithTheHandlerAlreadyInstalledAndDatabase1Closed) {
    EXPECT_THROW(frame::DBSync(app, *frame::DataModule_Library, nullptr,
                               [this](ui::TComponent*, const std::exception&) { errors += "handled"; }),
                 rtl::DatabaseError);
    EXPECT_FALSE(frame::DataModule_Library->Database1().Connected());
    app.dispatch(nullptr, [] { throw rtl::Error("x"); });
    EXPECT_EQ(errors, "handled");
}

} // namespace
