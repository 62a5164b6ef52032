// The container item window's lookups: the company, product and price searches, the company's and the
// product's exit rules with the order item's values, and the totals on leaving a quantity or discount.
#include "export/containers/ConsultasContainerProduto.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <memory>

namespace exportorders {

namespace itemcontainer {

// Callers use this as a guard with no return after it: rtl::abort does not come back, so the rest
// of the calling rule, field writes included, is skipped once the user has closed the warning.
[[noreturn]] void recusaAdvertencia(const std::string& texto) {
    frame::Application().messageBox(texto, ".:: advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
    rtl::abort();
}

// Compares as text, so values of different variant types can still match, such as a number 15 and
// the string "15". Blanks are settled first: two blanks are equal, and a blank differs from any
// filled value.
bool mesmoValor(const rtl::Variant& a, const rtl::Variant& b) {
    if (cabcampos::vazio(a) || cabcampos::vazio(b)) return cabcampos::vazio(a) && cabcampos::vazio(b);
    return a.asString() == b.asString();
}

} // namespace itemcontainer

// Common path of the four search buttons. It returns true only when a row was chosen and its value
// stored in `campo`, which tells the caller that an exit rule may run. On cancel it returns before
// itemEmEdicao is called, so the item row is left as it was.
bool TF_OrdemVendaExportacaoDetalheContainerProduto::pesquisa(Edit& edit, const std::string& sql,
                                                              const char* campo,
                                                              const forms::TParametrosPesquisa& parametros) {
    // An edit that cannot take the focus is passed over; the search still opens and its choice is
    // still stored.
    if (edit.canFocus()) edit.setFocus();
    const rtl::Variant escolhido =
        forms::F_PesquisaGlobal5->Open(sql, 1, 2, 3, forms::pgWordSearch, "", parametros);
    if (escolhido.isNull()) return false;
    itemEmEdicao().FieldByName(campo).setValue(escolhido);
    return true;
}

// The search stores the code alone. Calling the exit rule by hand brings the company name and, on
// a new row, the shipment sequence, just as if the code had been typed.
void TF_OrdemVendaExportacaoDetalheContainerProduto::btnEmpresaClick(ui::TComponent*) {
    if (pesquisa(*edtEmpresa, SelectPesquisaEmpresaItemContainer(), "CODIGO_EMPRESA"))
        edtEmpresaExit(btnEmpresa);
}

// The code is stored before edtProdutoExit runs, so a product picked here meets the same refusals
// as a typed one.
void TF_OrdemVendaExportacaoDetalheContainerProduto::btnProdutoClick(ui::TComponent*) {
    const forms::TParametrosPesquisa ordem = {{"ID_ORDEM_VENDA", item().FieldValues("ID_ORDEM_VENDA")}};
    if (pesquisa(*edtProduto, SelectPesquisaProdutoItemContainer(), "CODIGO_PRODUTO", ordem))
        edtProdutoExit(btnProduto);
}

// The price search is narrowed by product and order together. SEQUENCIAL_PRODUTO is filled by
// BuscaDadosItemOrdemVenda, so the product has to be settled before this search. No exit rule
// hangs on a price, hence the ignored result.
void TF_OrdemVendaExportacaoDetalheContainerProduto::btnValorClick(ui::TComponent*) {
    const data::TQuery& itens = item();
    const forms::TParametrosPesquisa itemOrdem = {
        {"SEQUENCIAL_PRODUTO", itens.FieldValues("SEQUENCIAL_PRODUTO")},
        {"ID_ORDEM_VENDA", itens.FieldValues("ID_ORDEM_VENDA")}};
    pesquisa(*edtValor, SelectPesquisaValorItemContainer(), "VALOR", itemOrdem);
}

// Takes the same two keys as btnValorClick but stores the choice in VALOR_UNITARIO_FOB, leaving
// VALOR alone.
void TF_OrdemVendaExportacaoDetalheContainerProduto::btnValorFobClick(ui::TComponent*) {
    const data::TQuery& itens = item();
    const forms::TParametrosPesquisa itemOrdem = {
        {"SEQUENCIAL_PRODUTO", itens.FieldValues("SEQUENCIAL_PRODUTO")},
        {"ID_ORDEM_VENDA", itens.FieldValues("ID_ORDEM_VENDA")}};
    pesquisa(*edtValorFob, SelectPesquisaValorFobItemContainer(), "VALOR_UNITARIO_FOB", itemOrdem);
}

// The name is refreshed in every state, while the shipment sequence is touched only on a row being
// inserted: an existing row keeps the sequence it already has.
void TF_OrdemVendaExportacaoDetalheContainerProduto::edtEmpresaExit(ui::TComponent*) {
    data::TQuery& itens = item();
    cabcampos::descreve(itens, "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", "NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL",
                        "CODIGO_EMPRESA");
    if (itens.State() != data::dsInsert) return;
    // On a new row the sequence follows the company: a filled code asks the container window for
    // one, and a cleared code takes it away again.
    if (!cabcampos::vazio(cabcampos::valor(itens, "CODIGO_EMPRESA")))
        container.setaSequenciaEmbarque();
    else
        cabcampos::atribui(itens, "SEQUENCIA_EMBARQUE", rtl::Null());
}

// Runs in a fixed order: the criteria check, the description, then the order item's values. Each
// refusal aborts, so later steps can count on a product that exists and may be changed.
void TF_OrdemVendaExportacaoDetalheContainerProduto::edtProdutoExit(ui::TComponent*) {
    data::TQuery& itens = item();
    const data::TField& codigo = itens.FieldByName("CODIGO_PRODUTO");
    // Only an existing row can be refused here, and only if the code really changed. With
    // CRITERIOS " sim " and an old code of 120, typing 135 is refused, while leaving the edit with
    // 120 passes.
    if (itens.State() == data::dsEdit &&
        rtl::SameText(rtl::Trim(itens.FieldByName("CRITERIOS").AsString()), "Sim") &&
        !itemcontainer::mesmoValor(codigo.Value(), codigo.OldValue()))
        itemcontainer::recusaAdvertencia("Existe \"critério de expedição\" lançado para esse Item!\n"
                                         "Remova os critérios para poder alterar o produto ou a empresa.");
    const rtl::Variant produto = cabcampos::valor(itens, "CODIGO_PRODUTO");
    // A blank product is allowed: its description is cleared and the return skips both lookups.
    if (cabcampos::vazio(produto)) {
        cabcampos::atribui(itens, "DESCRICAO_PRODUTO", rtl::Null());
        return;
    }
    auto descricao = std::make_unique<data::TQuery>("Q_DescricaoProdutoItem");
    descricao->setDatabaseName("Data_Base");
    descricao->SQL().setText(SelectDescricaoProdutoItemContainer());
    descricao->ParamByName("CODIGO_PRODUTO").setValue(produto);
    descricao->Open();
    // Refusing before the assignment keeps the item's previous description in place when the code
    // is unknown.
    if (descricao->IsEmpty()) itemcontainer::recusaAdvertencia("Produto não localizado.");
    cabcampos::atribui(itens, "DESCRICAO_PRODUTO", descricao->FieldValues("DESCRICAO"));
    BuscaDadosItemOrdemVenda(produto, itens.FieldValues("ID_ORDEM_VENDA"));
}

// Overwrites the item's unit, prices, freight and client description with those of the order. A
// product that the order does not hold is not an error: the row simply keeps what it has.
void TF_OrdemVendaExportacaoDetalheContainerProduto::BuscaDadosItemOrdemVenda(
    const rtl::Variant& codigoProduto, const rtl::Variant& idOrdemVenda) {
    auto dados = std::make_unique<data::TQuery>("Q_DadosItemOrdemVenda");
    dados->setDatabaseName("Data_Base");
    dados->SQL().setText(SelectDadosItemOrdemVendaContainer());
    dados->ParamByName("CODIGO_PRODUTO").setValue(codigoProduto);
    dados->ParamByName("ID_ORDEM_VENDA").setValue(idOrdemVenda);
    // The language comes from the order header. With no header table, or a closed one, the
    // parameter is bound as null instead of reading a field that is not available.
    const data::TQuery* cabecalho = container.ordem.MainTable;
    dados->ParamByName("ID_IDIOMA")
        .setValue(cabecalho != nullptr && cabecalho->Active() ? cabecalho->FieldValues("ID_IDIOMA")
                                                              : rtl::Null());
    dados->Open();
    if (dados->IsEmpty()) return;
    // The row is put in hand only after the order item was found, so an empty result never reaches
    // it.
    data::TQuery& itens = itemEmEdicao();
    // Unit "P" is shown as "Peso"; any other code, a blank one included, is shown as "Unidade".
    const std::string tipoUnidade = dados->FieldByName("TIPO_UNIDADE").AsString();
    const std::pair<const char*, rtl::Variant> valores[] = {
        {"SEQUENCIAL_PRODUTO", dados->FieldValues("SEQUENCIAL_PRODUTO")},
        {"TIPO_UNIDADE", dados->FieldValues("TIPO_UNIDADE")},
        {"VALOR", dados->FieldValues("VALOR_UNITARIO")},
        {"VALOR_UNITARIO_FOB", dados->FieldValues("VALOR_UNITARIO_FOB")},
        {"VALOR_FRETE", dados->FieldValues("VALOR_FRETE")},
        {"DESCRICAO_TIPO_UNIDADE", rtl::Variant(tipoUnidade == "P" ? "Peso" : "Unidade")},
        {"DESCRICAO_CLIENTE", dados->FieldValues("DESCRICAO_IDIOMA")},
    };
    for (const auto& [campo, valor] : valores)
        itens.FieldByName(campo).setValue(valor);
}

// The sum lives in the container window, which also uses it for products taken from a remittance
// invoice, so typed and imported rows are totalled by the same rule.
void TF_OrdemVendaExportacaoDetalheContainerProduto::edtQuantidadeExit(ui::TComponent*) {
    container.CalculaTotalProduto();
}

// A discount changes the totals as a quantity does, so leaving this edit runs the same
// calculation.
void TF_OrdemVendaExportacaoDetalheContainerProduto::edtValorDescontoExit(ui::TComponent*) {
    container.CalculaTotalProduto();
}

} // namespace exportorders
