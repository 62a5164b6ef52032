// Anonymous blocks: declarations, routine calls, DML, assignments, IF, SELECT INTO, cursor FOR loops,
// RAISE_APPLICATION_ERROR, exception handlers, nested blocks, COMMIT.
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
    const int line = peek().line;
    BlockStatement top = blockUnit(line, acceptWord("DECLARE"));
    if (atIdentifier()) advance(); // END label
    endOfStatement();
    if (top.declarations.empty() && top.handlers.empty())
        s.block = std::move(top.body);
    else
        s.block.push_back(std::move(top));
    return s;
}

BlockStatement Parser::blockUnit(int line, bool declare) {
    Nesting nesting(*this);
    BlockStatement unit;
    unit.kind = BlockStatement::Kind::Block;
    unit.line = line;
    if (declare)
        while (!atWord("BEGIN")) {
            if (peek().kind == TokenKind::End) unexpected();
            unit.declarations.push_back(declaration());
        }
    expectWord("BEGIN");
    unit.body = stepsUntil({"END", "EXCEPTION"});
    if (acceptWord("EXCEPTION")) {
        if (!atWord("WHEN")) unexpected();
        while (acceptWord("WHEN")) {
            BlockHandler handler;
            do {
                handler.exceptions.push_back(identifier().text);
            } while (acceptWord("OR"));
            expectWord("THEN");
            handler.body = stepsUntil({"WHEN", "END"});
            unit.handlers.push_back(std::move(handler));
        }
    }
    expectWord("END");
    return unit;
}

BlockDeclaration Parser::declaration() {
    BlockDeclaration d;
    d.line = peek().line;
    if (acceptWord("CURSOR")) {
        d.name = identifier().text;
        if (acceptSymbol("(")) {
            do {
                BlockDeclaration param;
                param.line = peek().line;
                param.name = identifier().text;
                acceptWord("IN");
                variableType(param);
                if (acceptSymbol(":=") || acceptWord("DEFAULT")) param.value = expression();
                d.params.push_back(std::move(param));
            } while (acceptSymbol(","));
            expectSymbol(")");
        }
        expectWord("IS");
        if (!atQueryStart()) unexpected();
        d.cursor = query();
        endOfStep();
        return d;
    }
    if (atWord("PRAGMA") || atWord("TYPE") || atWord("PROCEDURE") || atWord("FUNCTION"))
        unsupported(peek().text + " in the declarations of a block");
    d.name = identifier().text;
    d.constant = acceptWord("CONSTANT");
    if (atWord("EXCEPTION")) unsupported("user-defined EXCEPTION " + d.name);
    variableType(d);
    const bool notNull = atWord("NOT") && atWord("NULL", 1);
    if (notNull) {
        advance();
        advance();
    }
    if (acceptSymbol(":=") || acceptWord("DEFAULT"))
        d.value = expression();
    else if (atSymbol(":") && atSymbol("=", 1)) {
        advance();
        advance();
        d.value = expression();
    }
    if ((d.constant || notNull) && !d.value)
        unsupported((d.constant ? "CONSTANT " : "NOT NULL ") + d.name + " without a value");
    endOfStep();
    return d;
}

void Parser::variableType(BlockDeclaration& d) {
    if (peek().kind != TokenKind::Word) unexpected();
    std::size_t ahead = 1; // TABLE.COLUMN%TYPE: names joined by dots, then '%'
    while (atSymbol(".", ahead) &&
           (peek(ahead + 1).kind == TokenKind::Word || peek(ahead + 1).kind == TokenKind::Quoted))
        ahead += 2;
    const bool anchored = atSymbol("%", ahead);
    if (!anchored) {
        d.type = typeText();
        if (d.type == "BOOLEAN" || d.type.starts_with("RECORD") || d.type.starts_with("TABLE"))
            unsupported(d.type + " variable " + d.name);
        return;
    }
    d.typeOf = dottedName();
    expectSymbol("%");
    if (!acceptWord("TYPE")) unsupported("%" + peek().text + " of " + joined(d.typeOf));
    if (d.typeOf.size() < 2) unsupported("%TYPE of " + joined(d.typeOf) + " (a table column is needed)");
}

