// The steps of an anonymous block, each with the SQLite statement it runs.
#include "platform/data/sqlite/dialect/BlockSteps.h"

#include <algorithm>
#include <map>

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

// A declared cursor: its query and the slots of its parameters.
struct BlockCursor {
    SqlStatement stmt;
    std::vector<std::string> paramSlots;
    std::vector<const BlockDeclaration*> params;
};

// Makes the variables and cursors of one block visible to its statements.
class BlockScope {
public:
    BlockScope(Printer& p, std::vector<std::map<std::string, BlockCursor>>& cursors)
        : p_(p), cursors_(cursors) {
        p_.pushLocals();
        cursors_.emplace_back();
    }
    ~BlockScope() {
        p_.popLocals();
        cursors_.pop_back();
    }
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;

private:
    Printer& p_;
    std::vector<std::map<std::string, BlockCursor>>& cursors_;
};

bool blockNumericType(const std::string& type) {
    for (const char* n : {"NUMBER", "INTEGER", "INT", "PLS_INTEGER", "BINARY_INTEGER", "SMALLINT", "FLOAT",
                          "DECIMAL", "NUMERIC", "REAL", "DOUBLE", "NATURAL", "POSITIVE", "SIMPLE_INTEGER"})
        if (type.starts_with(n)) return true;
    return false;
}

// n of VARCHAR2(n), CHAR(n) and the like; 0 for other types.
int blockTextSize(const std::string& type) {
    const bool text = type.starts_with("VARCHAR") || type.starts_with("CHAR") ||
                      type.starts_with("NVARCHAR") || type.starts_with("NCHAR");
    const auto open = type.find('(');
    if (!text || open == std::string::npos) return 0;
    return std::atoi(type.c_str() + open + 1);
}

std::string blockDml(const Statement& s, Printer& p) {
    switch (s.kind) {
    case Statement::Kind::Insert:
        return p.insert(*s.insert);
    case Statement::Kind::Update:
        return p.update(*s.update);
    default:
        return p.remove(*s.del);
    }
}

class BlockTranslator {
public:
    explicit BlockTranslator(Printer& p) : p_(p) {}

    std::vector<BlockStep> program(const std::vector<BlockStatement>& statements) {
        BlockScope scope(p_, cursors_);
        p_.declareImplicit("SQL%ROWCOUNT", kRowCountSlot, "NUMBER");
        p_.declareImplicit("SQL%FOUND", kFoundSlot, "NUMBER");
        p_.declareImplicit("SQL%NOTFOUND", kNotFoundSlot, "NUMBER");
        p_.declareImplicit("SQLCODE", kSqlCodeSlot, "NUMBER");
        p_.declareImplicit("SQLERRM", kSqlErrmSlot, "VARCHAR2(512)");
        return steps(statements);
    }

private:
    Printer& p_;
    std::vector<std::map<std::string, BlockCursor>> cursors_;
    int handlerDepth_ = 0;

    std::vector<BlockStep> steps(const std::vector<BlockStatement>& statements) {
        std::vector<BlockStep> out;
        for (const auto& st : statements)
            step(st, out);
        return out;
    }

    // ":NAME" is the bind parameter NAME; NAME a variable in scope, given as its slot.
    std::string target(const std::string& written, int line, const Printer::Local** local = nullptr) {
        if (written.starts_with(":")) return written.substr(1);
        const Printer::Local* found = p_.findLocal(written);
        if (!found || !found->slot.starts_with("__L")) Printer::fail("unknown variable " + written, line);
        if (found->constant) Printer::fail("assignment to the constant " + written, line);
        if (local) *local = found;
        return found->slot;
    }

    // "SELECT value" converted to the variable's type, as Oracle converts on assignment.
    void assignment(BlockStep& step, const Expr& value, const std::string& type) {
        const std::string printed = p_.expression(value);
        if (blockNumericType(type))
            step.stmt.sql = "SELECT ora_implicit_number(" + printed + ")";
        else if (type.starts_with("DATE") || type.starts_with("TIMESTAMP"))
            step.stmt.sql = "SELECT ora_implicit_date(" + printed + ")";
        else
            step.stmt.sql = "SELECT " + printed;
        step.stmt.columnHints = {p_.hintOf(value)};
        step.targetSize = blockTextSize(type);
        step.routine = p_.routineOf(value);
        if (!step.routine.empty()) routineArguments(step, value.args);
        step.stmt.params = p_.takeParams();
    }

    void routineArguments(BlockStep& step, const std::vector<ExprPtr>& args) {
        for (const auto& a : args) {
            const Printer::Local* local = p_.localOf(*a);
            step.argParams.push_back(a->kind == ExprKind::Param ? a->text
                                     : local                    ? local->slot
                                                                : std::string());
        }
    }

