// Expressions as SQLite reads them: operators with Oracle's meaning print as ora_ functions, and
// parentheses appear where SQLite's precedence would read the tree otherwise.
#include "platform/data/sqlite/dialect/Printer.h"

#include "platform/data/sqlite/dialect/Builtins.h"

namespace db::dialect {
namespace {

// Turns an expression tree into SQLite text by appending to a string. expr() is the centre: it
// prints one node, calls itself for the operands with the lowest precedence each may have, and
// adds parentheses when a node binds more loosely than that. Names, function calls, window clauses
// and the special forms have their own methods, which come back to expr() for their parts. State
// such as inPrior_, levelExpr_ and the qualifiers changes how a name or pseudo-column prints, so
// it must be set before the expression is printed.
enum Precedence { kOr = 1, kAnd, kNot, kCompare, kAdd, kMultiply, kUnary, kPrimary };

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string numberLiteral(const std::string& text) {
    std::string out = text;
    // A zero is added on the bare side of the point: .5 becomes 0.5, 5. becomes 5.0 and 1.e3
    // becomes 1.0e3. The text must not be empty, since front() is read.
    if (out.front() == '.') out.insert(out.begin(), '0');
    const auto dot = out.find('.');
    if (dot != std::string::npos && (dot + 1 == out.size() || out[dot + 1] == 'e' || out[dot + 1] == 'E'))
        out.insert(dot + 1, "0");
    return out;
}

std::string textLiteral(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // A quote inside the text is doubled: it's prints as 'it''s'.
        if (c == '\'') out.push_back('\'');
        out.push_back(c);
    }
    out.push_back('\'');
    return out;
}

// Functions whose first argument is text: a date there is written in the session's date format.
bool takesText(std::string_view n) {
    for (auto f : {"SUBSTR", "INSTR", "LENGTH", "UPPER", "LOWER", "LPAD", "RPAD", "LTRIM", "RTRIM", "REPLACE",
                   "TRANSLATE", "INITCAP", "WM_CONCAT"})
        if (n == f) return true;
    return false;
}

} // namespace

std::string Printer::expression(const Expr& e) {
    std::string out;
    expr(e, out, kOr);
    return out;
}

// Asks for at least the AND level, so a OR b comes back in parentheses and can be joined to other
// conditions with AND.
std::string Printer::conjunct(const Expr& e) {
    std::string out;
    expr(e, out, kAnd);
    return out;
}

// Commas go only between the printed arguments, so starting at a later index gives no leading
// comma.
void Printer::arguments(const std::vector<ExprPtr>& args, std::string& out, std::size_t from) {
    for (std::size_t i = from; i < args.size(); ++i) {
        if (i > from) out += ", ";
        expr(*args[i], out, kOr);
    }
}

