// The steps of an anonymous block, in order, on the connection that runs it.
#include "platform/data/sqlite/BlockRunner.h"

#include "platform/data/sqlite/ConnectionCore.h"
#include "platform/data/sqlite/SqliteErrors.h"
#include "platform/data/sqlite/SqliteUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace db::engine {
namespace {

// Positions of the engine's own slots, first in every block's slot list.
constexpr std::size_t kRowCountAt = 0, kFoundAt = 1, kNotFoundAt = 2, kSqlCodeAt = 3, kSqlErrmAt = 4;

void collectBlockSlots(const std::vector<BlockStep>& steps, std::vector<std::string>& out) {
    for (const BlockStep& step : steps) {
        if (step.kind == BlockStep::Kind::Assign && step.target.starts_with("__") &&
            std::find(out.begin(), out.end(), step.target) == out.end())
            out.push_back(step.target);
        collectBlockSlots(step.body, out);
        collectBlockSlots(step.handlers, out);
    }
}

std::size_t blockTextLength(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool handlerTakes(const BlockStep& handler, int code) {
    return std::any_of(handler.targets.begin(), handler.targets.end(), [&](const std::string& name) {
        const int wanted = predefinedExceptionCode(name);
        return wanted == -1 || wanted == code;
    });
}

// Sets a slot for the time a handler runs and puts its value back after.
class HandledSlotValue {
public:
    HandledSlotValue(Value& slot, Value value) : slot_(slot), saved_(std::exchange(slot, std::move(value))) {}
    ~HandledSlotValue() { slot_ = std::move(saved_); }
    HandledSlotValue(const HandledSlotValue&) = delete;
    HandledSlotValue& operator=(const HandledSlotValue&) = delete;

private:
    Value& slot_;
    Value saved_;
};

} // namespace

void BlockRunner::run(const std::vector<BlockStep>& steps) {
    slots_ = {std::string(kRowCountSlot), std::string(kFoundSlot), std::string(kNotFoundSlot),
              std::string(kSqlCodeSlot), std::string(kSqlErrmSlot)};
    collectBlockSlots(steps, slots_);
    values_.assign(slots_.size(), Value());
    values_[kSqlCodeAt] = Value(0);
    values_[kSqlErrmAt] = Value("ORA-0000: normal, successful completion");
    const LoopFrame variables{slots_, values_, nullptr};
    runSteps(steps, &variables);
}

void BlockRunner::runSteps(const std::vector<BlockStep>& steps, const LoopFrame* frame) {
    for (const BlockStep& step : steps)
        runStep(step, frame);
}

void BlockRunner::runStep(const BlockStep& step, const LoopFrame* frame) {
    const std::string& program = entry_.translation.programComment;
    switch (step.kind) {
    case BlockStep::Kind::Execute: {
        Result result;
        runCall(step, frame, result, false);
        if (step.routine.empty() && !startsWithWords(step.stmt.sql, "CREATE") &&
            !startsWithWords(step.stmt.sql, "DROP"))
            rowsDone(result.rowsAffected);
        break;
    }
    case BlockStep::Kind::Assign: {
        Result result;
        if (!step.stmt.sql.empty()) runCall(step, frame, result, true);
        assign(step.target,
               result.rows.empty() || result.rows.front().empty() ? Value() : result.rows.front().front(),
               step.targetSize);
        break;
    }
    case BlockStep::Kind::SelectInto: {
        Result result;
        runCall(step, frame, result, true);
        if (result.rows.empty())
            throw rtl::DatabaseError(withProgram(predefinedExceptionMessage(1403), program), 1403);
        if (result.rows.size() > 1)
            throw rtl::DatabaseError(withProgram(predefinedExceptionMessage(1422), program), 1422);
        const auto& row = result.rows.front();
        if (row.size() != step.targets.size())
            throw rtl::DatabaseError(row.size() < step.targets.size() ? "ORA-00947: not enough values"
                                                                      : "ORA-00913: too many values",
                                     row.size() < step.targets.size() ? 947 : 913);
        for (std::size_t i = 0; i < row.size(); ++i)
            assign(step.targets[i], row[i], 0);
        rowsDone(1);
        break;
    }
    case BlockStep::Kind::ForLoop:
        runLoop(step, frame);
        break;
    case BlockStep::Kind::If:
        runIf(step, frame);
        break;
    case BlockStep::Kind::Raise:
        raise(step, frame);
    case BlockStep::Kind::Block:
        runBlock(step, frame);
        break;
    case BlockStep::Kind::Commit:
        core_.transactions().commitWork();
        break;
    case BlockStep::Kind::Rollback:
        core_.transactions().rollbackWork();
        break;
    case BlockStep::Kind::Branch:
    case BlockStep::Kind::Handler:
    case BlockStep::Kind::Null:
        break;
    }
}

void BlockRunner::assign(const std::string& target, Value value, int size) {
    const std::string& program = entry_.translation.programComment;
    if (target.starts_with("__")) {
        if (size > 0 && blockTextLength(value.textView()) > static_cast<std::size_t>(size))
            throw rtl::DatabaseError(
                withProgram("ORA-06502: PL/SQL: numeric or value error: character string buffer too small",
                            program),
                6502);
        setValue(target, std::move(value));
        return;
    }
    Param* param = findParam(params_, target);
    if (!param) throw notBound(target, program);
    param->value = std::move(value);
}

void BlockRunner::setValue(std::string_view slot, Value value) {
    const auto at = std::find(slots_.begin(), slots_.end(), slot);
    if (at != slots_.end()) values_[static_cast<std::size_t>(at - slots_.begin())] = std::move(value);
}

void BlockRunner::rowsDone(std::int64_t count) {
    values_[kRowCountAt] = Value(count);
    values_[kFoundAt] = Value(count > 0 ? 1 : 0);
    values_[kNotFoundAt] = Value(count > 0 ? 0 : 1);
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
        const std::string& name = step.argParams[i];
        if (name.empty()) continue;
        if (name.starts_with("__")) {
            setValue(name, args[i]);
            continue;
        }
        Param* param = findParam(params_, name);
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
        runSteps(step.body, &current);
    }
}

