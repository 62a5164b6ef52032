// The layout of the purchase-order record window: captions, hints, tabs, the header's bindings, the
// order panel and the order's totals under the items, with the places of the captioned values.
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"

#include "export/purchases/U_OrdemCompraDireta.h"
#include "platform/ui/Colors.h"

#include <utility>

namespace exportsettings {

namespace {

// A caption and the value of its field; their places are the design's.
struct Rotulado {
    // Both pointers are borrowed from the window and both texts are literals, so the tables in
    // montaTela can be plain locals that vanish when it returns.
    ui::TLabel* rotulo;
    ui::TDBText* valor;
    const char* titulo;
    const char* campo;
};

// The source is a separate argument because one helper serves two of them: the header's and the
// one of the items.
void mostra(const Rotulado& r, data::TDataSource& fonte) {
    r.rotulo->setCaption(r.titulo);
    r.valor->setDataSource(&fonte);
    r.valor->setDataField(r.campo);
}

} // namespace

// Binds the window from small tables of control and field name, each walked by a loop, so a new
// bound control of a listed kind needs only a new row in its table. It opens no dataset; the
// controls and the list window's data source must already exist when it runs.
void TF_OrdemCompraDiretaDetalhe::montaTela() {
    B_FecharReabrir->setCaption("&Fechar");
    B_FecharReabrir->setHint("Fechar/Reabrir Compra Direta");
    B_Adiciona->setHint("Inclui Itens Compra");
    B_Altera->setHint("Altera Itens Compra");
    B_Exclui->setHint("Exclui Itens Compra");
    btnGeraParcelas->setHint("Regerar Parcelas");
    btnAlteraParcela->setHint("Altera Parcela");
    const std::pair<Aba*, const char*> abas[] = {{tsItens, "Itens Comprados"},
                                                 {tsCondicoes, "Condições Comerciais"},
                                                 {tsEntrega, "Entrega"},
                                                 {tsObservacao, "Observação"},
                                                 {tsOcorrencias, "Ocorrências de Divergências"}};
    for (auto [aba, texto] : abas) {
        // The pages are attached to PageControl1 in the order of the table above.
        aba->setPageControl(PageControl1);
        aba->setCaption(texto);
    }
    // The header controls share the list window's own data source, so they show and edit the
    // current row of that dataset rather than a copy. The pointer is borrowed; lista keeps the
    // ownership.
    data::TDataSource* fonte = lista.dsMainTable.get();
    const std::pair<ui::TDBEdit*, const char*> edits[] = {
        {edtFornecedor, "CODIGO_FORNECEDOR"},
        {edtCategoria, "CODIGO_CATEGORIA"},
        {edtMoeda, "CODIGO_INDICE"},
        {edtDesconto, "DESCONTO"},
        {edtAcrescimo, "ACRESCIMOS"},
        {edtDesconto2, "DESCONTO2"},
        {edtLocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA"},
        {edtTransportadora, "SEQUENCIAL_TRANSPORTADORA"},
        {edtFrete, "FRETE"},
    };
    // DESCONTO and DESCONTO2 are separate fields: the second is the one GeraParcelas fills from
    // the payment condition.
    for (auto [edit, nome] : edits) {
        edit->setDataSource(fonte);
        edit->setDataField(nome);
    }
    for (auto [data, nome] :
         {std::pair{edtDataEmissao, "DATA_EMISSAO"}, std::pair{edtDataFaturamento, "DATA_FATURAMENTO"},
          std::pair{edtPrevisaoEntrega, "PREVISAO_ENTREGA"}}) {
        data->setDataSource(fonte);
        data->setDataField(nome);
    }
    memoObservacao->setDataSource(fonte);
    memoObservacao->setDataField("OBSERVACAO");
    // The header's values, the order panel's, and the order's totals under the items.
    const Rotulado cabecalho[] = {
        {lblEmpresa, txtEmpresa, "Empresa", "DESCRICAO_EMPRESA"},
        {lblTotal, txtTotal, "Total", "VALOR_TOTAL"},
        {lblOrdemCompra, txtOrdemCompra, "Ordem Compra", "NUMERO_ORDEM"},
        {lblSituacao, txtSituacao, "Situação", "SITUACAO_COMPRA"},
        {lblOrigem, txtOrigem, "Origem", "ORIGEM_DESCRICAO"},
        {lblOrdemVenda, txtOrdemVenda, "Ordem Venda", "ID_ORDEM_VENDA"},
    };
    for (const Rotulado& r : cabecalho)
        mostra(r, *fonte);
    // The names the code edits' exits fill.
    for (auto [nome, campo] :
         {std::pair{txtFornecedor, "RAZAO_SOCIAL_FORNECEDOR"}, std::pair{txtCategoria, "DESCRICAO_CATEGORIA"},
          std::pair{txtMoeda, "DESCRICAO_MOEDA_CIFRA"}, std::pair{txtLocalEntrega, "LOCAL_ENTREGA"},
          std::pair{txtTransportadora, "RAZAO_SOCIAL_TRANSPORTADORA"}}) {
        nome->setDataSource(fonte);
        nome->setDataField(campo);
        // These descriptions get a font colour of their own, while mostra sets none for the
        // captioned values.
        nome->setFontColor(ui::clNavy);
    }
    const Rotulado totais[] = {
        {lblSubTotal, txtSubTotal, "SubTotal", "SUBTOTAL"},
        {lblTotalFrete, txtTotalFrete, "Valor Frete", "TOTAL_FRETE"},
        {lblTotalDesconto, txtTotalDesconto, "Desconto", "TOTAL_DESCONTO"},
        {lblTotalAcrescimo, txtTotalAcrescimo, "Acréscimo", "TOTAL_ACRESCIMO"},
        {lblTotalIPI, txtTotalIPI, "IPI", "TOTAL_IPI"},
        {lblTotalST, txtTotalST, "ST", "TOTAL_ST"},
        {lblTotalCompra, txtTotalCompra, "Total Compra", "TOTAL_GERAL"},
    };
    // These totals come from the items' dataset, not from the header: "Total Compra" shows
    // TOTAL_GERAL there, while "Total" above shows the header's VALOR_TOTAL.
    for (const Rotulado& r : totais)
        mostra(r, *DS_ItemCompra);
    lblDestino->setCaption("Destino");
    DBCkB_Redespacho->setCaption("Redespacho");
    DBCkB_Redespacho->setDataSource(fonte);
    DBCkB_Redespacho->setDataField("REDESPACHO");
    // The field holds the texts "1" and "0"; a null REDESPACHO equals neither.
    DBCkB_Redespacho->setValueChecked("1");
    DBCkB_Redespacho->setValueUnchecked("0");
    rgTipoFrete->setCaption("Frete por Conta");
    rgTipoFrete->setItems({"Emitente", "Destinatário", "A Retirar"});
    // Values pair with the items above by position: Emitente stores C, Destinatário F and A
    // Retirar R. Reordering one list without the other would store the wrong code.
    rgTipoFrete->setValues({"C", "F", "R"});
    rgTipoFrete->setDataSource(fonte);
    rgTipoFrete->setDataField("TIPO_FRETE");
    cmbPrazoPagamento->setDataSource(fonte);
    cmbPrazoPagamento->setDataField("ID_CONDICAO_PAGAMENTO_COMPRA");
    // Two datasets meet in this combo: the choices come from the list of conditions, and the
    // chosen key is written to the header field of the same name. That field is what
    // cmbPrazoPagamentoEnter and cmbPrazoPagamentoCloseUp compare.
    cmbPrazoPagamento->setListSource(DS_ListaCondicaoPagamento.get());
    cmbPrazoPagamento->setKeyField("ID_CONDICAO_PAGAMENTO_COMPRA");
    cmbPrazoPagamento->setListField("DESCRICAO_CONDICAO_PAGAMENTO");
    for (auto [tipo, nome] :
         {std::pair{cmbTipoDesconto, "TIPO_DESCONTO"}, std::pair{cmbTipoAcrescimo, "TIPO_ACRESCIMO"}}) {
        tipo->setDataSource(fonte);
        tipo->setDataField(nome);
        // The header stores the TIPO code, and the user sees DESCRICAO.
        tipo->setKeyField("TIPO");
        tipo->setListField("DESCRICAO");
    }
}

} // namespace exportsettings
