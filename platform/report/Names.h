// Component names compare without regard to ASCII case, as the framework's do.
#pragma once

#include <string_view>

namespace report {

bool sameName(std::string_view a, std::string_view b);

} // namespace report
