// Page settings of a print component: lines and columns of the form, line spacing and default pitch.
#pragma once

#include "platform/dotmatrix/Style.h"

namespace dotmatrix {

// Limits of the settings; rows written may reach `maxRow` whatever the page length.
inline constexpr int maxRow = 999;
inline constexpr int maxColumns = 999;

struct PageSettings {
    int lines = 66;       // TamanhoQteLinhas: lines per page, 1 to maxRow
    int columns = 80;     // TamanhoQteColunas: columns per line, 1 to maxColumns
    int lineSpacing = 1;  // TamanhoQteLPP: 1 six lines per inch, 2 eight lines per inch
    int defaultPitch = 1; // FonteTamanhoPadrao: 1 10 cpi, 2 12 cpi, 3 17 cpi, 4 20 cpi

    bool operator==(const PageSettings&) const = default;
};

double linesPerInch(const PageSettings& settings);
Pitch defaultPitchOf(const PageSettings& settings);
// The component's default attributes: the default pitch and nothing else.
Style defaultStyle(const PageSettings& settings);

// Checks of each setting; rtl::Error naming the setting, the value and the range when outside it.
void checkLines(int lines);
void checkColumns(int columns);
void checkLineSpacing(int code);
void checkDefaultPitch(int code);

} // namespace dotmatrix
