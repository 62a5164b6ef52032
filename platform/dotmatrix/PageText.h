// Text output of a job: page text for tests and files, and the list of refused writes.
#pragma once

#include "platform/dotmatrix/PageGrid.h"
#include "platform/dotmatrix/PrintJob.h"

#include <string>

namespace dotmatrix {

// The page's rows up to its last non-blank one, each without trailing blanks and ending in "\n".
std::string pageText(const PageGrid& page);
// Every row of every page, each ending in "\n", each page followed by a form feed "\f".
std::string jobText(const PrintJob& job);
// One line per refused write: "Página 1: Erro #09 - (POSIÇÃO INVÁLIDA) Linha 36, Coluna 150: 22".
std::string refusalLog(const PrintJob& job);

} // namespace dotmatrix
