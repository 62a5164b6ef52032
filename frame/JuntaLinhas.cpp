// Joins the lines of a text with single blanks.
#include "frame/JuntaLinhas.h"

#include "frame/Blanks.h"

namespace frame {

std::string JuntaLinhas(std::string_view texto) {
    std::string resultado;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        auto fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        resultado += TrimBlanks(texto.substr(inicio, fim - inicio));
        resultado += ' ';
        // CR LF is one line break; a lone CR or LF is one as well.
        if (fim < texto.size() && texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n')
            ++fim;
        inicio = fim + 1;
    }
    return std::string(TrimBlanks(resultado));
}

} // namespace frame
