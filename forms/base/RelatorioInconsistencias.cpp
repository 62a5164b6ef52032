// The printed list of the online accounting's inconsistencies.
#include "forms/base/RelatorioInconsistencias.h"

#include "platform/report/Band.h"

namespace forms {

namespace {

struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda, largura;
    report::Alignment alinhamento;
};

// Screen pixels on the printable width of the page (about 745).
constexpr Coluna colunas[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 55, report::Alignment::right},
    {"Data", "DATA", 65, 75, report::Alignment::left},
    {"Chave", "CHAVE", 145, 60, report::Alignment::right},
    {"Espécie", "ESPECIE", 215, 55, report::Alignment::left},
    {"Documento", "DOCUMENTO", 275, 90, report::Alignment::left},
    {"Descrição", "DESCRICAO_ERRO", 375, 365, report::Alignment::left},
};

report::Item& texto(report::Band& band, report::ItemKind kind, const std::string& caption, double left,
                    double top, double width = 0) {
    report::Item& item = band.add(kind, {}, report::pixels(left), report::pixels(top), report::pixels(width),
                                  report::pixels(15));
    item.text = caption;
    item.autoSize = width == 0;
    return item;
}

} // namespace

TRelatorioInconsistencias::TRelatorioInconsistencias(data::TDataSet& inconsistencias,
                                                     const std::string& empresa, const std::string& periodo)
    : report::Report("Relatorio"), dados_(inconsistencias) {
    units = report::Units::screenPixels;
    page.paper = report::PaperSize::a4;
    page.orientation = report::Orientation::portrait;
    page.margins = {report::mm(6.35), report::mm(6.35), report::mm(6.35), report::mm(19.05)};
    pipeline = &dados_;

    report::Band& cabecalho = addBand(report::BandKind::pageHeader, report::pixels(78));
    report::Item& titulo =
        texto(cabecalho, report::ItemKind::label, "Relação Inconsistências Contabilização", 0, 0);
    titulo.font.size = 14;
    titulo.font.bold = true;
    titulo.alignment = report::Alignment::center;
    titulo.alignToBand = true;
    texto(cabecalho, report::ItemKind::label, "Empresa:", 0, 28).font.bold = true;
    texto(cabecalho, report::ItemKind::label, empresa, 70, 28);
    texto(cabecalho, report::ItemKind::label, "Período:", 0, 44).font.bold = true;
    texto(cabecalho, report::ItemKind::label, periodo, 70, 44);
    cabecalho.frame.bottom = true;
    for (const Coluna& coluna : colunas) {
        report::Item& item =
            texto(cabecalho, report::ItemKind::label, coluna.titulo, coluna.esquerda, 60, coluna.largura);
        item.font.bold = true;
        item.alignment = coluna.alinhamento;
    }

    report::Band& detalhe = addBand(report::BandKind::detail, report::pixels(17));
    for (const Coluna& coluna : colunas) {
        const bool descricao = std::string_view(coluna.campo) == "DESCRICAO_ERRO";
        report::Item& item = texto(detalhe, descricao ? report::ItemKind::memo : report::ItemKind::dbText, {},
                                   coluna.esquerda, 1, coluna.largura);
        item.pipeline = &dados_;
        item.field = coluna.campo;
        item.alignment = coluna.alinhamento;
        item.font.size = 8;
        if (descricao) {
            item.wordWrap = true;
            item.stretch = true;
        }
    }

    report::Band& rodape = addBand(report::BandKind::pageFooter, report::pixels(20));
    rodape.frame.top = true;
    texto(rodape, report::ItemKind::label, "Novra - Sistemas Corporativos - RB", 0, 3);
    texto(rodape, report::ItemKind::label, "Emissão:", 400, 3);
    texto(rodape, report::ItemKind::systemData, {}, 455, 3).variable = report::SystemVariable::dateTime;
    texto(rodape, report::ItemKind::label, "Pag.:", 650, 3);
    report::Item& pagina = texto(rodape, report::ItemKind::systemData, {}, 690, 3, 50);
    pagina.variable = report::SystemVariable::pageNumber;
    pagina.alignment = report::Alignment::right;
}

} // namespace forms