void Printer::expr(const Expr& e, std::string& out, int minPrecedence) {
    std::string s;
    // Kinds that do not lower this print as a unit and never get parentheses.
    int precedence = kPrimary;
    switch (e.kind) {
    case ExprKind::Number:
        s = numberLiteral(e.text);
        break;
    case ExprKind::String:
        s = textLiteral(e.text);
        break;
    case ExprKind::Null:
        s = "NULL";
        break;
    case ExprKind::DateValue:
        s = e.text;
        break;
    case ExprKind::Param:
        s = ":" + e.text;
        param(e.text);
        break;
    case ExprKind::Name:
        name(e, s);
        break;
    case ExprKind::Star:
        // COUNT(*) does not come here, as function() prints its star itself.
        fail("unexpected *", e.line);
    case ExprKind::Rownum:
        if (!rownumAllowed_) fail("unsupported use of ROWNUM", e.line);
        s = "row_number() OVER ()";
        break;
    case ExprKind::Level:
        // An empty levelExpr_ means that no hierarchical query is being printed.
        if (levelExpr_.empty()) fail("LEVEL outside a CONNECT BY query", e.line);
        s = levelExpr_;
        break;
    case ExprKind::Sysdate:
        s = "ora_sysdate()";
        break;
    case ExprKind::User:
        s = "ora_user()";
        break;
    case ExprKind::Sequence:
        // The sequence name is passed to the function as a text literal, not as an identifier.
        s = (e.op == "NEXTVAL" ? "ora_nextval(" : "ora_currval(") + textLiteral(e.text) + ")";
        break;
    case ExprKind::Negate: {
        std::string operand;
        expr(*e.args[0], operand, kUnary);
        // Two minus signs in a row would start an SQL comment, so negating -5 prints -(-5).
        s = operand.front() == '-' ? "-(" + operand + ")" : "-" + operand;
        precedence = kUnary;
        break;
    }
    case ExprKind::Prior: {
        if (priorQualifier_.empty()) fail("PRIOR outside CONNECT BY", e.line);
        // The earlier value is put back afterwards, so names outside the PRIOR operand get their
        // usual qualifier again.
        const bool was = inPrior_;
        inPrior_ = true;
        expr(*e.args[0], s, kUnary);
        inPrior_ = was;
        precedence = kUnary;
        break;
    }
    case ExprKind::Binary:
        if (e.op == "||") {
            s = "ora_concat(";
            asText(*e.args[0], s);
            s += ", ";
            asText(*e.args[1], s);
            s += ")";
        } else {
            // NUMBER arithmetic is decimal: SQLite's binary operators would drift (1.15 * 100).
            s = e.op == "/" ? "ora_div(" : e.op == "*" ? "ora_mul(" : e.op == "+" ? "ora_add(" : "ora_sub(";
            arguments(e.args, s);
            s += ")";
        }
        break;
    case ExprKind::And:
    case ExprKind::Or:
        precedence = e.kind == ExprKind::And ? kAnd : kOr;
        // Both operands get the node's own level. An OR under an AND is wrapped, (a OR b) AND c,
        // while a chain of one operator prints flat, which is sound because AND and OR are
        // associative.
        expr(*e.args[0], s, precedence);
        s += e.kind == ExprKind::And ? " AND " : " OR ";
        expr(*e.args[1], s, precedence);
        break;
    case ExprKind::Not:
        precedence = kNot;
        s = "NOT ";
        // Comparisons bind tighter than NOT, so NOT a = b needs no parentheses, but NOT (a OR b)
        // keeps them.
        expr(*e.args[0], s, kNot);
        break;
    case ExprKind::Compare:
        precedence = kCompare;
        // Each side is printed with the kind of the other, so that converted() can fit it to what
        // it is compared with. The kAdd level puts parentheses around an operand that is itself a
        // comparison.
        converted(*e.args[0], s, kAdd, valueKind(*e.args[1]));
        s += " " + e.op + " ";
        converted(*e.args[1], s, kAdd, valueKind(*e.args[0]));
        break;
    case ExprKind::IsNull:
        precedence = kCompare;
        expr(*e.args[0], s, kAdd);
        s += e.negated ? " IS NOT NULL" : " IS NULL";
        break;
    case ExprKind::Between: {
        precedence = kCompare;
        // The tested value sets the kind for both bounds and is itself printed without conversion.
        const char kind = valueKind(*e.args[0]);
        expr(*e.args[0], s, kAdd);
        s += e.negated ? " NOT BETWEEN " : " BETWEEN ";
        converted(*e.args[1], s, kAdd, kind);
        s += " AND ";
        converted(*e.args[2], s, kAdd, kind);
        break;
    }
    case ExprKind::InList: {
        precedence = kCompare;
        const char kind = valueKind(*e.args[0]);
        expr(*e.args[0], s, kAdd);
        s += e.negated ? " NOT IN (" : " IN (";
        // args[0] is the tested value, so the list starts at index 1.
        for (std::size_t i = 1; i < e.args.size(); ++i) {
            if (i > 1) s += ", ";
            converted(*e.args[i], s, kOr, kind);
        }
        s += ")";
        break;
    }
    case ExprKind::InQuery:
        precedence = kCompare;
        expr(*e.args[0], s, kAdd);
        s += (e.negated ? " NOT IN (" : " IN (") + query(*e.query) + ")";
        break;
    case ExprKind::Exists:
        s = "EXISTS (" + query(*e.query) + ")";
        break;
    case ExprKind::Like:
        s = "ora_like(";
        arguments(e.args, s);
        s += ")";
        if (e.negated) {
            s = "NOT " + s;
            // The call alone would be a unit, but the NOT in front binds loosely, so the result
            // needs parentheses inside a comparison.
            precedence = kNot;
        }
        break;
    case ExprKind::Subquery:
        s = "(" + query(*e.query) + ")";
        break;
    case ExprKind::Row:
        s = "(";
        arguments(e.args, s);
        s += ")";
        break;
    case ExprKind::Case: {
        s = "CASE";
        std::size_t i = 0;
        if (e.hasOperand) {
            s += " ";
            expr(*e.args[i++], s, kOr);
        }
        // The arguments are an optional operand, WHEN and THEN pairs, then an optional ELSE. CASE
        // x WHEN 1 THEN 'a' ELSE 'b' END has four: i starts at 1, whenEnd is 3, and the loop runs
        // once.
        const std::size_t whenEnd = e.args.size() - (e.hasElse ? 1 : 0);
        for (; i + 1 < whenEnd; i += 2) {
            s += " WHEN ";
            expr(*e.args[i], s, kOr);
            s += " THEN ";
            expr(*e.args[i + 1], s, kOr);
        }
        if (e.hasElse) {
            s += " ELSE ";
            expr(*e.args.back(), s, kOr);
        }
        s += " END";
        break;
    }
    case ExprKind::Function:
        function(e, s);
        break;
    case ExprKind::Extract:
    case ExprKind::Trim:
    case ExprKind::Cast:
        special(e, s);
        break;
    }
    // For (a OR b) AND c the OR has level 1 and the AND asks for 2, so it is wrapped; at the top
    // kOr is asked and nothing is.
    if (precedence < minPrecedence)
        out += "(" + s + ")";
    else
        out += s;
}

