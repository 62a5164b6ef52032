// Rows packed into bytes: every kind of cell reads back as it was written, views convert as the
// engine's values do, and the store keeps changes and originals apart and gives its memory back.
#include "platform/data/MemDataSet.h"
#include "platform/data/PackedRow.h"
#include "platform/data/RecordStore.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <limits>
#include <string>

namespace data {
namespace {

db::Bytes bytesOf(const std::string& text) {
    return db::Bytes(text.begin(), text.end());
}

struct CellCase {
    const char* name;
    db::Value value;
};

// Each kind at its edges: the largest short text and the first long one, empty texts and bytes,
// bytes with zeros, integers at their limits, reals that are not whole.
const CellCase kCells[] = {
    {"null", db::Value()},
    {"zero", db::Value(0)},
    {"negative integer", db::Value(std::int64_t{-42})},
    {"smallest integer", db::Value(std::numeric_limits<std::int64_t>::min())},
    {"largest integer", db::Value(std::numeric_limits<std::int64_t>::max())},
    {"real", db::Value(4.95)},
    {"negative real", db::Value(-0.125)},
    {"date", db::Value(45123.75)},
    {"empty text", db::Value(std::string())},
    {"short text", db::Value("EMB-100001")},
    {"accented text", db::Value("Açougue São João")},
    {"largest short text", db::Value(std::string(packed::maxShortText, 'x'))},
    {"long text", db::Value(std::string(packed::maxShortText + 1, 'y'))},
    {"very long text", db::Value(std::string(70000, 'z'))},
    {"empty bytes", db::Value(db::Bytes())},
    {"bytes with zeros", db::Value(bytesOf(std::string("a\0b\0", 4)))},
    {"long bytes", db::Value(db::Bytes(1000, 0xFF))},
};

TEST(PackedRow, EveryKindOfCellReadsBackInAnyPosition) {
    Cells row;
    for (const CellCase& c : kCells)
        row.push_back(c.value);
    const std::size_t size = packed::packedSize(row, row.size());
    std::vector<std::uint8_t> bytes(size + 1, 0xAB); // one guard byte past the end
    EXPECT_EQ(packed::pack(row, row.size(), bytes.data()), bytes.data() + size);
    EXPECT_EQ(bytes[size], 0xAB);
    EXPECT_EQ(packed::sizeOf(bytes.data(), row.size()), size);
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(kCells[i].name);
        const CellView cell = packed::read(bytes.data(), i);
        EXPECT_EQ(cell.kind(), row[i].kind());
        EXPECT_EQ(cell.value(), row[i]);
    }
    EXPECT_EQ(packed::unpack(bytes.data(), row.size()), row);
}

TEST(PackedRow, MissingCellsArePackedAsNulls) {
    const Cells row = {db::Value(7), db::Value("a")};
    std::vector<std::uint8_t> bytes(packed::packedSize(row, 4));
    packed::pack(row, 4, bytes.data());
    EXPECT_EQ(packed::unpack(bytes.data(), 4),
              (Cells{db::Value(7), db::Value("a"), db::Value(), db::Value()}));
}

TEST(CellView, ConvertsAsTheEngineValues) {
    const CellCase extra[] = {
        {"number in text", db::Value("12.5abc")},
        {"text that is no number", db::Value("abc")},
        {"real that is whole", db::Value(3.0)},
        {"real with many digits", db::Value(0.1 + 0.2)},
    };
    std::vector<CellCase> cases(std::begin(kCells), std::end(kCells));
    cases.insert(cases.end(), std::begin(extra), std::end(extra));
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CellView view(c.value);
        EXPECT_EQ(view.isNull(), c.value.isNull());
        EXPECT_EQ(view.asInteger(), c.value.asInteger());
        EXPECT_EQ(view.asReal(), c.value.asReal());
        EXPECT_EQ(view.asText(), c.value.asText());
        EXPECT_EQ(view.textView(), c.value.textView());
        EXPECT_EQ(view.asBytes(), c.value.asBytes());
        EXPECT_EQ(view.value(), c.value);
    }
}

