// The steps of an anonymous block, each with the SQLite statement it runs.
#include "platform/data/sqlite/dialect/BlockSteps.h"

#include "platform/data/sqlite/dialect/Hints.h"

#include <algorithm>

namespace db::dialect {
namespace {

// Makes a FOR loop's record visible to the statements of its body.
class LoopScope {
public:
    LoopScope(Printer& p, const std::string& name) : p_(p) { p_.pushLoop(name); }
    ~LoopScope() { p_.popLoop(); }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    Printer& p_;
};

std::string dml(const Statement& s, Printer& p) {
    switch (s.kind) {
    case Statement::Kind::Insert:
        return p.insert(*s.insert);
    case Statement::Kind::Update:
        return p.update(*s.update);
    default:
        return p.remove(*s.del);
    }
}

void routineArguments(BlockStep& step, const std::vector<ExprPtr>& args) {
    for (const auto& a : args)
        step.argParams.push_back(a->kind == ExprKind::Param ? a->text : std::string());
}

BlockStep translateStep(const BlockStatement& st, Printer& p) {
    BlockStep step;
    switch (st.kind) {
    case BlockStatement::Kind::Null:
        step.kind = BlockStep::Kind::Null;
        return step;
    case BlockStatement::Kind::Commit:
        step.kind = BlockStep::Kind::Commit;
        return step;
    case BlockStatement::Kind::Rollback:
        step.kind = BlockStep::Kind::Rollback;
        return step;
    case BlockStatement::Kind::Dml:
        step.kind = BlockStep::Kind::Execute;
        step.stmt.sql = dml(*st.dml, p);
        break;
    case BlockStatement::Kind::Call:
        step.kind = BlockStep::Kind::Execute;
        step.stmt.sql = "SELECT " + p.call(st.routine, st.args);
        step.routine = joined(st.routine);
        routineArguments(step, st.args);
        break;
    case BlockStatement::Kind::Assign:
        step.kind = BlockStep::Kind::Assign;
        step.target = st.target;
        step.stmt.sql = "SELECT " + p.expression(*st.value);
        step.stmt.columnHints = {hintOf(*st.value)};
        step.routine = p.routineOf(*st.value);
        if (!step.routine.empty()) routineArguments(step, st.value->args);
        break;
    case BlockStatement::Kind::SelectInto: {
        const auto& into = st.query->terms.front().select->into;
        if (into.size() != 1) Printer::fail("unsupported construct SELECT INTO several parameters", st.line);
        step.kind = BlockStep::Kind::Assign;
        step.target = into.front();
        step.stmt.sql = p.query(*st.query);
        step.stmt.columnHints = columnHints(*st.query);
        break;
    }
    case BlockStatement::Kind::ForLoop:
        step.kind = BlockStep::Kind::ForLoop;
        step.loopName = st.loopName;
        step.stmt.sql = p.query(*st.query);
        step.stmt.columnHints = columnHints(*st.query);
        step.stmt.params = p.takeParams();
        {
            LoopScope loop(p, st.loopName);
            step.body = blockSteps(st.body, p);
        }
        return step;
    }
    step.stmt.params = p.takeParams();
    return step;
}

void collect(const std::vector<BlockStep>& steps, std::vector<std::string>& out) {
    auto add = [&](const std::string& name) {
        if (!name.starts_with("__") && std::find(out.begin(), out.end(), name) == out.end())
            out.push_back(name);
    };
    for (const auto& s : steps) {
        for (const auto& name : s.stmt.params)
            add(name);
        if (!s.target.empty()) add(s.target);
        collect(s.body, out);
    }
}

} // namespace

std::vector<BlockStep> blockSteps(const std::vector<BlockStatement>& statements, Printer& printer) {
    std::vector<BlockStep> steps;
    for (const auto& st : statements)
        steps.push_back(translateStep(st, printer));
    return steps;
}

std::vector<std::string> blockParams(const std::vector<BlockStep>& steps) {
    std::vector<std::string> out;
    collect(steps, out);
    return out;
}

} // namespace db::dialect
