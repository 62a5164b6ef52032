// The stored columns of the export parameter row, the values a new row starts with, and the list's
// statements over the row: its select with the display columns, and the insert, update and delete.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/rtl/Variant.h"

#include <string>
#include <vector>

namespace exportsettings {

// Every column the row's insert and update write, in table order; the signature image is not one of
// them (it is written only by its own statements).
const std::vector<std::string>& ColunasGravadas();

struct ValorPadrao {
    const char* coluna;
    rtl::Variant valor;
};
// The values a row created in the list starts with; every other column starts null.
const std::vector<ValorPadrao>& ValoresPadrao();
// Writes the starting values into the row being inserted.
void PreencheValoresPadrao(data::TDataSet& tabela);

// The list's statement: every stored column plus the display columns of the referenced rows.
std::vector<std::string> SelectParametros();
std::string InsertParametro();
// Keyed by the old company code, so that a changed code moves the row.
std::string UpdateParametro();
std::string DeleteParametro();

} // namespace exportsettings