    std::string typeOf(const BlockDeclaration& d) {
        return d.type.empty() ? p_.declaredColumnType(d.typeOf, d.line) : d.type;
    }

    void declare(const BlockDeclaration& d, std::vector<BlockStep>& out) {
        if (d.cursor) {
            BlockCursor cursor;
            {
                BlockScope params(p_, cursors_);
                for (const auto& param : d.params) {
                    cursor.paramSlots.push_back(p_.declareLocal(param.name, typeOf(param)).slot);
                    cursor.params.push_back(&param);
                }
                cursor.stmt.sql = p_.query(*d.cursor);
                cursor.stmt.columnHints = p_.columnHints(*d.cursor);
                cursor.stmt.params = p_.takeParams();
            }
            cursors_.back()[d.name] = std::move(cursor);
            return;
        }
        const std::string type = typeOf(d);
        BlockStep step;
        step.kind = BlockStep::Kind::Assign;
        // The default is printed before the name is declared: it reads the names around the block.
        if (d.value) assignment(step, *d.value, type);
        step.target = p_.declareLocal(d.name, type, d.constant).slot;
        out.push_back(std::move(step));
    }

    const BlockCursor& cursor(const std::string& name, int line) const {
        for (auto level = cursors_.rbegin(); level != cursors_.rend(); ++level)
            if (auto found = level->find(name); found != level->end()) return found->second;
        Printer::fail("unknown cursor " + name, line);
    }

    void forLoop(const BlockStatement& st, std::vector<BlockStep>& out) {
        BlockStep step;
        step.kind = BlockStep::Kind::ForLoop;
        step.loopName = st.loopName;
        if (st.query) {
            step.stmt.sql = p_.query(*st.query);
            step.stmt.columnHints = p_.columnHints(*st.query);
            step.stmt.params = p_.takeParams();
        } else {
            const BlockCursor& c = cursor(st.cursorName, st.line);
            if (st.args.size() > c.params.size())
                Printer::fail("too many arguments for cursor " + st.cursorName, st.line);
            for (std::size_t i = 0; i < c.params.size(); ++i) { // the arguments bind the parameters first
                const Expr* value = i < st.args.size() ? st.args[i].get() : c.params[i]->value.get();
                if (!value) Printer::fail("missing argument for cursor " + st.cursorName, st.line);
                BlockStep bind;
                bind.kind = BlockStep::Kind::Assign;
                assignment(bind, *value, typeOf(*c.params[i]));
                bind.target = c.paramSlots[i];
                out.push_back(std::move(bind));
            }
            step.stmt = c.stmt;
        }
        {
            LoopScope loop(p_, st.loopName);
            step.body = steps(st.body);
        }
        out.push_back(std::move(step));
    }

    BlockStep ifStep(const BlockStatement& st) {
        BlockStep step;
        step.kind = BlockStep::Kind::If;
        for (std::size_t i = 0; i < st.branches.size(); ++i) {
            BlockStep branch;
            branch.kind = BlockStep::Kind::Branch;
            if (i < st.conditions.size()) {
                branch.stmt.sql =
                    "SELECT CASE WHEN " + p_.expression(*st.conditions[i]) + " THEN 1 ELSE 0 END";
                branch.stmt.params = p_.takeParams();
            }
            branch.body = steps(st.branches[i]);
            step.body.push_back(std::move(branch));
        }
        return step;
    }

    BlockStep raise(const BlockStatement& st) {
        BlockStep step;
        step.kind = BlockStep::Kind::Raise;
        if (!st.args.empty()) {
            step.stmt.sql = "SELECT " + p_.expression(*st.args[0]) + ", " + p_.expression(*st.args[1]);
            step.stmt.params = p_.takeParams();
            return step;
        }
        if (st.target.empty() && handlerDepth_ == 0)
            Printer::fail("RAISE without an exception outside an exception handler", st.line);
        if (!st.target.empty() && predefinedExceptionCode(st.target) <= 0)
            Printer::fail("unknown exception " + st.target, st.line);
        step.target = st.target;
        return step;
    }

    BlockStep block(const BlockStatement& st) {
        BlockStep step;
        step.kind = BlockStep::Kind::Block;
        BlockScope scope(p_, cursors_);
        for (const auto& d : st.declarations)
            declare(d, step.body);
        for (auto& s : steps(st.body))
            step.body.push_back(std::move(s));
        ++handlerDepth_;
        for (const auto& h : st.handlers) {
            BlockStep handler;
            handler.kind = BlockStep::Kind::Handler;
            for (const auto& name : h.exceptions)
                if (predefinedExceptionCode(name) == 0) Printer::fail("unknown exception " + name, st.line);
            handler.targets = h.exceptions;
            handler.body = steps(h.body);
            step.handlers.push_back(std::move(handler));
        }
        --handlerDepth_;
        return step;
    }

