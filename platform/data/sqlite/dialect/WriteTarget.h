// What an UPDATE or DELETE statement writes, read from its tree: the table, the columns it sets from a
// bind parameter, and its WHERE condition as written, so that the row it writes can be read first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db::dialect {

struct WriteTarget {
    bool remove = false; // a DELETE; else an UPDATE
    std::string table;   // as written, dotted ("NOVRA_VEN.ORDEM_VENDA")
    std::string alias;   // empty when none
    struct Column {
        std::string name;  // upper-cased
        std::string param; // the bind parameter that is the whole value (upper-cased); empty for any
                           // other value (an expression, several columns from a sub-select)
    };
    std::vector<Column> columns; // an UPDATE's SET, in order
    std::string where;           // the condition's text as written, comments included
};

// The target of one UPDATE or DELETE with a WHERE condition; nothing for any other statement (a
// query, an INSERT, a block, a DELETE or UPDATE of every row, TRUNCATE). Raises rtl::DatabaseError
// for a text the front end cannot read.
std::optional<WriteTarget> writeTarget(std::string_view text);

} // namespace db::dialect
