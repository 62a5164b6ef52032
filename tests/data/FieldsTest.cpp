// Fields made from result columns: kinds, conversions, texts, wrong values, old values, large fields,
// persistent and calculated fields.
#include "platform/data/MemDataSet.h"
#include "platform/data/Query.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

namespace data {
namespace {

class Fields : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("CREATE TABLE NOVRA_VEN.K (ID NUMBER(9,0), SEQ NUMBER(4,0), BIG NUMBER(12,0), VALOR "
                "NUMBER(15,2), "
                "NUM NUMBER, NOME VARCHAR2(5), DATA DATE, OBS CLOB, FOTO BLOB);\n"
                "INSERT INTO NOVRA_VEN.K (ID, SEQ, BIG, VALOR, NUM, NOME, DATA) "
                "VALUES (7, 3, 123456789012, 1234.5, 0.25, 'abc', 45000.75)");
        q.setName("Q_K");
        q.setDatabaseName("Data_Base");
        q.SQL().setText("SELECT K.*, NOME || '!' AS EXPR FROM NOVRA_VEN.K K");
        q.setCachedUpdates(true);
        q.Open();
    }

    test::TestDatabase db;
    TQuery q;
};

TEST_F(Fields, KindsFollowTheColumnTypes) {
    struct Row {
        const char* field;
        const char* className;
        int size;
    };
    const Row rows[] = {
        {"ID", "TIntegerField", 0},    {"SEQ", "TSmallintField", 0}, {"BIG", "TFloatField", 0},
        {"VALOR", "TFloatField", 0},   {"NUM", "TFloatField", 0},    {"NOME", "TStringField", 5},
        {"DATA", "TDateTimeField", 0}, {"OBS", "TMemoField", 0},     {"FOTO", "TBlobField", 0},
        {"EXPR", "TStringField", 0},
    };
    ASSERT_EQ(q.FieldCount(), 10);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        TField& f = q.FieldByName(row.field);
        EXPECT_EQ(f.ClassName(), row.className);
        EXPECT_EQ(f.Size(), row.size);
    }
    EXPECT_EQ(&q.FieldByName("nome"), q.FindField("NoMe"));
    EXPECT_EQ(q.FindField("MISSING"), nullptr);
    try {
        q.FieldByName("MISSING");
        FAIL();
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_K: Field 'MISSING' not found");
    }
}

TEST_F(Fields, ReadingConvertsTheStoredValue) {
    struct Row {
        const char* field;
        const char* asString;
        const char* displayFormat;
        const char* displayText;
        double asFloat;
    };
    const Row rows[] = {
        {"ID", "7", "", "7", 7},
        {"SEQ", "3", "000", "003", 3},
        {"VALOR", "1234,5", ",0.00", "1.234,50", 1234.5},
        {"NUM", "0,25", "", "0,25", 0.25},
        {"DATA", "15/03/2023 18:00:00", "dd/mm/yyyy", "15/03/2023", 45000.75},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        TField& f = q.FieldByName(row.field);
        f.setDisplayFormat(row.displayFormat);
        EXPECT_EQ(f.AsString(), row.asString);
        EXPECT_EQ(f.DisplayText(), row.displayText);
        EXPECT_DOUBLE_EQ(f.AsFloat(), row.asFloat);
    }
    EXPECT_EQ(q.FieldByName("ID").Value().kind(), rtl::VarKind::Integer);
    EXPECT_EQ(q.FieldByName("SEQ").Value().kind(), rtl::VarKind::SmallInt);
    EXPECT_EQ(q.FieldByName("DATA").Value().kind(), rtl::VarKind::Date);
    EXPECT_EQ(q.FieldByName("NOME").Value().asString(), "abc");
    EXPECT_TRUE(q.FieldByName("OBS").Value().isNull());
    EXPECT_EQ(q.FieldByName("OBS").DisplayText(), "(memo)");
    EXPECT_EQ(q.FieldByName("VALOR").AsInteger(), 1234); // ties go to even
    EXPECT_EQ(q.FieldByName("EXPR").AsString(), "abc!");
}

struct WriteCase {
    const char* name;
    const char* field;
    std::function<void(TField&)> write;
    const char* asString; // after a good write
    const char* error;    // the error of a bad one
};