    void step(const BlockStatement& st, std::vector<BlockStep>& out) {
        BlockStep step;
        switch (st.kind) {
        case BlockStatement::Kind::Null:
            step.kind = BlockStep::Kind::Null;
            break;
        case BlockStatement::Kind::Commit:
            step.kind = BlockStep::Kind::Commit;
            break;
        case BlockStatement::Kind::Rollback:
            step.kind = BlockStep::Kind::Rollback;
            break;
        case BlockStatement::Kind::Dml:
            step.kind = BlockStep::Kind::Execute;
            step.stmt.sql = blockDml(*st.dml, p_);
            step.stmt.params = p_.takeParams();
            break;
        case BlockStatement::Kind::Call:
            step.kind = BlockStep::Kind::Execute;
            step.stmt.sql = "SELECT " + p_.call(st.routine, st.args);
            step.routine = joined(st.routine);
            routineArguments(step, st.args);
            step.stmt.params = p_.takeParams();
            break;
        case BlockStatement::Kind::Assign: {
            const Printer::Local* local = nullptr;
            step.kind = BlockStep::Kind::Assign;
            const std::string slot = target(st.target, st.line, &local);
            assignment(step, *st.value, local ? local->type : std::string());
            step.target = slot;
            break;
        }
        case BlockStatement::Kind::SelectInto: {
            step.kind = BlockStep::Kind::SelectInto;
            for (const auto& into : st.query->terms.front().select->into)
                step.targets.push_back(target(into, st.line));
            step.stmt.sql = p_.query(*st.query);
            step.stmt.columnHints = p_.columnHints(*st.query);
            step.stmt.params = p_.takeParams();
            break;
        }
        case BlockStatement::Kind::ForLoop:
            forLoop(st, out);
            return;
        case BlockStatement::Kind::If:
            step = ifStep(st);
            break;
        case BlockStatement::Kind::Raise:
            step = raise(st);
            break;
        case BlockStatement::Kind::Block:
            step = block(st);
            break;
        }
        out.push_back(std::move(step));
    }
};

void collect(const std::vector<BlockStep>& steps, std::vector<std::string>& out) {
    auto add = [&](const std::string& name) {
        if (!name.starts_with("__") && std::find(out.begin(), out.end(), name) == out.end())
            out.push_back(name);
    };
    for (const auto& s : steps) {
        for (const auto& name : s.stmt.params)
            add(name);
        if (!s.target.empty() && s.kind != BlockStep::Kind::Raise) add(s.target);
        for (const auto& name : s.targets)
            if (s.kind != BlockStep::Kind::Handler) add(name);
        collect(s.body, out);
        collect(s.handlers, out);
    }
}

struct PredefinedException {
    std::string_view name;
    int code;
    std::string_view message;
};

constexpr PredefinedException kPredefinedExceptions[] = {
    {"NO_DATA_FOUND", 1403, "ORA-01403: no data found"},
    {"TOO_MANY_ROWS", 1422, "ORA-01422: exact fetch returns more than requested number of rows"},
    {"DUP_VAL_ON_INDEX", 1, "ORA-00001: unique constraint violated"},
    {"ZERO_DIVIDE", 1476, "ORA-01476: divisor is equal to zero"},
    {"INVALID_NUMBER", 1722, "ORA-01722: invalid number"},
    {"VALUE_ERROR", 6502, "ORA-06502: PL/SQL: numeric or value error"},
};

} // namespace

std::vector<BlockStep> blockSteps(const std::vector<BlockStatement>& statements, Printer& printer) {
    return BlockTranslator(printer).program(statements);
}

std::vector<std::string> blockParams(const std::vector<BlockStep>& steps) {
    std::vector<std::string> out;
    collect(steps, out);
    return out;
}

} // namespace db::dialect

namespace db {

int predefinedExceptionCode(std::string_view name) {
    if (name == "OTHERS") return -1;
    for (const auto& e : dialect::kPredefinedExceptions)
        if (e.name == name) return e.code;
    return 0;
}

std::string predefinedExceptionMessage(int code) {
    for (const auto& e : dialect::kPredefinedExceptions)
        if (e.code == code) return std::string(e.message);
    return "ORA-" + std::to_string(code);
}

} // namespace db
