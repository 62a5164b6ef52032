// The statements of the purchase-order item window: material search and check, the item's cost shares
// and their totals, the distribution tables and the authority rule sets of cost objects.
#pragma once

#include <string>

namespace exportsettings::compra {

// The materials that may be bought; `direta`: only those of direct purchase the user may buy.
std::string PesquisaMaterial(bool direta);
// One material by :CODIGO_MATERIAL under the same conditions: name, unit, BRC type (0) and its
// description ('-').
std::string SelectMaterialItem(bool direta);
std::string SelectDistribuicao();
std::string SelectTotalDistribuicao();
std::string SelectPrimeiraDistribuicao();
std::string PesquisaTabelaRateio();
std::string BlocoGeraDistribuicao();
std::string SelectSomaDistribuicao();
// Host connection: the rules of :codigo_objeto_custo, and the distinct rule sets of two cost objects.
std::string SelectRegrasObjetoCusto();
std::string SelectUniaoRegrasObjetoCusto();

} // namespace exportsettings::compra
