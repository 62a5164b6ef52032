// The formatting rules of every layout: weights, quantities, copies, seal time and date parts.
#pragma once

#include "platform/rtl/DateTime.h"

#include <string>

namespace printing {

// ",0.000" (or ",0.00") with the workstation's separators, right-aligned in `largura`; a longer
// text comes back whole.
std::string formataPeso(double peso, int largura);
std::string formataQuantidade(double quantidade, int largura);
// The picture itself, for footers whose Part names another one.
std::string formataNumero(const char* picture, double valor, int largura);
// Copies, "00".
std::string formataVias(double vias);
// A time in the workstation's long time format.
std::string formataHora(rtl::TDateTime hora);

// The parts of a date the date line prints.
struct PartesData {
    std::string dia; // "DD"
    std::string mes; // NomeMes of the decoded month
    std::string ano; // "YY" or "YYYY"
};
enum class FormaAno { YY, YYYY };
PartesData partesData(rtl::TDateTime data, FormaAno ano);

} // namespace printing
