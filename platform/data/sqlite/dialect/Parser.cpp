// The parser's token handling and the dispatch on a statement's first word.
#include "platform/data/sqlite/dialect/Parser.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace db::dialect {
namespace {

// Moves through the token vector and picks a statement parser by the first word. peek() and
// advance() are the base; the accept functions consume on a match and otherwise change nothing,
// while the expect functions throw. The other parse methods share pos_ through these helpers.
// depth_ is shared by Nesting and Chain, which raise it while a construct is being read and lower
// it on leaving.
constexpr int kMaxDepth = 250; // levels of the tree: bounds the stack the parser and the printer use

// Words that end an expression or a list, and so never name a column, table or alias unquoted.
constexpr std::string_view kReserved[] = {
    "ALL",    "AND",     "ANY",    "AS",        "ASC",       "BEGIN",   "BETWEEN", "BY",    "CASE",
    "CHECK",  "CONNECT", "CREATE", "CROSS",     "DECLARE",   "DEFAULT", "DELETE",  "DESC",  "DISTINCT",
    "ELSE",   "END",     "EXCEPT", "EXISTS",    "FETCH",     "FOR",     "FROM",    "FULL",  "GROUP",
    "HAVING", "IN",      "INNER",  "INSERT",    "INTERSECT", "INTO",    "IS",      "JOIN",  "LEFT",
    "LIKE",   "LOOP",    "MINUS",  "NATURAL",   "NOT",       "NULL",    "OFFSET",  "ON",    "OR",
    "ORDER",  "OUTER",   "PRIOR",  "RETURNING", "RIGHT",     "SELECT",  "SET",     "START", "THEN",
    "UNION",  "UNIQUE",  "UPDATE", "USING",     "VALUES",    "WHEN",    "WHERE",   "WITH",
};

// The comparison is exact, so the word must come in upper case.
bool isReserved(std::string_view word) {
    return std::find(std::begin(kReserved), std::end(kReserved), word) != std::end(kReserved);
}

// Keeps error messages short: a token over 40 characters is cut to 37 plus three dots, 40 again.
std::string shown(const Token& t) {
    std::string text(t.raw);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

} // namespace

Statement parseStatement(const std::vector<Token>& tokens) {
    return Parser(tokens).statement();
}

Parser::Nesting::Nesting(Parser& p) : p_(p) {
    if (++p_.depth_ > kMaxDepth) {
        // A destructor does not run for an object whose constructor throws, so the count is taken
        // back here.
        --p_.depth_;
        throw rtl::DatabaseError("statement nested too deeply at line " + std::to_string(p_.peek().line));
    }
}

// Here the Chain already exists and its destructor will run. links_ goes up before the check so
// that the failing link is subtracted too.
void Parser::Chain::link() {
    ++links_;
    if (++p_.depth_ > kMaxDepth)
        throw rtl::DatabaseError("statement nested too deeply at line " + std::to_string(p_.peek().line));
}

// Looking past the end gives the last token again. The vector must not be empty, or size() - 1
// would wrap around.
const Token& Parser::peek(std::size_t ahead) const {
    const auto at = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[at];
}

// Stays on the last token once there, so repeated calls at the end are harmless.
const Token& Parser::advance() {
    const Token& t = tokens_[pos_];
    if (pos_ + 1 < tokens_.size()) ++pos_;
    return t;
}

bool Parser::acceptWord(std::string_view w) {
    if (!atWord(w)) return false;
    advance();
    return true;
}

bool Parser::acceptSymbol(std::string_view s) {
    if (!atSymbol(s)) return false;
    advance();
    return true;
}

void Parser::expectWord(std::string_view w) {
    if (!acceptWord(w)) unexpected();
}

void Parser::expectSymbol(std::string_view s) {
    if (!acceptSymbol(s)) unexpected();
}

void Parser::unexpected() const {
    const Token& t = peek();
    if (t.kind == TokenKind::End) throw rtl::DatabaseError("unexpected end of statement");
    throw rtl::DatabaseError("unexpected '" + shown(t) + "' at line " + std::to_string(t.line));
}

void Parser::unsupported(const std::string& what) const {
    throw rtl::DatabaseError("unsupported construct " + what + " at line " + std::to_string(peek().line));
}

bool Parser::atIdentifier(std::size_t ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokenKind::Quoted || (t.kind == TokenKind::Word && !isReserved(t.text));
}

NamePart Parser::identifier() {
    if (!atIdentifier()) unexpected();
    const Token& t = advance();
    return NamePart{t.text, t.kind == TokenKind::Quoted};
}

Name Parser::dottedName() {
    Name name{identifier()};
    // The dot is consumed only when a name follows: for t.* the name is t, and the dot and star
    // are left for the caller.
    while (atSymbol(".") && atIdentifier(1)) {
        advance();
        name.push_back(identifier());
    }
    return name;
}

// Only the last part is kept: t.id gives id.
std::string Parser::columnName() {
    auto name = dottedName();
    return name.back().text;
}

std::vector<std::string> Parser::columnList() {
    expectSymbol("(");
    std::vector<std::string> columns{columnName()};
    while (acceptSymbol(","))
        columns.push_back(columnName());
    expectSymbol(")");
    return columns;
}

long long Parser::signedInteger() {
    const bool negative = acceptSymbol("-");
    if (!negative) acceptSymbol("+");
    const Token& t = peek();
    long long value = 0;
    const auto* end = t.text.data() + t.text.size();
    // The conversion must use up the whole token: 10 passes, while 1.5 stops at the dot and is
    // rejected.
    if (t.kind != TokenKind::Number || std::from_chars(t.text.data(), end, value).ptr != end) unexpected();
    advance();
    return negative ? -value : value;
}

// One semicolon is optional; a second one or further text is an error.
void Parser::endOfStatement() {
    acceptSymbol(";");
    if (peek().kind != TokenKind::End) unexpected();
}

Statement Parser::statement() {
    const Token& t = peek();
    if (t.kind == TokenKind::End) throw rtl::DatabaseError("empty statement");
    // Comes before the word test because a query may begin with a parenthesis, which is not a
    // word.
    if (atQueryStart()) return queryStatement();
    if (t.kind != TokenKind::Word) unexpected();
    const std::string word = t.text;
    if (word == "INSERT") return insertStatement();
    if (word == "UPDATE") return updateStatement();
    if (word == "DELETE") return deleteStatement();
    if (word == "TRUNCATE") return truncateStatement();
    if (word == "CREATE") return createStatement();
    if (word == "DROP") return dropStatement();
    if (word == "ALTER") return alterStatement();
    if (word == "COMMENT") return commentStatement();
    if (word == "COMMIT") return commitOrRollback(Statement::Kind::Commit);
    if (word == "ROLLBACK") return commitOrRollback(Statement::Kind::Rollback);
    if (word == "BEGIN" || word == "DECLARE" || word == "CALL") return blockStatement();
    if (word == "SET" && peek(1).kind == TokenKind::Word) unsupported("SET " + peek(1).text);
    // These words get a message naming the construct; other unknown words fall through to the
    // general error.
    for (auto known : {"MERGE", "GRANT", "REVOKE", "LOCK", "SAVEPOINT", "EXPLAIN", "RENAME", "EXECUTE",
                       "EXEC", "AUDIT", "ANALYZE", "FLASHBACK", "PURGE"})
        if (word == known) unsupported(word);
    unexpected();
}

Statement Parser::queryStatement() {
    Statement s;
    s.kind = Statement::Kind::Query;
    s.query = query();
    endOfStatement();
    return s;
}

Statement Parser::commitOrRollback(Statement::Kind kind) {
    advance();
    acceptWord("WORK");
    if (kind == Statement::Kind::Rollback && atWord("TO")) unsupported("ROLLBACK TO SAVEPOINT");
    Statement s;
    s.kind = kind;
    endOfStatement();
    return s;
}

} // namespace db::dialect
