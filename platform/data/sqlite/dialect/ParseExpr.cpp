// Expressions and conditions, by Oracle's precedence: OR, AND, NOT, comparisons, + - ||, * /, unary.
#include "platform/data/sqlite/dialect/Parser.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <charconv>
#include <cmath>

namespace db::dialect {
namespace {

ExprPtr node(ExprKind kind, int line) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->line = line;
    return e;
}

ExprPtr binary(ExprKind kind, std::string op, ExprPtr left, ExprPtr right) {
    auto e = node(kind, left->line);
    e->op = std::move(op);
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

bool readInt(std::string_view s, std::size_t& i, std::size_t digits, int& out) {
    if (i + digits > s.size()) return false;
    const auto r = std::from_chars(s.data() + i, s.data() + i + digits, out);
    if (r.ptr != s.data() + i + digits) return false;
    i += digits;
    return true;
}

// 'YYYY-MM-DD' (DATE) or 'YYYY-MM-DD HH24:MI:SS[.fff]' (TIMESTAMP) as a day count.
bool dateValue(std::string_view s, bool timestamp, double& out) {
    std::size_t i = 0;
    int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0, ms = 0;
    if (!readInt(s, i, 4, y) || i >= s.size() || s[i++] != '-' || !readInt(s, i, 2, m) || i >= s.size() ||
        s[i++] != '-' || !readInt(s, i, 2, d))
        return false;
    if (timestamp && i < s.size()) {
        if (s[i++] != ' ' || !readInt(s, i, 2, hh) || i >= s.size() || s[i++] != ':' ||
            !readInt(s, i, 2, mi) || i >= s.size() || s[i++] != ':' || !readInt(s, i, 2, ss))
            return false;
        if (i < s.size()) {
            if (s[i++] != '.') return false;
            const std::size_t digits = s.size() - i;
            if (digits == 0 || digits > 9) return false;
            int fraction = 0;
            if (!readInt(s, i, digits, fraction)) return false;
            ms = static_cast<int>(std::lround(fraction / std::pow(10.0, static_cast<double>(digits) - 3)));
            if (ms > 999) ms = 999;
        }
    }
    if (i != s.size()) return false;
    double date = 0, time = 0;
    if (!rtl::tryEncodeDate(y, m, d, date) || !rtl::tryEncodeTime(hh, mi, ss, ms, time)) return false;
    out = date + time;
    return true;
}

std::string numberText(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

ExprPtr Parser::expression() {
    Nesting nesting(*this);
    return orExpr();
}

ExprPtr Parser::orExpr() {
    auto left = andExpr();
    Chain chain(*this);
    while (acceptWord("OR")) {
        chain.link();
        left = binary(ExprKind::Or, "OR", std::move(left), andExpr());
    }
    return left;
}

ExprPtr Parser::andExpr() {
    auto left = notExpr();
    Chain chain(*this);
    while (acceptWord("AND")) {
        chain.link();
        left = binary(ExprKind::And, "AND", std::move(left), notExpr());
    }
    return left;
}

ExprPtr Parser::notExpr() {
    if (!atWord("NOT")) return comparison();
    const int line = advance().line;
    Nesting nesting(*this);
    auto e = node(ExprKind::Not, line);
    e->args.push_back(notExpr());
    return e;
}

ExprPtr Parser::comparison() {
    auto left = additive();
    const Token& t = peek();
    if (t.kind == TokenKind::Symbol && (t.text == "=" || t.text == "<>" || t.text == "<" || t.text == "<=" ||
                                        t.text == ">" || t.text == ">=")) {
        const std::string op = advance().text;
        if (atWord("ANY") || atWord("SOME") || atWord("ALL")) unsupported("comparison with " + peek().text);
        return binary(ExprKind::Compare, op, std::move(left), additive());
    }
    if (acceptWord("IS")) {
        auto e = node(ExprKind::IsNull, left->line);
        e->negated = acceptWord("NOT");
        expectWord("NULL");
        e->args.push_back(std::move(left));
        return e;
    }
    bool negated = false;
    if (atWord("NOT") && (atWord("IN", 1) || atWord("LIKE", 1) || atWord("BETWEEN", 1))) {
        advance();
        negated = true;
    }
    if (acceptWord("BETWEEN")) {
        auto e = node(ExprKind::Between, left->line);
        e->negated = negated;
        e->args.push_back(std::move(left));
        e->args.push_back(additive());
        expectWord("AND");
        e->args.push_back(additive());
        return e;
    }
    if (acceptWord("IN")) return inPredicate(std::move(left), negated);
    if (acceptWord("LIKE")) {
        auto e = node(ExprKind::Like, left->line);
        e->negated = negated;
        e->args.push_back(std::move(left));
        e->args.push_back(additive());
        if (acceptWord("ESCAPE")) e->args.push_back(additive());
        return e;
    }
    if (atWord("LIKEC") || atWord("LIKE2") || atWord("LIKE4")) unsupported(peek().text);
    return left;
}

ExprPtr Parser::inPredicate(ExprPtr value, bool negated) {
    expectSymbol("(");
    Nesting nesting(*this);
    ExprPtr e;
    if (atQueryStart()) {
        e = node(ExprKind::InQuery, value->line);
        e->query = query();
        e->args.push_back(std::move(value));
    } else {
        e = node(ExprKind::InList, value->line);
        e->args.push_back(std::move(value));
        for (auto& item : expressionList())
            e->args.push_back(std::move(item));
    }
    e->negated = negated;
    expectSymbol(")");
    return e;
}

ExprPtr Parser::additive() {
    auto left = multiplicative();
    Chain chain(*this);
    while (atSymbol("+") || atSymbol("-") || atSymbol("||")) {
        chain.link();
        const std::string op = advance().text;
        left = binary(ExprKind::Binary, op, std::move(left), multiplicative());
    }
    return left;
}

ExprPtr Parser::multiplicative() {
    auto left = unary();
    Chain chain(*this);
    while (atSymbol("*") || atSymbol("/")) {
        chain.link();
        const std::string op = advance().text;
        left = binary(ExprKind::Binary, op, std::move(left), unary());
    }
    return left;
}

ExprPtr Parser::unary() {
    if (atSymbol("-") || atSymbol("+") || atWord("PRIOR")) {
        const Token& t = advance();
        Nesting nesting(*this);
        auto operand = unary();
        if (t.isSymbol("+")) return operand;
        auto e = node(t.isSymbol("-") ? ExprKind::Negate : ExprKind::Prior, t.line);
        e->args.push_back(std::move(operand));
        return e;
    }
    return primary();
}

ExprPtr Parser::primary() {
    const Token& t = peek();
    switch (t.kind) {
    case TokenKind::Number: {
        auto e = node(ExprKind::Number, t.line);
        e->text = advance().text;
        return e;
    }
    case TokenKind::String: {
        auto e = node(t.text.empty() ? ExprKind::Null : ExprKind::String, t.line);
        e->text = advance().text;
        return e;
    }
    case TokenKind::Param: {
        if (oldRow_ && t.text == "OLD" && atSymbol(".", 1) && atIdentifier(2)) {
            auto e = node(ExprKind::Name, advance().line);
            advance();
            e->name = {NamePart{"OLD", false}, identifier()};
            return e;
        }
        auto e = node(ExprKind::Param, t.line);
        e->text = advance().text;
        return e;
    }
    case TokenKind::Quoted:
        return nameExpr();
    case TokenKind::Symbol:
        if (t.isSymbol("(")) return parenthesised(advance().line);
        unexpected();
    case TokenKind::Word:
        break;
    case TokenKind::End:
        unexpected();
    }
    const std::string word = t.text;
    const bool followedByParen = atSymbol("(", 1);
    const bool dotted = atSymbol(".", 1);
    if (word == "NULL") return node(ExprKind::Null, advance().line);
    if ((word == "DATE" || word == "TIMESTAMP") && peek(1).kind == TokenKind::String) {
        const int line = advance().line;
        const std::string literal = advance().text;
        double value = 0;
        if (!dateValue(literal, word == "TIMESTAMP", value))
            throw rtl::DatabaseError("invalid " + word + " literal '" + literal + "' at line " +
                                     std::to_string(line));
        auto e = node(ExprKind::DateValue, line);
        e->text = numberText(value);
        return e;
    }
    if (word == "CASE") return caseExpr(advance().line);
    if (word == "EXISTS" && followedByParen) {
        const int line = advance().line;
        advance();
        Nesting nesting(*this);
        auto e = node(ExprKind::Exists, line);
        e->query = query();
        expectSymbol(")");
        return e;
    }
    if ((word == "CAST" || word == "EXTRACT" || word == "TRIM") && followedByParen)
        return specialFunction(word, advance().line);
    if (word == "INTERVAL") unsupported("INTERVAL");
    if (!dotted && !followedByParen) {
        static const std::pair<std::string_view, ExprKind> pseudo[] = {
            {"ROWNUM", ExprKind::Rownum},        {"LEVEL", ExprKind::Level},
            {"SYSDATE", ExprKind::Sysdate},      {"SYSTIMESTAMP", ExprKind::Sysdate},
            {"CURRENT_DATE", ExprKind::Sysdate}, {"USER", ExprKind::User}};
        for (const auto& [name, kind] : pseudo)
            if (word == name) return node(kind, advance().line);
        for (auto other : {"CONNECT_BY_ISLEAF", "CONNECT_BY_ISCYCLE", "UID", "SESSIONTIMEZONE", "DBTIMEZONE"})
            if (word == other) unsupported(word);
    }
    if (word == "CONNECT_BY_ROOT") unsupported(word);
    if (!atIdentifier()) unexpected();
    return nameExpr();
}

ExprPtr Parser::parenthesised(int line) {
    Nesting nesting(*this);
    if (atQueryStart()) {
        auto e = node(ExprKind::Subquery, line);
        e->query = query();
        expectSymbol(")");
        return e;
    }
    auto items = expressionList();
    expectSymbol(")");
    if (items.size() == 1) return std::move(items.front());
    auto row = node(ExprKind::Row, line);
    row->args = std::move(items);
    return row;
}

ExprPtr Parser::caseExpr(int line) {
    Nesting nesting(*this);
    auto e = node(ExprKind::Case, line);
    if (!atWord("WHEN")) {
        e->hasOperand = true;
        e->args.push_back(expression());
    }
    if (!atWord("WHEN")) unexpected();
    while (acceptWord("WHEN")) {
        e->args.push_back(expression());
        expectWord("THEN");
        e->args.push_back(expression());
    }
    if (acceptWord("ELSE")) {
        e->hasElse = true;
        e->args.push_back(expression());
    }
    expectWord("END");
    return e;
}

ExprPtr Parser::nameExpr() {
    const int line = peek().line;
    Name name{identifier()};
    while (atSymbol(".")) {
        const Token& after = peek(1);
        if (after.isSymbol("*")) {
            advance();
            advance();
            auto star = node(ExprKind::Star, line);
            star->name = std::move(name);
            return star;
        }
        if (after.kind != TokenKind::Word && after.kind != TokenKind::Quoted) break;
        advance();
        const Token& part = advance();
        name.push_back(NamePart{part.text, part.kind == TokenKind::Quoted});
    }
    if (inBlock_ && name.size() == 1 && atSymbol("%") &&
        (atWord("ROWCOUNT", 1) || atWord("FOUND", 1) || atWord("NOTFOUND", 1))) { // SQL%ROWCOUNT
        advance();
        name[0].text += "%" + advance().text;
    }
    const auto& last = name.back();
    if (name.size() >= 2 && !last.quoted && (last.text == "NEXTVAL" || last.text == "CURRVAL")) {
        auto e = node(ExprKind::Sequence, line);
        e->op = last.text;
        name.pop_back();
        e->text = joined(name);
        return e;
    }
    if (atSymbol("(")) {
        if (atSymbol("+", 1) && atSymbol(")", 2)) {
            advance();
            advance();
            advance();
            auto e = node(ExprKind::Name, line);
            e->name = std::move(name);
            e->outerMark = true;
            return e;
        }
        return functionCall(std::move(name), line);
    }
    auto e = node(ExprKind::Name, line);
    e->name = std::move(name);
    return e;
}

ExprPtr Parser::functionCall(Name name, int line) {
    expectSymbol("(");
    Nesting nesting(*this);
    auto e = node(ExprKind::Function, line);
    e->name = std::move(name);
    if (atSymbol("*") && atSymbol(")", 1)) {
        advance();
        e->starArg = true;
    } else if (!atSymbol(")")) {
        if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
            e->distinct = true;
        else
            acceptWord("ALL");
        e->args = expressionList();
    }
    if (atSymbol("=>")) unsupported("named argument");
    expectSymbol(")");
    if (atWord("WITHIN")) unsupported("WITHIN GROUP");
    if (atWord("KEEP")) unsupported("KEEP");
    if (acceptWord("OVER")) e->over = window();
    return e;
}

std::unique_ptr<Window> Parser::window() {
    expectSymbol("(");
    Nesting nesting(*this);
    auto w = std::make_unique<Window>();
    if (acceptWord("PARTITION")) {
        expectWord("BY");
        w->partitionBy = expressionList();
    }
    if (acceptWord("ORDER")) {
        expectWord("BY");
        w->orderBy = orderByList();
    }
    if (atWord("ROWS") || atWord("RANGE")) {
        w->frameUnit = advance().text;
        if (acceptWord("BETWEEN")) {
            w->frame.push_back(frameBound());
            expectWord("AND");
            w->frame.push_back(frameBound());
        } else {
            w->frame.push_back(frameBound());
        }
    }
    expectSymbol(")");
    return w;
}

FrameBound Parser::frameBound() {
    FrameBound b;
    if (acceptWord("UNBOUNDED")) {
        if (acceptWord("PRECEDING"))
            b.kind = "UNBOUNDED PRECEDING";
        else {
            expectWord("FOLLOWING");
            b.kind = "UNBOUNDED FOLLOWING";
        }
    } else if (acceptWord("CURRENT")) {
        expectWord("ROW");
        b.kind = "CURRENT ROW";
    } else {
        b.offset = additive();
        if (acceptWord("PRECEDING"))
            b.kind = "PRECEDING";
        else {
            expectWord("FOLLOWING");
            b.kind = "FOLLOWING";
        }
    }
    return b;
}

ExprPtr Parser::specialFunction(const std::string& name, int line) {
    expectSymbol("(");
    Nesting nesting(*this);
    ExprPtr e;
    if (name == "CAST") {
        e = node(ExprKind::Cast, line);
        e->args.push_back(expression());
        expectWord("AS");
        e->text = typeText();
    } else if (name == "EXTRACT") {
        e = node(ExprKind::Extract, line);
        if (peek().kind != TokenKind::Word) unexpected();
        e->text = advance().text;
        expectWord("FROM");
        e->args.push_back(expression());
    } else {
        e = node(ExprKind::Trim, line);
        if (atWord("LEADING") || atWord("TRAILING") || atWord("BOTH")) e->text = advance().text;
        if (acceptWord("FROM")) {
            e->args.push_back(expression());
        } else {
            auto first = expression();
            if (acceptWord("FROM")) {
                e->args.push_back(expression());
                e->args.push_back(std::move(first));
            } else {
                if (!e->text.empty()) unexpected();
                e->args.push_back(std::move(first));
            }
        }
    }
    expectSymbol(")");
    return e;
}

std::vector<ExprPtr> Parser::expressionList() {
    std::vector<ExprPtr> items;
    items.push_back(expression());
    while (acceptSymbol(","))
        items.push_back(expression());
    return items;
}

} // namespace db::dialect
