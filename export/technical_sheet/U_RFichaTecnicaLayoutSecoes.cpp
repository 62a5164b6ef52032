// The technical sheet's sections that the export layout does not show: the product region, the
// nutrition table, the packaging material lists and the revision list with its band rule.
#include "export/technical_sheet/U_RFichaTecnicaDesenho.h"
#include "export/technical_sheet/U_RFichaTecnicaLayout.h"
#include "export/technical_sheet/U_RFichaTecnicaRegras.h"

#include <algorithm>

namespace exportsettings {
namespace {
using desenhoficha::caixa;
using desenhoficha::campo;
using desenhoficha::filho;
using desenhoficha::horizontal;
using desenhoficha::larguraUtil;
using desenhoficha::rotulo;
using desenhoficha::titulo;
using desenhoficha::vertical;
using report::Alignment;
using report::Band;
using report::BandKind;
using report::Item;
using report::ItemKind;
using report::mm;
using report::Pipeline;

// Builds the child reports for sections that only some layouts show, and keeps the detail band's
// geometry right when sections move. The constructor calls each builder once and configuraSecoes
// later switches the results by name. Most rows have a fixed height; revision rows are resized as
// they print by ppDetailBand15BeforePrint. segue works on the finished detail band, so it can run
// only after the constructor has filled it.
constexpr report::Color cinzaSecoesFicha = report::Color::rgb(0xE5E5E5);

// A framed header row of two captions split by a rule at 43.7 mm.
void cabecalhoDuasColunas(Band& band, const char* primeira, const char* segunda) {
    caixa(band, {}, 0, 0, larguraUtil, 5.0);
    vertical(band, 43.7, 0, 5.0);
    rotulo(band, primeira, 1.3, 0.9, 41.0, 8, Alignment::left, true);
    rotulo(band, segunda, 45.2, 0.9, 149.0, 8, Alignment::left, true);
}

} // namespace

// The tops are measured from the band, not from the region: the region starts at 1.1 mm, so the
// first text at 3.4 lies 2.3 mm inside it.
void RelatorioFichaTecnica::regiaoProduto(Band& band) {
    Item& regiao = band.add(ItemKind::region, "ppRegionProduto", 0, mm(1.1), mm(larguraUtil), mm(11.9));
    regiao.pen.color = cinzaSecoesFicha;
    regiao.pen.visible = true;
    regiao.brush = {cinzaSecoesFicha, false};
    Pipeline& p = ppBDERelatorioProduto;
    // configuraSecoes switches only the region itself, so this tag is what ties the texts and
    // rules to it. A new item here needs it as well.
    const auto naRegiao = [](Item& item) { item.region = "ppRegionProduto"; };
    naRegiao(rotulo(band, "Descrição de Tipo:", 1.1, 3.4, 41.0, 8, Alignment::left, true));
    naRegiao(campo(band, p, "DESCRICAO_MINISTERIO", 44.5, 3.4, 151.9, 8, Alignment::center));
    naRegiao(horizontal(band, 0, 7.4, larguraUtil));
    naRegiao(rotulo(band, "Descrição Industrial", 1.1, 8.2, 41.0, 8, Alignment::left, true));
    naRegiao(campo(band, p, "DESCRICAO", 44.5, 8.2, 151.9, 8, Alignment::center));
    naRegiao(vertical(band, 43.7, 1.1, 11.9));
}

// Each row carries two nutrients, in the fields ending in _1 and _2, printed in the left and right
// halves. The detail band repeats the title's rule positions so that the column lines run on
// without a break.
std::unique_ptr<report::Report> RelatorioFichaTecnica::tabelaNutricional() {
    Pipeline& p = ppBDERelatorioInformacaoNutricional;
    auto r = filho("ppSubReportTabelaNutricional", &p);
    Band& title = r->addBand(BandKind::title, mm(11.3));
    titulo(title, "INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)", 0, 0.5, larguraUtil, 5.8);
    caixa(title, {}, 0, 6.3, larguraUtil, 5.0);
    for (double x : {86.0, 98.4, 184.9})
        vertical(title, x, 6.3, 5.0);
    // The right half repeats the left one shifted by 99.2 mm: its quantity caption starts at 99.2
    // + 55.8 = 155.0, the same left edge as QUANTIDADE_2.
    for (double x : {0.0, 99.2}) {
        rotulo(title, "Quantidade por porção", x + 55.8, 7.4, 29.6, 7, Alignment::center, true);
        rotulo(title, "%VD**", x + 87.0, 7.4, 10.6, 7, Alignment::center, true);
    }

    Band& band = r->addBand(BandKind::detail, mm(4.5));
    band.name = "ppDetailBandNutricional";
    caixa(band, {}, 0, 0, larguraUtil, 4.5);
    for (double x : {86.0, 98.4, 184.9})
        vertical(band, x, 0, 4.5);
    campo(band, p, "DESCRICAO_1", 1.1, 0.6, 53.2);
    campo(band, p, "QUANTIDADE_1", 55.8, 0.6, 29.6, 8, Alignment::center);
    campo(band, p, "PERCENTUAL_DIARIO_1", 87.0, 0.6, 10.6, 8, Alignment::center);
    campo(band, p, "DESCRICAO_2", 100.8, 0.6, 53.2);
    campo(band, p, "QUANTIDADE_2", 155.0, 0.6, 29.6, 8, Alignment::center);
    campo(band, p, "PERCENTUAL_DIARIO_2", 185.7, 0.6, 10.6, 8, Alignment::center);

    Band& resumo = r->addBand(BandKind::summary, mm(8.2));
    Item& nota = resumo.add(ItemKind::memo, "ppMemoValoresDiarios", mm(1.1), mm(0.8), mm(195.6), mm(6.0));
    nota.text =
        "** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários podem "
        "ser maiores ou menores dependendo de suas necessidades energéticas.\n** Não estabelecidos";
    nota.font = desenhoficha::arial(7);
    // Lets the note grow beyond its 6 mm if the text needs more lines.
    nota.stretch = true;
    return r;
}

// Rows draw only their sides and a bottom rule; the top line comes from the header box or the row
// above, so no line is drawn twice.
std::unique_ptr<report::Report> RelatorioFichaTecnica::materiais(const std::string& nome, Pipeline& p) {
    auto r = filho(nome, &p);
    Band& title = r->addBand(BandKind::title, mm(5.0));
    cabecalhoDuasColunas(title, "CÓDIGO", "DESCRIÇÃO");
    Band& band = r->addBand(BandKind::detail, mm(6.1));
    // The list name goes in front because two lists are built here and their bands would otherwise
    // share a name.
    band.name = nome + ".ppDetailBand";
    vertical(band, 0, 0, 6.1);
    vertical(band, larguraUtil, 0, 6.1);
    horizontal(band, 0, 6.1, larguraUtil);
    campo(band, p, "CODIGO_MATERIAL", 1.3, 1.4, 28.3);
    campo(band, p, "NOME", 45.2, 1.4, 149.0);
    return r;
}

std::unique_ptr<report::Report> RelatorioFichaTecnica::revisao() {
    Pipeline& p = ppBDERevisao;
    auto r = filho("ppSubReportRevisao", &p);
    Band& title = r->addBand(BandKind::title, mm(5.0));
    cabecalhoDuasColunas(title, "REVISÃO", "DESCRIÇÃO");
    Band& band = r->addBand(BandKind::detail, mm(6.0));
    band.name = "ppDetailBand15";
    campo(band, p, "NUMERO_REVISAO", 1.3, 0.8, 41.0);
    Item& texto = band.add(ItemKind::memo, "ppDBMemoDescritivoRevisao", mm(44.7), mm(0.8), mm(151.4),
                           report::inches(alturaLinha));
    texto.pipeline = &p;
    texto.field = "DESCRITIVO";
    texto.font = desenhoficha::arial(8);
    // Starts the rules at the height the handler gives to one line of text: 0.1667 + 0.06 = 0.2267
    // inch. The drawing helpers take millimetres, hence the factor 25.4, which makes about 5.8 mm.
    const double alturaBorda = alturaLinha + 0.06;
    vertical(band, 0, 0, alturaBorda * 25.4).name = "ppLine40";
    vertical(band, 43.7, 0, alturaBorda * 25.4).name = "ppLine41";
    vertical(band, larguraUtil, 0, alturaBorda * 25.4).name = "ppLine42";
    horizontal(band, 0, 0.8 + (alturaLinha + 0.05) * 25.4, larguraUtil).name = "ppLineDescritivoRevisao";
    band.beforePrint = [this](Band& b) { ppDetailBand15BeforePrint(b); };
    return r;
}

// Runs for every revision row and sets all heights again, so a long text does not leave its size
// to the next row. The items are found by the names that revisao gave them.
void RelatorioFichaTecnica::ppDetailBand15BeforePrint(Band& band) {
    Item& texto = *band.find("ppDBMemoDescritivoRevisao");
    double altura = alturaLinha;
    try {
        altura = retornaTamanhoMemo(ppBDERevisao.text("DESCRITIVO"), caracteresPorLinha, alturaLinha);
    } catch (...) {
        // A failing computation gives the text one line.
        altura = alturaLinha;
    }
    texto.height = report::inches(altura);
    Item& esquerda = *band.find("ppLine40");
    esquerda.height = report::inches(altura + 0.06);
    band.find("ppLine41")->height = esquerda.height;
    band.find("ppLine42")->height = esquerda.height;
    Item& base = *band.find("ppLineDescritivoRevisao");
    // Taking off the line's own height puts its lower edge 0.05 inch below the text.
    base.top = texto.top + texto.height + report::inches(0.05) - base.height;
}

// `nome` must be an item of the detail band, since the search result is dereferenced. If `alvo` is
// not in the band, only the link is set and nothing moves.
void RelatorioFichaTecnica::segue(const std::string& nome, const std::string& alvo) {
    const auto& itens = ppDetailBand1->items();
    const auto posicao =
        std::find_if(itens.begin(), itens.end(), [&nome](const auto& i) { return i->name == nome; });
    Item& item = **posicao;
    item.below = alvo;
    if (const Item* anterior = ppDetailBand1->find(alvo)) {
        // With the nutrition table at 46.4 and 24.0 high, the characteristics move by 70.4 + 1.0 -
        // 46.4 = 25 mm, and the later sections move along and keep their gaps. Moving back under
        // the standards gives -25, and repeating a call gives 0.
        const report::Length deslocamento = anterior->bottom() + mm(1.0) - item.top;
        for (auto i = posicao; i != itens.end(); ++i)
            (*i)->top += deslocamento;
    }
    report::Length fim = 0;
    // Hidden items do not count, so a hidden revision list at the end adds no empty space to the
    // band.
    for (const auto& i : itens)
        if (i->visible) fim = std::max(fim, i->bottom());
    ppDetailBand1->height = fim;
}

} // namespace exportsettings
