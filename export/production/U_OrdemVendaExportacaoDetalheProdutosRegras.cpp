// Order items: the item dataset's defaults, the totals, the checks before a post with the produced
// quantity, and the write of each post and delete at once.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProdutos.h"
#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace exportorders {

namespace regrasitens {

// Null, empty and blank text all count as no value, so a code of spaces is treated like a missing
// one.
bool vazioItem(const rtl::Variant& valor) {
    return valor.isNull() || valor.isEmpty() || rtl::Trim(valor.asString()).empty();
}

// A field's value as a number for the decimal engine; null counts 0.
rtl::Number numeroItem(const data::TField& campo) {
    return rtl::Number::of(campo.IsNull() ? 0.0 : campo.AsFloat());
}

// Shows the message and leaves through abort. It never returns, so the code after a check may rely
// on it having passed.
[[noreturn]] void recusaItem(const ui::TComponent& janela, const std::string& texto, ui::TMsgDlgType tipo) {
    janela.requireApplication().messageDlg(texto, tipo, ui::mbOKOnly);
    rtl::abort();
}

data::TQuery& preparaItem(data::TQuery& consulta, const std::string& sql) {
    consulta.setDatabaseName("Data_Base");
    consulta.SQL().setText(sql);
    return consulta;
}

// Rolls back only when a transaction is open, since StartTransaction itself may be what failed. An
// error of the rollback is swallowed so that it does not hide the first one.
void desfazItem(data::TDatabase& banco) {
    try {
        if (banco.InTransaction()) banco.Rollback();
    } catch (...) { // the write's own error is the one to report
    }
}

} // namespace regrasitens

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterOpen(data::TDataSet& d) {
    // The controls already showing the first item read the formats again when the guard ends.
    const data::DisabledControls guarda(d);
    for (const char* campo : {"VALOR_FRETE", "VALOR_UNITARIO_FOB", "VALOR_UNITARIO", "VALOR_TOTAL"})
        d.FieldByName(campo).setDisplayFormat(",0.00000");
    for (const char* campo : {"TARA", "PESO_PADRAO"})
        d.FieldByName(campo).setDisplayFormat(",0.000");
    d.FieldByName("TOTAL_ADIANTAMENTO").setDisplayFormat(",0.00");
}

// An item carries its order's key, so an order not yet saved is written before the first item is
// inserted, then put back into edit for the user to go on.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoBeforeInsert(data::TDataSet&) {
    if (!ordemNaoGravada()) return;
    Grava();
    cabecalho().Edit();
}

// Gives a new item its key, its order and its starting values. If any step fails, the insert is
// cancelled, so no row without a key or order stays in the grid.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterInsert(data::TDataSet& d) {
    try {
        // The key is drawn now rather than at the save, so a label file can be tied to the item
        // before the item is stored.
        d.FieldByName("ID_ORDEM_VENDA_ITEM")
            .setValue(frame::ProximoSequencial("novra_ven.sq_ordem_venda_item"));
        d.FieldByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
        d.FieldByName("TIPO_UNIDADE").setAsString("P");
        for (const char* campo : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE"})
            d.FieldByName(campo).setAsInteger(0);
        // Must match the "P" set above: no lookup runs here to derive the description from the
        // unit.
        d.FieldByName("DESCRICAO_TIPO_UNIDADE").setAsString("Peso");
        d.FieldByName("RESUMIDO").setAsInteger(0);
    } catch (...) {
        d.Cancel();
        throw;
    }
}

// The unit price comes first because the total reads it. With the FOB base in use, FOB 2.10 and
// freight 0.15 give a price of 2.25, and a quantity of 100 gives a total of 225. Without it the
// typed price stays as it is. Null values count as 0.
void TF_OrdemVendaExportacaoDetalhe::CalculaTotalProdutoOrdem() {
    data::TQuery& q = *Q_Produto;
    if (!q.Active() || !forms::EmEdicao(q)) return;
    if (parametro("UTILIZA_VALOR_BASE_FOB") == 1)
        q.FieldByName("VALOR_UNITARIO")
            .setAsFloat(rtl::addDecimal(regrasitens::numeroItem(q.FieldByName("VALOR_UNITARIO_FOB")),
                                        regrasitens::numeroItem(q.FieldByName("VALOR_FRETE")))
                            .real);
    q.FieldByName("VALOR_TOTAL")
        .setAsFloat(rtl::multiplyDecimal(regrasitens::numeroItem(q.FieldByName("QUANTIDADE")),
                                         regrasitens::numeroItem(q.FieldByName("VALOR_UNITARIO")))
                        .real);
}

