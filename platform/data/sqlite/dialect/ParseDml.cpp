// INSERT, UPDATE, DELETE (with or without FROM) and TRUNCATE.
#include "platform/data/sqlite/dialect/Parser.h"

namespace db::dialect {

TableTarget Parser::tableTarget(bool allowAlias) {
    TableTarget t;
    t.line = peek().line;
    t.table = dottedName();
    if (t.table.size() > 2) unexpected();
    if (atSymbol("@")) unsupported("database link");
    if (allowAlias) tableAlias(t.alias, t.aliasQuoted);
    return t;
}

void Parser::endOfDml() {
    if (atWord("RETURNING")) unsupported("RETURNING");
    if (atWord("LOG")) unsupported("LOG ERRORS");
    if (!inBlock_) endOfStatement(); // in a block the step's ';' ends it
}

Statement Parser::insertStatement() {
    advance();
    if (atWord("ALL") || atWord("FIRST")) unsupported("INSERT " + peek().text);
    expectWord("INTO");
    auto insert = std::make_unique<Insert>();
    insert->target = tableTarget(true);
    if (atSymbol("(") && !atQueryStart()) insert->columns = columnList();
    if (acceptWord("VALUES")) {
        expectSymbol("(");
        insert->values = expressionList();
        expectSymbol(")");
    } else if (atQueryStart()) {
        insert->query = query();
    } else {
        unexpected();
    }
    endOfDml();
    Statement s;
    s.kind = Statement::Kind::Insert;
    s.insert = std::move(insert);
    return s;
}

Statement Parser::updateStatement() {
    advance();
    auto update = std::make_unique<Update>();
    update->target = tableTarget(true);
    expectWord("SET");
    do {
        SetClause clause;
        if (atSymbol("(")) {
            clause.columns = columnList();
        } else {
            clause.columns.push_back(columnName());
        }
        expectSymbol("=");
        clause.value = expression();
        update->set.push_back(std::move(clause));
    } while (acceptSymbol(","));
    if (acceptWord("WHERE")) {
        if (atWord("CURRENT") && atWord("OF", 1)) unsupported("WHERE CURRENT OF");
        update->where = expression();
    }
    endOfDml();
    Statement s;
    s.kind = Statement::Kind::Update;
    s.update = std::move(update);
    return s;
}

Statement Parser::deleteStatement() {
    advance();
    acceptWord("FROM");
    auto del = std::make_unique<Delete>();
    del->target = tableTarget(true);
    if (acceptWord("WHERE")) {
        if (atWord("CURRENT") && atWord("OF", 1)) unsupported("WHERE CURRENT OF");
        del->where = expression();
    }
    endOfDml();
    Statement s;
    s.kind = Statement::Kind::Delete;
    s.del = std::move(del);
    return s;
}

Statement Parser::truncateStatement() {
    advance();
    expectWord("TABLE");
    auto del = std::make_unique<Delete>();
    del->target = tableTarget(false);
    if (acceptWord("DROP") || acceptWord("REUSE")) expectWord("STORAGE");
    endOfDml();
    Statement s;
    s.kind = Statement::Kind::Delete;
    s.del = std::move(del);
    return s;
}

} // namespace db::dialect
