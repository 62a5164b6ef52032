// Scans statement text as the framework's parameter check does: the names of `:NAME` parameters
// outside literals, quoted names and comments, in order of first use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

// Each name once (compared without regard to case), spelled as first written. "::" and ":=" are not
// parameters; ":"name"" is the quoted name.
std::vector<std::string> parameterNames(std::string_view sql);

// True when the text holds nothing but blanks and comments (a statement that must not run).
bool isOnlyComments(std::string_view sql);

// True when the statement is an anonymous block (BEGIN or DECLARE first).
bool isBlock(std::string_view sql);

// The first word of the statement, upper-cased ("SELECT", "UPDATE"...), skipping comments.
std::string firstWord(std::string_view sql);

// The table named first after the statement's top-level FROM ("NOVRA_MAT.ORDEM_COMPRA"), or empty
// when there is none or it is not a plain name.
std::string firstTableAfterFrom(std::string_view sql);

} // namespace data
