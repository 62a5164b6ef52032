// The framework's filter expressions: comparisons of fields with literals or other fields
// (=, <>, <, <=, >, >=, IS [NOT] NULL, = NULL), joined with AND, OR, NOT and parentheses. A text
// literal ending in '*' compares a prefix unless partial compare is switched off.
#pragma once

#include "platform/data/DataTypes.h"

#include <memory>
#include <string>
#include <string_view>

namespace data {

class TDataSet;

class FilterExpression {
public:
    struct Node;

    // Raises rtl::DatabaseError naming what it could not read.
    static std::unique_ptr<FilterExpression> parse(std::string_view text);
    ~FilterExpression();

    // Whether the record the dataset's fields read now satisfies the expression.
    bool matches(const TDataSet& dataSet, TFilterOptions options) const;

private:
    explicit FilterExpression(std::unique_ptr<Node> root);
    std::unique_ptr<Node> root_;
};

} // namespace data