TEST(CellView, EqualityComparesKindAndValue) {
    EXPECT_EQ(CellView(db::Value(1)), CellView::integer(1));
    EXPECT_NE(CellView(db::Value(1)), CellView::real(1.0));
    EXPECT_NE(CellView::text("a"), CellView::blob("a"));
    EXPECT_NE(CellView::text("a"), CellView::text("ab"));
    EXPECT_EQ(CellView(), CellView(db::Value()));
}

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<Cells> rows = {{db::Value(1), db::Value("Ana")},
                                   {db::Value(2), db::Value("Bruno")},
                                   {db::Value(3), db::Value()}};
        store.load(std::move(rows), 3); // two columns and one calculated slot
    }

    // Every row as "cells now/cells as read", cells by ',' (null as "~"), rows by ';'.
    std::string dump() const {
        std::string out;
        for (std::size_t i = 0; i < store.size(); ++i) {
            out += i ? ";" : "";
            for (int original = 0; original < 2; ++original) {
                out += original ? "/" : "";
                for (std::size_t slot = 0; slot < store.slots(); ++slot) {
                    const CellView c = original ? store.originalCell(i, slot) : store.cell(i, slot);
                    out += (slot ? "," : "") + (c.isNull() ? std::string("~") : c.asText());
                }
            }
        }
        return out;
    }

    RecordStore store;
};

TEST_F(Store, RowsAsReadGetEverySlotAndNullPastThem) {
    EXPECT_EQ(dump(), "1,Ana,~/1,Ana,~;2,Bruno,~/2,Bruno,~;3,~,~/3,~,~");
    EXPECT_TRUE(store.cell(0, 3).isNull());
    EXPECT_EQ(store.cells(1), (Cells{db::Value(2), db::Value("Bruno"), db::Value()}));
}

