// Footer tables of styled and plain elements.
#include "printing/common/PelmorTexto.h"

#include "platform/dotmatrix/RdOperations.h"

namespace printing::pelmor {

void imprimeSimples(CorridaImpressao& corrida, int linha, int coluna, std::string_view texto) {
    dotmatrix::RdImprimeTexto(corrida.componente, linha, coluna + corrida.deslocamento, texto,
                              dotmatrix::defaultColour);
}

void imprimeElementos(CorridaImpressao& corrida, const std::vector<Elemento>& elementos) {
    for (const auto& elemento : elementos) {
        const std::string texto = elemento.texto();
        if (elemento.estilo)
            corrida.imprime(elemento.linha, elemento.coluna, texto, *elemento.estilo);
        else
            imprimeSimples(corrida, elemento.linha, elemento.coluna, texto);
    }
}

} // namespace printing::pelmor
