// Runs the steps of an anonymous block: statements and routine calls, assignments to output
// parameters, FOR loops over a query's rows, COMMIT and ROLLBACK.
#pragma once

#include "platform/data/sqlite/Binder.h"
#include "platform/data/sqlite/Connection.h"

#include <vector>

namespace db::engine {

class ConnectionCore;
struct CachedStatement;

class BlockRunner {
public:
    BlockRunner(ConnectionCore& core, CachedStatement& entry, Params& params)
        : core_(core), entry_(entry), params_(params) {}

    void run(const std::vector<BlockStep>& steps, const LoopFrame* frame);

private:
    // Runs the step's statement; a routine's writes into its arguments go back to output parameters.
    void runCall(const BlockStep& step, const LoopFrame* frame, Result& out, bool query);
    void runLoop(const BlockStep& step, const LoopFrame* frame);

    ConnectionCore& core_;
    CachedStatement& entry_;
    Params& params_;
};

} // namespace db::engine
