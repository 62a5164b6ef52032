// The dataset layer against the same work done directly on the engine: opening and walking 50,000 rows
// of ten columns, Locate on a text field, applying 1,000 cached inserts in one transaction; and the
// memory of the dataset's rows against the size of their values. Prints the ratios after the runs.
#include "bench/DataBenchDatabase.h"
#include "bench/Figures.h"

#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using bench::DataBenchDatabase;

constexpr int kInserts = 1000;

// A query on the benchmarks' database, opened once and closed so that the statement is translated
// and prepared before anything is measured.
class BenchQuery : public data::TQuery {
public:
    explicit BenchQuery(const std::string& sql) {
        setDatabase(&DataBenchDatabase::get().database());
        SQL().setText(sql);
        Open();
        Close();
    }
};

// Reads every field of every row as a window does (numbers and dates as floats, texts as strings).
double walk(data::TDataSet& dataSet) {
    std::vector<data::TField*> fields(dataSet.Fields().begin(), dataSet.Fields().end());
    double sum = 0;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        for (const data::TField* field : fields)
            sum += data::isTextType(field->DataType()) ? static_cast<double>(field->AsString().size())
                                                       : field->AsFloat();
    return sum;
}

// The same reading of the engine's rows.
double walk(const db::Result& result) {
    double sum = 0;
    for (const auto& row : result.rows)
        for (const db::Value& value : row)
            sum += value.kind() == db::Value::Kind::Text ? static_cast<double>(value.asText().size())
                                                         : value.asReal();
    return sum;
}

void DataOpenWalk(benchmark::State& state) {
    BenchQuery query(bench::kShipmentScan);
    for (auto _ : state) {
        query.Open();
        benchmark::DoNotOptimize(walk(query));
        query.Close();
    }
}

void EngineOpenWalk(benchmark::State& state) {
    auto& connection = DataBenchDatabase::get().connection();
    connection.execute(bench::kShipmentScan);
    for (auto _ : state) {
        const db::Result result = connection.execute(bench::kShipmentScan);
        benchmark::DoNotOptimize(walk(result));
    }
}

// Keys spread over the second half of the rows, so every search reads at least 25,000 of them.
int locateTarget(std::int64_t iteration) {
    return bench::kShipments / 2 + static_cast<int>((iteration * 7919) % (bench::kShipments / 2)) + 1;
}

void DataLocateText(benchmark::State& state) {
    BenchQuery query(bench::kShipmentScan);
    query.Open();
    std::int64_t i = 0;
    for (auto _ : state) {
        if (!query.Locate("NUMERO", rtl::Variant(bench::shipmentNumber(locateTarget(i++)))))
            state.SkipWithError("Locate found no row");
    }
}

void EngineLocateText(benchmark::State& state) {
    const db::Result result = DataBenchDatabase::get().connection().execute(bench::kShipmentScan);
    std::size_t column = 0;
    while (result.columns[column].name != "NUMERO")
        ++column;
    std::int64_t i = 0;
    for (auto _ : state) {
        const std::string key = bench::shipmentNumber(locateTarget(i++));
        std::size_t found = 0;
        while (found < result.rows.size() && result.rows[found][column].textView() != key)
            ++found;
        if (found == result.rows.size()) state.SkipWithError("the scan found no row");
        benchmark::DoNotOptimize(found);
    }
}

void emptyNewShipments() {
    DataBenchDatabase::get().connection().execute("DELETE FROM NOVRA_VEN.EMBARQUE_NOVO");
}

