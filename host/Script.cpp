// Reading the host's script.
#include "host/Script.h"

#include <array>

namespace host {

namespace {

// Turns the script's text into a list of checked steps. parseScript cuts the text into lines, has
// splitWords break each into words, and looks the first word up in kSteps, which also gives the
// allowed number of arguments and the usage text for the error. The first bad line raises
// BadInput, so a caller gets the whole list or none of it. stepName and Step::where read the same
// table backwards, from kind to name, for messages.
struct StepSyntax {
    StepKind kind;
    const char* name;
    int minArgs;
    int maxArgs; // -1: any number
    const char* usage;
};

// The size must match the number of rows: a spare entry would hold a null name, which parseScript
// would compare with a word. A kind without a row cannot be written in a script and is shown as
// "?".
constexpr std::array<StepSyntax, 20> kSteps = {{
    {StepKind::Load, "load", 1, 1, "load PATH"},
    {StepKind::Bind, "bind", 0, -1, "bind [NAME=value | -NAME | none]..."},
    {StepKind::Call, "call", 1, 3, "call EXPORT [ARG]..."},
    {StepKind::Answer, "answer", 1, 1, "answer BUTTON"},
    {StepKind::Choose, "choose", 1, 1, "choose PATH"},
    {StepKind::Press, "press", 1, 1, "press NAME"},
    {StepKind::Type, "type", 2, 2, "type NAME TEXT"},
    {StepKind::Focus, "focus", 1, 1, "focus NAME"},
    {StepKind::Key, "key", 1, 1, "key KEY"},
    {StepKind::Click, "click", 2, 3, "click GRID ROW [COLUMN]"},
    {StepKind::Expand, "expand", 2, 2, "expand GRID ROW"},
    {StepKind::Collapse, "collapse", 2, 2, "collapse GRID ROW"},
    {StepKind::Describe, "describe", 0, 0, "describe"},
    {StepKind::Close, "close", 0, 0, "close"},
    {StepKind::Unload, "unload", 0, 0, "unload"},
    {StepKind::Certificate, "certificate", 1, -1, "certificate [avulsa] ORDER..."},
    {StepKind::Print, "print", 2, 4, "print EXPORT OUTBASE [RDprint1 | RDprint2] [LINESxCOLUMNS]"},
    {StepKind::Wait, "wait", 1, 1, "wait MILLISECONDS"},
    {StepKind::Reader, "reader", 1, 1, "reader PATH"},
    {StepKind::Scan, "scan", 1, 1, "scan CODE"},
}};

std::string lineText(int line) {
    return "line " + std::to_string(line);
}

} // namespace

std::string Step::where() const {
    std::string text = lineText(line) + ": " + stepName(kind);
    if (kind != StepKind::Type && kind != StepKind::Bind)
        for (const auto& arg : args)
            text += " " + arg;
    return text;
}

const char* stepName(StepKind kind) {
    for (const auto& step : kSteps)
        if (step.kind == kind) return step.name;
    return "?";
}

std::vector<std::string> splitWords(std::string_view line, int lineNumber) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        // A quote counts only at the start of a word. NAME="a b" without an outer quote gives two
        // words, NAME="a and b", and backslashes stay as written.
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        for (++i;; ++i) {
            if (i >= line.size()) throw BadInput(lineText(lineNumber) + ": a quoted text is not closed");
            if (line[i] == '"') break;
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                // Any other escaped character stands for itself, which covers \" and \\.
                word += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            } else {
                word += line[i];
            }
        }
        // Steps over the closing quote, which ends the word even when no blank follows: "ab"cd
        // gives ab and cd.
        ++i;
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Step> parseScript(std::string_view text) {
    std::vector<Step> steps;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; taking off all that is left then ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> words = splitWords(line, number);
        if (words.empty() || words.front().starts_with('#')) continue;
        const StepSyntax* syntax = nullptr;
        for (const auto& candidate : kSteps)
            if (words.front() == candidate.name) syntax = &candidate;
        if (syntax == nullptr)
            throw BadInput(lineText(number) + ": the host does not understand \"" + words.front() + "\"");
        const int count = static_cast<int>(words.size()) - 1;
        if (count < syntax->minArgs || (syntax->maxArgs >= 0 && count > syntax->maxArgs))
            throw BadInput(lineText(number) + ": write it as \"" + syntax->usage + "\"");
        steps.push_back({syntax->kind, number, std::vector<std::string>(words.begin() + 1, words.end())});
    }
    return steps;
}

} // namespace host
