// The blank of the text layout routines: the space character only (tabs and line breaks are not).
#pragma once

#include <string_view>

namespace frame {

std::string_view TrimBlanks(std::string_view texto);

} // namespace frame
