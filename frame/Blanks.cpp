// Trimming of space characters.
#include "frame/Blanks.h"

namespace frame {

std::string_view TrimBlanks(std::string_view texto) {
    const auto first = texto.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return texto.substr(first, texto.find_last_not_of(' ') - first + 1);
}

} // namespace frame
