// The fiscal sheet's layout: captions right-aligned up to 54 mm, values from 54.8 mm, marks ticked by
// their column's value, and the pending changes below.
#include "export/technical_sheet/U_RFichaTecnicaFiscal.h"

#include "export/technical_sheet/U_RFichaTecnicaDesenho.h"
#include "export/technical_sheet/U_RFichaTecnicaLayout.h"
#include "export/technical_sheet/U_RFichaTecnicaRegras.h"

namespace exportsettings {
namespace {
using desenhoficha::campo;
using desenhoficha::filho;
using desenhoficha::horizontal;
using desenhoficha::larguraUtil;
using desenhoficha::rotulo;
using desenhoficha::titulo;
using report::Alignment;
using report::Band;
using report::BandKind;
using report::Item;
using report::ItemKind;
using report::mm;
using report::Pipeline;

// Lays out the fiscal sheet as a single tall detail band filled from top to bottom, with the
// product's pending changes as a sub-report beneath it. A small cursor class keeps the current
// height and turns captions and column names into bound items, so the order of its calls is the
// order on paper. The constructor sets up page, title, detail and footer, keeping pointers to the
// items that are filled in later. The datasets are only referenced, so they must outlive this
// object, and the height of each change is worked out just before its row prints.
constexpr double fimLegendaFiscal = 54.0;
constexpr double inicioValorFiscal = 54.8;
// Values end at 54.8 + 137.6 = 192.4 mm, inside the usable 197.3 mm.
constexpr double larguraValorFiscal = 137.6;
// Distance from row to row; a 10 pt line is 4.25 mm high, which leaves 1.35 mm between rows.
constexpr double passoFiscal = 5.6;

// Rows laid out top-down in the fiscal detail band.
class LinhasFiscais {
public:
    // Keeps references only, so it is meant to live no longer than the layout of the one band.
    LinhasFiscais(Band& band, Pipeline& p) : band_(band), p_(p) {}

