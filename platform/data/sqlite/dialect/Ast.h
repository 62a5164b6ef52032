// The tree the parser makes of an Oracle statement: expressions, queries, DML, DDL and blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace db::dialect {

struct Expr;
struct Query;
using ExprPtr = std::unique_ptr<Expr>;
using QueryPtr = std::unique_ptr<Query>;

// One part of a dotted name: unquoted parts are upper-cased, quoted ones keep their case.
struct NamePart {
    std::string text;
    bool quoted = false;
};
using Name = std::vector<NamePart>;

std::string joined(const Name& name); // "A.B.C"

enum class ExprKind {
    Number,    // text as written
    String,    // text, never empty ('' parses as Null)
    Null,      //
    DateValue, // text: the day count since 1899-12-30 of a DATE or TIMESTAMP literal
    Param,     // text: the upper-cased name
    Name,      // name: a column, a routine without parentheses or a loop record's field
    Star,      // name: the qualifier of T.*, empty for *
    Rownum,
    Level,
    Sysdate,
    User,
    Sequence, // text: the sequence as written ("NOVRA.SQ_X"); op: NEXTVAL or CURRVAL
    Negate,   // args[0]
    Prior,    // args[0]
    Binary,   // op: + - * / ||
    And,
    Or,
    Not,
    Compare,  // op: = <> < <= > >=
    IsNull,   // negated; args[0]
    Between,  // negated; args: value, low, high
    InList,   // negated; args: value, then the list
    InQuery,  // negated; args[0] the value (a Row for several), query
    Exists,   // query
    Like,     // negated; args: value, pattern[, escape]
    Subquery, // a scalar sub-select: query
    Row,      // (a, b)
    Case,     // args: [operand,] when, then, ..., [else]; hasOperand, hasElse
    Function, // name plus args: built-in, aggregate, analytic or routine; distinct, starArg, over
    Extract,  // text: the field; args[0]
    Trim,     // text: LEADING, TRAILING, BOTH or empty; args: value[, characters]
    Cast,     // text: the target type as written; args[0]
};

struct OrderItem {
    enum class Nulls { Default, First, Last };
    ExprPtr expr;
    bool desc = false;
    Nulls nulls = Nulls::Default;
};

struct FrameBound {
    std::string kind; // "UNBOUNDED PRECEDING", "UNBOUNDED FOLLOWING", "CURRENT ROW", "PRECEDING", "FOLLOWING"
    ExprPtr offset;   // for "n PRECEDING" and "n FOLLOWING"
};

struct Window {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
    std::string frameUnit;         // ROWS, RANGE or empty
    std::vector<FrameBound> frame; // one bound, or two for BETWEEN
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    std::string text;
    std::string op;
    Name name;
    std::vector<ExprPtr> args;
    QueryPtr query;
    std::unique_ptr<Window> over;
    bool negated = false;
    bool distinct = false;
    bool starArg = false;
    bool outerMark = false; // column(+)
    bool hasOperand = false;
    bool hasElse = false;
    int line = 1;

    Expr();
    ~Expr();
    Expr(Expr&&) noexcept;
    Expr& operator=(Expr&&) noexcept;
};

struct SelectItem {
    ExprPtr expr; // a Star for * and T.*
    std::string alias;
    bool aliasQuoted = false;
    std::string exprText; // the expression as written, upper-cased, without blanks
};

enum class JoinKind { First, Comma, Inner, Left, Right, Full, Cross };

struct TableRef {
    JoinKind join = JoinKind::First;
    Name table; // empty for a sub-select
    QueryPtr subquery;
    std::string alias;
    bool aliasQuoted = false;
    ExprPtr on;
    std::vector<std::string> usingColumns;
    int line = 1;
};

struct Select {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<std::string> into; // SELECT ... INTO inside a block: ":X" a bind parameter, X a local
    std::vector<TableRef> from;
    ExprPtr where;
    ExprPtr startWith;
    ExprPtr connectBy;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    int line = 1;
};

enum class SetOp { None, Union, UnionAll, Intersect, Minus };

struct QueryTerm {
    SetOp op = SetOp::None;
    std::unique_ptr<Select> select; // or
    QueryPtr nested;                // a parenthesised query
};

struct Cte {
    std::string name;
    std::vector<std::string> columns;
    QueryPtr query;
};

struct Query {
    std::vector<Cte> with;
    std::vector<QueryTerm> terms;
    std::vector<OrderItem> orderBy;
    ExprPtr offset; // OFFSET n ROWS
    ExprPtr fetch;  // FETCH FIRST n ROWS ONLY
    int line = 1;
};

struct TableTarget {
    Name table;
    std::string alias;
    bool aliasQuoted = false;
    int line = 1;
};

struct Insert {
    TableTarget target;
    std::vector<std::string> columns;
    std::vector<ExprPtr> values;
    QueryPtr query;
};

struct SetClause {
    std::vector<std::string> columns; // one, or several with a sub-select value
    ExprPtr value;
};

struct Update {
    TableTarget target;
    std::vector<SetClause> set;
    ExprPtr where;
};

