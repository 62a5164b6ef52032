// The engine against raw SQLite on a key lookup and a scan with a join, and the cold translation time.
// Prints the ratios engine / raw and the goals after the runs.
#include "bench/BenchDatabase.h"
#include "bench/Figures.h"

#include "platform/data/sqlite/dialect/Translation.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::BenchDatabase;

// The statement the front end printed, prepared once on the connection's raw handle.
class RawStatement {
public:
    // The engine's own translation supplies the SQL, so the raw side runs the same SQLite text as
    // the engine side and the ratio leaves out any difference between statements. The length -1
    // makes SQLite read up to the terminating zero. A failed prepare leaves stmt_ null, so nothing
    // is left to finalize when the throw keeps the destructor from running.
    explicit RawStatement(const std::string& oracle) {
        auto& connection = BenchDatabase::get().connection();
        const std::string& sql = connection.translation(oracle).stmt.sql;
        if (sqlite3_prepare_v3(connection.nativeHandle(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(connection.nativeHandle()));
    }
    ~RawStatement() { sqlite3_finalize(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Chooses by the storage class of the value in the current row, not by the column's declared type,
// so one column may give an integer in one row and an empty value in the next. NULL and BLOB both
// take the default branch.
db::Value read(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return db::Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return db::Value(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        // The text is copied because SQLite's pointer lasts only until the next step or reset.
        // Passing the byte count keeps text that holds a zero byte whole.
        return db::Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                     static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    default:
        return db::Value();
    }
}

// Steps to the end, reading every column into rows of values, as the engine hands them over.
std::vector<std::vector<db::Value>> readAll(sqlite3_stmt* stmt) {
    std::vector<std::vector<db::Value>> rows;
    const int count = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            row.push_back(read(stmt, i));
    }
    // SQLite refuses to bind to a statement that is still in the middle of a run, so this reset is
    // what lets the lookup loops bind the next key. It keeps the bindings already made.
    sqlite3_reset(stmt);
    return rows;
}

// Steps to the end reading every column in place, keeping nothing.
std::size_t stepOnly(sqlite3_stmt* stmt) {
    // The sum has no meaning as a size: it adds text lengths to the integer readings of other
    // columns, where NULL counts as 0 and a float loses its fraction. It gives the reads a result,
    // so that they cannot be dropped as unused.
    std::size_t bytes = 0;
    const int count = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < count; ++i)
            bytes += sqlite3_column_type(stmt, i) == SQLITE_TEXT
                         ? static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))
                         : static_cast<std::size_t>(sqlite3_column_int64(stmt, i));
    sqlite3_reset(stmt);
    return bytes;
}

// Spreads the lookups over the range 1 to kOrders instead of walking neighbouring keys. Iteration
// 0 gives key 1, and iteration 1 gives 7919 % kOrders + 1. As 7919 is prime, all keys come up once
// before one repeats, unless kOrders is a multiple of 7919. The product is taken in 64 bits,
// before the cast to int.
int key(std::int64_t iteration) {
    return static_cast<int>((iteration * 7919) % bench::kOrders) + 1;
}

void LookupEngine(benchmark::State& state) {
    auto& connection = BenchDatabase::get().connection();
    // Built once outside the loop; each iteration replaces only the value, so building the list
    // and its name is not timed.
    db::Params params{{"ID", 1}};
    connection.execute(bench::kLookup, params); // warm cache
    std::int64_t i = 0;
    for (auto _ : state) {
        params[0].value = key(i++);
        benchmark::DoNotOptimize(connection.execute(bench::kLookup, params));
    }
}

void LookupRaw(benchmark::State& state) {
    RawStatement raw(bench::kLookup);
    // SQLite wants the colon as part of the name, while the engine's parameter list leaves it out.
    // The index is found once, so the loop times only the bind and the run.
    const int index = sqlite3_bind_parameter_index(raw.get(), ":ID");
    // Starting from 0 gives this benchmark the same key sequence as LookupEngine, so both sides
    // look up the same orders in the same order.
    std::int64_t i = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(raw.get(), index, key(i++));
        benchmark::DoNotOptimize(readAll(raw.get()));
    }
}

void LookupRawStepOnly(benchmark::State& state) {
    RawStatement raw(bench::kLookup);
    const int index = sqlite3_bind_parameter_index(raw.get(), ":ID");
    std::int64_t i = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(raw.get(), index, key(i++));
        benchmark::DoNotOptimize(stepOnly(raw.get()));
    }
}

void ScanEngine(benchmark::State& state) {
    auto& connection = BenchDatabase::get().connection();
    db::Params none;
    // One run before the loop keeps the cost of a first execution out of the timed ones.
    connection.execute(bench::kScan, none);
    for (auto _ : state)
        benchmark::DoNotOptimize(connection.execute(bench::kScan, none));
}

void ScanRaw(benchmark::State& state) {
    RawStatement raw(bench::kScan);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(raw.get()));
}

void ScanRawStepOnly(benchmark::State& state) {
    RawStatement raw(bench::kScan);
    for (auto _ : state)
        benchmark::DoNotOptimize(stepOnly(raw.get()));
}

void ColdTranslation(benchmark::State& state) {
    db::TranslateContext context;
    // Both callbacks answer with a constant and consult no database, so the time is that of the
    // translator and not of name lookups.
    context.isRoutine = [](const std::string&) { return false; };
    context.resolveTable = [](const std::string&) { return std::string(); };
    for (auto _ : state)
        benchmark::DoNotOptimize(db::translate(bench::kTypical, context));
}

BENCHMARK(LookupEngine)->Unit(benchmark::kNanosecond);
BENCHMARK(LookupRaw)->Unit(benchmark::kNanosecond);
BENCHMARK(LookupRawStepOnly)->Unit(benchmark::kNanosecond);
BENCHMARK(ScanEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanRaw)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanRawStepOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColdTranslation)->Unit(benchmark::kMicrosecond);

// The names must match the benchmark functions registered above, since the times are found by
// name; a ratio with a missing side prints nothing. A goal of 1.10 lets the engine take 10%
// longer: 11 us against 10 us raw just meets it.
void printEngineFigures(const bench::Times& times) {
    std::printf("\nengine / raw SQLite (rows read into values):\n");
    bench::printRatio(times, "key lookup", "LookupEngine", "LookupRaw", 1.10);
    bench::printRatio(times, "10,000-row scan with a join", "ScanEngine", "ScanRaw", 1.02);
    std::printf("engine / raw SQLite stepping without keeping the rows (for information):\n");
    bench::printRatio(times, "key lookup", "LookupEngine", "LookupRawStepOnly", 1.10);
    bench::printRatio(times, "10,000-row scan with a join", "ScanEngine", "ScanRawStepOnly", 1.02);
    // Times are in seconds whatever unit the benchmark reports in, hence the factor: 0.000025 s
    // prints as 25.0 us.
    if (const auto cold = times.find("ColdTranslation"); cold != times.end())
        std::printf("cold translation of a typical statement: %.1f us\n", cold->second * 1e6);
}

const int registeredEngineBench = bench::addFigures(printEngineFigures);

} // namespace
