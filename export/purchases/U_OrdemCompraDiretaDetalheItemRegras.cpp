// The checks a cost share of a direct-application item passes before it is posted: a positive value,
// no more than what remains to distribute, with the unified chart the account's cost objects and its
// company, and the authority rule sets of its cost object.
#include "export/purchases/CalculoCompra.h"
#include "export/purchases/ConsultasDistribuicao.h"
#include "export/purchases/ConsultasOrdemCompra.h"
#include "export/purchases/ConsultasOrdemCompraItem.h"
#include "export/purchases/ExecucaoCompra.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/MessageBox.h"

#include <cmath>

namespace exportsettings {

namespace {

// Runs when a distribution share is about to be posted and either lets it through or stops the
// post, since each refusal shows a message and aborts. The checks go from the cheap ones on the
// amount to those that query the database: value and remainder, then account, then authority
// rules. They share the row being posted, and the account check may clear its cost object, which
// the authority check then reads, so their order matters. The account check also depends on the
// open distribution window, whose account query it reads.
[[noreturn]] void advertenciaDistribuicao(const std::string& texto) {
    frame::Application().messageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONERROR);
    rtl::abort();
}

// Cents, halves to even, as the share check reads its amounts.
double centavosPares(double valor) {
    // The default rounding mode of nearbyint sends exact halves to the even cent: 10.125 becomes
    // 1012.5, then 1012, giving 10.12, while 0.375 becomes 37.5, then 38, giving 0.38.
    return std::nearbyint(compra::Multiplica(valor, 100)) / 100;
}

} // namespace

// A null value is refused like zero or a negative one. The account check must stay ahead of the
// authority check, because it can change the cost object the latter looks up.
void TF_OrdemCompraDiretaDetalheItem::Q_DistribBeforePost(data::TDataSet& share) {
    const data::TField& valor = share.FieldByName("VALOR");
    if (valor.IsNull() || valor.AsFloat() <= 0)
        advertenciaDistribuicao("O Valor deve ser maior do que 0 (zero).");
    // The totals are read only when they are not open yet; otherwise the figures already loaded
    // serve as the remainder.
    if (!Q_TotalDistrib->Active()) AtualizaTotalDistribuicao();
    const double restante = centavosPares(Q_TotalDistrib->FieldByName("VALOR_A_DISTRIBUIR").AsFloat());
    // Only the increase over the earlier value counts against the remainder. With 20.00 left and a
    // share going from 50.00 to 65.00, the increase of 15.00 passes; going to 71.00 needs 21.00
    // and is refused. An increase equal to the remainder passes.
    const double aumento = centavosPares(compra::Subtrai(valor.AsFloat(), Valor_Antigo_Distrib));
    if (aumento > restante) advertenciaDistribuicao("Valor a ser distribuído foi ultrapassado !");
    verificaContaDistribuicao(share);
    regrasAlcadaDistribuicao(share);
}

// Applies only while the distribution window exists and works with the unified chart; otherwise
// the share goes on unchecked here.
void TF_OrdemCompraDiretaDetalheItem::verificaContaDistribuicao(data::TDataSet& share) {
    TF_OrdemCompraDiretaDetalheItemDistribuicao* janela = F_OrdemCompraDiretaDetalheItemDistribuicao;
    if (janela == nullptr || janela->plano_contas_unificado != 1) return;
    // The window's rule runs first, because the answers below are taken from its account query.
    janela->verifica_conta_contabil(share.FieldByName("CODIGO_EMPENHO").AsFloat());
    const data::TFDQuery& conta = *janela->Q_ContaContabil;
    const bool achou = !conta.IsEmpty();
    auto recusa = [](const char* texto) {
        frame::Application().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    };
    data::TField& objeto = share.FieldByName("CODIGO_OBJETO_CUSTO");
    // An account with cost objects accepts only one that the lookup finds linked to it.
    if (achou && conta.FieldByName("POSSUI_OBJETO_CUSTO").AsFloat() >= 1 &&
        !compra::TemLinha(SelectObjetoDaConta(),
                          {{"codigo_conta_contabil", conta.FieldByName("CODIGO_CONTA_CONTABIL").Value()},
                           {"codigo_objeto_custo", objeto.Value()}}))
        recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    // Without a found account, or with one that has no cost centre, the share is posted with a
    // null cost object. The clearing happens before the post, so it becomes part of the stored
    // row.
    if ((!achou || conta.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() == 0) && !objeto.IsNull())
        objeto.Clear();
    const data::TField& empenho = share.FieldByName("CODIGO_EMPENHO");
    if (!empenho.IsNull() &&
        !compra::TemLinha(SelectContaFinanceiraEmpresa(),
                          {{"CODIGO_EMPENHO", empenho.Value()}, {"empresa", janela->Empresa}}))
        recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
               "necessário configurá-la no cadastro de Plano de Contas! ");
}

// Works from the general to the particular: whether the company uses authority rules, whether the
// item is a direct application, whether this cost object has a rule, and whether that rule agrees
// with the item's first share.
void TF_OrdemCompraDiretaDetalheItem::regrasAlcadaDistribuicao(data::TDataSet& share) {
    const rtl::Variant empresa = detalhe.lista.qryEmpresa->FieldByName("CODIGO_EMPRESA").Value();
    auto ativa =
        compra::Abre(compra::SelectAtivarAlcadas(), {{"codigo_empresa", empresa}}, &frame::Database1());
    if (ativa->IsEmpty() || ativa->Fields()[0].AsInteger() != 1) return;
    if (item().FieldByName("TIPO_APLICACAO").AsString() != "A") return;
    auto primeira = compra::Abre(compra::SelectPrimeiraDistribuicao(),
                                 {{"ID_ITEM_COMPRA", item().FieldByName("ID_ITEM_COMPRA").Value()}});
    // With no share found, 0 takes the place of the first cost object in the union query.
    const double primeiroObjeto =
        primeira->IsEmpty() ? 0 : primeira->FieldByName("CODIGO_OBJETO_CUSTO").AsInteger();
    const rtl::Variant objeto = share.FieldByName("CODIGO_OBJETO_CUSTO").Value();
    const std::string abertura =
        "Essa solicitação não pode ser incluída no processo de compras porque a Regra de "
        "Alçada para o Objeto de Custo " +
        share.FieldByName("CODIGO_OBJETO_CUSTO").AsString() + " - " +
        share.FieldByName("DESCRICAO_OBJ").AsString();
    // The flag is set before the message because the abort leaves the function and nothing after
    // it would run.
    auto recusa = [this, &abertura](const std::string& fim) {
        vNaoValidarDistribuicao = true;
        frame::Application().messageDlg(abertura + fim, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        rtl::abort();
    };
    if (compra::Abre(compra::SelectRegrasObjetoCusto(),
                     {{"codigo_empresa", empresa}, {"codigo_objeto_custo", objeto}}, &frame::Database1())
            ->IsEmpty())
        recusa("");
    auto uniao = compra::Abre(compra::SelectUniaoRegrasObjetoCusto(),
                              {{"codigo_empresa", empresa},
                               {"codigo_objeto_custo_1", objeto},
                               {"codigo_objeto_custo_2", primeiroObjeto}},
                              &frame::Database1());
    // More than one row means that the two cost objects fall under different rules; one row or
    // none passes.
    if (uniao->RecordCount() > 1) recusa(" diverge da regra dos ítens já incluídos!");
}

} // namespace exportsettings
