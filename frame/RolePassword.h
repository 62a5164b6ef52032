// The password of the database role NOVRA_USER: a deployment setting, never held in the code.
#pragma once

#include <string>

namespace frame {

// The password from the environment variable ORVALIS_ROLE_PASSWORD or, when that is not set, from the
// entry "ROLE PASSWORD" of the settings file: the file that ORVALIS_SETTINGS names, else
// $HOME/.config/orvalis/settings.ini. The file must be a regular file of the user that only its owner
// can read or write. Raises rtl::Error naming the variable or the file (never the password) when the
// setting is missing, empty or the file is refused.
std::string RolePassword();

} // namespace frame
