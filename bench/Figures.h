// Figures derived from the benchmark times (ratios, shares), printed after every benchmark has run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Seconds per iteration by benchmark function name: the median of the rounds. `rounds` keeps each
// round's figure in round order, so the two sides of a ratio pair up round by round.
struct Times : std::map<std::string, double> {
    std::map<std::string, std::vector<double>> rounds;
};

// Registers a printer of derived figures; returns a token so a file can register at static
// initialisation (`const int registered = bench::addFigures(...)`).
int addFigures(std::function<void(const Times&)> printer);

// "what  median [lowest-highest]  (goal g)" of times[numerator] / times[denominator] taken round by
// round; nothing when either is missing.
void printRatio(const Times& times, const char* what, const char* numerator, const char* denominator,
                double goal);

} // namespace bench