TEST_F(Fields, WritingChecksTheValueForTheField) {
    const WriteCase cases[] = {
        {"float text", "VALOR", [](TField& f) { f.setAsString("12,75"); }, "12,75", ""},
        {"float text not a number", "VALOR", [](TField& f) { f.setAsString("abc"); }, "",
         "'abc' is not a valid floating point value for field 'VALOR'"},
        {"float variant text", "VALOR", [](TField& f) { f.setValue(rtl::Variant("x1")); }, "",
         "'x1' is not a valid floating point value for field 'VALOR'"},
        {"integer text", "ID", [](TField& f) { f.setAsString(" 42"); }, "42", ""},
        {"integer text not a number", "ID", [](TField& f) { f.setAsString("4,2"); }, "",
         "'4,2' is not a valid integer value for field 'ID'"},
        {"integer from a float rounds to even", "ID", [](TField& f) { f.setAsFloat(2.5); }, "2", ""},
        {"small integer out of range", "SEQ", [](TField& f) { f.setAsInteger(40000); }, "",
         "40000 is not a valid value for field 'SEQ'. The allowed range is -32768 to 32767"},
        {"date text", "DATA", [](TField& f) { f.setAsString("01/02/2024"); }, "01/02/2024", ""},
        {"date text not a date", "DATA", [](TField& f) { f.setAsString("31/02/2024"); }, "",
         "'31/02/2024' is not a valid date and time for field 'DATA'"},
        {"date variant", "DATA", [](TField& f) { f.setValue(rtl::VarFromDateTime(45000.5)); },
         "15/03/2023 12:00:00", ""},
        {"number as a date", "ID", [](TField& f) { f.setAsDateTime(45000); }, "",
         "Cannot access field 'ID' as type DateTime"},
        {"text cut to the size", "NOME", [](TField& f) { f.setAsString("abcdefgh"); }, "abcde", ""},
        {"empty text is null", "NOME", [](TField& f) { f.setAsString(""); }, "", ""},
        {"empty number is null", "VALOR", [](TField& f) { f.setAsString(""); }, "", ""},
        {"variant null", "ID", [](TField& f) { f.setValue(rtl::Null()); }, "", ""},
        {"variant float into integer", "ID", [](TField& f) { f.setValue(rtl::Variant(9.0)); }, "9", ""},
        {"text into a number as variant", "ID", [](TField& f) { f.setValue(rtl::Variant("12")); }, "12", ""},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        q.Edit();
        TField& f = q.FieldByName(c.field);
        std::string before = f.AsString();
        if (*c.error) {
            try {
                c.write(f);
                ADD_FAILURE() << "no error";
            } catch (const rtl::Error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            EXPECT_EQ(f.AsString(), before);
        } else {
            c.write(f);
            EXPECT_EQ(f.AsString(), c.asString);
            if (!*c.asString) {
                EXPECT_TRUE(f.IsNull());
            }
        }
        q.Cancel();
    }
}

TEST_F(Fields, OldValuesAreTheValuesAsRead) {
    q.Edit();
    q.FieldByName("NOME").setAsString("xyz");
    EXPECT_EQ(q.FieldByName("NOME").OldValue().asString(), "abc");
    q.Post();
    q.Edit();
    q.FieldByName("NOME").setAsString("uvw");
    EXPECT_EQ(q.FieldByName("NOME").OldValue().asString(), "abc"); // the cache keeps the value as read
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "xyz");
    q.Append();
    EXPECT_TRUE(q.FieldByName("ID").OldValue().isNull());
    q.Cancel();
}

TEST_F(Fields, EventsOfAFieldChange) {
    std::string log;
    TField& nome = q.FieldByName("NOME");
    nome.OnValidate = [&log](TField& f) {
        log += "validate " + f.AsString() + ";";
        if (f.AsString() == "bad") rtl::abort();
    };
    nome.OnChange = [&log](TField& f) { log += "change " + f.AsString() + ";"; };
    q.Edit();
    nome.setAsString("good");
    EXPECT_THROW(nome.setAsString("bad"), rtl::Abort);
    EXPECT_EQ(nome.AsString(), "good");
    EXPECT_EQ(log, "validate good;change good;validate bad;");
    q.Cancel();
}

TEST_F(Fields, TextEventsReplaceTheTexts) {
    TField& seq = q.FieldByName("SEQ");
    seq.OnGetText = [](TField& f, std::string& text, bool display) {
        text = (display ? "#" : "") + std::to_string(f.AsInteger());
    };
    seq.OnSetText = [](TField& f, const std::string& text) { f.setAsInteger(static_cast<int>(text.size())); };
    EXPECT_EQ(seq.DisplayText(), "#3");
    EXPECT_EQ(seq.Text(), "3");
    q.Edit();
    seq.setText("abcd");
    EXPECT_EQ(seq.AsInteger(), 4);
    q.Cancel();
}