void Printer::name(const Expr& e, std::string& out) {
    const auto m = meaning(e);
    switch (m.kind) {
    case NameMeaning::Kind::Column:
        // PRIOR wins over the default qualifier, and it replaces a qualifier written in the
        // source. The default goes only to one-part names; others use the text that meaning()
        // gave.
        if (inPrior_)
            out += priorQualifier_ + "." + m.column;
        else if (!defaultQualifier_.empty() && e.name.size() == 1)
            out += defaultQualifier_ + "." + m.column;
        else
            out += m.text;
        break;
    case NameMeaning::Kind::Routine:
        // A name that turns out to be a routine is a call without arguments, so the parentheses
        // are added.
        out += quoted(m.text) + "()";
        break;
    case NameMeaning::Kind::LoopField:
        // A loop field prints as a parameter and is reported through param(), just like one
        // written in the source.
        out += ":" + m.text;
        param(m.text);
        break;
    }
}

void Printer::function(const Expr& e, std::string& out) {
    // Only a plain one-part name can be a built-in; a quoted or dotted one goes straight to the
    // routine check.
    if (e.name.size() == 1 && !e.name[0].quoted) {
        const std::string& n = e.name[0].text;
        if (const Builtin* b = findBuiltin(n)) {
            const int count = e.starArg ? 0 : static_cast<int>(e.args.size());
            // A negative maxArgs means no upper limit. The star counts as zero arguments, so
            // COUNT() without one is refused separately, as is a star in another function.
            if (count < b->minArgs || (b->maxArgs >= 0 && count > b->maxArgs) ||
                (n == "COUNT" && count == 0 && !e.starArg) || (e.starArg && n != "COUNT"))
                fail("wrong number of arguments for " + n, e.line);
            const bool aggregate = isAggregateName(n);
            if (e.distinct && !aggregate) fail("DISTINCT in " + n, e.line);
            if (b->kind == BuiltinKind::Window && !e.over) fail(n + " without OVER", e.line);
            if (e.over && !aggregate && b->kind != BuiltinKind::Window) fail(n + " with OVER", e.line);
            // TO_CHAR of a date without a format is left to asText(), which prints the whole
            // result, so no call is written around it.
            if (n == "TO_CHAR" && count == 1 && valueKind(*e.args[0]) == 'D') {
                asText(*e.args[0], out);
                return;
            }
            // SUM and AVG add in decimal, as the operators do.
            const bool decimal = n == "SUM" || n == "AVG";
            // Built-ins of the Oracle kind, and SUM and AVG, get the prefix: SUM prints as
            // ora_sum. The others keep their name.
            out += b->kind == BuiltinKind::Oracle || decimal ? "ora_" + lower(n) : n;
            out += e.distinct ? "(DISTINCT " : "(";
            if (e.starArg) {
                out += "*";
            } else if (takesText(n) && !e.args.empty()) {
                // Only the first argument is printed as text; the rest follow from index 1.
                asText(*e.args[0], out);
                if (e.args.size() > 1) out += ", ";
                arguments(e.args, out, 1);
            } else {
                arguments(e.args, out);
            }
            out += ")";
            if (e.over) window(*e.over, out);
            return;
        }
        // isRoutine may be unset, in which case a plain name that is not a built-in is unknown.
        if (!context_.isRoutine || !context_.isRoutine(n)) fail("unknown function " + n, e.line);
    }
    const std::string full = joined(e.name);
    if (e.over || e.distinct || e.starArg) fail("unexpected use of the routine " + full, e.line);
    if (e.name.size() > 3 || !knownRoutine(full)) fail("unknown function " + full, e.line);
    routineCall(full, e.args, out);
}

