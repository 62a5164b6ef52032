// What the Oracle-dialect front end makes of one statement text: SQLite SQL and, for anonymous
// blocks, the steps the engine runs in order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// Kind of a result column as far as the statement and the declared types of what it reads tell it.
// Columns read straight from a table take their kind from the table's declared type instead.
// Numeric: a number whose values tell whole from decimal (a product with a bound value, the sum of a
// NUMBER column without scale); a decimal number when no row tells.
enum class ColumnHint { Unknown, Integer, Number, Numeric, Date, Text, Blob };

// One SQLite statement. Parameters keep their Oracle names, upper-cased, written ":NAME" in `sql`
// (":1" stays ":1"); a name used several times binds one value.
struct SqlStatement {
    std::string sql;
    std::vector<ColumnHint> columnHints; // one per result column of a query, else empty (also when
                                         // the select list holds * or T.*, whose columns it cannot count)
    std::vector<std::string> params;     // distinct parameter names in order of first use
};

enum class StatementKind {
    Query,           // SELECT (or WITH ...): rows
    Dml,             // INSERT, UPDATE, DELETE
    Ddl,             // CREATE TABLE / INDEX / VIEW, DROP ...: `stmt` is the SQLite DDL
    CreateSequence,  // `sequence*` fields
    DropSequence,    // `sequenceName`
    CreateTempTable, // CREATE GLOBAL TEMPORARY TABLE: `stmt` creates it (SQLite TEMP table text)
    Block,           // BEGIN ... END;: `block`, and `stmt.params` every parameter its steps bind (loop
                     // parameters excepted). Also CREATE OR REPLACE VIEW (drop, then create) and
                     // COMMENT ON (no steps).
    Commit,
    Rollback,
    SetRole, // SET ROLE name IDENTIFIED BY secret: `roleName`, `rolePassword`
};

// Targets and routine arguments name either a bind parameter ("NAME") or a local variable of the
// block, whose slot name starts with two underscores (localSlotName); the engine keeps the slots.
struct BlockStep {
    enum class Kind {
        Execute,    // `stmt`: a DML statement, or "SELECT routine(...)" for a routine call
        Assign,     // `target` := value of the single-column query `stmt`; also a declaration's
                    // default (an empty `stmt` gives null)
        SelectInto, // `targets` := the columns of the single row of `stmt` (ORA-01403 when there is
                    // none, ORA-01422 when there are more)
        ForLoop,    // FOR `loopName` IN (`stmt`) LOOP `body` END LOOP
        If,         // `body`: the Branch steps, in order; the first whose condition holds runs
        Branch,     // `stmt` "SELECT CASE WHEN cond THEN 1 ELSE 0 END" (empty for ELSE) guards `body`
        Raise,      // `stmt` "SELECT code, message": RAISE_APPLICATION_ERROR; with an empty `stmt`,
                    // `target` names a predefined exception, or is empty to raise the handled one again
        Block,      // `body` (declarations first, as Assign steps), `handlers`
        Handler,    // WHEN `targets` (exception names, OTHERS among them) THEN `body`
        Commit,
        Rollback,
        Null, // NULL;
    };
    Kind kind = Kind::Execute;
    SqlStatement stmt;
    std::string target;
    std::vector<std::string> targets;
    int targetSize = 0;   // Assign to a VARCHAR2(n)/CHAR(n) variable: n (longer text is ORA-06502)
    std::string loopName; // upper-cased
    std::vector<BlockStep> body;
    std::vector<BlockStep> handlers;
    // For a routine call (Execute or Assign of a call): the routine's name, and per argument the
    // parameter or variable when the argument is a bare one (empty otherwise), so that the engine can
    // hand a value the routine writes into its argument back to an output parameter or variable.
    std::string routine;
    std::vector<std::string> argParams;
};

// The error code (as rtl::DatabaseError carries it) of a predefined exception a block may name:
// NO_DATA_FOUND 1403, TOO_MANY_ROWS 1422, DUP_VAL_ON_INDEX 1...; -1 for OTHERS, 0 for a name that is none.
int predefinedExceptionCode(std::string_view name);
// The error Oracle raises for that predefined exception ("ORA-01403: no data found").
std::string predefinedExceptionMessage(int code);

// The slot of the local variable NAME declared `index`-th in its block text: "__L<index>_NAME".
std::string localSlotName(int index, std::string_view name);

// The slots the engine keeps for every block: SQL%ROWCOUNT, SQL%FOUND, SQL%NOTFOUND of the last DML
// statement (or SELECT INTO), and SQLCODE, SQLERRM of the exception being handled.
inline constexpr std::string_view kRowCountSlot = "__SQL_ROWCOUNT";
inline constexpr std::string_view kFoundSlot = "__SQL_FOUND";
inline constexpr std::string_view kNotFoundSlot = "__SQL_NOTFOUND";
inline constexpr std::string_view kSqlCodeSlot = "__SQLCODE";
inline constexpr std::string_view kSqlErrmSlot = "__SQLERRM";

// Inside a loop body, `r.COLUMN` becomes the parameter ":__R__COLUMN" (loop name and column upper-cased,
// each preceded by two underscores); the engine binds it from the loop's current row.
std::string loopParameterName(std::string_view loopName, std::string_view column);

struct Translation {
    StatementKind kind = StatementKind::Query;
    SqlStatement stmt;
    std::vector<BlockStep> block;
    std::string sequenceName; // "SCHEMA.NAME", upper-cased
    std::int64_t sequenceStart = 1;
    std::int64_t sequenceIncrement = 1;
    std::string roleName;
    std::string rolePassword;
    std::string programComment; // the statement's first program comment ("/*PRG# 8159*/"), if any
};

// What the front end may ask of the database while it translates.
struct TranslateContext {
    // True when "SCHEMA.NAME" or "SCHEMA.PACKAGE.NAME" (upper-cased) is a server routine.
    std::function<bool(const std::string&)> isRoutine;
    // Qualified name ("SCHEMA.TABLE") of an unqualified table or view name, or empty when unknown.
    std::function<std::string(const std::string&)> resolveTable;
    // Declared type ("NUMBER(15,2)", "DATE"...) of a column of "SCHEMA.TABLE", or empty when the table
    // has no such column or is unknown. A bound parameter or text literal stored into, or compared with,
    // a NUMBER or DATE column prints as ora_implicit_number(x) / ora_implicit_date(x): Oracle converts
    // text the client sends ("4,95", "15/12/2026") by the session's formats.
    std::function<std::string(const std::string&, const std::string&)> columnType;
    // The kind of value the server routine "SCHEMA.NAME" or "SCHEMA.PACKAGE.NAME" (upper-cased) gives
    // back; Unknown when it does not say.
    std::function<ColumnHint(const std::string&)> routineResult;
};

// Names as SQLite sees them: a table "SCHEMA.TABLE" is the quoted identifier "SCHEMA.TABLE"; a routine
// "SCHEMA.PKG.NAME" is the SQL function of that quoted name. Built-in Oracle functions print as
// ora_<lower-case name>(...); the operators print as ora_concat(a, b) for ||, ora_div(a, b) for /,
// ora_like(value, pattern[, escape]) for LIKE; SYSDATE as ora_sysdate(), USER as ora_user(),
// SEQ.NEXTVAL as ora_nextval('SCHEMA.SEQ') and SEQ.CURRVAL as ora_currval('SCHEMA.SEQ').
// The empty text literal '' prints as NULL.
//
// Raises rtl::DatabaseError naming the construct (and the program comment) on anything it does not
// translate.
Translation translate(std::string_view oracleText, const TranslateContext& context);

} // namespace db
