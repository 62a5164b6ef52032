// The steps of an anonymous block, in order, on the connection that runs it.
#include "platform/data/sqlite/BlockRunner.h"

#include "platform/data/sqlite/ConnectionCore.h"
#include "platform/data/sqlite/SqliteUtil.h"

namespace db::engine {

void BlockRunner::run(const std::vector<BlockStep>& steps, const LoopFrame* frame) {
    const std::string& program = entry_.translation.programComment;
    for (const BlockStep& step : steps) {
        switch (step.kind) {
        case BlockStep::Kind::Execute: {
            Result result;
            runCall(step, frame, result, false);
            break;
        }
        case BlockStep::Kind::Assign: {
            Param* target = findParam(params_, step.target);
            if (!target) throw notBound(step.target, program);
            Result result;
            runCall(step, frame, result, true);
            target->value =
                result.rows.empty() || result.rows.front().empty() ? Value() : result.rows.front().front();
            break;
        }
        case BlockStep::Kind::ForLoop:
            runLoop(step, frame);
            break;
        case BlockStep::Kind::Commit:
            core_.transactions().commitWork();
            break;
        case BlockStep::Kind::Rollback:
            core_.transactions().rollbackWork();
            break;
        case BlockStep::Kind::Null:
            break;
        }
    }
}

void BlockRunner::runCall(const BlockStep& step, const LoopFrame* frame, Result& out, bool query) {
    const std::string& program = entry_.translation.programComment;
    PreparedStatement& prepared = entry_.step(step.stmt);
    if (step.routine.empty()) {
        core_.run(prepared, params_, frame, program, out, query);
        // CREATE OR REPLACE VIEW comes as a block of DDL steps.
        if (startsWithWords(step.stmt.sql, "CREATE") || startsWithWords(step.stmt.sql, "DROP"))
            core_.schemaChanged();
        return;
    }
    const ConnectionCore::Capture capture(core_, step.routine);
    core_.run(prepared, params_, frame, program, out, query);
    if (!capture.captured()) return;
    const auto& args = capture.args();
    for (std::size_t i = 0; i < step.argParams.size() && i < args.size(); ++i) {
        if (step.argParams[i].empty()) continue;
        Param* param = findParam(params_, step.argParams[i]);
        if (param && param->output) param->value = args[i];
    }
}

void BlockRunner::runLoop(const BlockStep& step, const LoopFrame* frame) {
    Result rows;
    core_.run(entry_.step(step.stmt), params_, frame, entry_.translation.programComment, rows, true);
    std::vector<std::string> names;
    names.reserve(rows.columns.size());
    for (const auto& column : rows.columns)
        names.push_back(loopParameterName(step.loopName, upperAscii(column.name)));
    for (const auto& row : rows.rows) {
        const LoopFrame current{names, row, frame};
        run(step.body, &current);
    }
}

} // namespace db::engine
