// The supplier bank-data window's statements.
#include "export/purchases/ConsultasDadosBancarios.h"

namespace exportsettings {

// Supplies the SQL that loads a supplier's bank details, lists the banks and saves the edited
// details. The bank is outer-joined, so a supplier with no bank still comes back, with a null
// DESCRICAO_BANCO.
std::string SelectFornecedorDadosBancario() {
    return "SELECT F.CODIGO_FORNECEDOR, F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.NOME_FANTASIA,\n"
           "       F.CODIGO_FORNECEDOR||'   '||F.RAZAO_SOCIAL NOME_FORNECEDOR,\n"
           "       F.FORMA_LANCAMENTO, F.CODIGO_BANCO, B.NOME DESCRICAO_BANCO,\n"
           "       F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR, "
           "F.DIGITO_CONTA_CORRENTE,\n"
           "       F.TIPO_CHAVE, F.CHAVE_PIX\n"
           "  FROM NOVRA_MAT.FORNECEDOR F, NOVRA_FIN.BANCO B\n"
           " WHERE B.CODIGO_BANCO (+) = F.CODIGO_BANCO\n"
           "   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR";
}

std::string SelectBancos() {
    return "SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM NOVRA_FIN.BANCO B ORDER BY B.NOME";
}

std::string UpdateDadosBancarios() {
    // The COMMIT inside the block also makes permanent whatever else is pending on the same
    // session, so the caller cannot roll it back afterwards. DECODE turns a bound 0 into null:
    // bank 0 clears CODIGO_BANCO, bank 25 is stored as 25. A supplier code that matches no row
    // raises no error.
    return "BEGIN\n"
           "UPDATE NOVRA_MAT.FORNECEDOR\n"
           "   SET FORMA_LANCAMENTO = :FORMA_LANCAMENTO,\n"
           "       CODIGO_BANCO = DECODE(:CODIGO_BANCO,0,NULL,:CODIGO_BANCO),\n"
           "       CODIGO_AGENCIA = DECODE(:CODIGO_AGENCIA,0,NULL,:CODIGO_AGENCIA),\n"
           "       DIGITO_AGENCIA = :DIGITO_AGENCIA,\n"
           "       CONTA_CORRENTE_FORNECEDOR = "
           "DECODE(:CONTA_CORRENTE_FORNECEDOR,0,NULL,:CONTA_CORRENTE_FORNECEDOR),\n"
           "       DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE,\n"
           "       TIPO_CHAVE = :TIPO_CHAVE,\n"
           "       CHAVE_PIX = :CHAVE_PIX\n"
           " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ;\n"
           "COMMIT;\n"
           "END;";
}

} // namespace exportsettings
