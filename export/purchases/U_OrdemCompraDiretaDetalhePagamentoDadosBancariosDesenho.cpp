// The design of the supplier's payment preference and bank data window: the supplier, the form of
// payment, the bank with the name it fills, branch and account each with its digit, the kind of PIX
// key and the key. Tab goes bank, branch, branch digit, account, account digit, PIX key; the two
// radio groups take no tab stop and are reached by mouse.
#include "export/purchases/U_OrdemCompraDiretaDetalhePagamentoDadosBancarios.h"

#include "platform/ui/Design.h"

namespace exportsettings {

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::desenha() {
    constexpr int campo = 100;  // where the fields start, right of the label column
    constexpr int digito = 262; // the digits' column, right of their labels
    setBounds(0, 0, 560, 300);
    ui::applyDesign({
        {DBT_NomeFornecedor, campo, 47, 452, 15, "Fornecedor"},
        {DBE_Banco, campo, 120, 50, 21, "Banco"},
        {SB_Banco, campo + 52, 120, 21, 21},
        {DBText2, campo + 76, 123, 376, 15},
        {DBE_Agencia, campo, 144, 110, 21, "Agência"},
        {DBE_DigitoAgencia, digito, 144, 80, 21, ui::labelFrom(digito - 44, "Digito")},
        {DBE_ContaCorrente, campo, 168, 110, 21, "Conta"},
        {DBE_DigitoConta, digito, 168, 80, 21, ui::labelFrom(digito - 44, "Digito")},
        {DBM_ChavePix, campo, 248, 452, 42, "Chave Pix"},
        {DBRG_FormaLancamento, 8, 68, 544, 44},
        {DBRG_TipoChavePix, 8, 196, 544, 44},
    });
}

} // namespace exportsettings
