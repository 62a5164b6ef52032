// The automatic invoice number: the head office's counter raised by this station, skipping the numbers
// that invoices already hold.
#pragma once

#include "platform/data/Database.h"

#include <string>

namespace exportorders {

// Raises the counter of `empresaMatriz` (committed at once, never given back) until the raised value,
// with "/" and the suffix when the row has one, is a number no invoice of any order holds, and returns
// that number. The candidate is always the value this call's own raise produced, so two stations never
// get the same one. Errors of the database reach the caller; the raises already made stay.
std::string ProximoNumeroInvoice(data::TDatabase& banco, int empresaMatriz);

} // namespace exportorders