TEST_F(Store, CachedChangesKeepTheValuesAsReadUntilCommittedOrCancelled) {
    store.modifyCached(0, {db::Value(1), db::Value("Alice"), db::Value()});
    store.modifyCached(0, {db::Value(1), db::Value(std::string(300, 'L')), db::Value()});
    store.deleteCached(1);
    store.insertCached(3, {db::Value(4), db::Value("Davi"), db::Value()});
    store.write(2, {db::Value(3), db::Value(), db::Value("calc")}); // calculated values, no change
    const std::string changed =
        "1," + std::string(300, 'L') + ",~/1,Ana,~;2,Bruno,~/2,Bruno,~;3,~,calc/" + "3,~,calc;4,Davi,~/~,~,~";
    EXPECT_EQ(dump(), changed);
    EXPECT_EQ(store.changesInOrder(), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(store.hiddenCount(), 1u);

    store.cancel();
    EXPECT_EQ(dump(), "1,Ana,~/1,Ana,~;2,Bruno,~/2,Bruno,~;3,~,calc/3,~,calc");
    EXPECT_FALSE(store.pending());
}

TEST_F(Store, RowsWrittenAndThenDeletedComeBackAsTheyWere) {
    store.write(0, {db::Value(1), db::Value("Alice"), db::Value()});
    store.deleteCached(0);
    store.write(1, {db::Value(2), db::Value("Beto"), db::Value()});
    store.write(1, {db::Value(2), db::Value("Bela"), db::Value()}); // as long: rewritten in place
    store.modifyCached(1, {db::Value(2), db::Value("Bel"), db::Value()});
    store.insertCached(1, {db::Value(9), db::Value("Nina"), db::Value()});
    EXPECT_TRUE(store.revert(1)); // the inserted row goes
    EXPECT_FALSE(store.revert(1));
    EXPECT_FALSE(store.revert(0));
    EXPECT_EQ(dump(), "1,Alice,~/1,Alice,~;2,Bela,~/2,Bela,~;3,~,~/3,~,~");
    EXPECT_FALSE(store.pending());
    EXPECT_EQ(store.hiddenCount(), 0u);
}

TEST_F(Store, ReadsInAnyOrderSeeARowRewrittenInPlace) {
    store.write(0, {db::Value(1), db::Value("ab"), db::Value("cdef")});
    EXPECT_EQ(store.cell(0, 1).asText(), "ab");
    EXPECT_EQ(store.cell(0, 2).asText(), "cdef");
    EXPECT_EQ(store.cell(0, 0).asInteger(), 1); // read again from before: the row's cells found once
    EXPECT_EQ(store.cell(0, 2).asText(), "cdef");
    store.write(0, {db::Value(1), db::Value("abc"), db::Value("def")}); // as long, cells moved
    EXPECT_EQ(store.cell(0, 2).asText(), "def");
    EXPECT_EQ(store.cell(1, 1).asText(), "Bruno");
    EXPECT_EQ(store.cell(0, 1).asText(), "abc");
    EXPECT_EQ(store.cell(0, 2).asText(), "def");
    EXPECT_EQ(store.cell(0, 1).asText(), "abc");
    store.write(0, {db::Value(7), db::Value("xyz"), db::Value("uvw")});
    EXPECT_EQ(store.cell(0, 2).asText(), "uvw");
    EXPECT_EQ(store.cell(0, 0).asInteger(), 7);
    EXPECT_EQ(store.cell(0, 1).asText(), "xyz");
}

TEST_F(Store, CommitForgetsChangesAndDropsDeletedRows) {
    store.modifyCached(0, {db::Value(1), db::Value("Alice"), db::Value()});
    store.deleteCached(2);
    store.commit();
    EXPECT_EQ(dump(), "1,Alice,~/1,Alice,~;2,Bruno,~/2,Bruno,~");
    EXPECT_FALSE(store.pending());
}

std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(RecordStore, ClearGivesTheRowsMemoryBack) {
    const auto fetched = [] {
        std::vector<Cells> rows;
        for (int i = 0; i < 20000; ++i)
            rows.push_back(
                {db::Value(i), db::Value("Importadora Hong Kong " + std::to_string(i)), db::Value(1.5)});
        return rows;
    };
    RecordStore store;
    const std::size_t before = heapInUse();
    store.load(fetched(), 3);
    store.insert(0, {db::Value(-1), db::Value("inserted"), db::Value()});
    const std::size_t loaded = heapInUse() - before;
    if (loaded == 0) GTEST_SKIP() << "this allocator does not report through mallinfo2";
    store.clear();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_LT(heapInUse(), before + loaded / 20);
}

// Through a dataset: rows written at once, then changed in the cache, read back whole, with their
// values as read, until the changes are cancelled.
TEST(RowStorage, ADatasetKeepsEveryKindOfValueThroughChangesAndCancel) {
    TMemDataSet m;
    m.FieldDefs().Add("CODIGO", ftInteger);
    m.FieldDefs().Add("MEMO", ftMemo);
    m.FieldDefs().Add("FOTO", ftBlob);
    m.FieldDefs().Add("VALOR", ftFloat);
    m.CreateDataSet();
    const std::string memo(400, 'm'), photo("\x89PNG\0\x01", 6);
    m.AppendRecord({rtl::Variant(1), rtl::Variant(memo), rtl::Variant(photo), rtl::Variant(3.0)});
    m.AppendRecord({rtl::Variant(2), rtl::Null(), rtl::Null(), rtl::Null()});
    const auto row = [&m] {
        std::string out;
        for (TField* field : m.Fields())
            out += (out.empty() ? "" : "|") + (field->IsNull() ? std::string("~") : field->AsString());
        return out;
    };
    const std::string first = "1|" + memo + "|" + photo + "|3";

    m.setCachedUpdates(true);
    m.First();
    m.Edit();
    m.FieldByName("MEMO").setAsString("curto");
    m.FieldByName("FOTO").Clear();
    m.Post();
    EXPECT_EQ(row(), "1|curto|~|3");
    EXPECT_EQ(m.FieldByName("MEMO").OldValue().asString(), memo);
    EXPECT_EQ(m.FieldByName("FOTO").AsBytes(), db::Bytes());
    m.Next();
    m.Delete();
    EXPECT_EQ(m.RecordCount(), 1);

    m.CancelUpdates();
    m.First();
    EXPECT_EQ(row(), first);
    EXPECT_EQ(m.FieldByName("FOTO").AsBytes(), bytesOf(photo));
    m.Next();
    EXPECT_EQ(row(), "2|~|~|~");
}

} // namespace
} // namespace data
