// Recursive-descent parser of the Oracle subset into the statement tree.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"
#include "platform/data/sqlite/dialect/Lexer.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace db::dialect {

// Parses one statement (an optional trailing ';' included). Raises rtl::DatabaseError naming the
// unexpected token or the unsupported construct; nesting deeper than a fixed limit is an error, so
// that no input can exhaust the stack.
Statement parseStatement(const std::vector<Token>& tokens);

class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}
    Statement statement();

private:
    const std::vector<Token>& tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    bool inBlock_ = false;
    bool oldRow_ = false; // in a trigger's statements: :OLD.COLUMN reads the deleted row

    // Counts nesting while alive; raises past the limit.
    class Nesting {
    public:
        explicit Nesting(Parser& p);
        ~Nesting() { --p_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& p_;
    };

    // Counts the operators of a chain such as a + b + c, each one a level of the tree it makes.
    class Chain {
    public:
        explicit Chain(Parser& p) : p_(p) {}
        ~Chain() { p_.depth_ -= links_; }
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
        void link();

    private:
        Parser& p_;
        int links_ = 0;
    };

    // Tokens.
    const Token& peek(std::size_t ahead = 0) const;
    const Token& advance();
    bool atWord(std::string_view w, std::size_t ahead = 0) const { return peek(ahead).isWord(w); }
    bool atSymbol(std::string_view s, std::size_t ahead = 0) const { return peek(ahead).isSymbol(s); }
    bool acceptWord(std::string_view w);
    bool acceptSymbol(std::string_view s);
    void expectWord(std::string_view w);
    void expectSymbol(std::string_view s);
    [[noreturn]] void unexpected() const;
    [[noreturn]] void unsupported(const std::string& what) const;
    bool atIdentifier(std::size_t ahead = 0) const; // a quoted name or a word that is not reserved
    NamePart identifier();
    Name dottedName();
    std::string columnName();              // an identifier, possibly qualified (the qualifier dropped)
    std::vector<std::string> columnList(); // ( a, b )
    long long signedInteger();
    void endOfStatement();

    // Statements (Parser.cpp).
    Statement queryStatement();
    Statement commitOrRollback(Statement::Kind kind);

    // Expressions (ParseExpr.cpp).
    ExprPtr expression();
    ExprPtr orExpr();
    ExprPtr andExpr();
    ExprPtr notExpr();
    ExprPtr comparison();
    ExprPtr additive();
    ExprPtr multiplicative();
    ExprPtr unary();
    ExprPtr primary();
    ExprPtr parenthesised(int line);
    ExprPtr caseExpr(int line);
    ExprPtr nameExpr();
    ExprPtr functionCall(Name name, int line);
    ExprPtr specialFunction(const std::string& name, int line);
    std::unique_ptr<Window> window();
    FrameBound frameBound();
    ExprPtr inPredicate(ExprPtr value, bool negated);
    std::vector<ExprPtr> expressionList();

    // Queries (ParseQuery.cpp).
    QueryPtr query();
    void queryBody(Query& q);
    std::unique_ptr<Select> selectBlock();
    SelectItem selectItem();
    void fromClause(Select& s);
    TableRef tableRef(JoinKind join);
    void tableAlias(std::string& alias, bool& quoted);
    std::vector<OrderItem> orderByList();
    bool atQueryStart() const;

    // DML (ParseDml.cpp).
    Statement insertStatement();
    Statement updateStatement();
    Statement deleteStatement();
    Statement truncateStatement();
    TableTarget tableTarget(bool allowAlias);
    void endOfDml();

    // DDL (ParseDdl.cpp).
    Statement createStatement();
    Statement createTable(bool temporary);
    Statement createIndex(bool unique);
    Statement createView(bool orReplace);
    Statement createSequence();
    Statement createTrigger(bool orReplace); // ParseTrigger.cpp
    Statement dropStatement();
    Statement alterStatement();
    Statement commentStatement();
    ColumnDef columnDef();
    std::string typeText();
    bool columnConstraint(ColumnDef& column);
    Constraint tableConstraint();
    void references(Constraint& c);
    void skipConstraintState();
    void skipTableOptions();

    // Blocks (ParseBlock.cpp).
    Statement blockStatement();
    // [DECLARE declarations] BEGIN statements [EXCEPTION handlers] END (the END consumed).
    BlockStatement blockUnit(int line, bool declare);
    BlockDeclaration declaration();
    void variableType(BlockDeclaration& d);
    // Statements up to (not including) the first of the words that begins a statement.
    std::vector<BlockStatement> stepsUntil(std::initializer_list<std::string_view> words);
    void blockStep(std::vector<BlockStatement>& out);
    BlockStatement forLoop(int line);
    BlockStatement ifStep(int line);
    BlockStatement raiseStep(int line);
    BlockStatement callStep(int line);
    BlockStatement assignStep(int line);
    void endOfStep();
};

} // namespace db::dialect
