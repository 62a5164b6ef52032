// Reading an UPDATE's or DELETE's target from its tokens and tree.
#include "platform/data/sqlite/dialect/WriteTarget.h"

#include "platform/data/sqlite/dialect/Ast.h"
#include "platform/data/sqlite/dialect/Lexer.h"
#include "platform/data/sqlite/dialect/Parser.h"

namespace db::dialect {

namespace {

// The text of the statement's own WHERE condition: from the token after the WHERE outside every
// parenthesis (a sub-select's WHERE is inside one) to the last token before the end or a final ';'.
std::string writeTargetWhere(std::string_view text, const std::vector<Token>& tokens) {
    int depth = 0;
    std::size_t where = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isSymbol("("))
            ++depth;
        else if (tokens[i].isSymbol(")"))
            --depth;
        else if (depth == 0 && tokens[i].isWord("WHERE"))
            where = i;
    }
    std::size_t last = tokens.size() - 1; // the End token
    while (last > where + 1 && (tokens[last].kind == TokenKind::End || tokens[last].isSymbol(";")))
        --last;
    if (where + 1 > last) return {};
    const std::size_t begin = static_cast<std::size_t>(tokens[where + 1].raw.data() - text.data());
    const std::size_t end =
        static_cast<std::size_t>(tokens[last].raw.data() - text.data()) + tokens[last].raw.size();
    return std::string(text.substr(begin, end - begin));
}

} // namespace

std::optional<WriteTarget> writeTarget(std::string_view text) {
    const Lexed lexed = tokenize(text);
    if (lexed.tokens.empty() ||
        (!lexed.tokens.front().isWord("UPDATE") && !lexed.tokens.front().isWord("DELETE")))
        return std::nullopt;
    const Statement statement = parseStatement(lexed.tokens);
    const TableTarget* target = nullptr;
    const Expr* condition = nullptr;
    WriteTarget out;
    if (statement.kind == Statement::Kind::Update && statement.update) {
        target = &statement.update->target;
        condition = statement.update->where.get();
        for (const SetClause& clause : statement.update->set) {
            const bool plain =
                clause.columns.size() == 1 && clause.value && clause.value->kind == ExprKind::Param;
            for (const std::string& column : clause.columns)
                out.columns.push_back({column, plain ? clause.value->text : std::string()});
        }
    } else if (statement.kind == Statement::Kind::Delete && statement.del) {
        target = &statement.del->target;
        condition = statement.del->where.get();
        out.remove = true;
    }
    if (target == nullptr || condition == nullptr || target->aliasQuoted) return std::nullopt;
    for (const NamePart& part : target->table)
        if (part.quoted) return std::nullopt; // pasted again unquoted, it could name another table
    out.table = joined(target->table);
    out.alias = target->alias;
    out.where = writeTargetWhere(text, lexed.tokens);
    if (out.where.empty()) return std::nullopt;
    return out;
}

} // namespace db::dialect