    // `legendaTamanho`: a smaller caption where the 10 pt one would not fit before 54 mm.
    Item& valor(const char* legenda, const char* coluna, double tamanho = 10, double legendaTamanho = 10) {
        rotulo(band_, legenda, 0, topo_, fimLegendaFiscal, legendaTamanho, Alignment::right);
        Item& item = campo(band_, p_, coluna, inicioValorFiscal, topo_, larguraValorFiscal, tamanho);
        // A value above 10 pt needs a deeper row: the 14 pt product line is 5.95 mm high, more
        // than the normal step, and moves the cursor by 7.6 mm.
        topo_ += tamanho > 10 ? passoFiscal + 2.0 : passoFiscal;
        return item;
    }
    // A mark at `left` ticked when `coluna` reads `marcado`, with its caption after it.
    void marca(double left, const char* legenda, const char* coluna, const char* marcado) {
        // The name joins column and value, as in "TIPO_FRETE.C", because several marks can hang on
        // one column. The cursor stays where it is, so marks can share a row; whoever calls this
        // moves on afterwards.
        Item& m = band_.add(ItemKind::checkBox, std::string(coluna) + "." + marcado, mm(left), mm(topo_),
                            mm(3.5), mm(3.5));
        m.pipeline = &p_;
        m.field = coluna;
        m.checkedValue = marcado;
        rotulo(band_, legenda, left + 4.5, topo_, 120.0, 10);
    }
    // Flag columns, one per row, ticked when the column reads "1"; any other value, null included,
    // leaves the box empty.
    void marcas(std::initializer_list<std::pair<const char*, const char*>> itens) {
        for (const auto& [legenda, coluna] : itens) {
            marca(inicioValorFiscal, legenda, coluna, "1");
            topo_ += passoFiscal;
        }
    }
    // Caption without a value, for a row that marca fills; it does not move the cursor, so avanca
    // has to close the row.
    void rotuloSo(const char* legenda) {
        rotulo(band_, legenda, 0, topo_, fimLegendaFiscal, 10, Alignment::right);
    }
    void avanca() { topo_ += passoFiscal; }
    // Takes 9.0 mm in all: 1.5 mm above the title, its 5.8 mm frame and 1.7 mm below.
    void secao(const char* nome) {
        topo_ += 1.5;
        titulo(band_, nome, 0, topo_, larguraUtil, 5.8);
        topo_ += 7.5;
    }
    double topo() const { return topo_; }

private:
    Band& band_;
    Pipeline& p_;
    double topo_ = 1.0;
};

} // namespace

// Both pipelines have to exist before the body runs, since the bands laid out there store their
// addresses. Nothing is opened here.
RelatorioFichaFiscal::RelatorioFichaFiscal(data::TDataSet& fiscal, data::TDataSet& alteracoes_)
    : ppBDERelatorioFiscal(fiscal, "ppBDERelatorioFiscal"),
      ppBDERelatorioFiscalLog(alteracoes_, "ppBDERelatorioFiscalLog"), ppReportFiscal("ppReportFiscal") {
    ppReportFiscal.title = "Ficha Técnica - Fiscal";
    ppReportFiscal.page.paper = report::PaperSize::a4;
    ppReportFiscal.page.orientation = report::Orientation::portrait;
    ppReportFiscal.page.margins = {mm(6.35), mm(6.35), mm(6.35), mm(6.35)};
    ppReportFiscal.units = report::Units::inches;
    ppReportFiscal.pipeline = &ppBDERelatorioFiscal;

    Band& title = ppReportFiscal.addBand(BandKind::title, mm(18.5));
    title.name = "ppTitleBandFiscal";
    // Only the frame of the picture is set; the image itself is stretched to 38.6 by 17.2 mm
    // whatever its proportions.
    ppImage2 = &title.add(ItemKind::image, "ppImage2", 0, 0, mm(38.6), mm(17.2));
    ppImage2->fit = report::ImageFit::stretch;
    rotulo(title, "Produtos - Fiscal", larguraUtil - 80.0, 11.1, 80.0, 14, Alignment::right, true);
    horizontal(title, 0, 18.5, larguraUtil);

    // The 10 mm are provisional: montaDetalhe sets the real height once it knows where the last
    // row ended.
    Band& detalhe = ppReportFiscal.addBand(BandKind::detail, mm(10.0));
    detalhe.name = "ppDetailBand16";
    ppDetailBand16 = &detalhe;
    montaDetalhe(detalhe);

    Band& rodape = ppReportFiscal.addBand(BandKind::pageFooter, mm(6.35));
    rodape.name = "ppFooterBandFiscal";
    ppLblNomeUsuarioFiscal = &desenhoficha::rodapeFicha(rodape, "ppLblNomeUsuarioFiscal");
}

void RelatorioFichaFiscal::montaDetalhe(Band& band) {
    LinhasFiscais l(band, ppBDERelatorioFiscal);
    l.valor("Produto:", "PRODUTO", 14);
    l.valor("Classificação Fiscal:", "CLASSIFICACAO_FISCAL");
    l.valor("Grupo ICMS:", "GRUPO_ICMS");
    l.marcas({{"Destaca IPI Base de Cálculo Imposto", "DESTACA_IPI_BASE_CALCULO_ICMS"},
              {"Permite Desconto Diferença ICMS", "DESCONTA_DIFERENCA_ICMS"},
              {"Substituição Tributária PIS/CONFINS", "SUBSTITUICAO_PIS_COFINS"},
              {"Substituição Tributária Retenção", "SUBSTITUICAO_RETENCAO"},
              {"Papel Imune", "PAPEL_IMUNE"}});
    l.valor("Número RECOPI:", "NUMERO_RECOPI");
    l.secao("FATURAMENTO");
    l.valor("Descrição Faturamento:", "DESCRICAO_FATURAMENTO");
    l.valor("Descrição Ministério:", "DESCRICAO_MINISTERIO");
    // The three marks share one row, at 54.8, 79.8 and 104.8 mm, and test the same column for
    // different letters, so at most one is ticked.
    l.rotuloSo("Tipo de Frete:");
    l.marca(inicioValorFiscal, "Carne", "TIPO_FRETE", "C");
    l.marca(inicioValorFiscal + 25.0, "Sebo", "TIPO_FRETE", "S");
    l.marca(inicioValorFiscal + 50.0, "Farinha", "TIPO_FRETE", "F");
    l.avanca();
    l.valor("NBM:", "NBM");
    l.valor("Código INAC:", "CODIGO_INAC");
    l.valor("HAM:", "HAM");
    l.valor("Crédito Presumido:", "CREDITO_PRESUMIDO").displayFormat = "#,0.00;-#,0.00";
    l.marcas({{"Comestível", "COMESTIVEL"},
              {"Utiliza Pagamento de Imposto à Vista", "UTILIZA_PAGAMENTO_ICMS"},
              {"Principal", "PRINCIPAL"}});
    l.secao("EFD");
    l.valor("Tipo:", "TIPO_EFD");
    l.valor("Gênero", "GENERO_EFD");
    l.valor("Classificação:", "CLASSIFICACAO_EFD");
    l.valor("Código EX:", "CODIGO_EX_IPI");
    l.valor("Código do Serviço:", "CODIGO_LST");
    l.valor("Alíquota ICMS:", "ALIQUOTA_ICMS_INTERNO").displayFormat = "0.00 %";
    l.secao("COMBUSTÍVEL");
    l.valor("Código ANP:", "CODIGO_PRODUTO_ANP");
    l.valor("Descrição ANP:", "DESCRICAO_PRODUTO_ANP");
    // The longest caption, set in 8 pt so that it fits before the 54 mm limit; the value keeps 10
    // pt.
    l.valor("Percentual de Gás Natural p/ GLP:", "ANP_PERCENTUAL_MIXGN", 10, 8);
    // With the rows above, the cursor ends at 186.8 mm, so the changes start at 188.8 mm and the
    // band becomes 200.8 mm high. A row added above moves both along, but the band still has to
    // fit on the page between title and footer.
    const double topoAlteracoes = l.topo() + 2.0;
    band.height = mm(topoAlteracoes + 12.0);
    Item& sub = band.add(ItemKind::subReport, "ppSubReportAlteracoes", 0, mm(topoAlteracoes), mm(larguraUtil),
                         mm(12.0));
    sub.subReport = alteracoes();
}

// Builds the list of pending changes on the log pipeline and hands it to the caller. The headings
// at 1.1, 126.2 and 161.4 mm repeat the left positions of the detail columns, so a column has to
// be moved in both places.
std::unique_ptr<report::Report> RelatorioFichaFiscal::alteracoes() {
    Pipeline& p = ppBDERelatorioFiscalLog;
    auto r = filho("ppSubReportAlteracoes", &p);
    Band& title = r->addBand(BandKind::title, mm(12.0));
    titulo(title, "ALTERAÇÕES", 0, 0.5, larguraUtil, 5.8);
    rotulo(title, "Descrição", 1.1, 7.4, 120.0, 10, Alignment::left, true);
    rotulo(title, "Usuário", 126.2, 7.4, 34.0, 10, Alignment::left, true);
    rotulo(title, "Data", 161.4, 7.4, 34.0, 10, Alignment::left, true);
    horizontal(title, 0, 11.8, larguraUtil);

    Band& band = r->addBand(BandKind::detail, mm(5.6));
    band.name = "ppDetailBand17";
    ppDetailBand17 = &band;
    // Starts one line high and ends at 126.0 mm, just before the user column; the real height is
    // set for each row before it prints.
    Item& texto = band.add(ItemKind::memo, "ppDBMemoDescritivoAlteracao", mm(1.1), mm(0.8), mm(124.9),
                           report::inches(RelatorioFichaTecnica::alturaLinha));
    texto.pipeline = &p;
    texto.field = "DESCRITIVO";
    texto.font = desenhoficha::arial(10);
    texto.wordWrap = true;
    campo(band, p, "USUARIO_ALTERACAO", 126.2, 0.8, 34.0, 10);
    campo(band, p, "DATA_ALTERACAO", 161.4, 0.8, 34.0, 10).displayFormat = desenhoficha::formatoData;
    // The handler captures this object, so the object must stay at its address as long as the
    // report can print.
    band.beforePrint = [this](Band& b) {
        double altura = RelatorioFichaTecnica::alturaLinha;
        try {
            altura = retornaTamanhoMemo(ppBDERelatorioFiscalLog.text("DESCRITIVO"),
                                        RelatorioFichaTecnica::caracteresPorLinha,
                                        RelatorioFichaTecnica::alturaLinha);
        } catch (...) {
            // A failing computation gives the text one line.
            altura = RelatorioFichaTecnica::alturaLinha;
        }
        // Set on every run, so a tall text does not leave its height to the next row. The item is
        // looked up by the name given when it was added and used without a null check: rename both
        // together.
        b.find("ppDBMemoDescritivoAlteracao")->height = report::inches(altura);
    };
    return r;
}

} // namespace exportsettings
