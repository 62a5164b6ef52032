// DDL of the reference database: CREATE TABLE / INDEX / VIEW / SEQUENCE, DROP, COMMENT ON.
#include "platform/data/sqlite/dialect/Parser.h"

#include "platform/rtl/Error.h"

#include <initializer_list>

namespace db::dialect {
namespace {

bool oneOf(const Token& t, std::initializer_list<std::string_view> words) {
    if (t.kind != TokenKind::Word) return false;
    for (auto w : words)
        if (t.text == w) return true;
    return false;
}

// Words that may follow a type's first word inside the type: LONG RAW, TIMESTAMP WITH TIME ZONE...
bool typeContinuation(const Token& t) {
    return oneOf(t,
                 {"RAW", "PRECISION", "VARYING", "WITH", "LOCAL", "TIME", "ZONE", "TO", "MONTH", "SECOND"});
}

// Physical options of a table or index that the embedded database has no use for.
bool physicalOption(const Token& t) {
    return oneOf(t, {"TABLESPACE",   "PCTFREE", "PCTUSED",         "INITRANS",          "MAXTRANS",
                     "STORAGE",      "LOGGING", "NOLOGGING",       "COMPRESS",          "NOCOMPRESS",
                     "CACHE",        "NOCACHE", "PARALLEL",        "NOPARALLEL",        "MONITORING",
                     "NOMONITORING", "SEGMENT", "ROWDEPENDENCIES", "NOROWDEPENDENCIES", "ENABLE",
                     "LOB",          "COMPUTE", "ONLINE",          "ORGANIZATION",      "RESULT_CACHE"});
}

} // namespace

Statement Parser::createStatement() {
    advance();
    bool orReplace = false;
    if (acceptWord("OR")) {
        expectWord("REPLACE");
        orReplace = true;
    }
    if (acceptWord("GLOBAL")) {
        expectWord("TEMPORARY");
        expectWord("TABLE");
        return createTable(true);
    }
    if (!orReplace && acceptWord("TABLE")) return createTable(false);
    const bool unique = !orReplace && acceptWord("UNIQUE");
    if (!unique && !orReplace) acceptWord("BITMAP");
    if (!orReplace && acceptWord("INDEX")) return createIndex(unique);
    if (!unique) {
        if (!acceptWord("FORCE")) acceptWord("NOFORCE");
        if (!acceptWord("EDITIONABLE")) acceptWord("NONEDITIONABLE");
        if (acceptWord("VIEW")) return createView(orReplace);
        if (acceptWord("TRIGGER")) return createTrigger(orReplace);
        if (!orReplace && acceptWord("SEQUENCE")) return createSequence();
    }
    if (peek().kind == TokenKind::Word) unsupported("CREATE " + peek().text);
    unexpected();
}

Statement Parser::createTable(bool temporary) {
    auto table = std::make_unique<CreateTable>();
    table->temporary = temporary;
    table->table = dottedName();
    if (table->table.size() > 2) unexpected();
    if (acceptWord("AS")) {
        table->asQuery = query();
    } else {
        expectSymbol("(");
        do {
            if (atWord("CONSTRAINT") || atWord("PRIMARY") || atWord("UNIQUE") || atWord("FOREIGN") ||
                atWord("CHECK"))
                table->constraints.push_back(tableConstraint());
            else
                table->columns.push_back(columnDef());
        } while (acceptSymbol(","));
        expectSymbol(")");
    }
    if (temporary && acceptWord("ON")) {
        expectWord("COMMIT");
        if (!acceptWord("PRESERVE")) expectWord("DELETE");
        expectWord("ROWS");
    }
    skipTableOptions();
    Statement s;
    s.kind = Statement::Kind::CreateTable;
    s.createTable = std::move(table);
    return s;
}

// ALTER TABLE name ADD column, or ADD (column, ...): new nullable columns; nothing else is altered.
Statement Parser::alterStatement() {
    advance();
    if (!acceptWord("TABLE")) unsupported("ALTER " + peek().text);
    auto table = std::make_unique<CreateTable>();
    table->table = dottedName();
    if (table->table.size() > 2) unexpected();
    if (!acceptWord("ADD")) unsupported("ALTER TABLE " + peek().text);
    const bool list = acceptSymbol("(");
    do {
        if (atWord("CONSTRAINT") || atWord("PRIMARY") || atWord("UNIQUE") || atWord("FOREIGN") ||
            atWord("CHECK"))
            unsupported("ALTER TABLE ADD CONSTRAINT");
        table->columns.push_back(columnDef());
    } while (list && acceptSymbol(","));
    if (list) expectSymbol(")");
    endOfStatement();
    Statement s;
    s.kind = Statement::Kind::AlterTableAdd;
    s.createTable = std::move(table);
    return s;
}

ColumnDef Parser::columnDef() {
    ColumnDef column;
    column.name = identifier().text;
    column.type = typeText();
    for (;;) {
        if (acceptWord("DEFAULT")) {
            column.defaultValue = expression();
        } else if (atWord("GENERATED") || (atWord("AS") && atSymbol("(", 1))) {
            unsupported("virtual column");
        } else if (!columnConstraint(column)) {
            return column;
        }
    }
}

std::string Parser::typeText() {
    if (peek().kind != TokenKind::Word) unexpected();
    std::string text = advance().text;
    for (;;) {
        if (typeContinuation(peek())) {
            text += " " + advance().text;
        } else if (acceptSymbol("(")) {
            text += "(";
            bool itemStart = true;
            while (!acceptSymbol(")")) {
                const Token& t = peek();
                if (t.isSymbol(",")) {
                    text += ",";
                    itemStart = true;
                    advance();
                    continue;
                }
                const bool sign = t.isSymbol("-");
                if (t.kind != TokenKind::Number && t.kind != TokenKind::Word && !t.isSymbol("*") && !sign)
                    unexpected();
                if (!itemStart && text.back() != '-') text += " ";
                text += advance().text;
                itemStart = false;
            }
            text += ")";
        } else {
            return text;
        }
    }
}

bool Parser::columnConstraint(ColumnDef& column) {
    Constraint c;
    const bool named = acceptWord("CONSTRAINT");
    if (named) c.name = identifier().text;
    if (atWord("NOT") && atWord("NULL", 1)) {
        advance();
        advance();
        c.kind = Constraint::Kind::NotNull;
    } else if (acceptWord("NULL")) {
        c.kind = Constraint::Kind::Null;
    } else if (atWord("PRIMARY")) {
        advance();
        expectWord("KEY");
        c.kind = Constraint::Kind::PrimaryKey;
    } else if (acceptWord("UNIQUE")) {
        c.kind = Constraint::Kind::Unique;
    } else if (acceptWord("REFERENCES")) {
        c.kind = Constraint::Kind::ForeignKey;
        references(c);
    } else if (acceptWord("CHECK")) {
        c.kind = Constraint::Kind::Check;
        expectSymbol("(");
        c.check = expression();
        expectSymbol(")");
    } else {
        if (named) unexpected();
        return false;
    }
    skipConstraintState();
    column.constraints.push_back(std::move(c));
    return true;
}

Constraint Parser::tableConstraint() {
    Constraint c;
    if (acceptWord("CONSTRAINT")) c.name = identifier().text;
    if (acceptWord("PRIMARY")) {
        expectWord("KEY");
        c.kind = Constraint::Kind::PrimaryKey;
        c.columns = columnList();
    } else if (acceptWord("UNIQUE")) {
        c.kind = Constraint::Kind::Unique;
        c.columns = columnList();
    } else if (acceptWord("FOREIGN")) {
        expectWord("KEY");
        c.kind = Constraint::Kind::ForeignKey;
        c.columns = columnList();
        expectWord("REFERENCES");
        references(c);
    } else if (acceptWord("CHECK")) {
        c.kind = Constraint::Kind::Check;
        expectSymbol("(");
        c.check = expression();
        expectSymbol(")");
    } else {
        unexpected();
    }
    skipConstraintState();
    return c;
}

void Parser::references(Constraint& c) {
    c.references = dottedName();
    if (c.references.size() > 2) unexpected();
    if (atSymbol("(")) c.refColumns = columnList();
    if (acceptWord("ON")) {
        expectWord("DELETE");
        if (acceptWord("CASCADE")) {
            c.onDelete = "CASCADE";
        } else {
            expectWord("SET");
            expectWord("NULL");
            c.onDelete = "SET NULL";
        }
    }
}

void Parser::skipConstraintState() {
    for (;;) {
        if (atWord("DISABLE")) unsupported("DISABLE constraint");
        if (acceptWord("ENABLE") || acceptWord("VALIDATE") || acceptWord("NOVALIDATE") ||
            acceptWord("RELY") || acceptWord("NORELY") || acceptWord("DEFERRABLE"))
            continue;
        if (atWord("NOT") && atWord("DEFERRABLE", 1)) {
            advance();
            advance();
        } else if (acceptWord("INITIALLY")) {
            if (!acceptWord("IMMEDIATE")) expectWord("DEFERRED");
        } else if (atWord("USING") && atWord("INDEX", 1)) {
            advance();
            advance();
            while (oneOf(peek(), {"TABLESPACE", "PCTFREE", "INITRANS", "MAXTRANS"})) {
                advance();
                advance();
            }
            if (acceptWord("COMPUTE")) expectWord("STATISTICS");
        } else {
            return;
        }
    }
}

void Parser::skipTableOptions() {
    // Each option is read whole, so that text after the options is refused rather than skipped.
    const auto parenthesized = [this] {
        expectSymbol("(");
        for (int depth = 1; depth > 0; advance()) {
            if (peek().kind == TokenKind::End) unexpected();
            if (atSymbol("(")) ++depth;
            if (atSymbol(")")) --depth;
        }
    };
    const auto number = [this] {
        if (peek().kind != TokenKind::Number) unexpected();
        advance();
    };
    while (physicalOption(peek())) {
        const std::string option = advance().text;
        if (option == "TABLESPACE") {
            identifier();
        } else if (option == "PCTFREE" || option == "PCTUSED" || option == "INITRANS" ||
                   option == "MAXTRANS") {
            number();
        } else if (option == "STORAGE" || option == "RESULT_CACHE") {
            parenthesized();
        } else if (option == "COMPRESS" || option == "PARALLEL") {
            if (peek().kind == TokenKind::Number)
                number();
            else if (option == "PARALLEL" && atSymbol("("))
                parenthesized();
        } else if (option == "SEGMENT") {
            expectWord("CREATION");
            if (!acceptWord("IMMEDIATE")) expectWord("DEFERRED");
        } else if (option == "ENABLE") {
            expectWord("ROW");
            expectWord("MOVEMENT");
        } else if (option == "LOB") {
            parenthesized();
            expectWord("STORE");
            expectWord("AS");
            if (peek().kind == TokenKind::Word || peek().kind == TokenKind::Quoted) identifier();
            if (atSymbol("(")) parenthesized();
        } else if (option == "COMPUTE") {
            expectWord("STATISTICS");
        } else if (option == "ORGANIZATION") {
            if (!acceptWord("HEAP")) expectWord("INDEX");
        }
    }
    endOfStatement();
}

Statement Parser::createIndex(bool unique) {
    auto index = std::make_unique<CreateIndex>();
    index->unique = unique;
    index->index = dottedName();
    if (index->index.size() > 2) unexpected();
    expectWord("ON");
    index->table = dottedName();
    if (index->table.size() > 2) unexpected();
    expectSymbol("(");
    do {
        IndexColumn column;
        column.expr = expression();
        if (acceptWord("DESC"))
            column.desc = true;
        else
            acceptWord("ASC");
        index->columns.push_back(std::move(column));
    } while (acceptSymbol(","));
    expectSymbol(")");
    skipTableOptions();
    Statement s;
    s.kind = Statement::Kind::CreateIndex;
    s.createIndex = std::move(index);
    return s;
}

Statement Parser::createView(bool orReplace) {
    auto view = std::make_unique<CreateView>();
    view->orReplace = orReplace;
    view->view = dottedName();
    if (view->view.size() > 2) unexpected();
    if (atSymbol("(")) view->columns = columnList();
    expectWord("AS");
    view->query = query();
    if (acceptWord("WITH")) {
        if (acceptWord("READ")) {
            expectWord("ONLY");
        } else {
            expectWord("CHECK");
            expectWord("OPTION");
            if (acceptWord("CONSTRAINT")) identifier();
        }
    }
    endOfStatement();
    Statement s;
    s.kind = Statement::Kind::CreateView;
    s.createView = std::move(view);
    return s;
}

Statement Parser::createSequence() {
    auto seq = std::make_unique<CreateSequence>();
    seq->sequence = dottedName();
    if (seq->sequence.size() > 2) unexpected();
    bool minGiven = false, maxGiven = false;
    long long minValue = 1, maxValue = -1;
    auto bound = [&](bool& given, long long& value) {
        given = true;
        const Token& t = peek(atSymbol("-") ? 1 : 0);
        if (t.kind == TokenKind::Number && t.text.size() < 18)
            value = signedInteger();
        else
            while (!atSymbol(";") && peek().kind != TokenKind::Word && peek().kind != TokenKind::End)
                advance(); // a bound beyond any id this system makes
    };
    for (;;) {
        if (atWord("START") && atWord("WITH", 1)) {
            advance();
            advance();
            seq->start = signedInteger();
            seq->startGiven = true;
        } else if (atWord("INCREMENT") && atWord("BY", 1)) {
            advance();
            advance();
            seq->increment = signedInteger();
            if (seq->increment == 0) throw rtl::DatabaseError("INCREMENT BY must not be zero");
        } else if (acceptWord("MINVALUE")) {
            bound(minGiven, minValue);
        } else if (acceptWord("MAXVALUE")) {
            bound(maxGiven, maxValue);
        } else if (acceptWord("CACHE")) {
            signedInteger();
        } else if (oneOf(peek(), {"NOMINVALUE", "NOMAXVALUE", "NOCACHE", "CYCLE", "NOCYCLE", "ORDER",
                                  "NOORDER", "KEEP", "NOKEEP", "SCALE", "NOSCALE", "SESSION", "GLOBAL"})) {
            advance();
        } else {
            break;
        }
    }
    if (!seq->startGiven) {
        if (seq->increment > 0)
            seq->start = minGiven ? minValue : 1;
        else
            seq->start = maxGiven ? maxValue : -1;
    }
    endOfStatement();
    Statement s;
    s.kind = Statement::Kind::CreateSequence;
    s.createSequence = std::move(seq);
    return s;
}

Statement Parser::dropStatement() {
    advance();
    auto drop = std::make_unique<Drop>();
    if (!oneOf(peek(), {"TABLE", "VIEW", "INDEX", "SEQUENCE", "TRIGGER"})) {
        if (peek().kind == TokenKind::Word) unsupported("DROP " + peek().text);
        unexpected();
    }
    drop->what = advance().text;
    drop->name = dottedName();
    if (drop->name.size() > 2) unexpected();
    if (drop->what == "TABLE" || drop->what == "VIEW") {
        if (acceptWord("CASCADE")) expectWord("CONSTRAINTS");
        acceptWord("PURGE");
    } else if (drop->what == "INDEX") {
        acceptWord("FORCE");
    }
    endOfStatement();
    Statement s;
    s.kind = Statement::Kind::Drop;
    s.drop = std::move(drop);
    return s;
}

Statement Parser::commentStatement() {
    advance();
    expectWord("ON");
    if (!oneOf(peek(), {"TABLE", "COLUMN", "VIEW", "MATERIALIZED"})) unexpected();
    advance();
    acceptWord("VIEW");
    dottedName();
    expectWord("IS");
    if (peek().kind != TokenKind::String) unexpected();
    advance();
    endOfStatement();
    Statement s;
    s.kind = Statement::Kind::Ignored;
    return s;
}

} // namespace db::dialect
