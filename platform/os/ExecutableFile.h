// Whether a path names a program that can be started.
#pragma once

#include <string>

namespace os {

// True when `path` is absolute and names an existing regular file (a link is read through) that the
// user may execute.
bool isExecutableFile(const std::string& path);

} // namespace os
