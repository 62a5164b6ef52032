// The statements of the order window's save.
#include "export/orders/ConsultasGravacao.h"

namespace exportorders {

// Selects the constant 1, so the answer is whether a row comes back; an inclusion still at 'P'
// gives none.
std::string SelectInclusaoRealizada() {
    return "SELECT /*PRG# 8159*/ 1\n"
           "  FROM NOVRA_VEN.INTEGRACAO_OSGT\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "   AND TABELA = 'ORDEM_VENDA'\n"
           "   AND CHAVE = :CHAVE\n"
           "   AND TIPO_TRANSACAO = 'I'\n"
           "   AND STATUS_INTEGRACAO = 'I'";
}

// Takes no company: :CHAVE is the one parameter to bind, and no row means no update is waiting.
std::string SelectVerificaIntegracaoFila() {
    return "SELECT /*PRG# 8159*/ 1\n"
           "  FROM NOVRA_VEN.INTEGRACAO_OSGT\n"
           " WHERE TABELA = 'ORDEM_VENDA'\n"
           "   AND TIPO_TRANSACAO = 'U'\n"
           "   AND STATUS_INTEGRACAO = 'P'\n"
           "   AND CHAVE = :CHAVE";
}

} // namespace exportorders
