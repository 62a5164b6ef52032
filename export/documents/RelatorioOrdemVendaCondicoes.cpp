// The sales contract's closing bands: totals, conditions, banks and requirements after the items, and
// the signature blocks at the foot of each page.
#include "export/documents/RelatorioOrdemVenda.h"

#include "export/documents/RelatorioOrdemVendaItens.h"
#include "platform/report/Band.h"

#include <string>
#include <utility>

namespace exportorders {

using namespace contrato;

namespace {

// Lays out both bands at design positions in millimetres and binds their values to the report's
// shared `pipeline`. In the group footer a running height `y` and the name of the last region,
// `anterior`, pass from row to row, so each region is tied below the one before it, whose memo may
// have grown. The insurance and observation items are kept in members because `aplicaSeguro` moves
// them later, so `montaTotais` has to run before that rule. The signature blocks need no such
// chain and sit at fixed places.
constexpr double kValorCondicao = 52;
// The value column ends at 52 + 138 = 190 mm, the width of the regions, so a change to one of the
// two constants needs the other changed as well.
constexpr double kLarguraCondicao = 138;

// A condition row: its region below the previous row, the caption and the growing value inside it.
report::Item& condicao(report::Band& band, report::Pipeline& pipeline, const std::string& caption,
                       const std::string& field, double top, std::string& anterior) {
    // `below` and `region` refer to a region by its name, which comes from the field here, so a
    // field can serve one condition row in a band.
    report::Item& regiao = band.add(report::ItemKind::region, "Regiao" + field, 0, report::mm(top),
                                    report::mm(190), report::mm(4));
    // `anterior` is read as the row above and then replaced by this row, so the calls must run in
    // printing order. The first row gets an empty name and hangs below nothing.
    regiao.below = anterior;
    anterior = regiao.name;
    rotulo(band, caption, 0, top, 50, 8, true).region = regiao.name;
    // Starts one line high, 8 * 0.425 = 3.4 mm inside the 4 mm region, and stretches with longer
    // text.
    report::Item& valor = memo(band, pipeline, field, kValorCondicao, top, kLarguraCondicao, alturaLinha(8));
    valor.region = regiao.name;
    return valor;
}

// A caption alone on its row (a block's title).
void tituloCondicao(report::Band& band, const std::string& caption, double top, std::string& anterior) {
    // The region is 6 mm high because the caption sits 2 mm down, which leaves a gap above the
    // block it opens.
    report::Item& regiao = band.add(report::ItemKind::region, "Regiao" + caption, 0, report::mm(top),
                                    report::mm(190), report::mm(6));
    regiao.below = anterior;
    anterior = regiao.name;
    rotulo(band, caption, 0, top + 2, 60, 8, true).region = regiao.name;
}

} // namespace

// The design runs from BRAND at 12 mm through SHIPMENTS DATE at 28, the insurance at 52 and the
// bank title at 66.2 to the last requirement at 102.2. The layout changes nothing here but the
// band's name.
void RelatorioOrdemVenda::montaTotais(report::Band& band) {
    band.name = layout == LayoutOrdemVenda::A ? "ppGroupFooterBand1" : "ppGroupFooterBand3";
    linha(band, 0, 0.5, 190);
    rotulo(band, "Total", 0, 1, 14, 8, true);
    soma(band, pipeline, "somaQuantidade", "quantidade_tonelada", 16, 1, 28, "#,0.000;-#,0.000");
    campo(band, pipeline, "freight_conditions", 48, 1, 88, 8, true);
    soma(band, pipeline, "somaTotal", "valor_total", 164, 1, 26, "#,0.00;-#,0.00");
    rotulo(band, "Total of Advanced : ", 110, 6, 52, 8, true).alignment = report::Alignment::right;
    // A plain field, not a sum: the advance is printed as the row holds it, while `somaTotal`
    // above adds up the item values.
    direita(campo(band, pipeline, "valor_adiantamento", 164, 6, 26, 8, true), "#,0.00;-#,0.00");

    double y = 12;
    std::string anterior;
    // Uses `y` as it stands; the later rows advance it inside the argument, so the value passed is
    // already the new row's top.
    condicao(band, pipeline, "BRAND", "brand", y, anterior);
    const std::pair<const char*, const char*> antes[] = {
        {"VALIDITY", "validity"}, {"PACKING", "packing"}, {"TEMPERATURE", "temperature"}};
    for (const auto& [caption, field] : antes)
        condicao(band, pipeline, caption, field, y += 4, anterior);

    // The shipment window: start year and week to final year and week, on one row.
    report::Item& embarque = band.add(report::ItemKind::region, "RegiaoShipments", 0, report::mm(y += 4),
                                      report::mm(190), report::mm(4));
    embarque.below = anterior;
    anterior = embarque.name;
    rotulo(band, "SHIPMENTS DATE", 0, y, 50, 8, true).region = embarque.name;
    // These are one-line fields, not memos, so the row keeps its height; the pieces run from 52 to
    // 115 mm without overlapping.
    campo(band, pipeline, "ship_ano_inicio", kValorCondicao, y, 9).region = embarque.name;
    campo(band, pipeline, "ship_semana_inicio", kValorCondicao + 10, y, 18).region = embarque.name;
    rotulo(band, "to", kValorCondicao + 29, y, 5).region = embarque.name;
    campo(band, pipeline, "ship_ano_final", kValorCondicao + 35, y, 9).region = embarque.name;
    campo(band, pipeline, "ship_semana_final", kValorCondicao + 45, y, 18).region = embarque.name;

    const std::pair<const char*, const char*> depois[] = {{"ORIGIN", "origin"},
                                                          {"FREIGHT CONDITIONS", "freight_conditions"},
                                                          {"DESTINATION", "destination"},
                                                          {"PAYMENT CONDITIONS", "payment_conditions"},
                                                          {"PORT OF DESTINATION", "descricao_porto"}};
    for (const auto& [caption, field] : depois)
        condicao(band, pipeline, caption, field, y += 4, anterior);

    // Insurance and observation share one region: the band's rule places them.
    report::Item& seguro = band.add(report::ItemKind::region, "RegiaoInsurance", 0, report::mm(y += 4),
                                    report::mm(190), report::mm(4 + 3 * alturaLinha(8)));
    seguro.below = anterior;
    anterior = seguro.name;
    lblInsurance = &rotulo(band, "INSURANCE", 0, y, 50, 8, true);
    insurance = &memo(band, pipeline, "insurance", kValorCondicao, y, kLarguraCondicao, alturaLinha(8));
    // The height stays fixed because `aplicaSeguro` works out the observation's place and height
    // from it.
    insurance->stretch = false;
    lblObservation = &rotulo(band, "OBSERVATION", 0, y + 4, 50, 8, true);
    observacao = &memo(band, pipeline, "observacao_condicao", kValorCondicao, y + 4, kLarguraCondicao,
                       2 * alturaLinha(8));
    for (report::Item* item : {lblInsurance, insurance, lblObservation, observacao})
        item->region = seguro.name;

    // The step equals the height of the insurance region, 4 + 3 * 3.4 = 14.2 mm, so the two must
    // change together.
    tituloCondicao(band, "BENEFECIARY'S BANK:", y += 4 + 3 * alturaLinha(8), anterior);
    // With no caption the value moves to the left edge; its width stays 138 mm.
    condicao(band, pipeline, "", "banco_exterior_ov", y += 6, anterior).left = 0;
    condicao(band, pipeline, "", "banco_brasil", y += 4, anterior).left = 0;

    tituloCondicao(band, "EXIGENCES:", y += 4, anterior);
    // `anterior` now names the title's region, so this field shares the title's row, 2 mm down
    // like its caption.
    campo(band, pipeline, "exigencia", 22, y + 2, 20, 8, true).region = anterior;
    const std::pair<const char*, const char*> exigencias[] = {{"Requires Inspections:", "requer_inspecao"},
                                                              {"Inspector:", "inspetor"},
                                                              {"Import Licence:", "licenca_importacao"},
                                                              {"Others Instructions:", "outras_instrucoes"},
                                                              {"Obs.:", "observacao_exigencia"}};
    // The first row has to clear the 6 mm title region, the later ones a 4 mm row.
    double passo = 6;
    for (const auto& [caption, field] : exigencias) {
        condicao(band, pipeline, caption, field, y += passo, anterior);
        passo = 4;
    }
    // With `y` at 102.2 this gives 108.2 mm: the last row's 4 mm and 2 mm to spare.
    band.height = report::mm(y + 6);
}

void RelatorioOrdemVenda::montaRodape(report::Band& band) {
    band.name = layout == LayoutOrdemVenda::A ? "ppFooterBand1" : "ppFooterBand3";
    // The two blocks take 10 to 85 mm and 105 to 180 mm, with 12 mm left above the lines for the
    // signatures.
    linha(band, 10, 12, 75);
    rotulo(band, "SELLER", 10, 13, 75, 8, true).alignment = report::Alignment::center;
    campo(band, pipeline, "empresa_razao", 10, 17, 75).alignment = report::Alignment::center;
    linha(band, 105, 12, 75);
    rotulo(band, "BUYER", 105, 13, 75, 8, true).alignment = report::Alignment::center;
    campo(band, pipeline, "importer_nome", 105, 17, 75).alignment = report::Alignment::center;
}

} // namespace exportorders
