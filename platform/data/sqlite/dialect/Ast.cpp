// Out-of-line members of the statement tree (its nodes refer to each other through unique_ptr).
#include "platform/data/sqlite/dialect/Ast.h"

namespace db::dialect {

std::string joined(const Name& name) {
    std::string out;
    for (const auto& part : name) {
        if (!out.empty()) out.push_back('.');
        out += part.text;
    }
    return out;
}

Expr::Expr() = default;
Expr::~Expr() = default;
Expr::Expr(Expr&&) noexcept = default;
Expr& Expr::operator=(Expr&&) noexcept = default;

BlockStatement::BlockStatement() = default;
BlockStatement::~BlockStatement() = default;
BlockStatement::BlockStatement(BlockStatement&&) noexcept = default;
BlockStatement& BlockStatement::operator=(BlockStatement&&) noexcept = default;

Statement::Statement() = default;
Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

} // namespace db::dialect
