// The statements a piece of work sends, recorded on its connection, and their replay directly on the
// engine: what a benchmark compares a window's or a routine's time with.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct RecordedStatement {
    std::string text;
    db::Params params;
};

// The statements `work` sends on `connection`, in order, with their parameters.
inline std::vector<RecordedStatement> recordStatements(db::Connection& connection,
                                                       const std::function<void()>& work) {
    std::vector<RecordedStatement> sent;
    connection.setStatementObserver([&](const std::string& text, const db::Params& params) {
        sent.push_back({text, params});
    });
    try {
        work();
    } catch (...) {
        connection.setStatementObserver({});
        throw;
    }
    connection.setStatementObserver({});
    return sent;
}

// Runs `sent` on `connection` once per iteration of `state` and counts them.
inline void replayStatements(benchmark::State& state, db::Connection& connection,
                             const std::vector<RecordedStatement>& sent) {
    for (auto _ : state) {
        for (const RecordedStatement& statement : sent) {
            db::Params params = statement.params;
            benchmark::DoNotOptimize(connection.execute(statement.text, params));
        }
    }
    state.counters["statements"] = static_cast<double>(sent.size());
}

} // namespace bench
