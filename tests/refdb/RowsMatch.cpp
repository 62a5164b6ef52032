// Cell-by-cell comparison of tab-separated result text.
#include "tests/refdb/RowsMatch.h"

#include <vector>

namespace refdb::testing {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool cellMatches(const std::string& actual, const std::string& expected) {
    return expected == "*" ? actual != "\\N" : actual == expected;
}

} // namespace

::testing::AssertionResult rowsMatch(const std::string& actual, const std::string& expected) {
    const auto actualLines = split(actual, '\n');
    const auto expectedLines = split(expected, '\n');
    bool same = actualLines.size() == expectedLines.size();
    for (std::size_t i = 0; same && i < actualLines.size(); ++i) {
        const auto a = split(actualLines[i], '\t');
        const auto e = split(expectedLines[i], '\t');
        same = a.size() == e.size();
        for (std::size_t k = 0; same && k < a.size(); ++k)
            same = cellMatches(a[k], e[k]);
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rows\n" << actual << "expected\n" << expected;
}

} // namespace refdb::testing
