// Produced labels of the order: their dataset and grid, the selection buttons and the transfer.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasEtiquetas.h"
#include "export/production/U_OrdemVendaExportacaoDetalheAbasDesenho.h"
#include "export/production/U_OrdemVendaExportacaoTransferenciaEtq.h"

#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"

#include <tuple>

namespace exportorders {

namespace etiquetasordem {

// The current tick is ignored; the parameter is there because marcaEtiquetasLinha calls marca,
// desmarca and inverte through one function type.
int marca(const rtl::Variant&) {
    return 1;
}

int desmarca(const rtl::Variant&) {
    return 0;
}

// A value of 1 becomes 0 and anything else becomes 1, so a label whose tick is null counts as
// unticked and gets ticked.
int inverte(const rtl::Variant& atual) {
    return !atual.isNull() && atual.asDouble() == 1 ? 0 : 1;
}

} // namespace etiquetasordem

// Prepares the label dataset, the buttons and the grouped grid without reading any row; the
// reading is left to AbreEtiquetasOrdem, which knows whether the tab is shown.
void TF_OrdemVendaExportacaoDetalhe::ligaEtiquetas() {
    Q_EtqOv->SQL().setText(SelectEtiquetasOrdem());
    Q_EtqOv->ParamByName("ID_ORDEM_VENDA").setDataType(data::TFieldType::ftFloat);
    // The label rows are only read: inserting and deleting are refused, the tick is all one edits.
    Q_EtqOv->BeforeInsert = [](data::TDataSet&) { rtl::abort(); };
    Q_EtqOv->BeforeDelete = [](data::TDataSet&) { rtl::abort(); };

    pnlEtiquetas->setAlign(ui::TAlign::alTop);
    const std::tuple<Busca*, const char*, const char*,
                     void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)>
        botoes[] = {
            {b_SelecionarTodosEtqOV, "", "Marcar todas etiquetas da Linha de Produção",
             &TF_OrdemVendaExportacaoDetalhe::b_SelecionarTodosEtqOVClick},
            {b_DesmarcarTodosEtqOv, "", "Desmarcar todas etiquetas da Linha de Produção",
             &TF_OrdemVendaExportacaoDetalhe::b_DesmarcarTodosEtqOvClick},
            {b_InverterSelecaoEtqOV, "", "Inverter marcação das etiquetas da Linha de Produção",
             &TF_OrdemVendaExportacaoDetalhe::b_InverterSelecaoEtqOVClick},
            {btnTransfEtqOV, "Transferir", "Transferir",
             &TF_OrdemVendaExportacaoDetalhe::btnTransfEtqOVClick},
        };
    // The three selection buttons have an empty caption, so their hint is the text that tells them
    // apart and has to be switched on.
    for (auto [botao, titulo, dica, clique] : botoes) {
        botao->setCaption(titulo);
        botao->setHint(dica);
        botao->setShowHint(true);
        botao->OnClick = [this, f = clique](ui::TComponent* sender) { (this->*f)(sender); };
    }

    cxGrdEtiquetas->setAlign(ui::TAlign::alClient);
    cxGrdEtiquetas->createLevel("cxGrdEtiquetasLevel1")->setGridView(DbtvEtiquetas);
    DbtvEtiquetas->dataController().setDataSource(DS_EtqOv.get());
    // The same field identifies a label here and in marcaEtiquetasLinha, which uses it to find its
    // way back to the current row.
    DbtvEtiquetas->dataController().setKeyFieldNames("ID_LOTE_ENTRADA");
    // Editing must be on for the whole view or the tick could not be changed; the column loop
    // below then turns it off for the other columns.
    DbtvEtiquetas->setOptionsData({.editing = true, .inserting = false, .deleting = false});
    DbtvEtiquetas->setOptionsView({.groupByBox = false, .footer = true, .groupFooters = true});
    const std::tuple<Coluna*, const char*, const char*, const char*> colunas[] = {
        {DbtvEtiquetasLINHA_PRODUCAO, "LINHA_PRODUCAO", "Linha Produção", ""},
        {DbtvEtiquetasDATA_PRODUCAO, "DATA_PRODUCAO", "Data Produção", ""},
        {DbtvEtiquetasSELECIONADO, "SELECIONADO", "...", ""},
        {DbtvEtiquetasCODIGO_PRODUTO, "CODIGO_PRODUTO", "Cód. Produto", ""},
        {DbtvEtiquetasDESCRICAO_PRODUTO, "DESCRICAO_PRODUTO", "Descrição Produto", ""},
        {DbtvEtiquetasNUMERO_CAIXA, "NUMERO_CAIXA", "N° Etiqueta", ""},
        {DbtvEtiquetasPECAS, "PECAS", "Peças", ",0"},
        {DbtvEtiquetasPESO_LIQUIDO, "PESO_LIQUIDO", "Peso Líq.", ",0.000"},
        {DbtvEtiquetasPESO_BRUTO, "PESO_BRUTO", "Peso Bruto", ",0.000"},
        {DbtvEtiquetasDATA_ETIQUETA, "DATA_ETIQUETA", "Data Criação", ""},
        {DbtvEtiquetasUSUARIO_CRIACAO, "USUARIO_CRIACAO", "Usuário Criação", ""},
    };
    for (auto [coluna, campo, titulo, formato] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(coluna == DbtvEtiquetasSELECIONADO);
        // An empty format in the table leaves the column's display as it is.
        if (*formato != '\0') coluna->setDisplayFormat(formato);
    }
    // These values must agree with the 1 and 0 that marca, desmarca and inverte write, or ticks
    // set by the buttons would not show as ticked.
    DbtvEtiquetasSELECIONADO->setCheckBox("1", "0");
    // The two hidden columns form the grouping: production line outside, production date inside.
    // Swapping the indexes would swap the levels.
    DbtvEtiquetasLINHA_PRODUCAO->setVisible(false);
    DbtvEtiquetasLINHA_PRODUCAO->setGroupIndex(0);
    DbtvEtiquetasDATA_PRODUCAO->setVisible(false);
    DbtvEtiquetasDATA_PRODUCAO->setGroupIndex(1);
    // This counts rows, not ticks: a group of 40 labels with 3 ticked still shows 40.
    DbtvEtiquetas->addGroupSummary(*DbtvEtiquetasSELECIONADO, ui::TcxSummaryKind::skCount,
                                   "'Etiquetas -> ',0", ui::TcxSummaryPosition::spGroup);
    for (auto [coluna, formato] :
         {std::pair{DbtvEtiquetasPECAS, ",0"}, std::pair{DbtvEtiquetasPESO_LIQUIDO, ",0.000"},
          std::pair{DbtvEtiquetasPESO_BRUTO, ",0.000"}}) {
        DbtvEtiquetas->addGroupSummary(*coluna, ui::TcxSummaryKind::skSum, formato);
        DbtvEtiquetas->addFooterSummary(*coluna, ui::TcxSummaryKind::skSum, formato);
    }
    // Leaving the labels posts a company row still being edited, as leaving the company grid does.
    cxGrdEtiquetas->OnExit = [this](ui::TComponent*) {
        if (forms::EmEdicao(*Q_OrdemLinhaOP)) Q_OrdemLinhaOP->Post();
    };
    desenhaAbaProducao(*this);
}

