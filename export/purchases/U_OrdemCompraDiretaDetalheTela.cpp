// The layout of the purchase-order record window: captions, hints, tabs, the header's bindings, the
// order panel and the order's totals under the items, with the places of the captioned values.
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"

#include "export/purchases/U_OrdemCompraDireta.h"

#include <utility>

namespace exportsettings {

namespace {

// A caption and the value of its field, beside it on one line or, for a column of totals, under it.
struct Rotulado {
    ui::TLabel* rotulo;
    ui::TDBText* valor;
    const char* titulo;
    const char* campo;
    int esquerda, topo, larguraRotulo, larguraValor;
    bool abaixo = false;
};

void mostra(const Rotulado& r, data::TDataSource& fonte) {
    r.rotulo->setCaption(r.titulo);
    r.rotulo->setBounds(r.esquerda, r.topo, r.larguraRotulo, 13);
    r.valor->setDataSource(&fonte);
    r.valor->setDataField(r.campo);
    if (r.abaixo)
        r.valor->setBounds(r.esquerda, r.topo + 16, r.larguraValor, 13);
    else
        r.valor->setBounds(r.esquerda + r.larguraRotulo + 4, r.topo, r.larguraValor, 13);
}

} // namespace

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
        aba->setPageControl(PageControl1);
        aba->setCaption(texto);
    }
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
    // The header's values, the order panel's, and the totals in a row of columns under the items.
    const Rotulado cabecalho[] = {
        {lblEmpresa, txtEmpresa, "Empresa", "DESCRICAO_EMPRESA", 8, 8, 56, 320},
        {lblTotal, txtTotal, "Total", "VALOR_TOTAL", 400, 8, 40, 100},
        {lblOrdemCompra, txtOrdemCompra, "Ordem Compra", "NUMERO_ORDEM", 8, 6, 80, 140},
        {lblSituacao, txtSituacao, "Situação", "SITUACAO_COMPRA", 8, 26, 80, 140},
        {lblOrigem, txtOrigem, "Origem", "ORIGEM_DESCRICAO", 8, 46, 80, 140},
        {lblOrdemVenda, txtOrdemVenda, "Ordem Venda", "ID_ORDEM_VENDA", 8, 66, 80, 140},
    };
    for (const Rotulado& r : cabecalho)
        mostra(r, *fonte);
    pnlOrdemCompra->setBounds(560, 4, 300, 88);
    imgBRCFOOD->setBounds(236, 6, 56, 56);
    const Rotulado totais[] = {
        {lblSubTotal, txtSubTotal, "SubTotal", "SUBTOTAL", 8, 4, 96, 96, true},
        {lblTotalFrete, txtTotalFrete, "Valor Frete", "TOTAL_FRETE", 108, 4, 96, 96, true},
        {lblTotalDesconto, txtTotalDesconto, "Desconto", "TOTAL_DESCONTO", 208, 4, 96, 96, true},
        {lblTotalAcrescimo, txtTotalAcrescimo, "Acréscimo", "TOTAL_ACRESCIMO", 308, 4, 96, 96, true},
        {lblTotalIPI, txtTotalIPI, "IPI", "TOTAL_IPI", 408, 4, 96, 96, true},
        {lblTotalST, txtTotalST, "ST", "TOTAL_ST", 508, 4, 96, 96, true},
        {lblTotalCompra, txtTotalCompra, "Total Compra", "TOTAL_GERAL", 608, 4, 96, 96, true},
    };
    for (const Rotulado& r : totais)
        mostra(r, *DS_ItemCompra);
    pnlTotais->setBounds(0, 320, 712, 40);
    lblDestino->setCaption("Destino");
    DBCkB_Redespacho->setCaption("Redespacho");
    DBCkB_Redespacho->setDataSource(fonte);
    DBCkB_Redespacho->setDataField("REDESPACHO");
    DBCkB_Redespacho->setValueChecked("1");
    DBCkB_Redespacho->setValueUnchecked("0");
    rgTipoFrete->setCaption("Frete por Conta");
    rgTipoFrete->setItems({"Emitente", "Destinatário", "A Retirar"});
    rgTipoFrete->setValues({"C", "F", "R"});
    rgTipoFrete->setDataSource(fonte);
    rgTipoFrete->setDataField("TIPO_FRETE");
    cmbPrazoPagamento->setDataSource(fonte);
    cmbPrazoPagamento->setDataField("ID_CONDICAO_PAGAMENTO_COMPRA");
    cmbPrazoPagamento->setListSource(DS_ListaCondicaoPagamento.get());
    cmbPrazoPagamento->setKeyField("ID_CONDICAO_PAGAMENTO_COMPRA");
    cmbPrazoPagamento->setListField("DESCRICAO_CONDICAO_PAGAMENTO");
    for (auto [tipo, nome] :
         {std::pair{cmbTipoDesconto, "TIPO_DESCONTO"}, std::pair{cmbTipoAcrescimo, "TIPO_ACRESCIMO"}}) {
        tipo->setDataSource(fonte);
        tipo->setDataField(nome);
        tipo->setKeyField("TIPO");
        tipo->setListField("DESCRICAO");
    }
}

} // namespace exportsettings
