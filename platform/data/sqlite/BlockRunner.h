// Runs the steps of an anonymous block: statements and routine calls, local variables and
// assignments, IF, SELECT INTO, FOR loops over a query's rows, raised errors and their handlers,
// COMMIT and ROLLBACK.
#pragma once

#include "platform/data/sqlite/Binder.h"
#include "platform/data/sqlite/Connection.h"

#include <exception>
#include <string>
#include <vector>

namespace db::engine {

class ConnectionCore;
struct CachedStatement;

class BlockRunner {
public:
    BlockRunner(ConnectionCore& core, CachedStatement& entry, Params& params)
        : core_(core), entry_(entry), params_(params) {}

    // Runs the whole block; its variables start null and live while it runs.
    void run(const std::vector<BlockStep>& steps);

private:
    void runSteps(const std::vector<BlockStep>& steps, const LoopFrame* frame);
    void runStep(const BlockStep& step, const LoopFrame* frame);
    // Runs the step's statement; a routine's writes into its arguments go back to output parameters
    // and variables.
    void runCall(const BlockStep& step, const LoopFrame* frame, Result& out, bool query);
    void runLoop(const BlockStep& step, const LoopFrame* frame);
    void runIf(const BlockStep& step, const LoopFrame* frame);
    void runBlock(const BlockStep& step, const LoopFrame* frame);
    [[noreturn]] void raise(const BlockStep& step, const LoopFrame* frame);
    void assign(const std::string& target, Value value, int size);
    void setValue(std::string_view slot, Value value);
    void rowsDone(std::int64_t count);

    ConnectionCore& core_;
    CachedStatement& entry_;
    Params& params_;
    std::vector<std::string> slots_;           // the block's variables and the engine's own (SQL%ROWCOUNT...)
    std::vector<Value> values_;                // one per slot; sized once, so that frames may point into it
    std::vector<std::exception_ptr> handling_; // the errors whose handlers run, innermost last
};

} // namespace db::engine
