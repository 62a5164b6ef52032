// Container rows of the order: the container grid's warehouse, remittance-invoice and carrier look-ups,
// the product grid's company and product look-ups with the order item's data, and the products a
// warehouse container takes from its remittance invoice.
#include "export/containers/ConsultasContainers.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

namespace exportorders {

namespace {

// Spaces alone count as blank, so a cell emptied with the space bar is treated like a null one.
bool vazioBuscasContainer(const rtl::Variant& valor) {
    return valor.isNull() || valor.isEmpty() || rtl::Trim(valor.asString()).empty();
}

// The test matters for a row already being inserted or edited, which goes on in its present state;
// only a browsed row is switched to edit.
void editaBuscasContainer(data::TQuery& q) {
    if (!forms::EmEdicao(q)) q.Edit();
}

// The search over `sql` (word search); the chosen row's column `resultado`, null when cancelled.
rtl::Variant pesquisaBuscasContainer(const std::string& sql, int resultado,
                                     const forms::TParametrosPesquisa& parametros = {}) {
    return forms::F_PesquisaGlobal5->Open(sql, resultado, 2, 3, forms::pgWordSearch, "", parametros);
}

// "P" gives "Peso" and everything else gives "Unidade", the same mapping the item window applies
// to the order's values.
const char* descricaoUnidadeContainer(const std::string& tipo) {
    return tipo == "P" ? "Peso" : "Unidade";
}

} // namespace

// The row is switched to edit only after a warehouse was chosen, so a cancelled search leaves it
// unchanged. Code and name are stored together, because setting the field in code does not rely on
// the cell's validation to bring the name.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    if (!DTVContainerID_ARMAZEM_EXPORTACAO->properties().buttonEnabled(0)) return;
    const rtl::Variant codigo = pesquisaBuscasContainer(SelectPesquisaArmazemContainer(), 1);
    if (codigo.isNull()) return;
    data::TQuery& q = *Q_Container;
    editaBuscasContainer(q);
    q.FieldByName("ID_ARMAZEM_EXPORTACAO").setValue(codigo);
    q.FieldByName("descricao_armazem")
        .setValue(
            frame::BuscaCampo("novra_ven.armazem_exportacao", "nome", "id_armazem_exportacao", "", codigo));
}

// Reads the typed code from DisplayValue, as the field may still hold the previous one at this
// point. Only the name is written here.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerID_ARMAZEM_EXPORTACAOPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& DisplayValue, std::string&, bool&) {
    if (vazioBuscasContainer(DisplayValue)) return;
    Q_Container->FieldByName("descricao_armazem")
        .setValue(frame::BuscaCampo("novra_ven.armazem_exportacao", "nome", "id_armazem_exportacao", "",
                                    DisplayValue));
}

// The search is narrowed by the order and by the container's warehouse, so the warehouse should be
// chosen first. The row's disabled button is honoured by leaving at once.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerNOTA_SAIDAPropertiesButtonClick(ui::TcxGridDBColumn&, int) {
    if (!DTVContainerNOTA_SAIDA->properties().buttonEnabled(0)) return;
    data::TQuery& q = *Q_Container;
    // Column 6 is taken as the result because it holds the invoice's key; the number the user sees
    // is then looked up from that key.
    const rtl::Variant chave =
        pesquisaBuscasContainer(SelectPesquisaNotaRemessaContainer(), 6,
                                {{"ID_ORDEM_VENDA", cabecalho().FieldValues("ID_ORDEM_VENDA")},
                                 {"ID_ARMAZEM_EXPORTACAO", q.FieldValues("ID_ARMAZEM_EXPORTACAO")}});
    if (chave.isNull()) return;
    editaBuscasContainer(q);
    q.FieldByName("SEQUENCIAL_NOTA_REMESSA").setValue(chave);
    q.FieldByName("NOTA_SAIDA")
        .setValue(
            frame::BuscaCampo("NOVRA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "", chave));
}

// A typed invoice number is never looked up. Blank clears the link, and anything else is replaced
// by the number belonging to the stored key: with a key that stands for invoice 450, typing 451
// puts 450 back.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerNOTA_SAIDAPropertiesValidate(ui::TcxGridDBColumn&,
                                                                              rtl::Variant& DisplayValue,
                                                                              std::string&, bool&) {
    data::TQuery& q = *Q_Container;
    if (vazioBuscasContainer(DisplayValue)) {
        // Key and number go together; a key left behind would still let the after-post step import
        // that invoice's products.
        q.FieldByName("SEQUENCIAL_NOTA_REMESSA").Clear();
        q.FieldByName("NOTA_SAIDA").Clear();
        return;
    }
    // Without a key there is no stored number to restore, so the typed text is left as it is.
    if (q.FieldByName("SEQUENCIAL_NOTA_REMESSA").IsNull()) return;
    // The number shown is the stored remittance's: the key comes only from the search.
    DisplayValue = frame::BuscaCampo("NOVRA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "",
                                     q.FieldValues("SEQUENCIAL_NOTA_REMESSA"));
    q.FieldByName("NOTA_SAIDA").setValue(DisplayValue);
}