void TF_OrdemVendaExportacaoDetalhe::AbreEtiquetasOrdem() {
    // A hidden production tab costs no query; rdgTipoClick decides whether it is visible, so that
    // rule has to be applied before this call.
    if (!TabLinhaProducao->tabVisible()) return;
    reabrePorOrdem(*Q_EtqOv, "ID_ORDEM_VENDA");
}

// Applies the given function to the tick of the labels that share the current label's production
// line. The grid groups by date as well, but the date is not compared, so the line's other dates
// are included.
void TF_OrdemVendaExportacaoDetalhe::marcaEtiquetasLinha(int (*marca)(const rtl::Variant& atual)) {
    data::TQuery& etiquetas = *Q_EtqOv;
    if (!etiquetas.Active() || etiquetas.IsEmpty()) return;
    // A tick still being edited is posted first, so the loop starts from it and inverte sees its
    // new value.
    if (forms::EmEdicao(etiquetas)) etiquetas.Post();
    // Line and label are both read before the loop moves the cursor; afterwards the starting row
    // would be lost.
    const rtl::Variant linha = etiquetas.FieldValues("ID_LINHA_PRODUCAO");
    const rtl::Variant atual = etiquetas.FieldValues("ID_LOTE_ENTRADA");
    {
        // The guard covers just the loop, so the grid does not follow the cursor row by row; the
        // block ends before Locate, which then moves a grid that is live again.
        const data::DisabledControls congelada(etiquetas);
        for (etiquetas.First(); !etiquetas.Eof(); etiquetas.Next()) {
            const rtl::Variant desta = etiquetas.FieldValues("ID_LINHA_PRODUCAO");
            if (desta.isNull() != linha.isNull() || (!linha.isNull() && desta.asDouble() != linha.asDouble()))
                continue;
            etiquetas.Edit();
            etiquetas.FieldByName("SELECIONADO").setValue(marca(etiquetas.FieldValues("SELECIONADO")));
            etiquetas.Post();
        }
    }
    // Returns to the label the user was on, since the loop leaves the cursor at the end.
    etiquetas.Locate("ID_LOTE_ENTRADA", atual);
}

void TF_OrdemVendaExportacaoDetalhe::b_SelecionarTodosEtqOVClick(ui::TComponent*) {
    marcaEtiquetasLinha(etiquetasordem::marca);
}

void TF_OrdemVendaExportacaoDetalhe::b_DesmarcarTodosEtqOvClick(ui::TComponent*) {
    marcaEtiquetasLinha(etiquetasordem::desmarca);
}

void TF_OrdemVendaExportacaoDetalhe::b_InverterSelecaoEtqOVClick(ui::TComponent*) {
    marcaEtiquetasLinha(etiquetasordem::inverte);
}

void TF_OrdemVendaExportacaoDetalhe::btnTransfEtqOVClick(ui::TComponent*) {
    // The transfer window works on this same dataset, so the last tick has to be posted before it
    // opens.
    if (forms::EmEdicao(*Q_EtqOv)) Q_EtqOv->Post();
    ui::ComponentRef<TF_OrdemVendaExportacaoTransferenciaEtq> janela =
        ui::createForm<TF_OrdemVendaExportacaoTransferenciaEtq>(*this, *Q_EtqOv);
    try {
        // The source order must be set between creating the window and showing it, because
        // showModal does not return until the window is closed.
        janela->vIdOrdemVendaOrigem = cabecalho().FieldByName("ID_ORDEM_VENDA").AsFloat();
        janela->showModal();
    } catch (...) {
        // A failure frees the window too and then passes on unchanged; the reference is tested
        // first so that a window already gone is not freed again.
        if (janela) ui::freeComponent(janela.get());
        throw;
    }
    if (janela) ui::freeComponent(janela.get());
}

} // namespace exportorders
