// Tokenizer of Oracle statement texts: words, quoted names, literals, parameters and symbols.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db::dialect {

enum class TokenKind {
    Word,   // unquoted identifier or keyword; `text` upper-cased
    Quoted, // "Name": `text` without the quotes, case kept
    Number, // `text` as written
    String, // 'text': `text` with '' unescaped
    Param,  // :NAME or :1; `text` upper-cased, without the colon
    Symbol, // punctuation and operators: ( ) , . ; + - * / || = <> < <= > >= := : and so on
    End,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::string_view raw; // the token as written in the statement
    int line = 1;

    bool is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool isWord(std::string_view w) const { return is(TokenKind::Word, w); }
    bool isSymbol(std::string_view s) const { return is(TokenKind::Symbol, s); }
};

struct Lexed {
    std::vector<Token> tokens;  // always ends with an End token
    std::string programComment; // first comment such as /*PRG# 8159*/, as written
};

// Splits a statement text into tokens. Comments are dropped (the first program comment is kept in
// `programComment`); "::" outside literals is a literal colon. Raises rtl::DatabaseError on an
// unterminated literal, quoted name or comment, a character that starts no token, a NUL character or
// bytes that are not UTF-8.
Lexed tokenize(std::string_view text);

// The program comment of a text without tokenizing it, for errors raised before tokens exist.
std::string findProgramComment(std::string_view text);

} // namespace db::dialect
