// What the Oracle-dialect front end makes of one statement text: SQLite SQL and, for anonymous
// blocks, the steps the engine runs in order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// Kind of a result column as far as the statement alone tells it. Columns read straight from a
// table take their kind from the table's declared type instead.
enum class ColumnHint { Unknown, Integer, Number, Date, Text, Blob };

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

struct BlockStep {
    enum class Kind {
        Execute, // `stmt`: a DML statement, or "SELECT routine(...)" for a routine call
        Assign,  // `target` := value of the single-column query `stmt` (an output parameter)
        ForLoop, // FOR `loopName` IN (`stmt`) LOOP `body` END LOOP
        Commit,
        Rollback,
        Null, // NULL;
    };
    Kind kind = Kind::Execute;
    SqlStatement stmt;
    std::string target;
    std::string loopName; // upper-cased
    std::vector<BlockStep> body;
    // For a routine call (Execute or Assign of a call): the routine's name, and per argument the
    // parameter name when the argument is a bare parameter (empty otherwise), so that the engine can
    // hand a value the routine writes into its argument back to an output parameter.
    std::string routine;
    std::vector<std::string> argParams;
};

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