// Whether the chosen carrier is active is not asked here; the before-post check on the container
// does that before the row can be stored.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    if (!DTVContainerSEQUENCIAL_TRANSPORTADORA->properties().buttonEnabled(0)) return;
    const rtl::Variant codigo = pesquisaBuscasContainer(SelectPesquisaTransportadoraContainer(), 1);
    if (codigo.isNull()) return;
    data::TQuery& q = *Q_Container;
    editaBuscasContainer(q);
    q.FieldByName("sequencial_transportadora").setValue(codigo);
    q.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .setValue(frame::BuscaCampo("novra_ven.transportadora", "razao_social", "sequencial_transportadora",
                                    "", codigo));
}

// Shows the carrier's name first and then tests its entity, so an inactive carrier is refused
// while the user is still in the cell instead of only at the post.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& DisplayValue, std::string&, bool&) {
    if (vazioBuscasContainer(DisplayValue)) return;
    Q_Container->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .setValue(frame::BuscaCampo("novra_ven.transportadora", "razao_social", "sequencial_transportadora",
                                    "", DisplayValue));
    // Code 0 stands for no carrier and needs no active entity, as in the before-post check.
    if (DisplayValue.asDouble() == 0) return;
    const rtl::Variant entidade = frame::BuscaCampo("novra_ven.transportadora", "id_entidade",
                                                    "sequencial_transportadora", "", DisplayValue);
    // A carrier without an entity falls through to the refusal, just like one whose entity is
    // inactive.
    if (!vazioBuscasContainer(entidade) && frame::EntidadeAtiva(entidade.asDouble()) != 0) return;
    requireApplication().messageDlg(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
        "Cadastro de Entidades! ",
        ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

// Stores the company code alone; this grid row gets no company name from the search.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_EMPRESAPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    const rtl::Variant codigo = pesquisaBuscasContainer(SelectPesquisaEmpresaContainer(), 1);
    if (codigo.isNull()) return;
    data::TQuery& p = *Q_ContainerProduto;
    editaBuscasContainer(p);
    p.FieldByName("codigo_empresa").setValue(codigo);
}

// Runs only while the product row is being edited and the cell is filled, so moving through the
// grid raises no warning.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& DisplayValue, std::string&, bool&) {
    if (!forms::EmEdicao(*Q_ContainerProduto) || vazioBuscasContainer(DisplayValue)) return;
    // The code is looked up by itself: a null answer means that no such company exists, and the
    // abort then rejects the value.
    if (!frame::BuscaCampo("NOVRA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", DisplayValue)
             .isNull())
        return;
    requireApplication().messageBox("Empresa informada não foi localizada!\rInforme uma empresa válida.",
                                    ".:: Advertência ::.", ui::MB_ICONWARNING);
    rtl::abort();
}

// The chosen code goes through aplicaProdutoContainer, the same path as a typed one. The row must
// be in edit before that call, which writes fields at once.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    if (!DTVContainerProdutoCODIGO_PRODUTO->properties().buttonEnabled(0)) return;
    const rtl::Variant codigo = pesquisaBuscasContainer(
        SelectPesquisaProdutoContainer(), 1, {{"ID_ORDEM_VENDA", cabecalho().FieldValues("ID_ORDEM_VENDA")}});
    if (codigo.isNull()) return;
    editaBuscasContainer(*Q_ContainerProduto);
    aplicaProdutoContainer(codigo);
}

// A row that is only being browsed is left alone, because aplicaProdutoContainer would write to
// it.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& DisplayValue, std::string&, bool&) {
    if (!forms::EmEdicao(*Q_ContainerProduto)) return;
    aplicaProdutoContainer(DisplayValue);
}

// Sets the product and everything that follows from it; the caller must already have the row in
// edit. The order counts: the code is read back by BuscaDadosProduto, and the sequence by the list
// opened at the end.
void TF_OrdemVendaExportacaoDetalhe::aplicaProdutoContainer(const rtl::Variant& codigo) {
    data::TQuery& p = *Q_ContainerProduto;
    // Text of spaces is stored as null, so a cleared cell does not leave a blank string as a
    // product code.
    p.FieldByName("codigo_produto").setValue(vazioBuscasContainer(codigo) ? rtl::Null() : codigo);
    p.FieldByName("descricao_produto")
        .setValue(frame::BuscaCampo("novra_ven.produto", "descricao", "codigo_produto", "", codigo));
    p.FieldByName("sequencial_produto")
        .setValue(frame::BuscaCampo("novra_ven.produto", "sequencial_produto", "codigo_produto", "", codigo));
    BuscaDadosProduto();
    // Closing the list before binding makes it load again for the new product; left open, it would
    // go on showing the rows of the previous one.
    data::TQuery& lista = *Q_LocalizaItem;
    lista.Close();
    lista.ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    lista.ParamByName("sequencial_produto").setValue(p.FieldValues("sequencial_produto"));
    lista.Open();
}