struct Delete {
    TableTarget target;
    ExprPtr where;
};

struct Constraint {
    enum class Kind { NotNull, Null, PrimaryKey, Unique, ForeignKey, Check };
    Kind kind = Kind::NotNull;
    std::string name;
    std::vector<std::string> columns; // table constraints
    Name references;
    std::vector<std::string> refColumns;
    std::string onDelete; // CASCADE or SET NULL
    ExprPtr check;
};

struct ColumnDef {
    std::string name;
    std::string type; // as declared: "NUMBER(15,2)", "VARCHAR2(60 CHAR)"
    ExprPtr defaultValue;
    std::vector<Constraint> constraints;
};

struct CreateTable {
    Name table;
    bool temporary = false;
    std::vector<ColumnDef> columns;
    std::vector<Constraint> constraints;
    QueryPtr asQuery;
};

struct IndexColumn {
    ExprPtr expr;
    bool desc = false;
};

struct CreateIndex {
    Name index;
    Name table;
    bool unique = false;
    std::vector<IndexColumn> columns;
};

struct CreateView {
    Name view;
    bool orReplace = false;
    std::vector<std::string> columns;
    QueryPtr query;
};

struct CreateSequence {
    Name sequence;
    long long start = 1;
    long long increment = 1;
    bool startGiven = false;
};

struct Drop {
    std::string what; // TABLE, VIEW, INDEX, SEQUENCE, TRIGGER
    Name name;
};

// CREATE TRIGGER name {BEFORE|AFTER} DELETE ON table FOR EACH ROW BEGIN statements END: DELETE
// statements run for each deleted row, reading its columns as :OLD.COLUMN (parsed as the name
// OLD.COLUMN).
struct CreateTrigger {
    Name trigger;
    Name table;
    bool orReplace = false;
    bool before = false;
    std::vector<Delete> body;
};

struct Statement;
struct BlockStatement;

// A declared local variable (`name type [:= value]`, the type possibly TABLE.COLUMN%TYPE) or cursor
// (`CURSOR name [(parameters)] IS query`).
struct BlockDeclaration {
    std::string name;
    std::string type; // as written: "NUMBER", "VARCHAR2(60)"; empty for %TYPE
    Name typeOf;      // TABLE.COLUMN (schema optional) of %TYPE
    ExprPtr value;    // the default, or null
    bool constant = false;
    QueryPtr cursor;                      // set for a cursor
    std::vector<BlockDeclaration> params; // a cursor's parameters
    int line = 1;
};

// WHEN name [OR name...] THEN statements; the names upper-cased, OTHERS among them.
struct BlockHandler {
    std::vector<std::string> exceptions;
    std::vector<BlockStatement> body;
};

struct BlockStatement {
    enum class Kind {
        Dml,
        Call,
        Assign,
        SelectInto,
        ForLoop,
        Commit,
        Rollback,
        Null,
        If,    // conditions[i] guards branches[i]; one more branch than conditions is the ELSE
        Raise, // RAISE_APPLICATION_ERROR(args), or RAISE name (target), or RAISE; (neither)
        Block, // a nested block with declarations or handlers: declarations, body, handlers
    };
    Kind kind = Kind::Null;
    std::unique_ptr<Statement> dml;
    Name routine;
    std::vector<ExprPtr> args; // a call's, RAISE_APPLICATION_ERROR's, an explicit cursor's
    std::string target;        // Assign: ":NAME" for a bind parameter, NAME for a local variable
    ExprPtr value;             // Assign
    QueryPtr query;            // SelectInto, ForLoop over a query
    std::string loopName;
    std::string cursorName; // ForLoop over a declared cursor
    std::vector<BlockStatement> body;
    std::vector<ExprPtr> conditions;
    std::vector<std::vector<BlockStatement>> branches;
    std::vector<BlockDeclaration> declarations;
    std::vector<BlockHandler> handlers;
    int line = 1;

    BlockStatement();
    ~BlockStatement();
    BlockStatement(BlockStatement&&) noexcept;
    BlockStatement& operator=(BlockStatement&&) noexcept;
};

struct Statement {
    enum class Kind {
        Query,
        Insert,
        Update,
        Delete,
        CreateTable,
        AlterTableAdd, // the added columns in createTable
        CreateIndex,
        CreateView,
        CreateSequence,
        CreateTrigger,
        Drop,
        Commit,
        Rollback,
        Block,
        Ignored, // COMMENT ON: nothing to run
    };
    Kind kind = Kind::Query;
    QueryPtr query;
    std::unique_ptr<Insert> insert;
    std::unique_ptr<Update> update;
    std::unique_ptr<Delete> del;
    std::unique_ptr<CreateTable> createTable;
    std::unique_ptr<CreateIndex> createIndex;
    std::unique_ptr<CreateView> createView;
    std::unique_ptr<CreateSequence> createSequence;
    std::unique_ptr<CreateTrigger> createTrigger;
    std::unique_ptr<Drop> drop;
    std::vector<BlockStatement> block;

    Statement();
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
};

} // namespace db::dialect
