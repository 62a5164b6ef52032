// The name of the workstation: the remote-desktop client's name when there is a usable one, else the
// computer's name.
#pragma once

#include <string>

namespace frame {

// The environment variable "ClientName", unless it is, trimmed, empty, "Console", "MS Sans Serif" or
// shorter than 4 characters, or contains "?" or "ÿ"; then the computer name (at most 15 characters,
// as read into a buffer of 16). Upper case; a client name keeps its surrounding blanks.
std::string NomeEstacao();

} // namespace frame
