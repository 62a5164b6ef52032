// Matching technical database messages against the known texts.
#include "refdb/routines/ErrorText.h"

#include <cctype>

namespace refdb::routines {
namespace {

std::string_view trimmedErrorText(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The text raised by the server's own code: "ORA-20xxx: text", up to the next line that starts an
// Oracle code (the error stack), empty when there is none.
std::string_view applicationText(std::string_view technical) {
    for (auto at = technical.find("ORA-20"); at != std::string_view::npos;
         at = technical.find("ORA-20", at + 1)) {
        const auto code = technical.substr(at + 4);
        if (code.size() < 6 || code[5] != ':') continue;
        bool digits = true;
        for (int i = 2; i < 5; ++i)
            digits = digits && std::isdigit(static_cast<unsigned char>(code[static_cast<std::size_t>(i)]));
        if (!digits) continue;
        auto text = code.substr(6);
        const auto stack = text.find("\nORA-");
        if (stack != std::string_view::npos) text = text.substr(0, stack);
        return trimmedErrorText(text);
    }
    return {};
}

} // namespace

std::string userMessage(std::string_view technical, const std::vector<ErrorText>& texts) {
    if (const auto text = applicationText(technical); !text.empty()) return std::string(text);
    for (const auto& known : texts)
        if (!known.pattern.empty() && technical.find(known.pattern) != std::string_view::npos)
            return known.message;
    return std::string(technical);
}

} // namespace refdb::routines