// A number's text made once serves again only while the value, the format, the precision and the
// separators are those it was made with.
TEST_F(Fields, NumberTextsFollowEveryChangeOfWhatTheyAreMadeFrom) {
    TField& valor = q.FieldByName("VALOR");
    TField& num = q.FieldByName("NUM");
    valor.setDisplayFormat(",0.00");
    EXPECT_EQ(valor.DisplayText(), "1.234,50");
    EXPECT_EQ(valor.DisplayText(), "1.234,50");
    valor.setDisplayFormat(",0.000");
    EXPECT_EQ(valor.DisplayText(), "1.234,500");
    valor.setEditFormat("0.0");
    EXPECT_EQ(valor.Text(), "1234,5");
    EXPECT_EQ(valor.DisplayText(), "1.234,500");
    q.Edit();
    valor.setAsFloat(-0.0);
    EXPECT_EQ(valor.DisplayText(), "0,000");
    valor.setAsFloat(2.675);
    EXPECT_EQ(valor.DisplayText(), "2,675");
    q.Cancel();
    EXPECT_EQ(valor.DisplayText(), "1.234,500");
    EXPECT_EQ(num.DisplayText(), "0,25");
    num.setPrecision(1);
    EXPECT_EQ(num.DisplayText(), "0,3");
    {
        rtl::FormatSettings english = rtl::formatSettings();
        english.DecimalSeparator = '.';
        english.ThousandSeparator = ',';
        const rtl::FormatSettingsScope scope(english);
        EXPECT_EQ(valor.DisplayText(), "1,234.500");
        rtl::formatSettings().ThousandSeparator = ' ';
        EXPECT_EQ(valor.DisplayText(), "1 234.500");
    }
    EXPECT_EQ(valor.DisplayText(), "1.234,500");
}

// Reopened on the same statement a query keeps its field objects (links keep what they found) with
// the settings of new fields; another setting or another statement makes the fields anew.
TEST_F(Fields, AReopenedStatementKeepsItsFieldsWithTheSettingsOfNewOnes) {
    TField& valor = q.FieldByName("VALOR");
    const std::uint64_t stamp = q.Fields().stamp();
    valor.setDisplayLabel("Valor");
    valor.setDisplayFormat("0.0");
    valor.OnGetText = [](TField&, std::string& text, bool) { text = "?"; };
    q.Close();
    EXPECT_EQ(q.FieldCount(), 0);
    q.Open();
    ASSERT_EQ(q.FindField("VALOR"), &valor);
    EXPECT_EQ(q.Fields().stamp(), stamp);
    EXPECT_EQ(valor.Index(), 3);
    EXPECT_EQ(valor.DisplayLabel(), "VALOR");
    EXPECT_EQ(valor.DisplayText(), "1234,5");
    EXPECT_EQ(q.FieldByName("NOME").Size(), 5);
    EXPECT_EQ(q.FieldDefs().Count(), 10);

    q.Close();
    db.database.Params().setValues("ENABLE BCD", "TRUE");
    q.Open();
    EXPECT_EQ(q.FieldByName("VALOR").ClassName(), "TBCDField");
    EXPECT_EQ(q.FieldByName("VALOR").Size(), 2);
    EXPECT_EQ(q.FieldDefs()[3].DataType, ftBCD);
    q.Close();
    db.database.Params().setValues("ENABLE BCD", "FALSE");
    q.Open();
    EXPECT_EQ(q.FieldByName("VALOR").ClassName(), "TFloatField");

    q.SQL().setText("SELECT NOME AS VALOR FROM NOVRA_VEN.K");
    q.Open();
    EXPECT_EQ(q.FieldCount(), 1);
    EXPECT_EQ(q.FieldByName("VALOR").ClassName(), "TStringField");
    EXPECT_EQ(q.FieldDefs().Count(), 1);
    EXPECT_NE(q.Fields().stamp(), stamp);
}

