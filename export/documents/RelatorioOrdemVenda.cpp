// The sales contract layouts: the page setup, the page header with the parties and the item lines.
#include "export/documents/RelatorioOrdemVenda.h"

#include "export/documents/RelatorioOrdemVendaItens.h"
#include "platform/report/Band.h"

#include <utility>

namespace exportorders {

using namespace contrato;

namespace {

// Builds the sales contract report over one dataset, in two layouts that share most of their code.
// The constructor creates the bands in turn and each monta method fills one; fields are bound by
// name through the common pipeline. The header is laid out from top to bottom in millimetres, each
// block returning where it ends so the next can start below it, and the band's height follows from
// the last one. The parties' items are kept in partes for use after the layout is built.
constexpr const char* kQuantidadeContrato = "#,0.000;-#,0.000";
constexpr const char* kValorContrato = "#,0.00;-#,0.00";
// The right column starts at 97 and is 93 wide, ending at 190, the printable width of A4 with 10
// mm margins and the right edge of the item table.
constexpr double kColunaDireitaContrato = 97;
constexpr double kLarguraParteContrato = 93;

} // namespace

RelatorioOrdemVenda::RelatorioOrdemVenda(data::TDataSet& relatorioDados, LayoutOrdemVenda qual)
    : layout(qual), pipeline(relatorioDados, "ppDBPipeline1"),
      relatorio(qual == LayoutOrdemVenda::A ? "RB_Relatorio" : "ppRep_LayoutB") {
    relatorio.title = "Sales Contract";
    relatorio.page.paper = layout == LayoutOrdemVenda::A ? report::PaperSize::a4 : report::PaperSize::letter;
    relatorio.page.orientation = report::Orientation::portrait;
    relatorio.page.margins = {report::mm(10), report::mm(10), report::mm(10), report::mm(10)};
    // The report keeps the address of the pipeline member, so the two must live together and stay
    // in place.
    relatorio.pipeline = &pipeline;
    // The height given here is provisional; montaCabecalho replaces it once it knows where the
    // header ends.
    montaCabecalho(relatorio.addBand(report::BandKind::pageHeader, report::mm(10)));
    montaItens(relatorio.addBand(report::BandKind::detail, report::mm(alturaLinha(8) + 1)));
    // Grouping by order puts the totals in the group footer, after the order's last item line and
    // not on every page.
    report::Group& grupo = relatorio.addGroup("id_ordem_venda", "ppGroup1");
    rodapeGrupo = &grupo.footer;
    montaTotais(grupo.footer);
    montaRodape(relatorio.addBand(report::BandKind::pageFooter, report::mm(24)));
}

void RelatorioOrdemVenda::montaCabecalho(report::Band& band) {
    const bool a = layout == LayoutOrdemVenda::A;
    band.name = a ? "ppHeaderBand1" : "ppHeaderBand3";
    cabecalho = &band;
    logo =
        &band.add(report::ItemKind::image, a ? "ppImage1" : "ppImage3", 0, 0, report::mm(45), report::mm(18));
    logo->fit = report::ImageFit::keepAspect;
    rotulo(band, "REFERENCE:", 120, 1, 22, 9, true);
    campo(band, pipeline, "reference", 143, 1, 47, 9, true);
    campo(band, pipeline, "number_contract", 120, 7, 70, 9, true);

    rotulo(band, "Exporter", 0, 21, 40, 9, true);
    campo(band, pipeline, "empresa_razao", 0, 25.5, kLarguraParteContrato, 8, true);
    const std::pair<const char*, const char*> exportador[] = {{"RUC", "empresa_cnpj"},
                                                              {"Address", "empresa_endereco_simplificado"},
                                                              {"City", "empresa_cidade"},
                                                              {"Country", "empresa_pais"}};
    double y = 30;
    for (const auto& [caption, field] : exportador) {
        linhaRotulada(band, pipeline, caption, field, 0, y, 76);
        y += 4;
    }

    // The buyer starts at 21 and ends at 50: 9 for title and name, then five lines of 4. Consignee
    // and notify party therefore both start at 53.
    const double fim =
        montaParte(band, "Buyer", "importer_", "nome", "endereco_cliente", kColunaDireitaContrato, 21);
    montaParte(band, "Consignee", "consignee_", "nome", "endereco_consignatario", 0, fim + 3);
    // Notify and consignee have the same start and number of lines, so the end of one, 82, serves
    // for both; 3 more gives 85 for the sales block.
    double topo = montaParte(band, "Notify", "notify_", "razao_social", "endereco_notificado",
                             kColunaDireitaContrato, fim + 3) +
                  3;
    const double vendas = topo;
    rotulo(band, "Sales Person", kColunaDireitaContrato, vendas, 22);
    rotulo(band, ":", kColunaDireitaContrato + 28, vendas, 2);
    campo(band, pipeline, "sales_nome", kColunaDireitaContrato + 31, vendas, 62);
    rotulo(band, "Destination Country :", kColunaDireitaContrato, vendas + 4, 30, 8, true);
    campo(band, pipeline, "destiantion_country", kColunaDireitaContrato + 31, vendas + 4, 62, 8, true);
    // The trader stands to the left of the sales lines, from the same top, and only in layout A,
    // where it ends at 110. Layout B goes on from the second sales line at 89.
    topo = a ? montaTrader(band, vendas) : vendas + 4;
    topo += 7;
    rotulo(band, "INCLUDED PRODUCTS", 0, topo, 60, 9, true);
    topo += 5;
    linha(band, 0, topo, 190);
    rotulo(band, "ID", 0, topo + 1, 14, 8, true);
    direita(rotulo(band, "QUANTITY(Kg)", 16, topo + 1, 28, 8, true));
    rotulo(band, "DESCRIPTION", 48, topo + 1, 88, 8, true);
    direita(rotulo(band, a ? "UNIT PRICE US$" : "US$", 136, topo + 1, 26, 8, true));
    direita(rotulo(band, "TOTAL US$", 164, topo + 1, 26, 8, true));
    linha(band, 0, topo + 5, 190);
    // With the table's top rule at 122 in layout A and 101 in layout B, the band becomes 128 or
    // 107 mm high.
    band.height = report::mm(topo + 6);
}

double RelatorioOrdemVenda::montaParte(report::Band& band, const char* titulo, const std::string& prefixo,
                                       const std::string& nome, const std::string& enderecoLivre, double left,
                                       double top) {
    Parte parte;
    parte.campoEnderecoLivre = enderecoLivre;
    // The free address text takes the same place as the structured lines, below title and name, so
    // Parte records both and they are not meant to be read together. It is kept from stretching,
    // which holds it to 16 mm and off the block below.
    parte.memo = &memo(band, pipeline, enderecoLivre, left, top + 9, kLarguraParteContrato, 4 * 4);
    parte.memo->stretch = false;
    double fim = 0;
    parte.linhas = blocoParte(band, titulo, prefixo, nome, 5, left, top, fim);
    // The order of the calls fixes the order in partes: buyer, consignee, notify party.
    partes.push_back(std::move(parte));
    return fim;
}

// Calls blocoParte directly, so the trader has no free address text and no entry in partes. It
// asks for four lines because the print statement has no e-mail column for the trader.
double RelatorioOrdemVenda::montaTrader(report::Band& band, double top) {
    double fim = 0;
    blocoParte(band, "Trader", "trader_", "nome", 4, 0, top, fim);
    return fim;
}

// Returns only the items of the labelled lines, not the title and name, and hands back in fim the
// top of the line after the last one. quantas may be at most 5, the length of the two arrays.
std::vector<report::Item*> RelatorioOrdemVenda::blocoParte(report::Band& band, const char* titulo,
                                                           const std::string& prefixo,
                                                           const std::string& nome, int quantas, double left,
                                                           double top, double& fim) {
    rotulo(band, titulo, left, top, 40, 9, true);
    campo(band, pipeline, prefixo + nome, left, top + 4.5, kLarguraParteContrato, 8, true);
    const char* captions[] = {"Address", "City", "Country", "Tel.", "eMail"};
    const char* colunas[] = {"endereco", "cidade", "pais", "fone", "email"};
    std::vector<report::Item*> linhas;
    fim = top + 9;
    for (int i = 0; i < quantas; ++i, fim += 4) {
        // The address value is narrower than the others, 48 instead of 76, to leave room for the
        // district, which starts at 66 and ends at the block's full width of 93.
        for (report::Item* item :
             linhaRotulada(band, pipeline, captions[i], prefixo + colunas[i], left, fim, i == 0 ? 48 : 76))
            linhas.push_back(item);
        // The district follows the street on the address line.
        if (i == 0) linhas.push_back(&campo(band, pipeline, prefixo + "bairro", left + 66, fim, 27));
    }
    return linhas;
}

// The left edges and widths repeat those of the captions in montaCabecalho (0, 16, 48, 136 and
// 164), so a column has to be moved in both places. Quantities show three decimals and amounts
// two.
void RelatorioOrdemVenda::montaItens(report::Band& band) {
    band.name = layout == LayoutOrdemVenda::A ? "ppDetailBand1" : "ppDetailBand3";
    campo(band, pipeline, "codigo_produto", 0, 0.5, 14);
    direita(campo(band, pipeline, "quantidade_tonelada", 16, 0.5, 28), kQuantidadeContrato);
    campo(band, pipeline, "descricao_produto", 48, 0.5, 88);
    direita(campo(band, pipeline, "valor_unitario", 136, 0.5, 26), kValorContrato);
    direita(campo(band, pipeline, "valor_total", 164, 0.5, 26), kValorContrato);
}

} // namespace exportorders
