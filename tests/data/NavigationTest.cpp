// Moving over rows: First/Next/Prior/Last, Bof and Eof, RecNo, Locate and Lookup with their options,
// bookmarks across inserts and deletes, filters, and DisableControls.
#include "platform/data/DataSource.h"
#include "platform/data/EventLog.h"
#include "platform/data/Query.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

namespace data {
namespace {

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("CREATE TABLE NOVRA_VEN.P (ID NUMBER(9,0), NOME VARCHAR2(30), UF VARCHAR2(2), VALOR "
                "NUMBER(15,2));\n"
                "INSERT INTO NOVRA_VEN.P VALUES (1, 'São Paulo', 'SP', 10);\n"
                "INSERT INTO NOVRA_VEN.P VALUES (2, 'Santos', 'SP', 20);\n"
                "INSERT INTO NOVRA_VEN.P VALUES (3, 'Salvador', 'BA', 30);\n"
                "INSERT INTO NOVRA_VEN.P VALUES (4, 'sorocaba', 'SP', NULL);\n"
                "INSERT INTO NOVRA_VEN.P VALUES (5, 'ÁGUA BOA', 'MT', 50)");
        q.setDatabaseName("Data_Base");
        q.SQL().setText("SELECT * FROM NOVRA_VEN.P ORDER BY ID");
        q.setCachedUpdates(true);
        q.Open();
    }
    int id() { return q.FieldByName("ID").AsInteger(); }

    test::TestDatabase db;
    TQuery q;
};

TEST_F(Navigation, BofEofAndRecNoAlongTheRows) {
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.RecordCount(), 5);
    EXPECT_EQ(q.MoveBy(3), 3);
    EXPECT_EQ(id(), 4);
    EXPECT_FALSE(q.Bof());
    EXPECT_EQ(q.MoveBy(5), 1); // stops at the last row
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(id(), 5);
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 4);
    q.setRecNo(2);
    EXPECT_EQ(id(), 2);
    EXPECT_EQ(q.MoveBy(-5), -1);
    EXPECT_TRUE(q.Bof());
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 5);
    int walked = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++walked;
    EXPECT_EQ(walked, 5);
}

TEST_F(Navigation, AnEmptyResultIsBothBofAndEof) {
    q.Close();
    q.SQL().setText("SELECT * FROM NOVRA_VEN.P WHERE ID < 0");
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.RecNo(), -1);
    EXPECT_TRUE(q.FieldByName("ID").IsNull());
    EXPECT_THROW(q.Delete(), rtl::DatabaseError);
}

TEST_F(Navigation, ClosedDatasetsRefuseToMove) {
    q.Close();
    try {
        q.Next();
        FAIL();
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this operation on a closed dataset");
    }
}

struct LocateCase {
    const char* name;
    const char* fields;
    std::vector<rtl::Variant> values;
    TLocateOptions options;
    int found; // 0: not found
};

TEST_F(Navigation, LocateWithItsOptions) {
    const LocateCase cases[] = {
        {"exact text", "NOME", {rtl::Variant("Santos")}, {}, 2},
        {"case differs", "NOME", {rtl::Variant("santos")}, {}, 0},
        {"case ignored", "NOME", {rtl::Variant("SANTOS")}, {loCaseInsensitive}, 2},
        {"accents ignored in case", "NOME", {rtl::Variant("água boa")}, {loCaseInsensitive}, 5},
        {"prefix", "NOME", {rtl::Variant("Sa")}, {loPartialKey}, 2},
        {"prefix without case", "NOME", {rtl::Variant("SO")}, {loCaseInsensitive, loPartialKey}, 4},
        {"prefix is not a substring", "NOME", {rtl::Variant("ant")}, {loPartialKey}, 0},
        {"number", "ID", {rtl::Variant(3)}, {}, 3},
        {"number from text", "ID", {rtl::Variant("3")}, {}, 3},
        {"float", "VALOR", {rtl::Variant(20.0)}, {}, 2},
        {"null", "VALOR", {rtl::Null()}, {}, 4},
        {"two fields", "UF;VALOR", {rtl::Variant("SP"), rtl::Variant(20)}, {}, 2},
        {"two fields, no row", "UF; VALOR", {rtl::Variant("BA"), rtl::Variant(20)}, {}, 0},
    };
    for (const LocateCase& c : cases) {
        SCOPED_TRACE(c.name);
        q.First();
        bool found = q.Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.found != 0);
        EXPECT_EQ(id(), c.found != 0 ? c.found : 1); // not found: the cursor stays
    }
    EXPECT_TRUE(q.Locate("UF;VALOR", rtl::VarArrayOf({rtl::Variant("MT"), rtl::Variant(50)})));
    EXPECT_EQ(id(), 5);
    EXPECT_THROW(q.Locate("NADA", rtl::Variant(1)), rtl::DatabaseError);
    EXPECT_THROW(q.Locate("ID", rtl::Variant("x")), rtl::DatabaseError);
}

