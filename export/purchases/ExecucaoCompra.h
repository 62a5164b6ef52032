// One-statement queries of the purchase windows, each on a query object of its own that is freed when
// it is done: whether a statement gives a row, its first value, or its execution. Values reach the
// statement as bound parameters only.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace exportsettings::compra {

using TParametros = std::vector<std::pair<const char*, rtl::Variant>>;

// The statement opened (its rows fetched); on the purchase connection unless a database is given.
std::unique_ptr<data::TQuery> Abre(const std::string& sql, const TParametros& parametros,
                                   data::TDatabase* banco = nullptr);
// On the purchase connection unless a database is given (the host connection's "Data_Base").
bool TemLinha(const std::string& sql, const TParametros& parametros, data::TDatabase* banco = nullptr);
// The first row's first column; null when there is no row.
rtl::Variant PrimeiroValor(const std::string& sql, const TParametros& parametros,
                           data::TDatabase* banco = nullptr);
void Executa(const std::string& sql, const TParametros& parametros, data::TDatabase* banco = nullptr);

} // namespace exportsettings::compra
