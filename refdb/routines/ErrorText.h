// The rule by which NOVRA.PKG_ERRO.MENSAGEM_ERRO turns a technical database message into the user's text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace refdb::routines {

// A known fragment of technical messages (an Oracle code such as "ORA-00001", a constraint name, an
// engine phrase) and the user's text for it.
struct ErrorText {
    std::string pattern;
    std::string message;
};

// The user's text of a technical message: the text of an application error (ORA-20000 to ORA-20999,
// up to the next "ORA-" line), else the message of the first text whose pattern occurs in it
// (case-sensitive, in the order given), else the technical message unchanged.
std::string userMessage(std::string_view technical, const std::vector<ErrorText>& texts);

} // namespace refdb::routines
