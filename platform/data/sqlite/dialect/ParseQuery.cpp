// Queries: WITH, compound queries, select blocks, FROM with joins, ORDER BY.
#include "platform/data/sqlite/dialect/Parser.h"

namespace db::dialect {
namespace {

// Builds Query, Select and TableRef nodes from the token stream by recursive descent. query()
// reads the WITH entries, has queryBody() collect the terms, then reads the trailing clauses. A
// term comes from selectBlock() or, when parenthesised, from query() again, and fromClause() gets
// back to query() through tableRef() for a subquery. They all move one shared token position, so
// clauses are tried in the order the text may hold them, and a mismatch throws instead of
// returning a partial tree.
std::string upperNoBlanks(const std::vector<Token>& tokens, std::size_t begin, std::size_t end) {
    std::string out;
    // Tokens are joined with nothing between them, so a + b and A+B both give A+B.
    for (std::size_t i = begin; i < end; ++i)
        out += tokens[i].raw;
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace

// Looks past opening parentheses without consuming them: ((SELECT is a query start, (a + b) is
// not.
bool Parser::atQueryStart() const {
    std::size_t k = 0;
    while (atSymbol("(", k))
        ++k;
    return atWord("SELECT", k) || atWord("WITH", k);
}

QueryPtr Parser::query() {
    // A query can contain queries in WITH, in parenthesised terms and in FROM, so each call counts
    // as one level.
    Nesting nesting(*this);
    auto q = std::make_unique<Query>();
    q->line = peek().line;
    if (acceptWord("WITH")) {
        do {
            Cte cte;
            cte.name = identifier().text;
            if (atSymbol("(")) cte.columns = columnList();
            expectWord("AS");
            expectSymbol("(");
            cte.query = query();
            expectSymbol(")");
            q->with.push_back(std::move(cte));
        } while (acceptSymbol(","));
    }
    // Clauses read from here on belong to the whole compound: in SELECT a FROM t UNION SELECT b
    // FROM u ORDER BY 1 the order is stored on q, not on the second select.
    queryBody(*q);
    if (acceptWord("ORDER")) {
        if (atWord("SIBLINGS")) unsupported("ORDER SIBLINGS BY");
        expectWord("BY");
        q->orderBy = orderByList();
    }
    if (acceptWord("OFFSET")) {
        q->offset = additive();
        if (!acceptWord("ROWS")) expectWord("ROW");
    }
    if (acceptWord("FETCH")) {
        if (!acceptWord("FIRST")) expectWord("NEXT");
        q->fetch = additive();
        if (atWord("PERCENT")) unsupported("FETCH PERCENT");
        if (!acceptWord("ROWS")) expectWord("ROW");
        if (atWord("WITH")) unsupported("FETCH WITH TIES");
        expectWord("ONLY");
    }
    if (acceptWord("FOR")) { // row locks mean nothing on one embedded database
        expectWord("UPDATE");
        // The names and the wait time are read only to get past them; nothing of the clause is
        // stored in q.
        if (acceptWord("OF")) {
            dottedName();
            while (acceptSymbol(","))
                dottedName();
        }
        if (acceptWord("WAIT"))
            signedInteger();
        else if (acceptWord("SKIP"))
            expectWord("LOCKED");
        else
            acceptWord("NOWAIT");
    }
    return q;
}

// An operator is stored on the term that follows it, and the first term has None. A UNION ALL B
// MINUS C becomes (None, A), (UnionAll, B), (Minus, C): a flat list in source order, where only
// parentheses make a group.
void Parser::queryBody(Query& q) {
    SetOp op = SetOp::None;
    for (;;) {
        QueryTerm term;
        term.op = op;
        if (acceptSymbol("(")) {
            term.nested = query();
            expectSymbol(")");
        } else {
            term.select = selectBlock();
        }
        q.terms.push_back(std::move(term));
        if (acceptWord("UNION"))
            op = acceptWord("ALL") ? SetOp::UnionAll : SetOp::Union;
        else if (acceptWord("INTERSECT"))
            op = SetOp::Intersect;
        else if (acceptWord("MINUS") || acceptWord("EXCEPT"))
            op = SetOp::Minus;
        else
            return;
    }
}

std::unique_ptr<Select> Parser::selectBlock() {
    auto s = std::make_unique<Select>();
    s->line = peek().line;
    expectWord("SELECT");
    if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
        s->distinct = true;
    else
        acceptWord("ALL");
    s->items.push_back(selectItem());
    while (acceptSymbol(","))
        s->items.push_back(selectItem());
    if (acceptWord("INTO")) {
        if (!inBlock_) unsupported("SELECT INTO outside a block");
        do {
            // The colon is kept for a parameter, so the target :x stays distinct from the plain
            // name x.
            if (peek().kind == TokenKind::Param)
                s->into.push_back(":" + advance().text);
            else
                s->into.push_back(identifier().text);
        } while (acceptSymbol(","));
    }
    expectWord("FROM");
    fromClause(*s);
    if (acceptWord("WHERE")) s->where = expression();
    // START WITH and CONNECT BY may come in either order, hence two passes. A clause already
    // filled is not taken again, so a repeated one stays unread.
    for (int i = 0; i < 2; ++i) {
        if (!s->startWith && atWord("START") && atWord("WITH", 1)) {
            advance();
            advance();
            s->startWith = expression();
        } else if (!s->connectBy && atWord("CONNECT") && atWord("BY", 1)) {
            advance();
            advance();
            acceptWord("NOCYCLE");
            s->connectBy = expression();
        }
    }
    // CONNECT BY may stand alone, START WITH may not.
    if (s->startWith && !s->connectBy) unexpected();
    // The same scheme for GROUP BY and HAVING, where either may come first or be absent.
    for (int i = 0; i < 2; ++i) {
        if (s->groupBy.empty() && atWord("GROUP") && atWord("BY", 1)) {
            advance();
            advance();
            if (atWord("ROLLUP") || atWord("CUBE") || atWord("GROUPING"))
                unsupported("GROUP BY " + peek().text);
            s->groupBy = expressionList();
        } else if (!s->having && acceptWord("HAVING")) {
            s->having = expression();
        }
    }
    return s;
}

SelectItem Parser::selectItem() {
    SelectItem item;
    const std::size_t begin = pos_;
    if (atSymbol("*")) {
        item.expr = std::make_unique<Expr>();
        item.expr->kind = ExprKind::Star;
        item.expr->line = advance().line;
        return item;
    }
    item.expr = expression();
    // A star found by expression() returns as the bare one above does, with no text and no alias.
    if (item.expr->kind == ExprKind::Star) return item;
    // Must run before the alias is read, while pos_ still marks the end of the expression: a + b
    // total gives the text A+B and the alias total.
    item.exprText = upperNoBlanks(tokens_, begin, pos_);
    if (acceptWord("AS") || atIdentifier()) {
        const auto alias = identifier();
        item.alias = alias.text;
        item.aliasQuoted = alias.quoted;
    }
    return item;
}

void Parser::fromClause(Select& s) {
    s.from.push_back(tableRef(JoinKind::First));
    for (;;) {
        JoinKind kind;
        if (acceptSymbol(",")) {
            s.from.push_back(tableRef(JoinKind::Comma));
            continue;
        }
        if (atWord("NATURAL")) unsupported("NATURAL JOIN");
        // The join words are reserved, so tableRef() has not taken one as an alias: in a LEFT JOIN
        // b, LEFT is still here to be read.
        if (acceptWord("JOIN")) {
            kind = JoinKind::Inner;
        } else if (acceptWord("INNER")) {
            expectWord("JOIN");
            kind = JoinKind::Inner;
        } else if (atWord("LEFT") || atWord("RIGHT") || atWord("FULL")) {
            const std::string side = advance().text;
            acceptWord("OUTER");
            expectWord("JOIN");
            kind = side == "LEFT" ? JoinKind::Left : side == "RIGHT" ? JoinKind::Right : JoinKind::Full;
        } else if (acceptWord("CROSS")) {
            expectWord("JOIN");
            kind = JoinKind::Cross;
        } else {
            return;
        }
        auto ref = tableRef(kind);
        // Apart from CROSS, a join written with JOIN must have ON or USING.
        if (kind != JoinKind::Cross) {
            if (acceptWord("ON"))
                ref.on = expression();
            else if (acceptWord("USING"))
                ref.usingColumns = columnList();
            else
                unexpected();
        }
        s.from.push_back(std::move(ref));
    }
}

TableRef Parser::tableRef(JoinKind join) {
    TableRef ref;
    ref.join = join;
    ref.line = peek().line;
    if (acceptSymbol("(")) {
        if (!atQueryStart()) unsupported("parenthesised join");
        ref.subquery = query();
        expectSymbol(")");
    } else {
        // TABLE and LATERAL are not reserved; unchecked, dottedName() would read them as table
        // names.
        if (atWord("TABLE") && atSymbol("(", 1)) unsupported("TABLE()");
        if (atWord("LATERAL")) unsupported("LATERAL");
        ref.table = dottedName();
        if (ref.table.size() > 2) unexpected();
        if (atSymbol("@")) unsupported("database link");
        // These two are not reserved either, and tableAlias() would take them as an alias.
        if (atWord("PARTITION") || atWord("SAMPLE")) unsupported(peek().text);
    }
    tableAlias(ref.alias, ref.aliasQuoted);
    return ref;
}

// With no alias present both outputs keep the values they came with.
void Parser::tableAlias(std::string& alias, bool& quoted) {
    if (acceptWord("AS") || atIdentifier()) {
        const auto part = identifier();
        alias = part.text;
        quoted = part.quoted;
    }
}

std::vector<OrderItem> Parser::orderByList() {
    std::vector<OrderItem> items;
    do {
        OrderItem item;
        item.expr = expression();
        if (acceptWord("DESC"))
            item.desc = true;
        else
            acceptWord("ASC");
        // Without NULLS the item keeps its default, which Printer::orderSuffix() resolves from the
        // direction.
        if (acceptWord("NULLS")) {
            if (acceptWord("FIRST"))
                item.nulls = OrderItem::Nulls::First;
            else {
                expectWord("LAST");
                item.nulls = OrderItem::Nulls::Last;
            }
        }
        items.push_back(std::move(item));
    } while (acceptSymbol(","));
    return items;
}

} // namespace db::dialect
