// Meaning and checks of the page settings.
#include "platform/dotmatrix/PageSettings.h"

#include "platform/rtl/Error.h"

#include <string>

namespace dotmatrix {
namespace {

void checkRange(const char* setting, int value, int low, int high) {
    if (value < low || value > high)
        throw rtl::Error(std::string("Valor inválido para ") + setting + ": " + std::to_string(value) +
                         " (de " + std::to_string(low) + " a " + std::to_string(high) + ")");
}

} // namespace

double linesPerInch(const PageSettings& settings) {
    return settings.lineSpacing == 2 ? 8.0 : 6.0;
}

Pitch defaultPitchOf(const PageSettings& settings) {
    switch (settings.defaultPitch) {
    case 2:
        return Pitch::cpi12;
    case 3:
        return Pitch::cpi17;
    case 4:
        return Pitch::cpi20;
    default:
        return Pitch::cpi10;
    }
}

Style defaultStyle(const PageSettings& settings) {
    return pitchStyle(defaultPitchOf(settings));
}

void checkLines(int lines) {
    checkRange("TamanhoQteLinhas", lines, 1, maxRow);
}

void checkColumns(int columns) {
    checkRange("TamanhoQteColunas", columns, 1, maxColumns);
}

void checkLineSpacing(int code) {
    checkRange("TamanhoQteLPP", code, 1, 2);
}

void checkDefaultPitch(int code) {
    checkRange("FonteTamanhoPadrao", code, 1, 4);
}

} // namespace dotmatrix
