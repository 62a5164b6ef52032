// Anonymous blocks: routine calls, DML, :param := expr, SELECT INTO, FOR r IN (query) LOOP, COMMIT.
#include "platform/data/sqlite/dialect/Parser.h"

namespace db::dialect {

Statement Parser::blockStatement() {
    inBlock_ = true;
    Statement s;
    s.kind = Statement::Kind::Block;
    if (acceptWord("CALL")) {
        s.block.push_back(callStep(peek().line));
        if (peek().kind != TokenKind::End) unexpected();
        return s;
    }
    if (acceptWord("DECLARE") && !atWord("BEGIN")) unsupported("DECLARE (local variables) in a block");
    expectWord("BEGIN");
    s.block = blockBody();
    if (atIdentifier()) advance(); // END label
    endOfStatement();
    return s;
}

std::vector<BlockStatement> Parser::blockBody() {
    Nesting nesting(*this);
    std::vector<BlockStatement> steps;
    while (!acceptWord("END")) {
        if (atWord("EXCEPTION")) unsupported("EXCEPTION in a block");
        if (peek().kind == TokenKind::End) unexpected();
        blockStep(steps);
    }
    return steps;
}

void Parser::endOfStep() {
    expectSymbol(";");
}

void Parser::blockStep(std::vector<BlockStatement>& out) {
    const Token& t = peek();
    const int line = t.line;
    if (t.kind == TokenKind::Param) {
        out.push_back(assignStep(line));
        return;
    }
    if (t.kind == TokenKind::Quoted) {
        out.push_back(callStep(line));
        return;
    }
    if (t.kind != TokenKind::Word) unexpected();
    const std::string word = t.text;
    BlockStatement step;
    step.line = line;
    if (word == "BEGIN") { // a nested block without handlers runs as part of this one
        advance();
        auto inner = blockBody();
        if (atIdentifier()) advance();
        endOfStep();
        for (auto& s : inner)
            out.push_back(std::move(s));
        return;
    }
    if (word == "NULL" || word == "COMMIT" || word == "ROLLBACK") {
        advance();
        if (word != "NULL") acceptWord("WORK");
        if (word == "ROLLBACK" && atWord("TO")) unsupported("ROLLBACK TO SAVEPOINT");
        step.kind = word == "NULL"     ? BlockStatement::Kind::Null
                    : word == "COMMIT" ? BlockStatement::Kind::Commit
                                       : BlockStatement::Kind::Rollback;
    } else if (word == "INSERT" || word == "UPDATE" || word == "DELETE") {
        step.kind = BlockStatement::Kind::Dml;
        step.dml = std::make_unique<Statement>(word == "INSERT"   ? insertStatement()
                                               : word == "UPDATE" ? updateStatement()
                                                                  : deleteStatement());
    } else if (word == "SELECT" || word == "WITH") {
        step.kind = BlockStatement::Kind::SelectInto;
        step.query = query();
        const auto& first = step.query->terms.front();
        if (step.query->terms.size() != 1 || !first.select || first.select->into.empty())
            unsupported("SELECT without INTO in a block");
    } else if (word == "FOR") {
        out.push_back(forLoop(line));
        return;
    } else if (word == "IF" || word == "WHILE" || word == "LOOP" || word == "CASE" || word == "RAISE" ||
               word == "RETURN" || word == "EXIT" || word == "GOTO" || word == "OPEN" || word == "FETCH" ||
               word == "CLOSE" || word == "EXECUTE" || word == "PRAGMA" || word == "SAVEPOINT" ||
               word == "MERGE" || word == "LOCK" || word == "SET" || word == "CONTINUE" || word == "FORALL" ||
               word == "PIPE" || word == "DECLARE") {
        unsupported(word + " in a block");
    } else if (atIdentifier()) {
        out.push_back(callStep(line));
        return;
    } else {
        unexpected();
    }
    endOfStep();
    out.push_back(std::move(step));
}

BlockStatement Parser::forLoop(int line) {
    advance();
    BlockStatement step;
    step.kind = BlockStatement::Kind::ForLoop;
    step.line = line;
    const auto name = identifier();
    step.loopName = name.text;
    expectWord("IN");
    if (atWord("REVERSE") || !atSymbol("(") || !atQueryStart())
        unsupported("FOR loop that is not over a query");
    advance();
    step.query = query();
    expectSymbol(")");
    expectWord("LOOP");
    Nesting nesting(*this);
    while (!(atWord("END") && atWord("LOOP", 1))) {
        if (peek().kind == TokenKind::End) unexpected();
        blockStep(step.body);
    }
    advance();
    advance();
    if (atIdentifier()) advance();
    endOfStep();
    return step;
}

BlockStatement Parser::callStep(int line) {
    BlockStatement step;
    step.kind = BlockStatement::Kind::Call;
    step.line = line;
    step.routine = dottedName();
    if (atSymbol(":=") || (atSymbol(":") && atSymbol("=", 1)))
        unsupported("assignment to the local variable " + joined(step.routine));
    if (acceptSymbol("(")) {
        Nesting nesting(*this);
        if (!atSymbol(")")) step.args = expressionList();
        if (atSymbol("=>")) unsupported("named argument");
        expectSymbol(")");
    }
    if (peek().kind != TokenKind::End) endOfStep(); // CALL name(...) may end the text without ';'
    return step;
}

BlockStatement Parser::assignStep(int line) {
    BlockStatement step;
    step.kind = BlockStatement::Kind::Assign;
    step.line = line;
    step.target = advance().text;
    if (!acceptSymbol(":=")) {
        expectSymbol(":");
        expectSymbol("=");
    }
    step.value = expression();
    endOfStep();
    return step;
}

} // namespace db::dialect
