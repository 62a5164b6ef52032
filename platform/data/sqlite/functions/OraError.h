// The errors Oracle's built-in functions raise, as "ORA-nnnnn: text" database errors.
#pragma once

#include "platform/rtl/Error.h"

#include <cstdio>
#include <string>

namespace db::ora {

// Raises rtl::DatabaseError with Oracle's error number and text ("ORA-01722: invalid number").
[[noreturn]] inline void raise(int code, const std::string& text) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    throw rtl::DatabaseError(prefix + text, code);
}

[[noreturn]] inline void invalidNumber() {
    raise(1722, "invalid number");
}

} // namespace db::ora
