// The host's script: one step per line (load, bind, call, answer, choose, press, type, focus, key,
// click, expand, collapse, describe, close, unload, certificate, print, wait, reader, scan), read whole
// before anything runs so that a line the host does not understand stops it first.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class StepKind {
    Load,
    Bind,
    Call,
    Answer,
    Choose,
    Press,
    Type,
    Focus,
    Key,
    Click,
    Expand,
    Collapse,
    Describe,
    Close,
    Unload,
    Certificate,
    Print,
    Wait,
    Reader,
    Scan
};

struct Step {
    StepKind kind = StepKind::Load;
    int line = 0;                  // 1-based line of the script
    std::vector<std::string> args; // the words after the step's name, quotes removed

    // "line 3: call Ex_F_Teste" for messages.
    std::string where() const;
};

// Bad input: a script, library, export or database the host cannot use (exit status 2).
class BadInput : public std::runtime_error {
public:
    explicit BadInput(const std::string& message) : std::runtime_error(message) {}
};

// Words are separated by blanks; a word in double quotes may hold blanks and the escapes \" \\ \n \t.
// Blank lines and lines whose first word starts with '#' are skipped. Raises BadInput naming the line
// for an unknown step, a wrong number of words or an unclosed quote.
std::vector<Step> parseScript(std::string_view text);

// The words of one line (exposed for the bind values).
std::vector<std::string> splitWords(std::string_view line, int lineNumber);

const char* stepName(StepKind kind);

} // namespace host
