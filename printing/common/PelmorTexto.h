// Footer tables whose elements print either styled or plain (the component's default attributes),
// for the layouts that mix both operations.
#pragma once

#include "printing/common/CorridaImpressao.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace printing::pelmor {

// One element at a fixed row and column; without a style it goes through the plain text operation.
// An empty text prints nothing, which is how a "printed when" condition that fails reads.
struct Elemento {
    int linha;
    int coluna;
    std::function<std::string()> texto;
    std::optional<int> estilo = estiloTexto;
};

inline constexpr std::nullopt_t simples = std::nullopt;

// Plain text at a row and a column (the run's offset added); the component refuses what is off the page.
void imprimeSimples(CorridaImpressao& corrida, int linha, int coluna, std::string_view texto);

// The elements in order.
void imprimeElementos(CorridaImpressao& corrida, const std::vector<Elemento>& elementos);

} // namespace printing::pelmor