void Printer::routineCall(const std::string& name, const std::vector<ExprPtr>& args, std::string& out) {
    out += quoted(name) + "(";
    arguments(args, out);
    out += ")";
}

std::string Printer::call(const Name& routine, const std::vector<ExprPtr>& args) {
    std::string out;
    routineCall(joined(routine), args, out);
    return out;
}

std::string Printer::orderSuffix(const OrderItem& item) {
    std::string out = item.desc ? " DESC" : "";
    // Oracle puts nulls last going up and first going down; SQLite the other way round.
    const bool nullsLast =
        item.nulls == OrderItem::Nulls::Default ? !item.desc : item.nulls == OrderItem::Nulls::Last;
    // A suffix is written only where SQLite's default differs: a gives NULLS LAST, a DESC gives
    // DESC NULLS FIRST, and a DESC NULLS LAST gives just DESC.
    if (nullsLast && !item.desc) out += " NULLS LAST";
    if (!nullsLast && item.desc) out += " NULLS FIRST";
    return out;
}

std::string Printer::orderBy(const std::vector<OrderItem>& items) {
    std::string out;
    for (const auto& item : items) {
        // The empty string marks the first item. The leading space lets callers append the clause
        // directly, and an empty list gives no text.
        out += out.empty() ? " ORDER BY " : ", ";
        expr(*item.expr, out, kOr);
        out += orderSuffix(item);
    }
    return out;
}

void Printer::window(const Window& w, std::string& out) {
    out += " OVER (";
    // Remembers where the contents begin, so that later parts can tell whether a space is needed
    // before them.
    const auto start = out.size();
    if (!w.partitionBy.empty()) {
        out += "PARTITION BY ";
        arguments(w.partitionBy, out);
    }
    if (!w.orderBy.empty()) {
        const auto items = orderBy(w.orderBy);
        // orderBy() starts with a space, which is dropped when nothing was written after the
        // parenthesis.
        out += out.size() > start ? items : items.substr(1);
    }
    if (!w.frameUnit.empty()) {
        if (out.size() > start) out += " ";
        // Two bounds take the BETWEEN form; a single bound follows the unit directly.
        out += w.frameUnit + (w.frame.size() == 2 ? " BETWEEN " : " ");
        for (std::size_t i = 0; i < w.frame.size(); ++i) {
            if (i > 0) out += " AND ";
            // Only a bound with a distance has an offset, and it goes before the bound's keyword.
            if (w.frame[i].offset) {
                expr(*w.frame[i].offset, out, kAdd);
                out += " ";
            }
            out += w.frame[i].kind;
        }
    }
    out += ")";
}

void Printer::special(const Expr& e, std::string& out) {
    if (e.kind == ExprKind::Extract) {
        static constexpr std::string_view fields[] = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"};
        bool known = false;
        for (auto f : fields)
            known = known || e.text == f;
        if (!known) fail("unsupported construct EXTRACT(" + e.text + ")", e.line);
        out += "ora_extract('" + e.text + "', ";
        expr(*e.args[0], out, kOr);
        out += ")";
    } else if (e.kind == ExprKind::Trim) {
        std::string value, chars;
        expr(*e.args[0], value, kOr);
        if (e.args.size() > 1) expr(*e.args[1], chars, kOr);
        // Closes a trim call, with or without the character set. Trimming both ends uses it twice:
        // value v and set c give ora_ltrim(ora_rtrim(v, c), c).
        const std::string tail = chars.empty() ? ")" : ", " + chars + ")";
        if (e.text == "LEADING")
            out += "ora_ltrim(" + value + tail;
        else if (e.text == "TRAILING")
            out += "ora_rtrim(" + value + tail;
        else if (chars.empty())
            out += "ora_trim(" + value + ")";
        else
            out += "ora_ltrim(ora_rtrim(" + value + tail + tail;
    } else {
        const std::string& type = e.text;
        std::string fn;
        for (auto t : {"NUMBER", "INTEGER", "INT", "FLOAT", "DECIMAL", "NUMERIC"})
            if (type == t || type.starts_with(std::string(t) + "(")) fn = "ora_to_number(";
        for (auto t : {"VARCHAR2", "VARCHAR", "CHAR", "NVARCHAR2", "NCHAR"})
            if (type == t || type.starts_with(std::string(t) + "(")) fn = "ora_to_char(";
        if (fn.empty()) fail("unsupported construct CAST AS " + type, e.line);
        out += fn;
        expr(*e.args[0], out, kOr);
        out += ")";
    }
}

} // namespace db::dialect
