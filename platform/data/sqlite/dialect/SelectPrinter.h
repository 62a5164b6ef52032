// Prints one select block, turning (+) joins, ROWNUM conditions and CONNECT BY into SQLite's terms.
#pragma once

#include "platform/data/sqlite/dialect/OuterJoin.h"
#include "platform/data/sqlite/dialect/Printer.h"
#include "platform/data/sqlite/dialect/Rownum.h"

#include <string>
#include <vector>

namespace db::dialect {

class SelectPrinter {
public:
    struct Result {
        std::string sql;
        std::vector<std::string> ctes; // recursive CTEs the block reads (CONNECT BY)
        bool hasTail = false;          // ends with ORDER BY or LIMIT
    };

    SelectPrinter(Printer& p, const Select& s) : p_(p), s_(s) {}

    // Prints the block with the ORDER BY and FETCH/OFFSET of the query it makes alone (none for a
    // member of a compound query).
    Result print(const std::vector<OrderItem>& orderBy, const Expr* fetch, const Expr* offset);

private:
    Printer& p_;
    const Select& s_;
    std::vector<ScopeEntry> entries_;
    std::vector<std::string> sources_;
    std::vector<std::string> itemSql_;   // each select item as printed, with its alias
    std::vector<std::string> itemExprs_; // the expression of each item that is not a star
    std::vector<std::string> itemNames_; // the Oracle column name of each item that is not a star
    std::string cteName_;                // the CTE of a hierarchical query
    bool hasStar_ = false;

    int owner(const Expr& name) const;
    int hierarchyItem() const;
    std::string connectByCte(int h);
    void items();
    // The block's output columns with their kinds (called while its scope is in place).
    Printer::BlockColumns columns() const;
    std::string outputName(const SelectItem& item) const;
    std::string fromClause(const JoinPlan& plan, bool outerJoins);
    std::string joinedConditions(const std::vector<const Expr*>& conditions);
    std::string groupAndHaving();
    bool anyInItems(bool (*pred)(const Expr&)) const;
    // Refuses (ORA-00937) an aggregate beside a plain column in a block without GROUP BY.
    void checkSingleGroup() const;
    std::string outerOrderBy(const std::vector<OrderItem>& orderBy);
};

} // namespace db::dialect
