// Entry point of the Oracle-dialect front end: tokenize, parse, print.
#include "platform/data/sqlite/dialect/Translation.h"

#include "platform/data/sqlite/dialect/BlockSteps.h"
#include "platform/data/sqlite/dialect/Lexer.h"
#include "platform/data/sqlite/dialect/Parser.h"
#include "platform/data/sqlite/dialect/Printer.h"
#include "platform/data/sqlite/dialect/SetRole.h"
#include "platform/rtl/Error.h"

namespace db {
namespace {

using namespace dialect;

// CREATE [OR REPLACE] of a VIEW or TRIGGER `name`: SQLite has no OR REPLACE, so a block drops the old
// one, then creates.
void create(Translation& t, Printer& p, bool orReplace, const std::string& kind, const std::string& name,
            std::string sql) {
    if (!orReplace) {
        t.kind = StatementKind::Ddl;
        t.stmt.sql = std::move(sql);
        return;
    }
    t.kind = StatementKind::Block;
    BlockStep drop, made;
    drop.stmt.sql = "DROP " + kind + " IF EXISTS " + name;
    made.stmt.sql = std::move(sql);
    made.stmt.params = p.takeParams();
    t.block = {std::move(drop), std::move(made)};
}

void translateStatement(const Statement& s, Printer& p, Translation& t) {
    switch (s.kind) {
    case Statement::Kind::Query:
        t.kind = StatementKind::Query;
        t.stmt.sql = p.query(*s.query);
        t.stmt.columnHints = p.columnHints(*s.query);
        break;
    case Statement::Kind::Insert:
        t.kind = StatementKind::Dml;
        t.stmt.sql = p.insert(*s.insert);
        break;
    case Statement::Kind::Update:
        t.kind = StatementKind::Dml;
        t.stmt.sql = p.update(*s.update);
        break;
    case Statement::Kind::Delete:
        t.kind = StatementKind::Dml;
        t.stmt.sql = p.remove(*s.del);
        break;
    case Statement::Kind::CreateTable:
        t.kind = s.createTable->temporary ? StatementKind::CreateTempTable : StatementKind::Ddl;
        t.stmt.sql = p.createTable(*s.createTable);
        break;
    case Statement::Kind::AlterTableAdd:
        t.kind = StatementKind::Ddl;
        t.stmt.sql = p.alterTableAdd(*s.createTable);
        break;
    case Statement::Kind::CreateIndex:
        t.kind = StatementKind::Ddl;
        t.stmt.sql = p.createIndex(*s.createIndex);
        break;
    case Statement::Kind::CreateView:
        create(t, p, s.createView->orReplace, "VIEW", p.objectName(s.createView->view),
               p.createView(*s.createView));
        break;
    case Statement::Kind::CreateTrigger:
        create(t, p, s.createTrigger->orReplace, "TRIGGER", p.objectName(s.createTrigger->trigger),
               p.createTrigger(*s.createTrigger));
        break;
    case Statement::Kind::CreateSequence:
        t.kind = StatementKind::CreateSequence;
        t.sequenceName = joined(s.createSequence->sequence);
        t.sequenceStart = s.createSequence->start;
        t.sequenceIncrement = s.createSequence->increment;
        break;
    case Statement::Kind::Drop:
        if (s.drop->what == "SEQUENCE") {
            t.kind = StatementKind::DropSequence;
            t.sequenceName = joined(s.drop->name);
        } else {
            t.kind = StatementKind::Ddl;
            t.stmt.sql = p.drop(*s.drop);
        }
        break;
    case Statement::Kind::Commit:
        t.kind = StatementKind::Commit;
        break;
    case Statement::Kind::Rollback:
        t.kind = StatementKind::Rollback;
        break;
    case Statement::Kind::Block:
        t.kind = StatementKind::Block;
        t.block = blockSteps(s.block, p);
        t.stmt.params = blockParams(t.block);
        return;
    case Statement::Kind::Ignored:
        t.kind = StatementKind::Block; // nothing to run
        return;
    }
    t.stmt.params = p.takeParams();
}

} // namespace

std::string localSlotName(int index, std::string_view name) {
    return "__L" + std::to_string(index) + "_" + std::string(name);
}

std::string loopParameterName(std::string_view loopName, std::string_view column) {
    return "__" + std::string(loopName) + "__" + std::string(column);
}

Translation translate(std::string_view oracleText, const TranslateContext& context) {
    Translation t;
    if (isSetRole(oracleText)) {
        t.kind = StatementKind::SetRole;
        readSetRole(oracleText, t.roleName, t.rolePassword);
        return t;
    }
    try {
        const auto lexed = tokenize(oracleText);
        t.programComment = lexed.programComment;
        const auto statement = parseStatement(lexed.tokens);
        Printer printer(context);
        translateStatement(statement, printer, t);
    } catch (const rtl::DatabaseError& e) {
        const auto comment = t.programComment.empty() ? findProgramComment(oracleText) : t.programComment;
        if (comment.empty()) throw;
        throw rtl::DatabaseError(std::string(e.what()) + " in statement " + comment, e.code());
    }
    return t;
}

} // namespace db