std::vector<BlockStatement> Parser::stepsUntil(std::initializer_list<std::string_view> words) {
    Nesting nesting(*this);
    std::vector<BlockStatement> steps;
    for (;;) {
        for (const auto word : words)
            if (atWord(word)) return steps;
        if (peek().kind == TokenKind::End) unexpected();
        blockStep(steps);
    }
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
    if (atIdentifier() && (atSymbol(":=", 1) || (atSymbol(":", 1) && atSymbol("=", 2)))) {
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
    if (word == "BEGIN" || word == "DECLARE") {
        const bool declare = word == "DECLARE";
        if (declare) advance();
        BlockStatement inner = blockUnit(line, declare);
        if (atIdentifier()) advance();
        endOfStep();
        if (!inner.declarations.empty() || !inner.handlers.empty()) {
            out.push_back(std::move(inner));
            return;
        }
        for (auto& s : inner.body) // a nested block without declarations or handlers runs as part of this one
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
    } else if (word == "IF") {
        out.push_back(ifStep(line));
        return;
    } else if (word == "RAISE") {
        out.push_back(raiseStep(line));
        return;
    } else if (word == "WHILE" || word == "LOOP" || word == "CASE" || word == "RETURN" || word == "EXIT" ||
               word == "GOTO" || word == "OPEN" || word == "FETCH" || word == "CLOSE" || word == "EXECUTE" ||
               word == "PRAGMA" || word == "SAVEPOINT" || word == "MERGE" || word == "LOCK" ||
               word == "SET" || word == "CONTINUE" || word == "FORALL" || word == "PIPE") {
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
    if (atWord("REVERSE")) unsupported("FOR loop that is not over a query");
    if (atSymbol("(")) {
        if (!atQueryStart()) unsupported("FOR loop that is not over a query");
        advance();
        step.query = query();
        expectSymbol(")");
    } else {
        if (!atIdentifier() || atSymbol("..", 1) || atSymbol(".", 1))
            unsupported("FOR loop that is not over a query");
        step.cursorName = identifier().text;
        if (acceptSymbol("(")) {
            Nesting nesting(*this);
            if (!atSymbol(")")) step.args = expressionList();
            expectSymbol(")");
        }
    }
    expectWord("LOOP");
    step.body = stepsUntil({"END"});
    advance();
    expectWord("LOOP");
    if (atIdentifier()) advance();
    endOfStep();
    return step;
}

BlockStatement Parser::ifStep(int line) {
    advance();
    BlockStatement step;
    step.kind = BlockStatement::Kind::If;
    step.line = line;
    do {
        step.conditions.push_back(expression());
        expectWord("THEN");
        step.branches.push_back(stepsUntil({"ELSIF", "ELSE", "END"}));
    } while (acceptWord("ELSIF"));
    if (acceptWord("ELSE")) step.branches.push_back(stepsUntil({"END"}));
    expectWord("END");
    expectWord("IF");
    endOfStep();
    return step;
}

BlockStatement Parser::raiseStep(int line) {
    advance();
    BlockStatement step;
    step.kind = BlockStatement::Kind::Raise;
    step.line = line;
    if (!atSymbol(";")) step.target = identifier().text;
    endOfStep();
    return step;
}

BlockStatement Parser::callStep(int line) {
    BlockStatement step;
    step.kind = BlockStatement::Kind::Call;
    step.line = line;
    step.routine = dottedName();
    if (acceptSymbol("(")) {
        Nesting nesting(*this);
        if (!atSymbol(")")) step.args = expressionList();
        if (atSymbol("=>")) unsupported("named argument");
        expectSymbol(")");
    }
    if (step.routine.size() == 1 && !step.routine[0].quoted &&
        step.routine[0].text == "RAISE_APPLICATION_ERROR") {
        if (step.args.size() < 2 || step.args.size() > 3)
            unsupported("RAISE_APPLICATION_ERROR without a code and a message");
        step.kind = BlockStatement::Kind::Raise;
    }
    if (peek().kind != TokenKind::End) endOfStep(); // CALL name(...) may end the text without ';'
    return step;
}

BlockStatement Parser::assignStep(int line) {
    BlockStatement step;
    step.kind = BlockStatement::Kind::Assign;
    step.line = line;
    if (peek().kind == TokenKind::Param)
        step.target = ":" + advance().text;
    else
        step.target = identifier().text;
    if (!acceptSymbol(":=")) {
        expectSymbol(":");
        expectSymbol("=");
    }
    step.value = expression();
    endOfStep();
    return step;
}

} // namespace db::dialect
