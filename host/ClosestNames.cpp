// Names nearest to a mistyped one.
#include "host/ClosestNames.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace host {

namespace {

// Levenshtein's distance between two names, ASCII letters compared in any case.
std::size_t nameDistance(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string> closestNames(std::string_view wanted, const std::vector<std::string>& names) {
    const std::size_t nearEnough = std::max<std::size_t>(2, wanted.size() / 3);
    std::size_t best = nearEnough + 1;
    std::vector<std::string> closest;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const std::size_t distance = nameDistance(wanted, name);
        if (distance > best) continue;
        if (distance < best) closest.clear();
        best = distance;
        if (std::find(closest.begin(), closest.end(), name) == closest.end()) closest.push_back(name);
    }
    if (closest.size() > kClosestNames) closest.resize(kClosestNames);
    return closest;
}

std::string joinedNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return out;
}

} // namespace host
