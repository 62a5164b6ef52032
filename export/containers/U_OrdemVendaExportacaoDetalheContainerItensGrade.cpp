// The container window's item grid: its bands, columns, captions and formats, the "Expedir" lookup
// and the footer sums that are the container's totals.
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"

#include <string>

namespace exportorders {

namespace {

// The cells' formats: unit prices and the transfer discount with five decimals, unit freight,
// quantities and weights with three, totals with two, stuffed units with none; negatives in
// parentheses.
constexpr const char* kFormatoUnitarioItens = ",0.00000;(,0.00000)";
// The semicolon parts the format for positive values and zero from the one for negatives, and the
// leading comma turns on thousands separators: -1234.5 reads as 1,234.500 in parentheses, with the
// separators of the locale.
constexpr const char* kFormatoPesoItens = ",0.000;(,0.000)";
constexpr const char* kFormatoTotalItens = ",0.00;(,0.00)";
constexpr const char* kFormatoUnidadesItens = ",0;(,0)";

} // namespace

// Binds the grid from one table, so that a column's field, caption, band and format stay together
// in a single row. The "Expedir" lookup is only half set here: its list source is attached, while
// the dataset and the key and text fields come from ligaListaExpedir.
void TF_OrdemVendaExportacaoDetalheContainer::ligaGradeItens() {
    ui::TcxGridDBBandedTableView& v = *DTVProduto;
    // The bands must exist before the table below, since each row stores the index that addBand
    // returned. Keeping those indices in names lets a band be inserted without renumbering the
    // columns.
    const int principal = v.addBand();
    const int estufado = v.addBand("Estufado");
    const int venda = v.addBand("Venda");
    const int transferencia = v.addBand("Venda (Descontos Transferência)");
    const int criterios = v.addBand();
    // An empty formato means that the column keeps its own display format; it must not be null, as
    // the loop reads its first character.
    struct ColunaItem {
        Coluna* coluna;
        const char* campo;
        const char* titulo;
        int banda;
        const char* formato;
    };
    // Captions may repeat, as "Und" does for the unit's description and the stuffed units; the
    // band tells such columns apart, and campo is what ties each one to the data.
    const ColunaItem colunas[] = {
        {DTVProdutoCODIGO_EMPRESA, "CODIGO_EMPRESA", "Empresa", principal, ""},
        {DTVProdutoSEQUENCIA_EMBARQUE, "SEQUENCIA_EMBARQUE", "Seq.", principal, ""},
        {DTVProdutoCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto", principal, ""},
        {DTVProdutoDESCRICAO_PRODUTO, "DESCRICAO_PRODUTO", "Descrição", principal, ""},
        {DTVProdutoDESCRICAO_TIPO_UNIDADE, "DESCRICAO_TIPO_UNIDADE", "Und", principal, ""},
        {DTVProdutoQUANTIDADE, "QUANTIDADE", "Quantidade", principal, kFormatoPesoItens},
        {DTVProdutoLOCAL_EXPEDICAO, "LOCAL_EXPEDICAO", "Expedir", principal, ""},
        {DTVProdutoQUANTIDADE_EXPEDIDO, "QUANTIDADE_EXPEDIDO", "Und", estufado, kFormatoUnidadesItens},
        {DTVProdutoPESO_EXPEDIDO, "PESO_EXPEDIDO", "Peso Liq.", estufado, kFormatoPesoItens},
        {DTVProdutoPESO_BRUTO_EXPEDIDO, "PESO_BRUTO_EXPEDIDO", "Peso Bruto", estufado, kFormatoPesoItens},
        {DTVProdutoVALOR_UNITARIO_FOB, "VALOR_UNITARIO_FOB", "Vlr Unitário FOB", venda,
         kFormatoUnitarioItens},
        {DTVProdutoVALOR, "VALOR", "Vlr Unitário", venda, kFormatoUnitarioItens},
        {DTVProdutoVALOR_TOTAL_FOB, "VALOR_TOTAL_FOB", "Vlr Total FOB", venda, kFormatoTotalItens},
        {DTVProdutoVALOR_FRETE, "VALOR_FRETE", "Vlr Frete", venda, kFormatoPesoItens},
        {DTVProdutoVALOR_TOTAL, "VALOR_TOTAL", "Vlr Total Venda", venda, kFormatoTotalItens},
        {DTVProdutoVALOR_DESCONTO_TRANSFERENCIA, "VALOR_DESCONTO_TRANSFERENCIA", "Vlr Desconto",
         transferencia, kFormatoUnitarioItens},
        {DTVProdutoVALOR_TOTAL_FOB_TRANSFERENCIA, "VALOR_TOTAL_FOB_TRANSFERENCIA", "Vlr  Total Fob",
         transferencia, kFormatoTotalItens},
        {DTVProdutoVALOR_TOTAL_TRANSFERENCIA, "VALOR_TOTAL_TRANSFERENCIA", "Vlr Total", transferencia,
         kFormatoTotalItens},
        {DTVProdutoCRITERIOS, "CRITERIOS", "Critérios", criterios, ""},
    };
    for (const ColunaItem& c : colunas) {
        c.coluna->setFieldName(c.campo);
        c.coluna->setCaption(c.titulo);
        c.coluna->setBandIndex(c.banda);
        if (*c.formato != '\0') c.coluna->setDisplayFormat(c.formato);
        // The comparison is true for a single column, so the user can change the place of shipment
        // in the grid and every other column in the table is read-only.
        c.coluna->setOptionsEditing(c.coluna == DTVProdutoLOCAL_EXPEDICAO);
    }
    // The field holds a code, and the lookup editor shows the matching text from a list in its
    // place.
    ui::TcxColumnProperties& expedir = DTVProdutoLOCAL_EXPEDICAO->properties();
    expedir.setKind(ui::TcxEditorKind::LookupComboBox);
    expedir.setListSource(DS_DescricaoLocalItens.get());
    // The stuffed units are summed here with three decimals although their cells show none: 10.5
    // and 2.25 give 12.750 in the footer.
    for (Coluna* coluna : {DTVProdutoQUANTIDADE, DTVProdutoQUANTIDADE_EXPEDIDO, DTVProdutoPESO_EXPEDIDO,
                           DTVProdutoPESO_BRUTO_EXPEDIDO})
        v.addFooterSummary(*coluna, ui::TcxSummaryKind::skSum, ",0.000");
    // Only the total columns are summed; unit prices, unit freight and unit discount get no
    // footer, as adding prices per unit across items gives no usable figure.
    for (Coluna* coluna : {DTVProdutoVALOR_TOTAL, DTVProdutoVALOR_TOTAL_FOB,
                           DTVProdutoVALOR_TOTAL_TRANSFERENCIA, DTVProdutoVALOR_TOTAL_FOB_TRANSFERENCIA})
        v.addFooterSummary(*coluna, ui::TcxSummaryKind::skSum, ",0.00");
    // The options are changed on a local copy and written back, which keeps the view's other
    // options as they were.
    ui::TcxGridOptionsView vista = v.optionsView();
    vista.footer = true;
    v.setOptionsView(vista);
}

// The list is the window's Q_DescricaoLocal: found among the database's open datasets by name, as
// the window opens it with its own steps; without it the column shows the codes.
void TF_OrdemVendaExportacaoDetalheContainer::ligaListaExpedir() {
    data::TDatabase& banco = Q_ContainerProduto->database();
    data::TDataSet* lista = nullptr;
    // The search stops at the first dataset of that name, and the comparison is case-sensitive.
    for (int i = 0; i < banco.DataSetCount() && lista == nullptr; ++i)
        if (banco.DataSets(i).Name() == "Q_DescricaoLocal") lista = &banco.DataSets(i);
    // Leaving here changes nothing in the lookup. Two fields are the minimum, because the code and
    // its text are taken by position below.
    if (lista == nullptr || lista->FieldCount() < 2) return;
    DS_DescricaoLocalItens->setDataSet(lista);
    ui::TcxColumnProperties& expedir = DTVProdutoLOCAL_EXPEDICAO->properties();
    // The first field is matched with the stored code and the second is displayed, so the column
    // order of the list's query matters.
    expedir.setKeyFieldNames(lista->Fields()[0].FieldName());
    expedir.setListFieldNames(lista->Fields()[1].FieldName());
}

} // namespace exportorders
