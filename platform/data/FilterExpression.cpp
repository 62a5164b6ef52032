// Parsing and evaluating filter expressions.
#include "platform/data/FilterExpression.h"

#include "platform/data/DataSet.h"
#include "platform/data/Names.h"
#include "platform/rtl/DateParse.h"
#include "platform/rtl/StrConv.h"
#include "platform/rtl/Utf8.h"

#include <cstdlib>
#include <utility>

namespace data {

namespace {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

struct Operand {
    enum class Kind { Field, Text, Number, Null } kind = Kind::Null;
    std::string text; // field name, or the literal text
    double number = 0;
};

struct Token {
    enum class Kind { End, Name, Text, Number, Symbol } kind = Kind::End;
    std::string text;
};

[[noreturn]] void syntaxError(std::string_view text) {
    throw rtl::DatabaseError("Filter expression incorrectly formatted: " + std::string(text));
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) { advance(); }
    const Token& peek() const { return token_; }
    Token take() {
        Token t = token_;
        advance();
        return t;
    }
    bool isWord(std::string_view word) const {
        return token_.kind == Token::Kind::Name && sameName(token_.text, word);
    }
    bool isSymbol(std::string_view symbol) const {
        return token_.kind == Token::Kind::Symbol && token_.text == symbol;
    }
    std::string_view text() const { return text_; }

private:
    void advance() {
        while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ')
            ++pos_;
        token_ = Token{};
        if (pos_ >= text_.size()) return;
        char c = text_[pos_];
        if (c == '\'') {
            std::string value;
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size()) syntaxError(text_);
                if (text_[pos_] == '\'') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        value += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                value += text_[pos_++];
            }
            token_ = Token{Token::Kind::Text, value};
        } else if (c == '[' || c == '"') {
            char close = c == '[' ? ']' : '"';
            std::size_t end = text_.find(close, pos_ + 1);
            if (end == std::string_view::npos) syntaxError(text_);
            token_ = Token{Token::Kind::Name, std::string(text_.substr(pos_ + 1, end - pos_ - 1))};
            pos_ = end + 1;
        } else if ((c >= '0' && c <= '9') || (c == '-' && pos_ + 1 < text_.size() && text_[pos_ + 1] >= '0' &&
                                              text_[pos_ + 1] <= '9')) {
            std::size_t start = pos_++;
            while (pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.'))
                ++pos_;
            token_ = Token{Token::Kind::Number, std::string(text_.substr(start, pos_ - start))};
        } else if (c == '<' || c == '>' || c == '=' || c == '(' || c == ')') {
            char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
            std::size_t length =
                (c == '<' && (next == '=' || next == '>')) || (c == '>' && next == '=') ? 2 : 1;
            token_ = Token{Token::Kind::Symbol, std::string(text_.substr(pos_, length))};
            pos_ += length;
        } else {
            std::size_t start = pos_;
            while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ' &&
                   text_[pos_] != '(' && text_[pos_] != ')' && text_[pos_] != '=' && text_[pos_] != '<' &&
                   text_[pos_] != '>' && text_[pos_] != '\'')
                ++pos_;
            token_ = Token{Token::Kind::Name, std::string(text_.substr(start, pos_ - start))};
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Token token_;
};

} // namespace

struct FilterExpression::Node {
    enum class Kind { Or, And, Not, Compare, IsNull } kind = Kind::Compare;
    std::unique_ptr<Node> left, right;
    Operand a, b;
    Op op = Op::Eq;
    bool negate = false; // IS NOT NULL
};

