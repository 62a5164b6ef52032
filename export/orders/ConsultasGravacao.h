// The statements of the order window's save in the Oracle dialect: the processed inclusion of the order
// in the trade-integration queue and the order's pending update rows there.
#pragma once

#include <string>

namespace exportorders {

// One row when the inclusion row of order :CHAVE of :CODIGO_EMPRESA has been processed.
std::string SelectInclusaoRealizada();
// Q_VerificaIntegracaoFila: the pending update rows of order :CHAVE.
std::string SelectVerificaIntegracaoFila();

} // namespace exportorders