void BlockRunner::runIf(const BlockStep& step, const LoopFrame* frame) {
    for (const BlockStep& branch : step.body) {
        if (!branch.stmt.sql.empty()) {
            Result result;
            runCall(branch, frame, result, true);
            if (result.rows.empty() || result.rows.front().front().asInteger() != 1) continue;
        }
        runSteps(branch.body, frame);
        return;
    }
}

void BlockRunner::raise(const BlockStep& step, const LoopFrame* frame) {
    if (step.stmt.sql.empty()) {
        if (!step.target.empty()) {
            const int code = predefinedExceptionCode(step.target);
            throw rtl::DatabaseError(predefinedExceptionMessage(code), code);
        }
        std::rethrow_exception(handling_.back());
    }
    Result result;
    runCall(step, frame, result, true);
    const auto& row = result.rows.front();
    const double number = row[0].asReal();
    if (row[0].isNull() || number != std::trunc(number) || number > -20000 || number < -20999)
        throw rtl::DatabaseError("ORA-21000: error number argument to raise_application_error of " +
                                     (row[0].isNull() ? std::string("NULL") : row[0].asText()) +
                                     " is out of range",
                                 21000);
    const int code = -static_cast<int>(number);
    throw rtl::DatabaseError("ORA-" + std::to_string(code) + ": " + row[1].asText(), code);
}

void BlockRunner::runBlock(const BlockStep& step, const LoopFrame* frame) {
    try {
        runSteps(step.body, frame);
    } catch (const rtl::DatabaseError& error) {
        const auto handler = std::find_if(step.handlers.begin(), step.handlers.end(),
                                          [&](const BlockStep& h) { return handlerTakes(h, error.code()); });
        if (handler == step.handlers.end()) throw;
        core_.blockStepFailed();
        const HandledSlotValue code(values_[kSqlCodeAt], Value(error.code() == 1403 ? 100 : -error.code()));
        const HandledSlotValue message(values_[kSqlErrmAt], Value(std::string(error.what())));
        handling_.push_back(std::current_exception());
        try {
            runSteps(handler->body, frame);
        } catch (...) {
            handling_.pop_back();
            throw;
        }
        handling_.pop_back();
    }
}

} // namespace db::engine
