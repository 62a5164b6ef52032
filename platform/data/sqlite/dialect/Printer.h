// Prints the statement tree as SQLite SQL, resolving names against the tables in scope.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"
#include "platform/data/sqlite/dialect/Translation.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db::dialect {

// One FROM item as the names of its query see it.
struct ScopeEntry {
    enum class Kind { Table, Cte, Dual, Subquery };
    Kind kind = Kind::Table;
    std::string table;            // "SCHEMA.TABLE" of a table, the name of a CTE
    std::string key;              // the qualifier that names it (alias or the table's own name); may be empty
    std::string qualifier;        // the qualifier as printed
    const Query* query = nullptr; // a sub-select's query, whose printed columns its names read
};

// How a dotted name without parentheses reads in its scope.
struct NameMeaning {
    enum class Kind { Column, Routine, LoopField };
    Kind kind = Kind::Column;
    std::string column; // printed column name
    std::string text;   // the printed form
};

class Printer {
public:
    explicit Printer(const TranslateContext& context) : context_(context) {}

    std::string query(const Query& q);
    std::string expression(const Expr& e);
    std::string conjunct(const Expr& e); // an operand of AND
    std::string insert(const Insert& s);
    std::string update(const Update& s);
    std::string remove(const Delete& s);
    std::string createTable(const CreateTable& s);
    // ALTER TABLE ... ADD of the columns of `s` (no constraints of the table).
    std::string alterTableAdd(const CreateTable& s);
    std::string createIndex(const CreateIndex& s);
    std::string createView(const CreateView& s);
    // CREATE TRIGGER; its statements name no alias (SQLite takes none there) and read :OLD.COLUMN.
    std::string createTrigger(const CreateTrigger& s);
    std::string drop(const Drop& s);
    // "SCHEMA.PKG.NAME"(args): the call of a routine by a block.
    std::string call(const Name& routine, const std::vector<ExprPtr>& args);
    // The routine an expression calls when it is a call of a server routine, else empty.
    std::string routineOf(const Expr& e) const;
    // The quoted name of a table, view or sequence being created or dropped: "SCHEMA.NAME".
    std::string objectName(const Name& name) const;

    // The kind of each result column of a query printed by this printer (its first block's items);
    // empty when a star item leaves their number unknown.
    std::vector<ColumnHint> columnHints(const Query& q) const;
    // The kind of an expression, its names read in the scope being printed.
    ColumnHint hintOf(const Expr& e) const;

    // The distinct parameters printed since the last call, in order of first use.
    std::vector<std::string> takeParams();
    // Names of the FOR loop records in scope: r.COLUMN prints as the loop's parameter.
    void pushLoop(const std::string& name) { loops_.push_back(name); }
    void popLoop() { loops_.pop_back(); }

    // Local variables of the block being printed (PrintLocals.cpp), scopes nested as its blocks are. A
    // bare name that no table in scope has as a column reads as the innermost variable of that name
    // and prints as its slot parameter.
    struct Local {
        std::string name;
        std::string slot;
        std::string type; // declared ("NUMBER", "VARCHAR2(60)")
        bool constant = false;
    };
    void pushLocals() { locals_.emplace_back(); }
    void popLocals() { locals_.pop_back(); }
    // Declares a variable in the innermost scope and gives its slot.
    const Local& declareLocal(const std::string& name, const std::string& type, bool constant = false);
    // A variable the engine keeps under a fixed slot (SQL%ROWCOUNT, SQLERRM...).
    void declareImplicit(const std::string& name, std::string_view slot, const std::string& type);
    const Local* findLocal(const std::string& name) const;
    // The variable a bare unquoted name reads as, or null.
    const Local* localOf(const Expr& e) const;
    // The declared type of TABLE.COLUMN or SCHEMA.TABLE.COLUMN, for %TYPE; fails when unknown.
    std::string declaredColumnType(const Name& column, int line) const;

    static std::string quoted(const std::string& name);
    // Names as SQLite matches them: equal but for the case of ASCII letters.
    static bool sameName(std::string_view a, std::string_view b);
    static std::string identifier(const NamePart& part);
    static std::string identifier(const std::string& upperName);
    [[noreturn]] static void fail(const std::string& what, int line);

private:
    friend class SelectPrinter;

