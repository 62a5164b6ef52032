// The checks a cost share of a direct-application item passes before it is posted: a positive value,
// no more than what remains to distribute, the account checks of the distribution window, and the
// authority rule sets of its cost object.
#include "export/settings/CalculoCompra.h"
#include "export/settings/ConsultasOrdemCompra.h"
#include "export/settings/ConsultasOrdemCompraItem.h"
#include "export/settings/ExecucaoCompra.h"
#include "export/settings/U_OrdemCompraDireta.h"
#include "export/settings/U_OrdemCompraDiretaDetalhe.h"
#include "export/settings/U_OrdemCompraDiretaDetalheItem.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/MessageBox.h"

#include <cmath>

namespace exportsettings {

namespace {

// Does not return: Q_DistribBeforePost tests its amounts with no return after a refusal, so this
// must leave through rtl::abort() for the share to stay unposted.
[[noreturn]] void advertenciaDistribuicao(const std::string& texto) {
    frame::Application().messageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONERROR);
    rtl::abort();
}

// Cents, halves to even, as the share check reads its amounts.
double centavosPares(double valor) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even cent:
    // a product of 12.5 becomes 12 and gives 0.12, while 37.5 becomes 38 and gives 0.38.
    return std::nearbyint(compra::Multiplica(valor, 100)) / 100;
}

} // namespace

// Checks run from the row's own amount to the database rules, and the first failure aborts, so
// each later check can count on the earlier ones having passed.
void TF_OrdemCompraDiretaDetalheItem::Q_DistribBeforePost(data::TDataSet& share) {
    const data::TField& valor = share.FieldByName("VALOR");
    // Null is tested apart from zero, though both get the same message.
    if (valor.IsNull() || valor.AsFloat() <= 0)
        advertenciaDistribuicao("O Valor deve ser maior do que 0 (zero).");
    // The total is refreshed only when its query is closed; if it is already open, the remaining
    // amount is taken from the rows it holds.
    if (!Q_TotalDistrib->Active()) AtualizaTotalDistribuicao();
    const double restante = centavosPares(Q_TotalDistrib->FieldByName("VALOR_A_DISTRIBUIR").AsFloat());
    // Only the increase over the share's previous amount is charged against the remainder. With 30
    // stored, 50 typed and 20 left, the increase is 20 and passes; 50.01 gives 20.01 and is
    // refused. Lowering a share gives a negative increase, which passes whenever the remainder is
    // not below it.
    const double aumento = centavosPares(compra::Subtrai(valor.AsFloat(), Valor_Antigo_Distrib));
    if (aumento > restante) advertenciaDistribuicao("Valor a ser distribuído foi ultrapassado !");
    if (VerificaContaDistribuicao) VerificaContaDistribuicao(share);
    regrasAlcadaDistribuicao(share);
}

// Returns quietly when the rules do not apply, and aborts through recusa when they apply and fail.
void TF_OrdemCompraDiretaDetalheItem::regrasAlcadaDistribuicao(data::TDataSet& share) {
    const rtl::Variant empresa = detalhe.lista.qryEmpresa->FieldByName("CODIGO_EMPRESA").Value();
    auto ativa =
        compra::Abre(compra::SelectAtivarAlcadas(), {{"codigo_empresa", empresa}}, &frame::Database1());
    // No row for the company counts as switched off, just as a value other than 1 does.
    if (ativa->IsEmpty() || ativa->Fields()[0].AsInteger() != 1) return;
    if (item().FieldByName("TIPO_APLICACAO").AsString() != "A") return;
    auto primeira = compra::Abre(compra::SelectPrimeiraDistribuicao(),
                                 {{"ID_ITEM_COMPRA", item().FieldByName("ID_ITEM_COMPRA").Value()}});
    // With no distribution found the first cost object becomes 0, so the union below is still
    // queried, with 0 as its second object.
    const double primeiroObjeto =
        primeira->IsEmpty() ? 0 : primeira->FieldByName("CODIGO_OBJETO_CUSTO").AsInteger();
    const rtl::Variant objeto = share.FieldByName("CODIGO_OBJETO_CUSTO").Value();
    const std::string abertura =
        "Essa solicitação não pode ser incluída no processo de compras porque a Regra de "
        "Alçada para o Objeto de Custo " +
        share.FieldByName("CODIGO_OBJETO_CUSTO").AsString() + " - " +
        share.FieldByName("DESCRICAO_OBJ").AsString();
    auto recusa = [this, &abertura](const std::string& fim) {
        // The flag is raised before the message and the abort, because nothing after rtl::abort()
        // runs.
        vNaoValidarDistribuicao = true;
        frame::Application().messageDlg(abertura + fim, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        rtl::abort();
    };
    // A cost object without any rule is refused outright, before the comparison with the first
    // one.
    if (compra::Abre(compra::SelectRegrasObjetoCusto(),
                     {{"codigo_empresa", empresa}, {"codigo_objeto_custo", objeto}}, &frame::Database1())
            ->IsEmpty())
        recusa("");
    auto uniao = compra::Abre(compra::SelectUniaoRegrasObjetoCusto(),
                              {{"codigo_empresa", empresa},
                               {"codigo_objeto_custo_1", objeto},
                               {"codigo_objeto_custo_2", primeiroObjeto}},
                              &frame::Database1());
    // Two sets of rules that agree are expected to collapse into at most one row, so a second row
    // means that this share's object and the first object differ.
    if (uniao->RecordCount() > 1) recusa(" diverge da regra dos ítens já incluídos!");
}

} // namespace exportsettings