TEST_F(Navigation, LookupReadsARowWithoutMoving) {
    q.Next();
    EventLog log;
    log.watch(q);
    EXPECT_EQ(q.Lookup("ID", {rtl::Variant(3)}, "NOME").asString(), "Salvador");
    EXPECT_TRUE(q.Lookup("ID", {rtl::Variant(99)}, "NOME").isNull());
    EXPECT_EQ(id(), 2);
    EXPECT_EQ(log.text(), "");
}

TEST_F(Navigation, BookmarksSurviveInsertsAndDeletesOfOtherRows) {
    q.setRecNo(3);
    TBookmark salvador = q.GetBookmark();
    q.First();
    q.Insert();
    q.FieldByName("ID").setAsInteger(10);
    q.Post();
    q.Last();
    q.Delete();
    q.GotoBookmark(salvador);
    EXPECT_EQ(id(), 3);
    EXPECT_EQ(q.RecNo(), 4);
    q.Delete();
    EXPECT_FALSE(q.BookmarkValid(salvador));
    EXPECT_THROW(q.GotoBookmark(salvador), rtl::DatabaseError);
    EXPECT_FALSE(q.BookmarkValid(TBookmark{}));
}

TEST_F(Navigation, ABookmarkNamesTheSamePositionAfterReopening) {
    q.setRecNo(4);
    TBookmark at = q.GetBookmark();
    q.Close();
    q.Open();
    ASSERT_TRUE(q.BookmarkValid(at));
    q.GotoBookmark(at);
    EXPECT_EQ(id(), 4);
}

struct FilterCase {
    const char* name;
    const char* filter;
    TFilterOptions options;
    const char* ids;
};

TEST_F(Navigation, FilterExpressions) {
    const FilterCase cases[] = {
        {"equal text", "UF = 'SP'", {}, "1,2,4"},
        {"not equal", "UF <> 'SP'", {}, "3,5"},
        {"number", "VALOR >= 20", {}, "2,3,5"},
        {"and, or, parentheses", "(UF = 'SP' AND VALOR > 10) OR ID = 5", {}, "2,5"},
        {"not", "NOT UF = 'SP'", {}, "3,5"},
        {"null", "VALOR IS NULL", {}, "4"},
        {"not null", "VALOR IS NOT NULL", {}, "1,2,3,5"},
        {"equal null", "VALOR = NULL", {}, "4"},
        {"prefix", "NOME = 'Sa*'", {}, "2,3"},
        {"prefix without case", "NOME = 'S*'", {foCaseInsensitive}, "1,2,3,4"},
        {"no partial compare", "NOME = 'Sa*'", {foNoPartialCompare}, ""},
        {"bracketed name", "[UF] = 'BA'", {}, "3"},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        q.setFiltered(false);
        q.setFilterOptions(c.options);
        q.setFilter(c.filter);
        q.setFiltered(true);
        std::string ids;
        for (q.First(); !q.Eof(); q.Next())
            ids += (ids.empty() ? "" : ",") + q.FieldByName("ID").AsString();
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(q.RecordCount(), static_cast<int>(std::count(ids.begin(), ids.end(), ',') + !ids.empty()));
    }
    EXPECT_THROW(q.setFilter("UF = "), rtl::DatabaseError);
}

TEST_F(Navigation, FilterRecordEventAndLocateSkipFilteredRows) {
    q.OnFilterRecord = [](TDataSet& ds, bool& accept) { accept = ds.FieldByName("ID").AsInteger() % 2 == 1; };
    q.setFiltered(true);
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_FALSE(q.Locate("ID", rtl::Variant(2)));
    EXPECT_TRUE(q.Locate("ID", rtl::Variant(3)));
    EXPECT_EQ(q.RecNo(), 2);
    q.setFiltered(false);
    EXPECT_EQ(q.RecordCount(), 5);
}

TEST_F(Navigation, ARecordScopeReadsAnyVisibleRowWithItsCalculatedFields) {
    TQuery c;
    c.setDatabaseName("Data_Base");
    c.SQL().setText("SELECT ID, UF FROM NOVRA_VEN.P ORDER BY ID");
    TField& label = c.AddField("ROTULO", ftString, 10, fkCalculated);
    c.OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName("ROTULO").setAsString(ds.FieldByName("UF").AsString() +
                                             ds.FieldByName("ID").AsString());
    };
    c.setFilter("UF = 'SP'");
    c.setFiltered(true);
    c.Open();
    std::string labels;
    for (std::size_t row : c.visibleRows()) {
        TDataSet::RecordScope scope(c, row);
        labels += label.AsString() + ",";
    }
    EXPECT_EQ(labels, "SP1,SP2,SP4,");
    EXPECT_EQ(label.AsString(), "SP1"); // the current record again
}

TEST_F(Navigation, DisabledControlsHearNothingUntilEnabledAgain) {
    TDataSource source(q);
    EventLog log;
    log.watch(source);
    q.Next();
    EXPECT_EQ(log.take(), "DataChange");
    {
        DisabledControls disabled(q);
        EXPECT_TRUE(q.ControlsDisabled());
        q.Next();
        q.Edit();
        q.FieldByName("NOME").setAsString("x");
        q.Post();
        EXPECT_EQ(log.text(), "");
    }
    EXPECT_FALSE(q.ControlsDisabled());
    EXPECT_EQ(log.take(), "DataChange");
}

} // namespace
} // namespace data