    std::string constraintText(const Constraint& c, bool tableLevel);
    std::string columnText(const ColumnDef& column);

    // Makes a FROM list visible to the names printed while it lives.
    class Scope {
    public:
        Scope(Printer& p, std::vector<ScopeEntry> entries) : p_(p) {
            p_.scopes_.push_back(std::move(entries));
        }
        ~Scope() { p_.scopes_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Printer& p_;
    };

    // The output columns of a printed select block with their kinds; unknown behind a star whose
    // columns the statement does not tell.
    struct BlockColumns {
        bool known = true;
        std::vector<std::pair<std::string, ColumnHint>> columns;
    };

    const TranslateContext& context_;
    std::map<const Select*, BlockColumns> blockColumns_;
    std::vector<std::string> params_;
    std::vector<std::vector<ScopeEntry>> scopes_;
    std::vector<std::vector<std::string>> ctes_;
    std::vector<std::string> loops_;
    std::vector<std::vector<Local>> locals_;
    int localCount_ = 0;
    int cteCount_ = 0;
    bool rownumAllowed_ = false;
    bool triggerBody_ = false;     // printing a trigger's statements
    std::string levelExpr_;        // set in a hierarchical query: what LEVEL prints as
    std::string priorQualifier_;   // set while printing CONNECT BY: PRIOR columns read the parent row
    std::string defaultQualifier_; // set while printing CONNECT BY: unqualified columns of the child row
    bool inPrior_ = false;

    // Names (PrintNames.cpp).
    std::string qualifiedTable(const Name& name, int line) const; // "SCHEMA.TABLE", resolving one part
    ScopeEntry scopeEntry(const TableRef& ref) const;
    ScopeEntry targetEntry(const TableTarget& t) const;
    bool isCte(const std::string& name) const;
    const ScopeEntry* findQualifier(const NamePart& part) const;
    const ScopeEntry* findTable(const std::string& qualifiedName) const;
    bool isLoop(const NamePart& part) const;
    bool knownRoutine(const std::string& name) const;
    NameMeaning meaning(const Expr& name) const;
    std::string tableSource(const TableRef& ref, const ScopeEntry& entry);
    void param(const std::string& name);

    // Expressions (PrintExpr.cpp).
    void expr(const Expr& e, std::string& out, int minPrecedence);
    void name(const Expr& e, std::string& out);
    void function(const Expr& e, std::string& out);
    void routineCall(const std::string& name, const std::vector<ExprPtr>& args, std::string& out);
    void arguments(const std::vector<ExprPtr>& args, std::string& out, std::size_t from = 0);
    void window(const Window& w, std::string& out);
    void special(const Expr& e, std::string& out);
    std::string orderBy(const std::vector<OrderItem>& items);
    static std::string orderSuffix(const OrderItem& item); // " DESC", and nulls placed as Oracle does

    // The scope entry a column name reads from: its qualifier's, or for a bare name the innermost
    // entry `has` accepts; null when there is none.
    const ScopeEntry* columnEntry(const Expr& e, const std::function<bool(const ScopeEntry&)>& has) const;

    // Column kinds (PrintHints.cpp): of a printed query's first block, of a column of a scope entry,
    // of a name in scope.
    const BlockColumns* queryColumns(const Query& q) const;
    ColumnHint entryHint(const ScopeEntry& entry, const std::string& column) const;
    ColumnHint nameHint(const Expr& e) const;

    // Implicit conversions (Implicit.cpp): the stored kind of a column ('N' number, 'D' date, 0 other or
    // unknown), and an operand printed through the conversion when it is a parameter or a text literal.
    char storedKind(const std::string& table, const std::string& column) const;
    char columnKind(const Expr& e) const;
    void converted(const Expr& e, std::string& out, int minPrecedence, char kind);
    // The kind of value an expression gives ('N' number, 'D' date, 0 text or unknown), from its
    // columns and functions.
    char valueKind(const Expr& e) const;
    // An operand where text is wanted: a date prints through the session's date format.
    void asText(const Expr& e, std::string& out);

    // Queries (PrintQuery.cpp).
    std::string member(const QueryTerm& term);
    std::string compoundOrderBy(const std::vector<OrderItem>& items);
    std::string limit(const std::string& rownumBound, const Expr* fetch, const Expr* offset);
};

} // namespace db::dialect
