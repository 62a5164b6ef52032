// The installation's mail key: a random secret in a file only its user can read.
#pragma once

#include <array>
#include <string>

namespace ventrel {

using Key = std::array<unsigned char, 32>;

// $XDG_CONFIG_HOME/orvalis/mail.key, or ~/.config/orvalis/mail.key; raises when neither variable is set.
std::string mailKeyPath();

// The key of the file at `path`. With `create`, a missing file is made (mode 0600, never replacing
// one that another process made meanwhile); otherwise a missing file raises. Raises std::runtime_error
// with a clear text when the file is not a regular file of the current user readable only by them, or
// does not hold a key.
Key loadMailKey(const std::string& path, bool create);

} // namespace ventrel
