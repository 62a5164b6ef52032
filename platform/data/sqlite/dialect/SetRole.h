// SET ROLE name IDENTIFIED BY secret, read without the tokenizer so that no error can show the secret.
#pragma once

#include <string>
#include <string_view>

namespace db::dialect {

// True when the text, after blanks and comments, starts with SET ROLE.
bool isSetRole(std::string_view text);

// Reads the role and its password ("NONE" and "ALL" are roles too). Raises rtl::DatabaseError
// "SET ROLE statement is malformed", with nothing of the text, on anything else.
void readSetRole(std::string_view text, std::string& role, std::string& password);

} // namespace db::dialect
