// The supplier bank-data window's statements in the Oracle dialect.
#pragma once

#include <string>

namespace exportsettings {

// Qr_FornecedorDadosBancario: the supplier :CODIGO_FORNECEDOR with its bank's name.
std::string SelectFornecedorDadosBancario();
// The search of the banks, by name: "Nome", "Código".
std::string SelectBancos();
// GravaDadosBancarios: the payment preference of :CODIGO_FORNECEDOR, committed by itself. Numbers
// (bank, branch, account) are bound as numbers, 0 storing null; the rest as texts.
std::string UpdateDadosBancarios();

} // namespace exportsettings