// Reopened, a query's fields take the kinds its rows give the columns now, and definitions cleared
// since are made again from the columns.
TEST_F(Fields, AReopenedQueryFollowsTheKindsOfItsRowsAndRemakesClearedDefinitions) {
    TQuery v;
    v.setDatabaseName("Data_Base");
    v.SQL().setText("SELECT NVL(:P, :P) AS V, NOME FROM NOVRA_VEN.K");
    struct Case {
        rtl::Variant value;
        const char* fieldClass;
        std::string text;
    };
    const Case cases[] = {{7, "TFloatField", "7"},
                          {8, "TFloatField", "8"},
                          {"x", "TStringField", "x"},
                          {rtl::Null(), "TStringField", ""},
                          {9, "TFloatField", "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        v.Close();
        v.ParamByName("P").setDataType(ftUnknown);
        v.ParamByName("P").setValue(c.value);
        v.Open();
        EXPECT_EQ(v.FieldByName("V").ClassName(), c.fieldClass);
        EXPECT_EQ(v.FieldByName("V").AsString(), c.text);
        EXPECT_EQ(v.FieldByName("NOME").Size(), 5);
        EXPECT_EQ(v.FieldByName("NOME").AsString(), "abc");
    }
    v.Close();
    v.FieldDefs().Clear();
    v.Open();
    ASSERT_EQ(v.FieldDefs().Count(), 2);
    EXPECT_EQ(v.FieldDefs()[1].Name, "NOME");
    EXPECT_EQ(v.FieldDefs()[1].Size, 5);
}

// A field left as the last opening made it is bound again as it is; a setting changed on it since, by
// any setter or handler, is reset at the next opening, also after openings that found it untouched.
TEST_F(Fields, EverySettingChangedSinceTheLastOpeningIsResetAtTheNext) {
    const auto reopen = [this] {
        q.Close();
        q.Open();
    };
    struct Case {
        const char* what;
        std::function<void(TField&)> change;
    };
    const Case cases[] = {
        {"label", [](TField& f) { f.setDisplayLabel("Nome"); }},
        {"width", [](TField& f) { f.setDisplayWidth(40); }},
        {"display format", [](TField& f) { f.setDisplayFormat("0.0"); }},
        {"edit format", [](TField& f) { f.setEditFormat("0.0"); }},
        {"mask", [](TField& f) { f.setEditMask("aaa;0;_"); }},
        {"boolean texts", [](TField& f) { f.setDisplayValues("S;N"); }},
        {"required", [](TField& f) { f.setRequired(true); }},
        {"read-only", [](TField& f) { f.setReadOnly(true); }},
        {"visible", [](TField& f) { f.setVisible(false); }},
        {"alignment", [](TField& f) { f.setAlignment(taCenter); }},
        {"provider flags", [](TField& f) { f.setProviderFlags({pfInKey}); }},
        {"size", [](TField& f) { f.setSize(9); }},
        {"OnGetText", [](TField& f) { f.OnGetText = [](TField&, std::string& text, bool) { text = "?"; }; }},
        {"OnSetText", [](TField& f) { f.OnSetText = [](TField&, const std::string&) {}; }},
        {"OnValidate", [](TField& f) { f.OnValidate = [](TField&) {}; }},
        {"OnChange", [](TField& f) { f.OnChange = [](TField&) {}; }},
    };
    reopen();
    reopen(); // untouched since: bound again as it was
    TField& nome = q.FieldByName("NOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(nome);
        reopen();
        ASSERT_EQ(q.FindField("NOME"), &nome);
        EXPECT_EQ(nome.DisplayLabel(), "NOME");
        EXPECT_EQ(nome.DisplayWidth(), 5);
        EXPECT_EQ(nome.DisplayFormat(), "");
        EXPECT_EQ(nome.EditFormat(), "");
        EXPECT_EQ(nome.EditMask(), "");
        EXPECT_EQ(nome.DisplayValues(), "True;False");
        EXPECT_FALSE(nome.Required());
        EXPECT_FALSE(nome.ReadOnly());
        EXPECT_TRUE(nome.Visible());
        EXPECT_EQ(nome.Alignment(), taLeftJustify);
        EXPECT_EQ(nome.ProviderFlags(), (TProviderFlags{pfInUpdate, pfInWhere}));
        EXPECT_EQ(nome.Size(), 5);
        EXPECT_FALSE(nome.OnGetText || nome.OnSetText || nome.OnValidate || nome.OnChange);
        EXPECT_EQ(nome.DisplayText(), "abc");
        reopen(); // and stays so when left untouched
        EXPECT_EQ(nome.DisplayText(), "abc");
    }
}

TEST_F(Fields, ReadOnlyFieldsRefuseWrites) {
    q.FieldByName("ID").setReadOnly(true);
    q.Edit();
    try {
        q.FieldByName("ID").setAsInteger(1);
        FAIL();
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'ID' cannot be modified");
    }
    EXPECT_FALSE(q.FieldByName("ID").CanModify());
    q.Cancel();
}

TEST_F(Fields, EditMaskShapesTheDisplayText) {
    TField& nome = q.FieldByName("NOME");
    nome.setEditMask("00.000;0;_");
    q.Edit();
    nome.setAsString("12345");
    EXPECT_EQ(nome.DisplayText(), "12.345");
    EXPECT_EQ(nome.Text(), "12345");
    q.Cancel();
}

TEST_F(Fields, LargeFieldsToAndFromFilesAndMemory) {
    std::string path = ::testing::TempDir() + "orvalis_blob_test.bin";
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string("\x01\x02\x00\xff", 4);
    }
    TField& foto = q.FieldByName("FOTO");
    EXPECT_FALSE(foto.Modified());
    q.Edit();
    foto.LoadFromFile(path);
    EXPECT_TRUE(foto.Modified());
    q.Post();
    EXPECT_TRUE(foto.Modified()); // still the record it was written on
    EXPECT_EQ(foto.AsBytes(), (db::Bytes{1, 2, 0, 255}));
    EXPECT_EQ(foto.DisplayText(), "(BLOB)");
    std::string copy = path + ".copy";
    foto.SaveToFile(copy);
    std::ifstream in(copy, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(back, std::string("\x01\x02\x00\xff", 4));
    EXPECT_THROW(foto.LoadFromFile(path + ".missing"), rtl::Error);
    // Opened again, the same field no longer tells the record it was written on.
    q.Close();
    q.Open();
    ASSERT_EQ(&q.FieldByName("FOTO"), &foto);
    EXPECT_FALSE(foto.Modified());
    std::remove(path.c_str());
    std::remove(copy.c_str());
}

TEST(PersistentFields, DeclaredDataFieldsAreMatchedToColumnsByName) {
    test::TestDatabase db;
    db.createSampleTable();
    TQuery q;
    q.setDatabaseName("Data_Base");
    q.SQL().setText("SELECT * FROM NOVRA_VEN.T ORDER BY ID");
    TField& nome = q.AddField("NOME", ftString, 60);
    TField& id = q.AddField("ID", ftInteger);
    nome.setDisplayLabel("Nome");
    q.Open();
    EXPECT_EQ(q.FieldCount(), 2); // only the declared ones
    EXPECT_EQ(&q.Fields()[0], &nome);
    EXPECT_EQ(id.AsInteger(), 1);
    q.Close();
    q.Open();
    EXPECT_EQ(nome.DisplayLabel(), "Nome"); // persistent fields keep their settings
    q.Close();
    q.AddField("MISSING", ftString, 5);
    EXPECT_THROW(q.Open(), rtl::DatabaseError);
    EXPECT_FALSE(q.Active());

    TQuery wrong;
    wrong.setDatabaseName("Data_Base");
    wrong.SQL().setText("SELECT NOME FROM NOVRA_VEN.T");
    wrong.AddField("NOME", ftFloat);
    try {
        wrong.Open();
        FAIL();
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Type mismatch for field 'NOME', expecting: Float actual: String");
    }
}

TEST(PersistentFields, InternalFieldsKeepWhatTheCodeWritesAndAreNeverStored) {
    test::TestDatabase db;
    db.createSampleTable();
    TQuery q;
    q.setDatabaseName("Data_Base");
    q.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T ORDER BY ID");
    q.setCachedUpdates(true);
    TField& label = q.AddField("ROTULO", ftString, 20, fkInternalCalc);
    q.Open();
    EXPECT_EQ(q.FieldCount(), 3); // the columns, then the declared internal field
    q.Edit();
    label.setAsString("primeiro");
    q.Post();
    q.Next();
    EXPECT_TRUE(label.IsNull());
    q.First();
    EXPECT_EQ(label.AsString(), "primeiro");
}

TEST(PersistentFields, MemoryDatasetFromFieldDefinitions) {
    TMemDataSet m("mem");
    m.FieldDefs().Add("CODIGO", ftInteger, 0, true);
    m.FieldDefs().Add("NOME", ftString, 10);
    m.FieldDefs().Add("VALOR", ftFloat);
    m.CreateDataSet();
    m.AppendRecord({rtl::Variant(1), rtl::Variant("um"), rtl::Variant(1.5)});
    m.AppendRecord({rtl::Variant(2), rtl::Variant("dois"), rtl::Variant(2.5)});
    EXPECT_EQ(m.RecordCount(), 2);
    EXPECT_EQ(m.FieldByName("NOME").AsString(), "dois");
    EXPECT_TRUE(m.FieldByName("CODIGO").Required());
    m.First();
    EXPECT_TRUE(m.Locate("NOME", rtl::Variant("UM"), {loCaseInsensitive}));
    m.Edit();
    m.FieldByName("VALOR").setAsFloat(9);
    m.Post();
    EXPECT_EQ(m.FieldByName("VALOR").AsFloat(), 9);
    m.Append();
    EXPECT_THROW(m.Post(), rtl::DatabaseError); // CODIGO is required
    m.Cancel();
    m.EmptyDataSet();
    EXPECT_TRUE(m.IsEmpty());
}

} // namespace
} // namespace data
