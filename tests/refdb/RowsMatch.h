// Comparison of result text with expected text in which a cell "*" stands for any value but null.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace refdb::testing {

::testing::AssertionResult rowsMatch(const std::string& actual, const std::string& expected);

} // namespace refdb::testing
