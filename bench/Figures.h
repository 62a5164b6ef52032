// Figures derived from the benchmark times (ratios, shares), printed after every benchmark has run.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

// Seconds per iteration by benchmark function name (the median when runs repeat).
using Times = std::map<std::string, double>;

// Registers a printer of derived figures; returns a token so a file can register at static
// initialisation (`const int registered = bench::addFigures(...)`).
int addFigures(std::function<void(const Times&)> printer);

// "what  ratio  (goal g)" for times[numerator] / times[denominator]; nothing when either is missing.
void printRatio(const Times& times, const char* what, const char* numerator, const char* denominator,
                double goal);

} // namespace bench