// Checks the product, the image, the technical sheet and the produced quantity in that order, and
// fills the keys derived from the codes. Each refusal leaves through recusaItem, so the post does
// not go on.
void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoBeforePost(data::TDataSet& d) {
    // An item must name a stored product: the key is what the row stores.
    const rtl::Variant codigo = d.FieldValues("CODIGO_PRODUTO");
    const rtl::Variant sequencial =
        regrasitens::vazioItem(codigo)
            ? rtl::Null()
            : frame::BuscaCampo("NOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", codigo);
    if (regrasitens::vazioItem(sequencial))
        regrasitens::recusaItem(*this, "Produto inválido ou não cadastrado.", ui::TMsgDlgType::mtWarning);
    d.FieldByName("SEQUENCIAL_PRODUTO").setValue(sequencial);
    // Computed again here because a quantity or price may have been set without passing the grid's
    // validators. The unit price is taken as it stands and is not rebuilt from FOB and freight.
    d.FieldByName("VALOR_TOTAL")
        .setAsFloat(rtl::multiplyDecimal(regrasitens::numeroItem(d.FieldByName("QUANTIDADE")),
                                         regrasitens::numeroItem(d.FieldByName("VALOR_UNITARIO")))
                        .real);

    if (!d.FieldByName("ID_IMAGEM_ETIQUETA").IsNull()) {
        data::TQuery imagem("Q_ImagemItemOrdem");
        regrasitens::preparaItem(imagem, SelectImagemProdutoItemOrdem());
        imagem.ParamByName("id_imagem_etiqueta").setValue(d.FieldValues("ID_IMAGEM_ETIQUETA"));
        imagem.Open();
        if (imagem.IsEmpty())
            regrasitens::recusaItem(*this, "Imagem não cadastrada ou não é do tipo produtos!",
                                    ui::TMsgDlgType::mtInformation);
    }

    const std::string ficha = d.FieldByName("CODIGO_FICHA_TECNICA").AsString();
    // The sheet's key always follows its code: an emptied code clears the key, so no former sheet
    // stays attached to the item.
    if (ficha.empty()) {
        d.FieldByName("ID_FICHA_TECNICA").Clear();
    } else {
        data::TQuery consulta("Q_FichaTecnicaItemOrdem");
        regrasitens::preparaItem(consulta, SelectFichaTecnicaItemOrdem());
        consulta.ParamByName("codigo_ficha_tecnica").setAsString(ficha);
        consulta.Open();
        if (consulta.IsEmpty())
            regrasitens::recusaItem(*this, "Ficha técnica inexistente !", ui::TMsgDlgType::mtError);
        if (consulta.FieldByName("TIPO").AsString() != "P")
            regrasitens::recusaItem(*this, "A ficha técnica deve ser do tipo 'Produto Acabado' !",
                                    ui::TMsgDlgType::mtError);
        d.FieldByName("ID_FICHA_TECNICA").setValue(consulta.FieldValues("ID_FICHA_TECNICA"));
    }
    // The result needs no test, as a refusal does not return.
    ValidaQuantidadeProduzida();
}

// Keeps a changed quantity from falling below what was already produced. Only an item being edited
// is checked, and only when its quantity really changed; so an item already below the limit can
// still have its other fields changed.
bool TF_OrdemVendaExportacaoDetalhe::ValidaQuantidadeProduzida() {
    data::TQuery& q = *Q_Produto;
    if (q.State() != data::dsEdit) return true;
    const data::TField& quantidade = q.FieldByName("QUANTIDADE");
    const rtl::Variant antes = quantidade.OldValue();
    const rtl::Number nova = regrasitens::numeroItem(quantidade);
    const bool semAntes = regrasitens::vazioItem(antes);
    // Without a former value, the quantity is unchanged only if it is still null. Otherwise the
    // decimal difference decides, so 10.5 typed again as 10.50 is no change.
    const bool igual = semAntes ? quantidade.IsNull()
                                : !quantidade.IsNull() &&
                                      rtl::subtractDecimal(nova, rtl::Number::of(antes.asDouble())).real == 0;
    if (igual) return true;

    data::TQuery produzido("Q_QuantidadeProduzidaItemOrdem");
    regrasitens::preparaItem(produzido, SelectQuantidadeProduzidaItemOrdem());
    produzido.ParamByName("id_ordem_venda").setValue(q.FieldValues("ID_ORDEM_VENDA"));
    // Production is looked up under the product the item had before this edit, even when the code
    // is being changed in the same post.
    produzido.ParamByName("codigo_produto").setValue(q.FieldByName("CODIGO_PRODUTO").OldValue());
    produzido.Open();
    // Items sold by unit are measured against the produced count, all others against the produced
    // weight. A null limit counts as 0.
    const bool porUnidade = q.FieldByName("TIPO_UNIDADE").AsString() == "U";
    const data::TField& limite = produzido.FieldByName(porUnidade ? "quantidade" : "peso");
    const rtl::Number minimo = regrasitens::numeroItem(limite);
    // The limit itself is allowed: with 500 produced, 500 passes and 499.999 is refused.
    if (rtl::subtractDecimal(nova, minimo).real >= 0) return true;
    const std::string texto = "Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que "
                              "a produzida(" +
                              rtl::FloatToStr(minimo.real) + ")";
    // Brings back the stored values before the message is shown. This drops all changes of the
    // row, not only the quantity.
    q.Cancel();
    regrasitens::recusaItem(*this, texto, ui::TMsgDlgType::mtWarning);
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterPost(data::TDataSet&) {
    GravaProdutos(false);
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterDelete(data::TDataSet&) {
    GravaProdutos(true);
}

// Writes the pending change of one post or delete in its own transaction. When a transaction is
// already open nothing is written here and the change stays pending.
void TF_OrdemVendaExportacaoDetalhe::GravaProdutos(bool excluindo) {
    data::TQuery& q = *Q_Produto;
    data::TDatabase& banco = q.database();
    if (!q.UpdatesPending() || banco.InTransaction()) return;
    try {
        banco.StartTransaction();
        q.ApplyUpdates();
        banco.Commit();
    } catch (...) {
        regrasitens::desfazItem(banco);
        // A refused delete is undone, so the item returns to the grid. A refused post keeps what
        // was typed and goes back into edit, so the user can correct it and save again.
        if (excluindo)
            q.CancelUpdates();
        else if (!forms::EmEdicao(q))
            q.Edit();
        throw;
    }
    // The pending changes are marked as written only after the commit; doing it earlier would lose
    // them for a retry if the commit failed.
    q.CommitUpdates();
}

} // namespace exportorders
