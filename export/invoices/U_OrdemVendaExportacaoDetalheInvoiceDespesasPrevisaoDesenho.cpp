// The forecast window's design.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"

#include "platform/ui/Design.h"

#include <utility>

namespace exportorders {

// Labels on the left, right-aligned, each naming its field; the account's description beside its
// code and search button.
void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::desenha() {
    setBounds(0, 0, 520, 200);
    ui::applyDesign({
        {lblEmpresa, 8, 47, 98, 15},
        {dbtEmpresa, 110, 47, 400, 15},
        {lblDataPrevisao, 8, 72, 98, 15},
        {edtDataPrevisao, 110, 69, 100, 21},
        {lblContaContabil, 8, 97, 98, 15},
        {edtContaContabil, 110, 94, 100, 21},
        {btnContaContabil, 212, 94, 22, 21},
        {edtDescricaoContaContabil, 237, 94, 273, 21},
        {lblValor, 8, 122, 98, 15},
        {edtValor, 110, 119, 120, 21},
    });
    ui::nameByLabels({{lblEmpresa, nullptr},
                      {lblDataPrevisao, edtDataPrevisao},
                      {lblContaContabil, edtContaContabil},
                      {lblValor, edtValor}});
}

} // namespace exportorders
