// The dispatcher report layout: positions in millimetres from the left margin and the band's top.
#include "reports/dispatcher/RelatorioDespachante.h"

#include "platform/report/Band.h"

#include <string>
#include <utility>

namespace dispatcher {
namespace {

using report::Alignment;
using report::Band;
using report::BandKind;
using report::Item;
using report::ItemKind;
using report::mm;
using report::Pipeline;

// Must change together with page.margins in the constructor: 210 - 2 * 6.35 = 197.3.
constexpr double larguraUtil = 197.3; // A4 less margins of 6.35 mm
constexpr const char* pesos = "#,0.000;(#,0.000)";
constexpr const char* valores = "#,0.00;(#,0.00)";

// The texts of this layout all get their font here, so the family is changed in one place.
report::Font arial(double size, bool bold) {
    return {.family = "Arial", .size = size, .bold = bold};
}

// One line of the font.
report::Length alturaTexto(double size) {
    // A point is about 0.353 mm, so the factor leaves some room above the letter size: 8 points
    // take 3.4 mm and 7 points just under 3 mm. Band heights below count on these values.
    return mm(size * 0.425);
}

// A caption: right-aligned, regular unless told. Its width is its text's, from its aligned edge (the
// design's widths are those of its texts), so a wider substitute font is never cut.
Item& rotulo(Band& band, std::string texto, double left, double top, double width, double size = 8,
             bool bold = false, Alignment alignment = Alignment::right) {
    // Added without a name, so a caption can't be found or referred to later except through the
    // reference returned here.
    Item& item = band.add(ItemKind::label, {}, mm(left), mm(top), mm(width), alturaTexto(size));
    item.text = std::move(texto);
    item.font = arial(size, bold);
    item.alignment = alignment;
    item.autoSize = true;
    return item;
}

// A one-line field named after its field: bold and left-aligned unless told.
Item& campo(Band& band, Pipeline& pipeline, const std::string& field, double left, double top, double width,
            double size = 8, bool bold = true, Alignment alignment = Alignment::left,
            const char* format = "") {
    // The item's name is the field's name, which is what band.find and `below` go by. A field
    // shown in several places needs another name set by the caller. The item keeps a pointer to
    // the pipeline, which must therefore outlive the report.
    Item& item = band.add(ItemKind::dbText, field, mm(left), mm(top), mm(width), alturaTexto(size));
    item.pipeline = &pipeline;
    item.field = field;
    item.font = arial(size, bold);
    item.alignment = alignment;
    item.displayFormat = format;
    return item;
}

// Wraps at its width (inside long words too) and grows downwards.
Item& quebra(Item& item) {
    item.wordWrap = true;
    item.stretch = true;
    return item;
}

// The bold right-aligned sum of a field over the rows printed since its band last printed.
Item& soma(Band& band, Pipeline& pipeline, const std::string& name, const std::string& field, double left,
           double top, double width, double size, const char* format) {
    Item& item = band.add(ItemKind::calc, name, mm(left), mm(top), mm(width), alturaTexto(size));
    item.pipeline = &pipeline;
    item.field = field;
    item.calc = report::CalcKind::sum;
    item.font = arial(size, true);
    item.alignment = Alignment::right;
    item.displayFormat = format;
    return item;
}

// Keeps its fixed height unless the caller sets stretchWithBand. Callers add it before the texts
// that lie on it.
Item& caixa(Band& band, std::string name, double left, double top, double width, double height, bool silver,
            bool outline = true) {
    Item& item = band.add(ItemKind::shape, std::move(name), mm(left), mm(top), mm(width), mm(height));
    item.shape = report::ShapeKind::rectangle;
    item.pen.visible = outline;
    if (silver) item.brush = {report::colors::silver, false};
    return item;
}

// Zero high: only its top edge is drawn, at the given position and over the full usable width.
Item& linhaHorizontal(Band& band, double top) {
    Item& item = band.add(ItemKind::line, {}, 0, mm(top), mm(larguraUtil), 0);
    item.edge = report::LineEdge::top;
    return item;
}

// Column rules from `top` down `height`, all named `name`; growing with the band when `cresce`.
template <std::size_t N>
void reguas(Band& band, const std::string& name, const double (&lefts)[N], double top, double height,
            bool cresce) {
    // The array's length is deduced from the argument, so the product and container tables can
    // differ in number of columns. Rules that do not grow would stop short in a row whose text
    // wraps to a second line.
    for (double left : lefts) {
        Item& item = band.add(ItemKind::line, name, mm(left), mm(top), 0, mm(height));
        item.edge = report::LineEdge::left;
        item.stretchWithBand = cresce;
    }
}

// A full-width region with no border, below `below` when given.
Item& regiao(Band& band, std::string name, double top, double height, std::string below = {}) {
    // `below` is the name of an item in the same band. It ties this region to the end of that
    // item, so when a long address grows, what follows moves down instead of being printed over.
    Item& item = band.add(ItemKind::region, std::move(name), 0, mm(top), mm(larguraUtil), mm(height));
    item.below = std::move(below);
    return item;
}

// The link is by name, so the region needs a name of its own within the band. The item's top stays
// measured from the band, not from the region: the bank's caption sits at 13.5 in a region that
// starts at 12.7.
Item& dentro(Item& item, const Item& region) {
    item.region = region.name;
    return item;
}

// Takes ownership of the child report. The height given is the child's design height, the sum of
// its bands, and the parent band's height is reckoned from it.
Item& subRelatorio(Band& band, std::string name, double top, double height, std::unique_ptr<report::Report> r,
                   std::string below) {
    Item& item = band.add(ItemKind::subReport, std::move(name), 0, mm(top), mm(larguraUtil), mm(height));
    item.subReport = std::move(r);
    item.below = std::move(below);
    return item;
}

// The pipeline is the one the child runs over. Termos passes null, and its fields name their
// pipeline themselves.
std::unique_ptr<report::Report> filho(std::string name, Pipeline* pipeline) {
    auto r = std::make_unique<report::Report>(std::move(name));
    r->pipeline = pipeline;
    return r;
}

// Six rules part seven columns. Title, lines and total of the goods table share them, so moving
// one means moving the fields beside it: QUANTIDADE runs from 76.5 to 95.0, between the rules at
// 75.9 and 96.6.
constexpr double reguasProdutos[] = {75.9, 96.6, 116.7, 136.8, 157.2, 177.0};
// Eight rules for nine columns, shared by the title and the lines of the container table.
constexpr double reguasContainers[] = {24.1, 41.0, 65.6, 83.6, 100.5, 114.5, 142.3, 169.8};

} // namespace

// Builds the whole layout once. The items hold pointers to this object's own pipelines, so a
// copied or moved object would have items that still point into the old one.
RelatorioDespachante::RelatorioDespachante(data::TDataSet& invoice, data::TDataSet& produtos,
                                           data::TDataSet& containers, data::TDataSet& shippingDetails)
    : PipelineInvoince(invoice, "PipelineInvoince"), PipelineProdutos(produtos, "PipelineProdutos"),
      PipelineContainer(containers, "PipelineContainer"), ppDBPipeline1(shippingDetails, "ppDBPipeline1"),
      ppRelatorio("ppRelatorio") {
    ppRelatorio.page.paper = report::PaperSize::a4;
    ppRelatorio.page.orientation = report::Orientation::portrait;
    ppRelatorio.page.margins = {mm(6.35), mm(6.35), mm(6.35), mm(6.35)};
    ppRelatorio.deviceType = report::DeviceType::screen;
    montaCabecalho(ppRelatorio.addBand(BandKind::pageHeader, mm(16.1)));
    montaFatura(ppRelatorio.addBand(BandKind::detail, mm(70.9)));
    // Grouped on no field, so no value in the data splits it and its footer serves as the closing
    // part of the invoice. The band's height is set at the end of montaFechamento.
    report::Group& fechamento = ppRelatorio.addGroup({}, "ppGroup1");
    // Kept for later access to the footer; the pointer relies on the group staying at its address
    // while further bands are added.
    ppGroupFooterBand1 = &fechamento.footer;
    montaFechamento(fechamento.footer);
    montaRodape(ppRelatorio.addBand(BandKind::pageFooter, mm(5.6)));
}

// Captions are right-aligned and end just before their field starts, so the "INVOICE:" caption
// ends at 64.5 and its field begins at 65.4.
void RelatorioDespachante::montaCabecalho(Band& band) {
    band.name = "ppHeaderBand1";
    // Only the frame is placed here, without a picture; the kept pointer is the way to give it
    // one.
    ppLogo = &band.add(ItemKind::image, "ppLogo", 0, mm(0.5), mm(42.9), mm(15.3));
    // Fills the 42.9 by 15.3 mm frame whatever the picture's proportions, so one of another shape
    // is distorted.
    ppLogo->fit = report::ImageFit::stretch;
    Pipeline& p = PipelineInvoince;
    rotulo(band, "INVOICE:", 52.1, 1.1, 12.4);
    campo(band, p, "INVOICE", 65.4, 1.1, 38.4).font.underline = true;
    rotulo(band, "CONTRACT:", 114.8, 1.3, 16.4);
    campo(band, p, "CONTRACT", 132.0, 1.3, 63.8);
    rotulo(band, "DEAD LINE:", 47.9, 6.9, 16.7);
    // In Delphi's format notation this is the short date of the regional settings, so the printed
    // order of day and month follows the machine.
    campo(band, p, "DEAD_LINE", 65.4, 6.9, 27.3).displayFormat = "ddddd";
    rotulo(band, "PORT OF LOADING:", 104.2, 6.9, 27.0);
    campo(band, p, "PORT_OF_LOADING", 132.0, 6.9, 64.6);
    rotulo(band, "PORT OF DISCHARGE:", 44.5, 12.7, 31.0);
    // One line ends exactly at the band's height, 12.7 + 3.4 = 16.1; a longer port name wraps and
    // grows beyond it.
    quebra(campo(band, p, "PORT_OF_DISCHARGE", 75.9, 12.7, 121.2));
}

// A chain of three party regions and three child reports, each hung below the one before. The
// design heights add up without gaps to the band's 70.9 mm: the parties end at 14.8, the goods at
// 34.4, the terms at 60.1 and the containers at 70.9. A change to one height shifts all the tops
// after it.
void RelatorioDespachante::montaFatura(Band& band) {
    band.name = "ppDetailBand1";
    struct Parte {
        const char* regiao;
        double top, height;
        const char* caption;
        double captionLeft, captionWidth;
        const char* field;
        double fieldWidth;
    };
    // Each caption's left and width add up to 26.0, just before the fields at 26.7. Each top is
    // the previous top plus height, as 5.0 + 5.1 = 10.1.
    static constexpr Parte partes[] = {
        {"RegiaoImporter", 0.3, 4.7, "IMPORTER:", 7.7, 18.3, "IMPORTER", 170.7},
        {"RegiaoConsignee", 5.0, 5.1, "CONSIGNEE:", 4.8, 21.2, "CONSIGNEE", 170.4},
        {"RegiaoShipper", 10.1, 4.7, "SHIPPER:", 9.3, 16.7, "SHIPPER", 170.4},
    };
    // Carries the name of the last region placed. The first region has nothing above it, and after
    // the loop it holds RegiaoShipper, under which the goods table hangs.
    std::string anterior;
    for (const Parte& parte : partes) {
        Item& row = regiao(band, parte.regiao, parte.top, parte.height, anterior);
        dentro(rotulo(band, parte.caption, parte.captionLeft, parte.top, parte.captionWidth), row);
        dentro(quebra(campo(band, PipelineInvoince, parte.field, 26.7, parte.top, parte.fieldWidth)), row);
        anterior = parte.regiao;
    }
    subRelatorio(band, "SubProdutos", 14.8, 19.6, produtos(), anterior);
    subRelatorio(band, "SubTermos", 34.4, 25.7, termos(), "SubProdutos");
    // The container table is asked to stay in one piece rather than split over two pages; the
    // goods and terms may break.
    subRelatorio(band, "SubContainers", 60.1, 10.8, containers(), "SubTermos").keepTogether = true;
}

// Title, line and summary bands of 11.6, 4.0 and 4.0 mm make up the 19.6 mm that montaFatura
// reserves. The three share the same rules and nearly the same field positions, so a column is
// moved in all of them at once.
std::unique_ptr<report::Report> RelatorioDespachante::produtos() {
    Pipeline& p = PipelineProdutos;
    auto r = filho("Produtos", &p);
    Band& title = r->addBand(BandKind::title, mm(11.6));
    caixa(title, "ProdutosTitulo", 0, 2.1, larguraUtil, 9.5, true);
    rotulo(title, "DESCRIPTION OF THE GOODS", 70.6, 2.9, 60.9, 8, true, Alignment::center);
    linhaHorizontal(title, 7.1);
    rotulo(title, "GOODS", 28.6, 7.7, 12.7, 8, true, Alignment::left);
    // Each heading is centred in a width of 19.6 from its left edge, which reaches close to the
    // next rule: 77.0 + 19.6 = 96.6.
    const std::pair<const char*, double> colunas[] = {{"CARTONS", 77.0},    {"N. WEIGHT", 97.1},
                                                      {"G. WEIGHT", 117.2}, {"US$/TON", 137.3},
                                                      {"TOTAL FOB", 157.4}, {"TOTAL", 177.5}};
    for (const auto& [texto, left] : colunas)
        rotulo(title, texto, left, 7.7, 19.6, 8, true, Alignment::center);
    reguas(title, "ProdutosRegua", reguasProdutos, 7.1, 4.5, false);

    Band& line = r->addBand(BandKind::detail, mm(4.0));
    // The box grows with the band, like the rules, so the borders stay closed around a taller row.
    caixa(line, "ProdutosLinha", 0, 0, larguraUtil, 4.0, false).stretchWithBand = true;
    reguas(line, "ProdutosRegua", reguasProdutos, 0, 4.0, true);
    campo(line, p, "DESCRICAO_PRODUTO", 0.8, 0.5, 74.6, 7, false);
    campo(line, p, "QUANTIDADE", 76.5, 0.5, 18.5, 7, false, Alignment::right);
    campo(line, p, "PESO", 97.1, 0.5, 19.1, 7, false, Alignment::right, pesos);
    campo(line, p, "PESO_BRUTO", 117.2, 0.5, 19.1, 7, false, Alignment::right, pesos);
    // Q_ProdutosInvoice delivers VALOR as the unit price times 1000, which is what the US$/TON
    // heading stands over. It is not summed in the total row, since adding prices has no meaning.
    campo(line, p, "VALOR", 137.3, 0.5, 19.3, 7, false, Alignment::right, valores);
    campo(line, p, "VALOR_TOTAL_FOB", 157.7, 0.5, 18.8, 7, false, Alignment::right, valores);
    campo(line, p, "VALOR_TOTAL", 177.5, 0.5, 18.8, 7, false, Alignment::right, valores);

    Band& total = r->addBand(BandKind::summary, mm(4.0));
    caixa(total, "ProdutosTotal", 0, 0, larguraUtil, 4.0, false).stretchWithBand = true;
    reguas(total, "ProdutosRegua", reguasProdutos, 0, 4.0, true);
    rotulo(total, "TOTAL", 2.3, 0.5, 8.1, 7, true, Alignment::center);
    soma(total, p, "TotalQuantidade", "QUANTIDADE", 76.2, 0.5, 18.8, 7, "");
    soma(total, p, "TotalPeso", "PESO", 97.1, 0.5, 19.1, 7, pesos);
    soma(total, p, "TotalPesoBruto", "PESO_BRUTO", 116.9, 0.5, 19.3, 7, pesos);
    // For an FOB invoice VALOR_TOTAL_FOB is NULL in every row and the sum comes to zero; it is
    // left blank to match the empty column above it.
    soma(total, p, "TotalFob", "VALOR_TOTAL_FOB", 157.2, 0.5, 19.3, 7, valores).blankWhenZero = true;
    soma(total, p, "TotalValor", "VALOR_TOTAL", 177.3, 0.5, 19.1, 7, valores);
    return r;
}

// A block of captions and fields from the invoice's row. Its single band is as high as the 25.7 mm
// reserved for SubTermos.
std::unique_ptr<report::Report> RelatorioDespachante::termos() {
    Pipeline& p = PipelineInvoince;
    auto r = filho("Termos", nullptr);
    Band& band = r->addBand(BandKind::detail, mm(25.7));
    struct Termo {
        const char* caption;
        double captionLeft, captionWidth;
        const char* field;
        double fieldLeft, fieldWidth;
        double top;
        const char* format;
    };
    // The format goes with the field: an empty one prints the value as it comes. ADV uses a
    // pattern with a single section, so a negative advance shows a minus sign, while freight and
    // insurance use parentheses.
    static constexpr Termo termos[] = {
        {"SHIPPING MARKS:", 1.3, 24.3, "SHIPPING_MARKS", 26.5, 170.4, 1.6, ""},
        {"PAYMENT TERMS:", 0.0, 25.7, "FORMA_PAGTO", 26.5, 115.4, 6.9, ""},
        {"INCOTERMS:", 7.7, 18.0, "COND_VENDA", 26.5, 25.1, 11.6, ""},
        {"BOOKING:", 69.1, 14.3, "RESERVA", 84.1, 57.7, 11.6, ""},
        {"ADV:", 15.6, 10.1, "ADV", 26.5, 37.6, 16.4, "#,##0.00"},
        {"FREIGHT:", 69.1, 14.3, "FREIGHT", 84.1, 25.1, 16.4, valores},
        {"SHIPPING COMPANY:", 110.3, 28.0, "AGENCIA", 139.2, 57.9, 16.4, ""},
        {"VESSEL:", 12.7, 13.0, "NAVIO", 26.5, 83.1, 21.2, ""},
        {"INSURANCE:", 120.4, 18.0, "VALOR_SEGURO", 139.2, 57.9, 21.2, valores},
    };
    for (const Termo& t : termos) {
        rotulo(band, t.caption, t.captionLeft, t.top, t.captionWidth);
        campo(band, p, t.field, t.fieldLeft, t.top, t.fieldWidth).displayFormat = t.format;
    }
    return r;
}

// The title of 6.3 mm and the line of 4.5 mm make up the 10.8 mm reserved for SubContainers. There
// is no summary band.
std::unique_ptr<report::Report> RelatorioDespachante::containers() {
    Pipeline& p = PipelineContainer;
    auto r = filho("Containers", &p);
    Band& title = r->addBand(BandKind::title, mm(6.3));
    caixa(title, "ContainersTitulo", 0, 0, larguraUtil, 6.3, true);
    struct Titulo {
        const char* texto;
        double left, top;
    };
    // Two-line headings are two captions with the same or nearly the same left edge, at 0.2 and
    // 3.2; single ones sit between them at 1.6.
    static constexpr Titulo titulos[] = {
        {"CONTAINER", 1.1, 1.6},   {"BILL", 26.4, 1.6},         {"SEAL AGENCY", 42.8, 1.6},
        {"SEAL SIF", 66.1, 1.6},   {"HC", 84.6, 1.6},           {"FREIGHT", 102.9, 1.6},
        {"SLAUGHTER", 115.4, 0.2}, {"DATE", 115.3, 3.2},        {"PRODUCTION", 143.1, 0.2},
        {"DATE", 143.1, 3.2},      {"EXPIRY DATE", 170.6, 1.6},
    };
    // The width of 25.0 is only nominal: captions size themselves to their text, so a short
    // heading does not reach over the next rule.
    for (const Titulo& t : titulos)
        rotulo(title, t.texto, t.left, t.top, 25.0, 7, true, Alignment::left);
    reguas(title, "ContainersRegua", reguasContainers, 0, 6.3, false);

    Band& line = r->addBand(BandKind::detail, mm(4.5));
    caixa(line, "ContainersLinha", 0, 0, larguraUtil, 4.5, false).stretchWithBand = true;
    reguas(line, "ContainersRegua", reguasContainers, 0, 4.5, true);
    // The declared Item& return type matters: without it the lambda would return a copy, and the
    // formats and wrapping set on the result would be lost.
    const auto regular = [&](const char* field, double left, double width, double size = 7,
                             Alignment alignment = Alignment::left) -> Item& {
        Item& item = campo(line, p, field, left, 0.5, width, size, false, alignment);
        // The prefix keeps these names apart from items with the same field elsewhere, as FREIGHT
        // also appears in the terms block.
        item.name = std::string("Container.") + field;
        return item;
    };
    regular("NUMERO_CONTAINER", 1.1, 22.8);
    regular("NF", 26.4, 14.0);
    regular("LACRE", 42.8, 22.2);
    quebra(regular("LACRE_SIF", 65.9, 17.7, 6));
    quebra(regular("HC", 84.6, 15.6));
    regular("FREIGHT", 101.9, 12.2, 7, Alignment::right).displayFormat = valores;
    // The three periods arrive as finished text and may hold two dates joined by " - ", so they
    // wrap and let the row grow.
    quebra(regular("DATA_ABATE", 114.8, 27.0, 7, Alignment::center));
    quebra(regular("DATA_PRODUCAO", 142.8, 26.7, 7, Alignment::center));
    quebra(regular("DATA_VALIDADE", 170.4, 26.7, 7, Alignment::center));
    return r;
}

// The same chain as in montaFatura: commission, bank, brand, the four bill of lading texts and the
// shipping details, each placed below the one before. References to items are kept while more are
// added, so the band must not move its items.
void RelatorioDespachante::montaFechamento(Band& band) {
    band.name = "ppGroupFooterBand1";
    Pipeline& p = PipelineInvoince;
    Item& comissao = regiao(band, "RegiaoComissao", 0.3, 12.4);
    dentro(rotulo(band, "PERCENT COMISSION:", 0.3, 0.5, 29.1), comissao);
    dentro(campo(band, p, "PERCERT_COMAG", 30.2, 0.5, 29.6), comissao).displayFormat = valores;
    dentro(rotulo(band, "COMISSION:", 76.4, 0.8, 17.0), comissao);
    dentro(campo(band, p, "COMAG", 94.2, 0.8, 29.6), comissao).displayFormat = valores;
    dentro(rotulo(band, "AGENT COMISSION:", 1.8, 5.0, 27.6), comissao);
    for (const auto& [field, top] :
         {std::pair{"DADOS_COMISSAO_1", 4.8}, std::pair{"DADOS_COMISSAO_2", 8.5}}) {
        // Added directly because campo makes one-line bold fields, and these are regular memos
        // that grow with their text.
        Item& memo = band.add(ItemKind::memo, field, mm(29.9), mm(top), mm(167.0), alturaTexto(8));
        memo.pipeline = &p;
        memo.field = field;
        memo.font = arial(8, false);
        memo.stretch = true;
        dentro(memo, comissao);
    }
    // The lookup works by the field names given to the memos just above. Without the link, a first
    // text of several lines would run into the second at 8.5.
    band.find("DADOS_COMISSAO_2")->below = "DADOS_COMISSAO_1";

    Item& banco = regiao(band, "RegiaoBanco", 12.7, 5.3, comissao.name);
    dentro(rotulo(band, "OVERSEAS BANK:", 4.2, 13.5, 25.1), banco);
    dentro(quebra(campo(band, p, "BANCO_EXTERIOR", 30.2, 13.5, 166.2)), banco);

    // Holds the brand and also the bar and rule that open the next part, so a longer bank text
    // pushes them all down together. The rule at 28.6 stays inside the region, which ends at 18.0
    // + 10.8 = 28.8.
    Item& marca = regiao(band, "RegiaoMarca", 18.0, 10.8, banco.name);
    dentro(rotulo(band, "HC BRAND:", 6.6, 18.8, 22.8), marca);
    dentro(campo(band, p, "MARCA_HC", 30.4, 18.8, 29.4), marca);
    dentro(caixa(band, "BarraBL", 0, 23.5, larguraUtil, 5.0, true, false), marca);
    dentro(rotulo(band, "BL", 101.3, 24.1, 5.0, 8, true, Alignment::center), marca).font.italic = true;
    dentro(linhaHorizontal(band, 28.6), marca);

    struct Parte {
        const char* regiao;
        double top, height;
        const char* caption;
        double captionLeft, captionWidth;
        const char* field;
    };
    // The tops continue from the brand region: 28.8, 33.3, 37.8 and 42.3, each the one before plus
    // its height. The last ends at 47.6, which leaves 0.8 mm before the shipping details at 48.4.
    static constexpr Parte partes[] = {
        {"RegiaoNotify", 28.8, 4.5, "NOTIFY:", 14.8, 11.1, "NOTIFY"},
        {"RegiaoConsigneeBL", 33.3, 4.5, "CONSIGNEE:", 4.8, 21.2, "CONSIGNEE_BL"},
        {"RegiaoShipperBL", 37.8, 4.5, "SHIPPER:", 5.6, 20.3, "SHIPPER_BL"},
        {"RegiaoPS", 42.3, 5.3, "P.S.:", 13.2, 12.7, "OBSERVACAO_INVOICE"},
    };
    std::string anterior = marca.name;
    for (const Parte& parte : partes) {
        Item& row = regiao(band, parte.regiao, parte.top, parte.height, anterior);
        // Each row's texts sit 0.6 mm below its top.
        dentro(rotulo(band, parte.caption, parte.captionLeft, parte.top + 0.6, parte.captionWidth), row);
        dentro(quebra(campo(band, p, parte.field, 26.7, parte.top + 0.6, 170.4)), row);
        anterior = parte.regiao;
    }
    subRelatorio(band, "SubShippingDetails", 48.4, 43.3, shippingDetails(), anterior);
    // 48.4 + 43.3 = 91.7, the end of the last child. Set here because the group's footer comes
    // without a height from addGroup.
    band.height = mm(91.7);
}

// Prints one block per container with a subtotal, then a grand total. Its bands of 8.7, 5.8, 12.4,
// 3.2, 6.1 and 7.1 mm add up to the 43.3 mm reserved in the closing band.
std::unique_ptr<report::Report> RelatorioDespachante::shippingDetails() {
    Pipeline& p = ppDBPipeline1;
    auto r = filho("ShippingDetails", &p);
    r->printIfEmpty = false; // no lines: no page break and no bar
    // A title with nothing in it: its work is the page break after it, which starts the shipping
    // details on a new page.
    r->addBand(BandKind::title, mm(8.7)).pageBreakAfter = true;

    // A group on no field whose header carries the grey bar. It is added before the container
    // group, so the bar stands outside the containers and is not repeated for each.
    report::Group& inicio = r->addGroup({}, "ShippingInicio");
    inicio.header.height = mm(5.8);
    caixa(inicio.header, "BarraShipping", 0, 0, larguraUtil, 5.8, true);
    rotulo(inicio.header, "Shipping Details", 89.4, 0.8, 22.2, 8, true, Alignment::center);

    // A new block starts whenever IDCONTAINER changes from one row to the next, so the rows must
    // arrive sorted by it, as Q_RelatorioShippingDetails delivers them. Unsorted rows would split
    // a container into several blocks with partial subtotals.
    report::Group& container = r->addGroup("IDCONTAINER", "ShippingContainer");
    // A container whose lines run over to another page gets its number and column captions again
    // there.
    container.reprintHeader = true;
    Band& heading = container.header;
    heading.height = mm(12.4);
    linhaHorizontal(heading, 0);
    rotulo(heading, "Container", 2.4, 3.4, 15.9, 9, true, Alignment::left);
    campo(heading, p, "NUMCONTAINER", 19.1, 3.4, 155.8, 9, false);
    struct Coluna {
        const char* caption;
        double left, width;
        Alignment alignment;
    };
    // Captions of the number columns end where their figures end: Net Weight at 109.8 + 18.0 =
    // 127.8, and its field at 109.3 + 18.5 = 127.8. Code is the exception, with its field ending
    // slightly further right.
    static constexpr Coluna colunas[] = {
        {"Code", 5.8, 14.8, Alignment::right},           {"Product", 23.3, 16.1, Alignment::left},
        {"Cartons", 91.5, 15.1, Alignment::right},       {"Net Weight", 109.8, 18.0, Alignment::right},
        {"Gross Weight", 129.1, 23.3, Alignment::right}, {"Unit Price", 155.0, 20.6, Alignment::right},
        {"Total", 181.8, 14.8, Alignment::right},
    };
    for (const Coluna& c : colunas)
        rotulo(heading, c.caption, c.left, 8.2, c.width, 8, true, c.alignment);
    linhaHorizontal(heading, 12.2);

    Band& line = r->addBand(BandKind::detail, mm(3.2));
    campo(line, p, "CODE", 1.1, 0, 19.6, 7, false, Alignment::right);
    campo(line, p, "PRODUCT", 23.3, 0, 66.1, 7, false);
    campo(line, p, "CARTONS", 91.5, 0, 15.1, 7, false, Alignment::right, valores);
    campo(line, p, "NETWEIGHT", 109.3, 0, 18.5, 7, false, Alignment::right, pesos);
    campo(line, p, "GROSSWEIGHT", 130.2, 0, 22.2, 7, false, Alignment::right, pesos);
    campo(line, p, "UNITPRICE", 154.5, 0, 21.2, 7, false, Alignment::right, valores);
    campo(line, p, "TOTAL", 177.0, 0, 19.6, 7, false, Alignment::right, valores);

    // Used for the container footer and the summary with the same positions, so the sums stand
    // under their columns. The band decides the scope: two containers with 100 and 150 cartons
    // print 100.00 and 150.00 in their footers and 250.00 at the end. The prefix keeps the two
    // sets of names apart. Unit price is left out.
    const auto somas = [&](Band& band, const std::string& prefix) {
        soma(band, p, prefix + "CARTONS", "CARTONS", 91.5, 0.5, 15.1, 8, valores);
        soma(band, p, prefix + "NETWEIGHT", "NETWEIGHT", 109.3, 0.5, 18.5, 8, pesos);
        soma(band, p, prefix + "GROSSWEIGHT", "GROSSWEIGHT", 130.2, 0.5, 22.2, 8, pesos);
        soma(band, p, prefix + "TOTAL", "TOTAL", 177.0, 0.5, 19.6, 8, valores);
    };
    Band& porContainer = container.footer;
    porContainer.height = mm(6.1);
    linhaHorizontal(porContainer, 0);
    rotulo(porContainer, "Total Container", 2.4, 0.5, 24.3, 8, true, Alignment::left);
    somas(porContainer, "TotalContainer.");

    Band& geral = r->addBand(BandKind::summary, mm(7.1));
    rotulo(geral, "Total Geral", 3.2, 0.5, 19.1, 8, true, Alignment::left);
    somas(geral, "TotalGeral.");
    return r;
}

// The order number and its status belong to the container rows, so they come from the container
// pipeline, unlike the page header, which reads the invoice. They show the row that pipeline
// stands on when the footer prints.
void RelatorioDespachante::montaRodape(Band& band) {
    band.name = "ppFooterBand1";
    band.frame.top = band.frame.bottom = true;
    rotulo(band, "REQUEST#: ", 2.9, 1.1, 15.6);
    campo(band, PipelineContainer, "SEQUENCIAL_PEDIDO", 21.9, 1.1, 27.3);
    rotulo(band, "STATUS: ", 70.6, 1.1, 12.4);
    campo(band, PipelineContainer, "DESC_SITUACAO", 86.0, 1.1, 64.6);
}

} // namespace dispatcher