// The list is filled each time the popup opens, so it offers the values for the row's present
// product even after the user moved to another row.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(
    ui::TcxGridDBColumn&) {
    data::TQuery& lista = *Q_LocalizaProduto;
    lista.Close();
    lista.ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    lista.ParamByName("sequencial_produto").setValue(Q_ContainerProduto->FieldValues("sequencial_produto"));
    lista.Open();
}

// Copies unit, prices and freight from the order's item, found by the code already in the row. If
// the order has no such product the row keeps its values and is not switched to edit.
void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProduto() {
    data::TQuery& p = *Q_ContainerProduto;
    auto item = consulta<data::TQuery>("Q_DadosProdutoContainer");
    item->SQL().setText(SelectDadosProdutoContainer());
    item->ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    item->ParamByName("codigo_produto").setValue(p.FieldValues("codigo_produto"));
    item->Open();
    if (item->IsEmpty()) return;
    editaBuscasContainer(p);
    p.FieldByName("tipo_unidade").setValue(item->FieldValues("tipo_unidade"));
    p.FieldByName("valor").setValue(item->FieldValues("valor_unitario"));
    p.FieldByName("valor_unitario_fob").setValue(item->FieldValues("valor_unitario_fob"));
    p.FieldByName("valor_frete").setValue(item->FieldValues("valor_frete"));
    p.FieldByName("descricao_tipo_unidade")
        .setAsString(descricaoUnidadeContainer(item->FieldByName("tipo_unidade").AsString()));
}

// Called from the container's after-post step, inside its transaction. The products are written
// through the container window's own dataset, so that window must exist, and its total calculation
// serves the imported rows too.
void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProdutoNFRemessa() {
    data::TQuery& c = *Q_Container;
    auto nota = consulta<data::TQuery>("Q_ProdutosNFRemessa");
    nota->SQL().setText(SelectProdutosNFRemessa());
    nota->ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    nota->ParamByName("sequencial_nota_saida").setValue(c.FieldValues("SEQUENCIAL_NOTA_REMESSA"));
    nota->Open();
    TF_OrdemVendaExportacaoDetalheContainer& janela = *F_OrdemVendaExportacaoDetalheContainer;
    data::TQuery& itens = *janela.Q_ContainerProduto;
    // An open dataset is used as it stands and the rows are added to it; a closed one is first
    // opened for the container just posted, since rows can only be appended to an open dataset.
    if (!itens.Active()) {
        itens.ParamByName("id_container").setValue(c.FieldValues("ID_CONTAINER"));
        itens.Open();
    }
    for (nota->First(); !nota->Eof(); nota->Next()) {
        itens.Append();
        auto copia = [&itens](const char* campo, const rtl::Variant& valor) {
            itens.FieldByName(campo).setValue(valor);
        };
        // Append may already have given the row a key through the window's own insert handling; a
        // number is drawn from the sequence only when it did not.
        if (itens.FieldByName("id_container_produto").IsNull())
            copia("id_container_produto", frame::ProximoSequencial("novra_ven.sq_container_produto"));
        // The company is the one that stores the goods, read from codigo_empresa_armazenagem, and
        // the shipment sequence of each imported row is fixed at 1.
        copia("codigo_empresa", nota->FieldValues("codigo_empresa_armazenagem"));
        copia("sequencia_embarque", 1);
        copia("sequencial_produto", nota->FieldValues("sequencial_produto"));
        copia("codigo_produto", nota->FieldValues("codigo_produto"));
        copia("descricao_produto", nota->FieldValues("descricao"));
        copia("tipo_unidade", nota->FieldValues("tipo_unidade_medida"));
        // The invoice query gives two quantities: quantidade_remessa becomes the item's quantity,
        // while quantidade, with peso, goes further down to the stuffed values.
        copia("quantidade", nota->FieldValues("quantidade_remessa"));
        copia("valor", nota->FieldValues("valor_unitario"));
        copia("valor_unitario_fob", nota->FieldValues("valor_unitario_fob"));
        copia("valor_frete", nota->FieldValues("valor_frete"));
        copia("descricao_tipo_unidade",
              descricaoUnidadeContainer(nota->FieldByName("tipo_unidade_medida").AsString()));
        // Ties the row to the container being posted, whatever the window's insert handling put
        // there.
        copia("id_container", c.FieldValues("ID_CONTAINER"));
        copia("quantidade_expedido", nota->FieldValues("quantidade"));
        copia("peso_expedido", nota->FieldValues("peso"));
        // Needs the quantity and prices copied above, and has to come before the Post, while the
        // row can still take the totals.
        janela.CalculaTotalProduto();
        itens.Post();
        // Each row is written before the next is appended. An error leaves the loop for
        // gravaContainerJa, which closes this dataset and, if it opened the transaction, rolls
        // back the rows already written.
        forms::GravaAlteracoesAgora(itens);
    }
}

} // namespace exportorders
