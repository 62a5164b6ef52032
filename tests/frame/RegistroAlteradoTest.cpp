// Whether the current record holds changes: by state, by value as text, and by large fields written.
#include "frame/RegistroAlterado.h"

#include "platform/data/Query.h"
#include "tests/frame/FrameDatabase.h"

namespace {

class RegistroAlterado : public frametest::FrameFixture {
protected:
    data::TQuery query;
    RegistroAlterado() {
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Alvorada')");
        query.setDatabaseName("Data_Base");
        query.setCachedUpdates(true);
        query.SQL().Add("select codigo_empresa, razao_social, logotipo from novra_fis.empresa");
    }
};

TEST_F(RegistroAlterado, FollowsTheStateAndTheValues) {
    struct Case {
        const char* name;
        std::function<void(data::TQuery&)> act;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"Browsing", [](data::TQuery&) {}, false},
        {"EditingNothingChanged", [](data::TQuery& q) { q.Edit(); }, false},
        {"EditingTheSameText",
         [](data::TQuery& q) {
             q.Edit();
             q.FieldByName("RAZAO_SOCIAL").setAsString("Alvorada");
         },
         false},
        {"EditingAnotherText",
         [](data::TQuery& q) {
             q.Edit();
             q.FieldByName("RAZAO_SOCIAL").setAsString("Aurora");
         },
         true},
        {"InsertingNothing", [](data::TQuery& q) { q.Insert(); }, false},
        {"InsertingAValue",
         [](data::TQuery& q) {
             q.Insert();
             q.FieldByName("CODIGO_EMPRESA").setAsInteger(2);
         },
         true},
        {"LargeFieldWrittenThenPosted",
         [](data::TQuery& q) {
             q.Edit();
             q.FieldByName("LOGOTIPO").setAsBytes({'B', 'M'});
             q.Post();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        query.Close();
        query.Open();
        c.act(query);
        EXPECT_EQ(frame::RegistroAlterado(&query), c.changed);
        if (query.State() != data::dsBrowse) query.Cancel();
        query.CancelUpdates();
    }
}

TEST_F(RegistroAlterado, NothingClosedOrEmptyIsUnchanged) {
    EXPECT_FALSE(frame::RegistroAlterado(nullptr));
    EXPECT_FALSE(frame::RegistroAlterado(&query));
    query.SQL().Add("where 1 = 0");
    query.Open();
    EXPECT_FALSE(frame::RegistroAlterado(&query));
}

} // namespace
