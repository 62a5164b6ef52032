// Names of fields, parameters and databases compare without regard to case, as the framework's do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace data {

bool sameName(std::string_view a, std::string_view b);
std::string upperName(std::string_view name);
// A hash that names equal under sameName share.
std::size_t nameHash(std::string_view name);

// An SQL identifier that may be pasted into a statement: letters, digits, '_', '$', '#', starting with
// a letter; `qualified` also takes "SCHEMA.NAME".
bool isIdentifier(std::string_view name, bool qualified = false);

} // namespace data
