// The default page layout of the listings.
#include "forms/base/U_Relatorio_Default5.h"

#include "frame/RotinasBanco.h"
#include "platform/report/Band.h"

namespace forms {

namespace {

report::Band& configura(report::Report& relatorio) {
    relatorio.title = "Visualização";
    relatorio.units = report::Units::screenPixels;
    relatorio.printIfEmpty = true;
    report::Band& cabecalho = relatorio.addBand(report::BandKind::pageHeader, report::pixels(50));
    cabecalho.printOnFirstPage = true;
    relatorio.addBand(report::BandKind::pageFooter, report::pixels(22)).printOnLastPage = true;
    return cabecalho;
}

report::Item& novoItem(report::Band& band, report::ItemKind kind, const char* nome, double left, double top,
                       double width, double height) {
    return band.add(kind, nome, report::pixels(left), report::pixels(top), report::pixels(width),
                    report::pixels(height));
}

report::Item& textoU_Relatorio_Default5(report::Band& band, report::ItemKind kind, const char* nome,
                                        const char* caption, double left) {
    report::Item& novo = novoItem(band, kind, nome, left, 5, 0, 15);
    novo.text = caption;
    novo.autoSize = true;
    return novo;
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : QRBand2(configura(*this)),
      QRImage1(novoItem(QRBand2, report::ItemKind::image, "QRImage1", 0, 0, 150, 45)),
      QRLabel1(novoItem(QRBand2, report::ItemKind::label, "QRLabel1", 0, 12, 0, 22)),
      QRShape2(novoItem(QRBand2, report::ItemKind::shape, "QRShape2", 0, 47, 0, 2)),
      QRBand4(*band(report::BandKind::pageFooter)),
      QRLabel4(textoU_Relatorio_Default5(QRBand4, report::ItemKind::label, "QRLabel4",
                                         " NOVRA - Sistemas Corporativos", 0)),
      QRLabel5(textoU_Relatorio_Default5(QRBand4, report::ItemKind::label, "QRLabel5", "Emissão:", 360)),
      QRSysData1(textoU_Relatorio_Default5(QRBand4, report::ItemKind::systemData, "QRSysData1", "", 410)),
      QRLabel6(textoU_Relatorio_Default5(QRBand4, report::ItemKind::label, "QRLabel6", "Página:", 630)),
      QRSysData2(textoU_Relatorio_Default5(QRBand4, report::ItemKind::systemData, "QRSysData2", "", 680)),
      ShapeRodape(novoItem(QRBand4, report::ItemKind::shape, "ShapeRodape", 0, 0, 0, 2)),
      logotipo(frame::LogotipoEmpresa) {
    name = "F_Relatorio_Default5";
    page.paper = report::PaperSize::a4;
    page.orientation = report::Orientation::portrait;

    QRBand2.name = "QRBand2";
    QRImage1.fit = report::ImageFit::stretch;
    QRLabel1.text = "Título do Relatório";
    QRLabel1.font.size = 14;
    QRLabel1.autoSize = true;
    QRLabel1.alignment = report::Alignment::right;
    QRLabel1.alignToBand = true;
    QRShape2.shape = report::ShapeKind::horizontalLine;
    QRShape2.width = bandWidth();

    QRBand4.name = "QRBand4";
    QRLabel4.alignToBand = true;
    QRSysData1.variable = report::SystemVariable::dateTime;
    // The page number ends at the band's right edge (portrait); the landscape turn moves it along.
    QRSysData2.variable = report::SystemVariable::pageNumber;
    QRSysData2.autoSize = false;
    QRSysData2.width = report::pixels(30);
    QRSysData2.alignment = report::Alignment::right;
    ShapeRodape.shape = report::ShapeKind::horizontalLine;
    ShapeRodape.width = bandWidth();

    beforePrint = [this](report::Report&) { CarregaLogotipo(); };
    QRBand2.beforePrint = [this](report::Band&) { CarregaLogotipo(); };
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    if (!QRImage1.visible || QRImage1.tag != 0) return;
    QRImage1.tag = 1;
    try {
        std::unique_ptr<ui::TPicture> logo = logotipo ? logotipo() : nullptr;
        QRImage1.picture = logo ? report::makePicture(std::move(logo->data)) : nullptr;
    } catch (...) {
        // A missing or unreadable logo leaves the header without one; the listing still prints.
        QRImage1.picture = nullptr;
    }
}

} // namespace forms