namespace {

using Node = FilterExpression::Node;

Operand parseOperand(Lexer& lex) {
    Token t = lex.take();
    Operand o;
    switch (t.kind) {
    case Token::Kind::Name:
        if (sameName(t.text, "NULL")) {
            o.kind = Operand::Kind::Null;
        } else {
            o.kind = Operand::Kind::Field;
            o.text = t.text;
        }
        return o;
    case Token::Kind::Text:
        o.kind = Operand::Kind::Text;
        o.text = t.text;
        return o;
    case Token::Kind::Number:
        o.kind = Operand::Kind::Number;
        o.text = t.text;
        o.number = std::strtod(t.text.c_str(), nullptr);
        return o;
    default:
        syntaxError(lex.text());
    }
}

std::unique_ptr<Node> parseOr(Lexer& lex);

std::unique_ptr<Node> parsePrimary(Lexer& lex) {
    if (lex.isSymbol("(")) {
        lex.take();
        auto inner = parseOr(lex);
        if (!lex.isSymbol(")")) syntaxError(lex.text());
        lex.take();
        return inner;
    }
    auto node = std::make_unique<Node>();
    node->a = parseOperand(lex);
    if (lex.isWord("IS")) {
        lex.take();
        node->kind = Node::Kind::IsNull;
        if (lex.isWord("NOT")) {
            lex.take();
            node->negate = true;
        }
        if (!lex.isWord("NULL")) syntaxError(lex.text());
        lex.take();
        return node;
    }
    static const std::pair<std::string_view, Op> ops[] = {{"=", Op::Eq},  {"<>", Op::Ne}, {"<", Op::Lt},
                                                          {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
    bool known = false;
    for (const auto& [text, op] : ops) {
        if (lex.isSymbol(text)) {
            node->op = op;
            known = true;
        }
    }
    if (!known) syntaxError(lex.text());
    lex.take();
    node->b = parseOperand(lex);
    return node;
}

std::unique_ptr<Node> parseNot(Lexer& lex) {
    if (lex.isWord("NOT")) {
        lex.take();
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Not;
        node->left = parseNot(lex);
        return node;
    }
    return parsePrimary(lex);
}

std::unique_ptr<Node> parseAnd(Lexer& lex) {
    auto left = parseNot(lex);
    while (lex.isWord("AND")) {
        lex.take();
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::And;
        node->left = std::move(left);
        node->right = parseNot(lex);
        left = std::move(node);
    }
    return left;
}

std::unique_ptr<Node> parseOr(Lexer& lex) {
    auto left = parseAnd(lex);
    while (lex.isWord("OR")) {
        lex.take();
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Or;
        node->left = std::move(left);
        node->right = parseAnd(lex);
        left = std::move(node);
    }
    return left;
}

// A side of a comparison read for the other side's type.
struct Side {
    bool null = false;
    bool text = false;
    double number = 0;
    std::string str;
};

Side readSide(const TDataSet& dataSet, const Operand& o, TFieldType typeHint) {
    Side s;
    switch (o.kind) {
    case Operand::Kind::Null:
        s.null = true;
        return s;
    case Operand::Kind::Field: {
        TField& field = dataSet.FieldByName(o.text);
        const CellView c = field.cell();
        if (c.isNull()) {
            s.null = true;
        } else if (isTextType(field.DataType())) {
            s.text = true;
            s.str = c.asText();
        } else {
            s.number = c.asReal();
        }
        return s;
    }
    case Operand::Kind::Number:
        if (isTextType(typeHint)) {
            s.text = true;
            s.str = o.text;
        } else {
            s.number = o.number;
        }
        return s;
    case Operand::Kind::Text:
        if (isDateTimeType(typeHint)) {
            if (!rtl::TryStrToDateTime(o.text, s.number))
                throw rtl::DatabaseError("'" + o.text + "' is not a valid date and time");
        } else if (isNumericType(typeHint)) {
            if (!rtl::TryStrToFloat(o.text, s.number) &&
                !rtl::TryStrToFloat(o.text, s.number, rtl::FormatSettings::invariant()))
                throw rtl::DatabaseError("'" + o.text + "' is not a valid floating point value");
        } else {
            s.text = true;
            s.str = o.text;
        }
        return s;
    }
    return s;
}

TFieldType typeOf(const TDataSet& dataSet, const Operand& o) {
    return o.kind == Operand::Kind::Field ? dataSet.FieldByName(o.text).DataType() : ftUnknown;
}

bool compare(const Node& node, const TDataSet& dataSet, TFilterOptions options) {
    TFieldType ta = typeOf(dataSet, node.a), tb = typeOf(dataSet, node.b);
    Side a = readSide(dataSet, node.a, tb), b = readSide(dataSet, node.b, ta);
    if (a.null || b.null) {
        bool bothNull = a.null && b.null;
        return node.op == Op::Eq ? bothNull : node.op == Op::Ne ? !bothNull : false;
    }
    int order = 0;
    if (a.text || b.text) {
        std::string x = a.text ? a.str : std::to_string(a.number);
        std::string y = b.text ? b.str : std::to_string(b.number);
        if (options.contains(foCaseInsensitive)) {
            x = rtl::utf8::upper(x);
            y = rtl::utf8::upper(y);
        }
        bool partial = !options.contains(foNoPartialCompare) && node.b.kind == Operand::Kind::Text &&
                       !y.empty() && y.back() == '*' && (node.op == Op::Eq || node.op == Op::Ne);
        if (partial) {
            y.pop_back();
            bool prefix = x.compare(0, y.size(), y) == 0;
            return node.op == Op::Eq ? prefix : !prefix;
        }
        order = x.compare(y);
    } else {
        order = a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    }
    switch (node.op) {
    case Op::Eq:
        return order == 0;
    case Op::Ne:
        return order != 0;
    case Op::Lt:
        return order < 0;
    case Op::Le:
        return order <= 0;
    case Op::Gt:
        return order > 0;
    case Op::Ge:
        return order >= 0;
    }
    return false;
}

bool evaluate(const Node& node, const TDataSet& dataSet, TFilterOptions options) {
    switch (node.kind) {
    case Node::Kind::Or:
        return evaluate(*node.left, dataSet, options) || evaluate(*node.right, dataSet, options);
    case Node::Kind::And:
        return evaluate(*node.left, dataSet, options) && evaluate(*node.right, dataSet, options);
    case Node::Kind::Not:
        return !evaluate(*node.left, dataSet, options);
    case Node::Kind::IsNull: {
        bool isNull = node.a.kind == Operand::Kind::Null ||
                      (node.a.kind == Operand::Kind::Field && dataSet.FieldByName(node.a.text).IsNull());
        return node.negate ? !isNull : isNull;
    }
    case Node::Kind::Compare:
        return compare(node, dataSet, options);
    }
    return false;
}

} // namespace

FilterExpression::FilterExpression(std::unique_ptr<Node> root) : root_(std::move(root)) {}
FilterExpression::~FilterExpression() = default;

std::unique_ptr<FilterExpression> FilterExpression::parse(std::string_view text) {
    Lexer lex(text);
    auto root = parseOr(lex);
    if (lex.peek().kind != Token::Kind::End) syntaxError(text);
    return std::unique_ptr<FilterExpression>(new FilterExpression(std::move(root)));
}

bool FilterExpression::matches(const TDataSet& dataSet, TFilterOptions options) const {
    return evaluate(*root_, dataSet, options);
}

} // namespace data
