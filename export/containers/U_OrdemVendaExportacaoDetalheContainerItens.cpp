// The container window's items: the item dataset's statement and rules (defaults, check before
// posting, writing at once, deleting), the shipping sequence and the item totals.
#include "export/containers/ConsultasContainerItens.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <string>

namespace exportorders {

namespace {

// Keeps a container's items consistent from insertion to storage. A new item gets its keys and
// defaults in AfterInsert, and BeforePost derives the dependent fields and aborts on the first
// rule that fails. The dataset caches its updates, but AfterPost and AfterDelete flush the cache
// at once through gravaItemJa, which ends up in aplicaItem for the actual write and the freight
// apportionment. After a successful write the invoice total is recalculated. The export
// parameters, read through parametroItens, switch several of the rules on or off.
constexpr const char* kAdvertenciaItens = ".:: Advertência ::.";

// Text made only of blanks counts as not filled, just like null.
bool preenchidoItens(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// A number as the framework's AsFloat reads it: null counts 0.
rtl::Number numeroItens(const rtl::Variant& valor) {
    // Blank text is tested first and becomes 0, so it never reaches the numeric conversion.
    return rtl::Number::of(preenchidoItens(valor) ? valor.asDouble() : 0.0);
}

void avisoItens(const std::string& texto, const char* titulo = kAdvertenciaItens) {
    frame::Application().messageBox(texto, titulo, ui::MB_OK | ui::MB_ICONWARNING);
}

// The abort raises out of the event that called it, so the post does not go through and the code
// after a call can rely on the check having passed.
[[noreturn]] void recusaItem(const std::string& texto) {
    avisoItens(texto);
    rtl::abort();
}

// The quantity an item's totals are taken on: the planned quantity while nothing is stuffed, else
// the stuffed weight ("P") or units, a null one counting 0.
rtl::Number baseTotalItem(const data::TDataSet& d) {
    const rtl::Variant unidades = d.FieldValues("QUANTIDADE_EXPEDIDO");
    const rtl::Variant peso = d.FieldValues("PESO_EXPEDIDO");
    // The planned quantity is used only while both columns are null. With 100 planned, 20 units
    // stuffed, no weight and type "P", the base is the null weight, so 0 and not 100.
    if (unidades.isNull() && peso.isNull()) return numeroItens(d.FieldValues("QUANTIDADE"));
    return numeroItens(d.FieldByName("TIPO_UNIDADE").AsString() == "P" ? peso : unidades);
}

} // namespace

void TF_OrdemVendaExportacaoDetalheContainer::ligaItens() {
    data::TQuery& q = *Q_ContainerProduto;
    q.SQL().setText(SelectItensContainerJanela());
    q.ParamByName("id_container").setDataType(data::TFieldType::ftFloat);
    // With cached updates a post reaches only the cache; the database is written when gravaItemJa
    // applies it.
    q.setCachedUpdates(true);
    q.setUpdateObject(Upd_ContainerProduto.get());
    Upd_ContainerProduto->InsertSQL().setText(InsertItemContainerJanela());
    Upd_ContainerProduto->ModifySQL().setText(ModifyItemContainerJanela());
    Upd_ContainerProduto->DeleteSQL().setText(DeleteItemContainerJanela());
    // This handler takes over the writing of each cached record, so the three statements set above
    // run only because aplicaItem calls Apply.
    q.OnUpdateRecord = [this](data::TDataSet&, data::TUpdateKind kind, data::TUpdateAction& action) {
        aplicaItem(kind, action);
    };
    q.AfterOpen = [this](data::TDataSet& d) { Q_ContainerProdutoAfterOpen(d); };
    q.AfterInsert = [this](data::TDataSet& d) { Q_ContainerProdutoAfterInsert(d); };
    q.BeforePost = [this](data::TDataSet& d) { Q_ContainerProdutoBeforePost(d); };
    q.AfterPost = [this](data::TDataSet& d) { Q_ContainerProdutoAfterPost(d); };
    q.BeforeDelete = [this](data::TDataSet& d) { Q_ContainerProdutoBeforeDelete(d); };
    q.AfterDelete = [this](data::TDataSet& d) { Q_ContainerProdutoAfterDelete(d); };
    ligaGradeItens();
}

// Gives null when the parameter query is closed or has no row. Callers either test for null or go
// through numeroItens, where null reads as 0 and a switch that must equal 1 is off.
rtl::Variant TF_OrdemVendaExportacaoDetalheContainer::parametroItens(const char* coluna) const {
    const data::TQuery& p = *ordem.Q_ParametroExportacao;
    return p.Active() && !p.IsEmpty() ? p.FieldValues(coluna) : rtl::Null();
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterOpen(data::TDataSet& d) {
    // Display only: three decimals for quantities, weights, freight and the FOB unit price, five
    // for the unit price and discount, two for totals. The stored values are not rounded by this.
    for (const char* campo :
         {"VALOR_UNITARIO_FOB", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "VALOR_FRETE", "QUANTIDADE"})
        d.FieldByName(campo).setDisplayFormat(",0.000");
    for (const char* campo : {"VALOR", "VALOR_DESCONTO_TRANSFERENCIA"})
        d.FieldByName(campo).setDisplayFormat(",0.00000");
    for (const char* campo :
         {"VALOR_TOTAL", "VALOR_TOTAL_FOB", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
        d.FieldByName(campo).setDisplayFormat(",0.00");
    ligaListaExpedir();
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterInsert(data::TDataSet& d) {
    const data::TQuery& container = *ordem.Q_Container;
    const rtl::Variant idContainer =
        container.Active() && !container.IsEmpty() ? container.FieldValues("ID_CONTAINER") : rtl::Null();
    auto copia = [&](const char* campo, const rtl::Variant& valor) { d.FieldByName(campo).setValue(valor); };
    // The key is assigned at insertion, so it is already on the record when aplicaItem passes it
    // to the freight block.
    copia("ID_CONTAINER_PRODUTO", frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER_PRODUTO"));
    copia("ID_CONTAINER", idContainer);
    copia("ID_ORDEM_VENDA",
          ordem.MainTable != nullptr ? ordem.MainTable->FieldValues("ID_ORDEM_VENDA") : rtl::Null());
    copia("ID_INVOICE", ordem.Q_Invoice->Active() ? ordem.Q_Invoice->FieldValues("ID_INVOICE") : rtl::Null());
    for (const char* campo : {"QUANTIDADE", "VALOR", "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO",
                              "DESATIVAR_TOLERANCIA_EXPEDICAO"})
        copia(campo, 0);
    copia("TIPO_UNIDADE", "P");
    copia("DESCRICAO_TIPO_UNIDADE", "Peso");
    const rtl::Variant calculo = frame::ValorConfiguracao("CALCULO_FATURAMENTO");
    // Provisional for a new item: BeforePost replaces it with the setting of the chosen product.
    copia("PERMITE_CARREGAR_PRODUCAO_DIA", !calculo.isNull() && calculo.asString() == "METODO_J" ? 1 : 0);
    auto empresa = std::make_unique<data::TQuery>("Q_EmpresaFaturamentoContainer");
    empresa->setDatabaseName("Data_Base");
    empresa->SQL().setText(SelectEmpresaFaturamentoContainer());
    empresa->ParamByName("id_container").setDataType(data::TFieldType::ftFloat);
    empresa->ParamByName("id_container").setValue(idContainer);
    empresa->Open();
    // When no company is found for the container, the company and the sequence stay unset, and
    // BeforePost refuses the item until a valid company is given.
    if (!empresa->IsEmpty()) {
        const rtl::Variant codigo = empresa->Fields()[0].Value();
        copia("CODIGO_EMPRESA", codigo);
        const rtl::Variant tipo = parametroItens("TIPO_TRANSFERENCIA");
        copia("SEQUENCIA_EMBARQUE",
              SugereSequenciaEmpresa(idContainer, codigo, tipo.isNull() ? "" : tipo.asString()));
    }
    copia("LOCAL_EXPEDICAO", "L");
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoBeforePost(data::TDataSet& d) {
    // Derived first because the order check and the product's setting below are both looked up by
    // this key, not by the typed code.
    d.FieldByName("SEQUENCIAL_PRODUTO")
        .setValue(frame::BuscaCampo("NOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "",
                                    d.FieldValues("CODIGO_PRODUTO")));
    d.FieldByName("VALOR_TOTAL")
        .setValue(rtl::multiplyDecimal(baseTotalItem(d), numeroItens(d.FieldValues("VALOR"))).real);
    // Anything other than "Peso", a blank included, is stored as units.
    d.FieldByName("TIPO_UNIDADE")
        .setAsString(d.FieldByName("DESCRICAO_TIPO_UNIDADE").AsString() == "Peso" ? "P" : "U");
    const rtl::Variant empresa = d.FieldValues("CODIGO_EMPRESA");
    // The blank test comes first so that the lookup runs only on a real code; a null answer means
    // the company does not exist.
    if (!preenchidoItens(empresa) ||
        frame::BuscaCampo("NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", empresa).isNull())
        recusaItem("Informe uma empresa válida !");
    const rtl::Variant tipo = parametroItens("TIPO_TRANSFERENCIA");
    // Has to run before the sequence check below, so that a sequence it fills in is the one
    // checked. For a new item it replaces the sequence already there.
    if (!tipo.isNull() && tipo.asString() == "I") setaSequenciaEmbarque();
    if (!preenchidoItens(d.FieldValues("SEQUENCIA_EMBARQUE")))
        recusaItem("Informe uma sequência de produção válida !");

    auto consulta = [](const std::string& sql, const char* nome) {
        auto q = std::make_unique<data::TQuery>(nome);
        q->setDatabaseName("Data_Base");
        q->SQL().setText(sql);
        return q;
    };
    // The item's product must be among the products of its sales order; an empty result aborts the
    // post.
    auto naOrdem = consulta(SelectProdutoNaOrdemContainer(), "Q_ProdutoNaOrdemContainer");
    naOrdem->ParamByName("id_ordem_venda").setValue(d.FieldValues("ID_ORDEM_VENDA"));
    naOrdem->ParamByName("sequencial_produto").setValue(d.FieldValues("SEQUENCIAL_PRODUTO"));
    naOrdem->Open();
    if (naOrdem->IsEmpty()) {
        requireApplication().messageDlg("Produto inexistente nesta ordem de venda !",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }

    // Prices are compared with the order's item only when the parameter has a value that reads as
    // 0 and the item window exists. A null parameter or a 1 skips both comparisons.
    const rtl::Variant altera = parametroItens("PERMITE_ALTERAR_VLR_CONTAINER");
    if (!altera.isNull() && numeroItens(altera).real == 0 &&
        F_OrdemVendaExportacaoDetalheContainerProduto != nullptr) {
        auto& item = *F_OrdemVendaExportacaoDetalheContainerProduto;
        const rtl::Variant ordemVenda = d.FieldValues("ID_ORDEM_VENDA");
        const rtl::Variant produto = d.FieldValues("CODIGO_PRODUTO");
        if (!item.verificaValorCampoOVItem(ordemVenda, produto, "valor_unitario", d.FieldValues("VALOR")))
            recusaItem("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.");
        if (!item.verificaValorCampoOVItem(ordemVenda, produto, "valor_unitario_fob",
                                           d.FieldValues("VALOR_UNITARIO_FOB")))
            recusaItem("Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.");
    }

    // Taken from the product only on insertion; editing an existing item keeps the value it has.
    if (d.State() == data::dsInsert)
        d.FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")
            .setValue(frame::BuscaCampo("NOVRA_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA",
                                        "SEQUENCIAL_PRODUTO", "", d.FieldValues("SEQUENCIAL_PRODUTO")));

    // Within a container a sequence belongs to one company. If company 1 already uses sequence 3,
    // an item of company 2 with sequence 3 is refused, while another item of company 1 may share
    // it.
    auto outra = consulta(SelectSequenciaOutraEmpresa(), "Q_SequenciaOutraEmpresa");
    outra->ParamByName("id_container").setValue(d.FieldValues("ID_CONTAINER"));
    outra->ParamByName("sequencia_embarque").setValue(d.FieldValues("SEQUENCIA_EMBARQUE"));
    outra->ParamByName("codigo_empresa").setValue(d.FieldValues("CODIGO_EMPRESA"));
    outra->Open();
    if (!outra->IsEmpty())
        recusaItem("A sequência " + d.FieldByName("SEQUENCIA_EMBARQUE").AsString() +
                   " já foi informada para a empresa " + outra->FieldByName("CODIGO_EMPRESA").AsString() +
                   " - " + outra->FieldByName("RAZAO_SOCIAL").AsString() +
                   "\nInforme uma seqência posterior ainda não usada!");
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterPost(data::TDataSet&) {
    gravaItemJa(false);
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoBeforeDelete(data::TDataSet& d) {
    // Case and surrounding blanks are ignored, so " sim" blocks the deletion too. Aborting here
    // stops it before the item leaves the dataset.
    if (rtl::UpperCase(rtl::Trim(d.FieldByName("CRITERIOS").AsString())) != "SIM") return;
    avisoItens(
        "Existe \"critério de expedição\" lançado para esse Item!\nRemova os critérios para poder excluir o "
        "Item.",
        ".:: advertência ::.");
    rtl::abort();
}

void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterDelete(data::TDataSet&) {
    gravaItemJa(true);
}

// Each change is written as it is made: a failed write raises with the change still cached, and the
// item back in edit with the user's values (a failed delete brings the item back); a retry writes it.
void TF_OrdemVendaExportacaoDetalheContainer::gravaItemJa(bool excluindo) {
    data::TQuery& q = *Q_ContainerProduto;
    // With nothing pending there is no write, and the invoice total is not recalculated either.
    if (!q.UpdatesPending()) return;
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        // CancelUpdates drops the whole cache, not just one record. That suits a cache which is
        // flushed after each post and each deletion.
        if (excluindo)
            q.CancelUpdates();
        else if (!forms::EmEdicao(q))
            q.Edit();
        // Passed on so that the caller learns of the failure; it also skips the recalculation,
        // which would otherwise run on unsaved data.
        throw;
    }
    ordem.RecalculaTotalInvoice();
}

void TF_OrdemVendaExportacaoDetalheContainer::aplicaItem(data::TUpdateKind kind,
                                                         data::TUpdateAction& action) {
    // The row is written before the freight block runs, so that block finds the item already in
    // its new state. uaApplied then tells the dataset that the record has been dealt with.
    Upd_ContainerProduto->Apply(kind);
    action = data::uaApplied;
    if (kind == data::ukDelete) return;
    // Both parameters must be 1. A missing one reads as 0 and ends the work here, with the item
    // written but no freight apportioned.
    if (numeroItens(parametroItens("ATIVA_CALCULO_FRETE_MARITIMO")).real != 1 ||
        numeroItens(parametroItens("UTILIZA_VALOR_BASE_FOB")).real != 1)
        return;
    data::TQuery& q = *Q_ContainerProduto;
    auto rateio = std::make_unique<data::TQuery>("Q_RateioFreteItem");
    rateio->setDatabaseName("Data_Base");
    rateio->SQL().setText(BlocoRateioFreteItem());
    // This is the company of the sales order, not the one on the item, which can differ.
    rateio->ParamByName("codigo_empresa")
        .setValue(ordem.MainTable != nullptr ? ordem.MainTable->FieldValues("CODIGO_EMPRESA") : rtl::Null());
    rateio->ParamByName("id_container").setValue(q.FieldValues("ID_CONTAINER"));
    rateio->ParamByName("id_container_produto").setValue(q.FieldValues("ID_CONTAINER_PRODUTO"));
    rateio->ExecSQL();
}

// Items of one company share a sequence: if the company already has one in the container it is
// returned, otherwise the container's next one is. The transfer type is accepted but has no effect
// on the result.
int TF_OrdemVendaExportacaoDetalheContainer::SugereSequenciaEmpresa(const rtl::Variant& idContainer,
                                                                    const rtl::Variant& codigoEmpresa,
                                                                    const std::string&) {
    auto q = std::make_unique<data::TQuery>("Q_SequenciaEmpresa");
    q->setDatabaseName("Data_Base");
    q->SQL().setText(SelectSequenciaEmpresaContainer());
    q->ParamByName("id_container").setValue(idContainer);
    q->ParamByName("codigo_empresa").setValue(codigoEmpresa);
    q->Open();
    if (!q->IsEmpty()) return q->Fields()[0].AsInteger();
    // The query is reused with another statement, so it is closed first; the second statement
    // takes only the container.
    q->Close();
    q->SQL().setText(SelectProximaSequenciaContainer());
    q->ParamByName("id_container").setValue(idContainer);
    q->Open();
    return q->Fields()[0].AsInteger();
}

void TF_OrdemVendaExportacaoDetalheContainer::setaSequenciaEmbarque() {
    data::TQuery& q = *Q_ContainerProduto;
    if (!q.Active()) return;
    const data::TField& empresa = q.FieldByName("CODIGO_EMPRESA");
    // The sequence is suggested again for a new item or when an edit changes the company. Editing
    // anything else leaves it alone, so a saved item is not renumbered.
    const bool muda = q.State() == data::dsInsert ||
                      (q.State() == data::dsEdit && !(empresa.Value() == empresa.OldValue()));
    if (!muda) return;
    const rtl::Variant tipo = parametroItens("TIPO_TRANSFERENCIA");
    q.FieldByName("SEQUENCIA_EMBARQUE")
        .setValue(SugereSequenciaEmpresa(q.FieldValues("ID_CONTAINER"), empresa.Value(),
                                         tipo.isNull() ? "" : tipo.asString()));
}

// Fills the four totals while the item is being edited. BeforePost works out VALOR_TOTAL again
// with the same base and price, but not the other three.
void TF_OrdemVendaExportacaoDetalheContainer::CalculaTotalProduto() {
    data::TQuery& q = *Q_ContainerProduto;
    // Fields can be assigned only in insert or edit state, so in any other state nothing is done.
    if (!q.Active() || !forms::EmEdicao(q)) return;
    const rtl::Number base = baseTotalItem(q);
    const rtl::Number valor = numeroItens(q.FieldValues("VALOR"));
    const rtl::Number fob = numeroItens(q.FieldValues("VALOR_UNITARIO_FOB"));
    const rtl::Number desconto = numeroItens(q.FieldValues("VALOR_DESCONTO_TRANSFERENCIA"));
    const bool baseFob = numeroItens(parametroItens("UTILIZA_VALOR_BASE_FOB")).real == 1;
    auto total = [&](const char* campo, const rtl::Number& unitario) {
        q.FieldByName(campo).setValue(rtl::multiplyDecimal(base, unitario).real);
    };
    // With a base of 100, a price of 2.5, a FOB price of 2 and a discount of 0.5, the totals are
    // 200 FOB, 150 FOB transfer, 250 and 200 transfer. When the FOB base is off, the first two are
    // 0.
    total("VALOR_TOTAL_FOB", baseFob ? fob : rtl::Number::of(0.0));
    total("VALOR_TOTAL_FOB_TRANSFERENCIA",
          baseFob ? rtl::subtractDecimal(fob, desconto) : rtl::Number::of(0.0));
    total("VALOR_TOTAL", valor);
    total("VALOR_TOTAL_TRANSFERENCIA", rtl::subtractDecimal(valor, desconto));
}

} // namespace exportorders
