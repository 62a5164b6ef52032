// Joins a text of several lines into one line.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// Each line (split at CR, LF or CR LF) trimmed of blanks and followed by one blank, the whole trimmed;
// an empty line inside the text therefore leaves two blanks between its neighbours.
std::string JuntaLinhas(std::string_view texto);

} // namespace frame