// Times the framework's apply (one transaction, the update object's insert per row, commit, the cache
// forgets); emptying the table and caching the inserts are not timed.
void DataApplyInserts(benchmark::State& state) {
    auto& database = DataBenchDatabase::get().database();
    BenchQuery query(bench::kNewShipments);
    data::TUpdateSQL update;
    update.InsertSQL().setText(bench::kInsertNewShipment);
    query.setUpdateObject(&update);
    query.setCachedUpdates(true);
    for (auto _ : state) {
        state.PauseTiming();
        emptyNewShipments();
        query.Close();
        query.Open();
        for (int id = 1; id <= kInserts; ++id) {
            query.Append();
            db::Params values = bench::shipmentParams(id); // in the order of the query's columns
            for (int i = 0; i < query.FieldCount(); ++i)
                query.Fields()[i].assign(std::move(values[static_cast<std::size_t>(i)].value));
            query.Post();
        }
        state.ResumeTiming();
        try {
            database.ApplyUpdates({&query});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    emptyNewShipments();
}

// The same 1,000 statements with their binds in one transaction.
void EngineApplyInserts(benchmark::State& state) {
    auto& connection = DataBenchDatabase::get().connection();
    std::vector<db::Params> rows;
    for (int id = 1; id <= kInserts; ++id)
        rows.push_back(bench::shipmentParams(id));
    for (auto _ : state) {
        state.PauseTiming();
        emptyNewShipments();
        state.ResumeTiming();
        try {
            connection.startTransaction();
            for (db::Params& params : rows)
                connection.execute(bench::kInsertNewShipment, params);
            connection.commit();
        } catch (const std::exception& e) {
            if (connection.inTransaction()) connection.rollback();
            state.SkipWithError(e.what());
            break;
        }
    }
    emptyNewShipments();
}

BENCHMARK(DataOpenWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOpenWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(DataLocateText)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineLocateText)->Unit(benchmark::kMicrosecond);
BENCHMARK(DataApplyInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineApplyInserts)->Unit(benchmark::kMillisecond);

// Bytes the allocator has handed out and not taken back: glibc's mallinfo2(), small chunks in the
// arenas (uordblks, chunk headers included) plus chunks mapped on their own (hblkhd), so a measure
// counts the real cost of every allocation whatever its size. The few freed chunks that glibc keeps
// in its per-thread cache count as used; they are a few kilobytes, noise over 50,000 rows.
std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What a row's values take at their least: 8 bytes per number or date, the bytes of a text, nothing
// for a null.
std::size_t payloadBytes(const db::Result& result) {
    std::size_t bytes = 0;
    for (const auto& row : result.rows)
        for (const db::Value& value : row)
            bytes += value.kind() == db::Value::Kind::Text   ? value.textView().size()
                     : value.kind() == db::Value::Kind::Blob ? value.asBytes().size()
                     : value.isNull()                        ? 0
                                                             : 8;
    return bytes;
}

// Measured once, after the benchmarks, with the statement translated and run before: the heap growth
// over execute is the engine's rows, and over making and opening a new query the dataset's row storage
// (its fields and parameters add a fixed few kilobytes). The query is new because a closed one keeps
// the capacity of its row array.
void printMemoryFigures() {
    auto& connection = DataBenchDatabase::get().connection();
    connection.execute(bench::kShipmentScan); // the engine reserves the row count it saw last time
    std::size_t before = heapInUse();
    db::Result result = connection.execute(bench::kShipmentScan);
    const std::size_t engine = heapInUse() - before;
    const std::size_t rows = result.rows.size();
    const std::size_t payload = payloadBytes(result);
    result = {};
    before = heapInUse();
    data::TQuery query;
    query.setDatabase(&DataBenchDatabase::get().database());
    query.SQL().setText(bench::kShipmentScan);
    query.Open();
    const std::size_t dataSet = heapInUse() - before;
    if (rows == 0 || payload == 0 || static_cast<std::size_t>(query.RecordCount()) != rows) return;
    const auto perRow = [rows](std::size_t bytes) { return static_cast<double>(bytes) / rows; };
    std::printf("memory per row (%zu rows of ten columns; heap growth from mallinfo2):\n", rows);
    std::printf("  values %.1f B, dataset rows %.1f B, engine rows %.1f B (for information)\n",
                perRow(payload), perRow(dataSet), perRow(engine));
    std::printf("%-34s %6.3f  (goal %.2f)\n", "dataset rows / values", perRow(dataSet) / perRow(payload),
                2.0);
}

void printDataFigures(const bench::Times& times) {
    if (!times.contains("DataOpenWalk") && !times.contains("DataLocateText") &&
        !times.contains("DataApplyInserts"))
        return;
    std::printf("\ndataset layer / the same work on the engine:\n");
    bench::printRatio(times, "open and walk 50,000 rows", "DataOpenWalk", "EngineOpenWalk", 1.5);
    bench::printRatio(times, "Locate on a text field", "DataLocateText", "EngineLocateText", 1.5);
    bench::printRatio(times, "apply 1,000 cached inserts", "DataApplyInserts", "EngineApplyInserts", 1.5);
    if (times.contains("DataOpenWalk")) printMemoryFigures();
}

const int registered = bench::addFigures(printDataFigures);

} // namespace
