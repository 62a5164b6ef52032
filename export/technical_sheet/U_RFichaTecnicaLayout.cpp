// The technical sheet's layout: positions in millimetres from the left margin and the band's top.
#include "export/technical_sheet/U_RFichaTecnicaLayout.h"

#include "export/technical_sheet/U_RFichaTecnicaDesenho.h"
#include "export/technical_sheet/U_RFichaTecnicaRegras.h"
#include "platform/report/Band.h"

#include <tuple>
#include <utility>
#include <vector>

namespace exportsettings {
namespace {
using desenhoficha::arial;
using desenhoficha::caixa;
using desenhoficha::campo;
using desenhoficha::filho;
using desenhoficha::formatoData;
using desenhoficha::horizontal;
using desenhoficha::larguraUtil;
using desenhoficha::meiaLargura;
using desenhoficha::rotulo;
using desenhoficha::sistema;
using desenhoficha::subRelatorio;
using desenhoficha::titulo;
using desenhoficha::vertical;
using report::Alignment;
using report::Band;
using report::BandKind;
using report::Item;
using report::ItemKind;
using report::mm;
using report::Pipeline;

// Builds the printed sheet as one report grouped by product, whose detail band holds a chain of
// sub-reports. The constructor lays everything out once; configuraSecoes then shows, hides and
// relinks sections for a chosen layout; and at print time the beforePrint handlers resize or hide
// items from the current row. Lists that print two across read their cells through slot fields
// such as "0.DESCRICAO". Much of this works by item name, so a name given while building must
// match the one looked up later.
PipelineLadoALado::Fonte imagensU_RFichaTecnicaLayout(Pipeline& pipeline) {
    // Two slots make a row of two photos. NOME_ARQUIVO is not printed; fotos hands it to
    // tipoImagem.
    return {&pipeline, 2, {"DESCRICAO", "NOME_ARQUIVO"}, {"ARQUIVO"}};
}

} // namespace

// Members are built in declaration order: the dataset pipelines, the side-by-side ones that keep
// pointers to them, then ppRelatorio. Destruction runs backwards, so the report goes before the
// pipelines it reads. The handlers capture `this`, so the object must stay where it was built.
RelatorioFichaTecnica::RelatorioFichaTecnica(const DadosFichaTecnica& dados)
    : ppDBPrincipal(dados.principal, "ppDBPrincipal"),
      ppBDERelatorioProduto(dados.produto, "ppBDERelatorioProduto"),
      ppBDERelatorioIdioma(dados.idiomas, "ppBDERelatorioIdioma"),
      ppDBPadraoMicrobiologico(dados.padraoMicrobiologico, "ppDBPadraoMicrobiologico"),
      ppDBPadraoQualidade(dados.padraoQualidade, "ppDBPadraoQualidade"),
      ppDBImagensProduto(dados.imagensProduto, "ppDBImagensProduto"),
      ppDBImagensEmbalagemPrimaria(dados.imagensEmbalagemPrimaria, "ppDBImagensEmbalagemPrimaria"),
      ppDBImagensEmbalagemSecundaria(dados.imagensEmbalagemSecundaria, "ppDBImagensEmbalagemSecundaria"),
      ppBDERelatorioInformacaoNutricional(dados.informacaoNutricional, "ppBDERelatorioInformacaoNutricional"),
      ppBDEEmbalagemPrimaria(dados.embalagemPrimaria, "ppBDEEmbalagemPrimaria"),
      ppBDEEmbalagemSecundaria(dados.embalagemSecundaria, "ppBDEEmbalagemSecundaria"),
      ppBDERevisao(dados.revisao, "ppBDERevisao"),
      ppDBPadroes("ppDBPadroes", {{&ppDBPadraoMicrobiologico, 1, {"DESCRICAO", "REFERENCIA"}, {}},
                                  {&ppDBPadraoQualidade, 1, {"DESCRICAO", "REFERENCIA"}, {}}}),
      ppDBFotosProduto("ppDBFotosProduto", {imagensU_RFichaTecnicaLayout(ppDBImagensProduto)}),
      ppDBFotosEmbalagemPrimaria("ppDBFotosEmbalagemPrimaria",
                                 {imagensU_RFichaTecnicaLayout(ppDBImagensEmbalagemPrimaria)}),
      ppDBFotosEmbalagemSecundaria("ppDBFotosEmbalagemSecundaria",
                                   {imagensU_RFichaTecnicaLayout(ppDBImagensEmbalagemSecundaria)}),
      ppRelatorio("ppRelatorio") {
    ppRelatorio.title = "Ficha Técnica";
    ppRelatorio.page.paper = report::PaperSize::a4;
    ppRelatorio.page.orientation = report::Orientation::portrait;
    ppRelatorio.page.margins = {mm(6.35), mm(6.35), mm(6.35), mm(6.35)};
    ppRelatorio.units = report::Units::inches;
    ppRelatorio.pipeline = &ppDBPrincipal;
    ppRelatorio.addBand(BandKind::pageHeader, mm(3.2)).name = "ppHeaderBand1";

    // Each new CODIGO_PRODUTO starts a page and restarts the numbering, so every product prints as
    // a sheet of its own, with its own header and signatures.
    report::Group& grupo = ppRelatorio.addGroup("CODIGO_PRODUTO", "ppGroup1");
    grupo.newPage = true;
    grupo.resetPageNumber = true;
    ppGroupHeaderBand1 = &grupo.header;
    montaCabecalho(grupo.header);
    montaAssinaturas(grupo.footer);

    Band& detalhe = ppRelatorio.addBand(BandKind::detail, mm(130.0));
    detalhe.name = "ppDetailBand1";
    ppDetailBand1 = &detalhe;
    // A section starts 1 mm below the one named in its last argument: 0 + 33.1 + 1 = 34.1, then
    // 34.1 + 11.3 + 1 = 46.4. The order of these calls matters too: segue shifts an item together
    // with all items added after it, so the nutrition table has to be added before the
    // characteristics to stay in place when they move.
    subRelatorio(detalhe, "ppSubReportProduto", 0, 33.1, produto());
    subRelatorio(detalhe, "RegionPadraoProduto", 34.1, 11.3, padroes(), "ppSubReportProduto");
    subRelatorio(detalhe, "ppSubReportTabelaNutricional", 46.4, 24.0, tabelaNutricional(),
                 "RegionPadraoProduto");
    // The characteristics and what follows them are laid out after the standards; configuraSecoes
    // moves them below the nutrition table where a layout shows it.
    subRelatorio(
        detalhe, "ppSubReportCaracteristicasProduto", 46.4, 19.8,
        secao("ppSubReportCaracteristicasProduto", "CARACTERÍSTICAS PRODUTO", "ppDetailBand10",
              "ppShapeDescritivoProduto", "ppDBMemoDescritivoProduto", "CARACTERISTICA_PRODUTO", 6.9, 7.9,
              fotos("ppSubReportImagemProduto", ppDBFotosProduto, "FOTOS", "ppDetailBand7", "ppDBImage1"),
              "ppSubReportImagemProduto", 14.8),
        "RegionPadraoProduto");
    // The photo name is given twice: to fotos for the child report and to secao for the item that
    // ajustaDescricao later looks up. Both must be the same.
    subRelatorio(detalhe, "ppSubReportEmbalagemPrimaria", 67.2, 29.4,
                 secao("ppSubReportEmbalagemPrimaria", "EMBALAGEM PRIMÁRIA", "ppDetailBand11",
                       "ppShapeDescritivoEmbPrimaria", "ppDBMemoDescritivoEmbPrimaria",
                       "DESCRITIVO_EMBALAGEM_PRIMARIA", 7.1, 7.9,
                       fotos("ppSubReportImagemEmabagemPrimaria", ppDBFotosEmbalagemPrimaria, "FOTOS",
                             "ppDetailBand8", "ppDBImage2"),
                       "ppSubReportImagemEmabagemPrimaria", 22.8,
                       materiais("ppSubReportMaterialEmbalagemPrimaria", ppBDEEmbalagemPrimaria)),
                 "ppSubReportCaracteristicasProduto");
    subRelatorio(detalhe, "ppSubReportEmbalagemSecundaria", 97.6, 28.6,
                 secao("ppSubReportEmbalagemSecundaria", "EMBALAGEM SECUNDÁRIA", "ppDetailBand12",
                       "ppShapeDescritivoEmbSecundaria", "ppDBMemoDescritivoEmbSecundaria",
                       "DESCRITIVO_EMB_SECUNDARIA", 6.6, 7.4,
                       fotos("ppSubReportImagemEmabagemSecundaria", ppDBFotosEmbalagemSecundaria, "FOTO",
                             "ppDetailBand9", "ppDBImage3"),
                       "ppSubReportImagemEmabagemSecundaria", 22.0,
                       materiais("ppSubReportMaterialEmbalagemSecundaria", ppBDEEmbalagemSecundaria)),
                 "ppSubReportEmbalagemPrimaria");
    subRelatorio(detalhe, "ppSubReportRevisao", 127.2, 9.0, revisao(), "ppSubReportEmbalagemSecundaria");
    montaRodape(ppRelatorio.addBand(BandKind::pageFooter, mm(6.35)));
}

// The frame spans 3.2 to 35.7 mm, and the rules at 42.3 and 152.1 split it into the logo, the
// title and a column of dates and page numbers.
void RelatorioFichaTecnica::montaCabecalho(Band& band) {
    band.name = "ppGroupHeaderBand1";
    band.height = mm(36.2);
    caixa(band, "ppShapeCabecalho", 0, 3.2, larguraUtil, 32.5);
    ppImage1 = &band.add(ItemKind::image, "ppImage1", mm(0.8), mm(4.2), mm(38.6), mm(17.2));
    ppImage1->fit = report::ImageFit::stretch;
    vertical(band, 42.3, 3.2, 32.5);
    vertical(band, 152.1, 3.2, 32.5);
    rotulo(band, "FICHA TÉCNICA DE CORTES \"IN NATURA\"", 44.5, 14.6, 106.4, 14, Alignment::center, true);
    struct Par {
        const char* legenda;
        double topoLegenda, topoValor;
        const char* campo;
    };
    static constexpr Par pares[] = {{"DATA DE EMISSÃO", 4.8, 8.5, "DATA_EMISSAO"},
                                    {"DATA DA REVISÃO", 12.2, 16.1, "DATA_REVISAO"},
                                    {"NÚMERO DA REVISÃO", 19.8, 23.5, "NUMERO_REVISAO"}};
    for (const Par& par : pares) {
        rotulo(band, par.legenda, 155.3, par.topoLegenda, 38.1, 7, Alignment::center, true);
        campo(band, ppDBPrincipal, par.campo, 155.3, par.topoValor, 38.1, 7, Alignment::center)
            .displayFormat = formatoData;
    }
    rotulo(band, "PÁGINAS", 155.3, 27.0, 38.1, 7, Alignment::center, true);
    // The number is right-aligned up to 155.3 + 18.0 = 173.3, where the count starts left-aligned,
    // so the two read as one text such as "1 de 3". Moving one means moving the other.
    sistema(band, report::SystemVariable::pageNumber, {}, 155.3, 30.4, 18.0, 7, Alignment::right).name =
        "ppSystemVariablePagina";
    sistema(band, report::SystemVariable::pageCount, " de ", 173.3, 30.4, 20.1, 7, Alignment::left).name =
        "ppSystemVariablePaginas";
}

void RelatorioFichaTecnica::montaAssinaturas(Band& band) {
    band.name = "ppGroupFooterBand1";
    band.height = mm(18.3);
    for (const auto& [left, legenda, field] : {std::tuple{0.0, "Elaboração:", "NOME_USUARIO_PD"},
                                               std::tuple{101.9, "Aprovado por:", "NOME_USUARIO_APROVA"}}) {
        caixa(band, {}, left, 4.0, 95.5, 13.2);
        rotulo(band, legenda, left + 1.1, 5.0, 40.0, 8, Alignment::left, true);
        campo(band, ppDBPrincipal, field, left + 1.1, 10.0, 93.3);
    }
}

void RelatorioFichaTecnica::montaRodape(Band& band) {
    band.name = "ppFooterBand1";
    ppNomeUsuario = &desenhoficha::rodapeFicha(band, "ppNomeUsuario");
}

// The title band holds both the grey region and the language list; configuraSecoes switches each
// of them and sizes the band to suit. The detail band is the fixed table of product data.
std::unique_ptr<report::Report> RelatorioFichaTecnica::produto() {
    Pipeline& p = ppBDERelatorioProduto;
    auto r = filho("ppSubReportProduto", &p);
    Band& title = r->addBand(BandKind::title, mm(5.3));
    title.name = "ppTitleBandProduto";
    ppTitleBandProduto = &title;
    regiaoProduto(title);
    subRelatorio(title, "ppSubReportIdiomas", 0, 5.3, idiomas());

    Band& band = r->addBand(BandKind::detail, mm(27.8));
    band.name = "ppDetailBandProduto";
    caixa(band, "ppShapeProduto", 0, 0, larguraUtil, 27.8);
    for (double left : {43.7, 98.4, 142.1})
        vertical(band, left, 0, 27.8);
    struct Linha {
        double topo;
        const char *rotuloEsquerdo, *campoEsquerdo, *rotuloDireito, *campoDireito;
    };
    static constexpr Linha linhas[] = {
        {0, "Código Produto:", "CODIGO_PRODUTO", "Validade:", "DIAS_VALIDADE"},
        {4.8, "Registro SIF/DIPOA", "REGISTRO_ROTULO", "Temp. de Conservação:", "TEMPERATURA_CONSERVACAO"},
        {9.5, "Classificação de Peso da Peça:", "CLASSIFICACAO_PESO_PECA",
         "Tipo de Embalagem Primária:", "TIPO_EMBALAGEM_PRIMARIA"},
        {14.3, "Qtde. Peças por Caixa:", "QTDE_PECAS_CAIXA", "Peso Médio por Caixa:", "PESO_MEDIO_CAIXA"},
        {18.8, "GTIN-13:", "GTIM_13", "GTIN-14:", "GTIM_14"},
        {23.5, "Informações Adicionais:", "INFORMACOES_ADICIONAIS",
         "Contra Marca do Cliente:", "CONTRA_MARCA_CLIENTE"},
    };
    for (const Linha& l : linhas) {
        // The first row needs no rule, because the top edge of the frame already draws it.
        if (l.topo > 0) horizontal(band, 0, l.topo, larguraUtil);
        rotulo(band, l.rotuloEsquerdo, 1.1, l.topo + 0.8, 42.3);
        campo(band, p, l.campoEsquerdo, 44.5, l.topo + 0.8, 53.4);
        rotulo(band, l.rotuloDireito, 99.5, l.topo + 0.8, 42.3);
        campo(band, p, l.campoDireito, 143.1, l.topo + 0.8, 53.4);
    }
    return r;
}

// Prints one grey framed row per language. Its rule at 43.7 mm lines up with the first column rule
// of the product table printed below it.
std::unique_ptr<report::Report> RelatorioFichaTecnica::idiomas() {
    Pipeline& p = ppBDERelatorioIdioma;
    auto r = filho("ppSubReportIdiomas", &p);
    Band& band = r->addBand(BandKind::detail, mm(5.3));
    band.name = "ppDetailBandIdiomas";
    band.color = report::Color::rgb(0xE5E5E5);
    band.transparent = false;
    band.frame = {true, true, true, true, {}};
    campo(band, p, "NOME_COLUNA", 1.3, 1.0, 41.8);
    vertical(band, 43.7, 0, 5.3);
    campo(band, p, "DESCRICAO_MINISTERIO", 59.0, 1.0, 120.4, 8, Alignment::center);
    return r;
}

// Slot 0 carries the microbiological standards and slot 1 the quality ones, in the order the
// sources were given to ppDBPadroes, so each title must stay on the side of its prefix.
std::unique_ptr<report::Report> RelatorioFichaTecnica::padroes() {
    PipelineLadoALado& p = ppDBPadroes;
    auto r = filho("RegionPadraoProduto", &p);
    Band& title = r->addBand(BandKind::title, mm(6.8));
    titulo(title, "PADRÃO MICROBIOLÓGICO", 0, 1.0, 88.6, 5.8);
    titulo(title, "CARACTERÍSTICAS DA QUALIDADE", 104.8, 1.0, 88.6, 5.8);

    Band& band = r->addBand(BandKind::detail, mm(4.5));
    band.name = "ppDetailBandPadroes";
    // The handler takes a copy of these pointer lists, since the local vector is gone by the time
    // the band prints; the items themselves belong to the report.
    std::vector<std::vector<Item*>> lados(2);
    for (int lado = 0; lado < 2; ++lado) {
        const double x = lado == 0 ? 0.0 : 104.8;
        const std::string prefixo = std::to_string(lado) + ".";
        lados[lado] = {
            &caixa(band, {}, x, 0, 88.6, 4.5), &campo(band, p, prefixo + "DESCRICAO", x + 1.0, 0.6, 51.1),
            &vertical(band, x + 53.0, 0, 4.5), &campo(band, p, prefixo + "REFERENCIA", x + 54.5, 0.6, 32.5)};
    }
    // A list shorter than the other leaves its side of the remaining rows empty.
    band.beforePrint = [lados, &p](Band&) {
        for (int lado = 0; lado < 2; ++lado)
            for (Item* item : lados[lado])
                item->visible = p.ocupada(lado);
    };
    return r;
}

// Builds one description section over the product's row. The tops given here are only starting
// values: ajustaDescricao works out new ones from the text each time the band prints.
std::unique_ptr<report::Report>
RelatorioFichaTecnica::secao(const std::string& nome, const char* titulo_, const char* banda,
                             const char* moldura, const char* memo, const std::string& campo_,
                             double topoMoldura, double topoMemo, std::unique_ptr<report::Report> fotos_,
                             const char* nomeFotos, double topoFotos, std::unique_ptr<report::Report> lista) {
    auto r = filho(nome, &ppBDERelatorioProduto);
    Band& band = r->addBand(BandKind::detail, mm(topoFotos + 5.0));
    band.name = banda;
    titulo(band, titulo_, 0, 0.5, larguraUtil, 6.0);
    caixa(band, moldura, 0, topoMoldura, larguraUtil, 6.6);
    Item& texto =
        band.add(ItemKind::memo, memo, mm(1.1), mm(topoMemo), mm(195.6), report::inches(alturaLinha));
    texto.pipeline = &ppBDERelatorioProduto;
    texto.field = campo_;
    texto.font = arial(8);
    // The material list, when the section has one, sits just above the photos; the band handler
    // moves it below the text and the photos follow it where configuraSecoes links them.
    const std::string materiais = lista ? lista->name : std::string();
    // `materiais` already holds the name, as the report is handed away here. With the photos at
    // 22.8 the list spans 10.7 to 21.8 mm, which leaves 1 mm between them.
    if (lista) subRelatorio(band, materiais, topoFotos - 12.1, 11.1, std::move(lista));
    subRelatorio(band, nomeFotos, topoFotos, 5.0, std::move(fotos_));
    // `moldura`, `memo` and `nomeFotos` are captured as bare pointers and read at print time, so
    // callers must pass string literals or text that lives as long as the report. `campo_` and
    // `materiais` are copied.
    band.beforePrint = [this, campo_, moldura, memo, materiais, nomeFotos](Band& b) {
        ajustaDescricao(b, campo_, moldura, memo, materiais.empty() ? nullptr : materiais.c_str(), nomeFotos);
    };
    return r;
}

// Each row has two half-width cells with a caption, a rule and a picture. The second picture is
// named after the first plus "_2", as in ppDBImage1_2, because tipos_ is keyed by these names and
// one name would mix the two cells.
std::unique_ptr<report::Report> RelatorioFichaTecnica::fotos(const std::string& nome, PipelineLadoALado& p,
                                                             const char* titulo_, const char* banda,
                                                             const char* imagem) {
    auto r = filho(nome, &p);
    Band& title = r->addBand(BandKind::title, mm(6.6));
    titulo(title, titulo_, 0, 0.5, larguraUtil, 5.8);

    Band& band = r->addBand(BandKind::detail, mm(69.85));
    band.name = banda;
    struct Vaga {
        std::vector<Item*> itens;
        std::string imagem;
    };
    std::vector<Vaga> vagas(2);
    for (int vaga = 0; vaga < 2; ++vaga) {
        const double x = vaga * meiaLargura;
        const std::string prefixo = std::to_string(vaga) + ".";
        vagas[vaga].imagem = vaga == 0 ? std::string(imagem) : std::string(imagem) + "_2";
        Item& foto = band.add(ItemKind::image, vagas[vaga].imagem, mm(x + 2.4), mm(5.8), mm(90.8), mm(60.6));
        foto.pipeline = &p;
        foto.field = prefixo + "ARQUIVO";
        foto.fit = report::ImageFit::keepAspect;
        vagas[vaga].itens = {
            &caixa(band, {}, x, 0, meiaLargura, 69.85),
            &campo(band, p, prefixo + "DESCRICAO", x + 1.0, 0.5, meiaLargura - 2.0, 8, Alignment::center),
            &horizontal(band, x, 5.0, meiaLargura), &foto};
    }
    band.beforePrint = [this, vagas, &p](Band&) {
        // With three photos the second row fills slot 0 only, so the frame, caption, rule and
        // picture of slot 1 are hidden together.
        for (int vaga = 0; vaga < 2; ++vaga) {
            const bool ocupada = p.ocupada(vaga);
            for (Item* item : vagas[vaga].itens)
                item->visible = ocupada;
            // An empty slot leaves its entry alone, so the map keeps the type of the last picture
            // printed there.
            if (ocupada)
                tipos_[vagas[vaga].imagem] = tipoImagem(p.text(std::to_string(vaga) + ".NOME_ARQUIVO"));
        }
    };
    return r;
}

// Fits the frame to the current product's text and stacks what follows under it. `moldura`, `memo`
// and `fotos_` must name items of this band, because the results of find are dereferenced;
// `materiais` may be null. The top of the frame is never changed here, so every print starts from
// the same base and shifts do not add up.
void RelatorioFichaTecnica::ajustaDescricao(Band& band, const std::string& campo_, const char* moldura,
                                            const char* memo, const char* materiais, const char* fotos_) {
    Item& quadro = *band.find(moldura);
    Item& texto = *band.find(memo);
    Item* lista = materiais ? band.find(materiais) : nullptr;
    // A hidden list must not hold space, so the photos then take its place directly under the
    // text.
    Item& seguinte = lista && lista->visible ? *lista : *band.find(fotos_);
    const std::string conteudo = ppBDERelatorioProduto.text(campo_);
    quadro.visible = texto.visible = !conteudo.empty();
    // Photos tied to the material list keep their gap below it wherever the list goes.
    const auto segueLista = [&] {
        Item& fotos = *band.find(fotos_);
        // Moves only photos that configuraSecoes has linked to the list. A list at 7.1 mm with a
        // height of 11.1 ends at 18.2, so the photos go to 19.2.
        if (&seguinte != &fotos && fotos.below == seguinte.name)
            fotos.top = seguinte.bottom() + report::mm(1.0);
    };
    if (conteudo.empty()) {
        // Without text the next item moves up to where the frame was, so the section leaves no
        // blank gap.
        seguinte.top = quadro.top;
        segueLista();
        return;
    }
    double altura = alturaLinha;
    try {
        altura = retornaTamanhoMemo(conteudo, caracteresPorLinha, alturaLinha);
    } catch (...) {
        // A failing computation gives the text one line.
        altura = alturaLinha;
    }
    texto.height = report::inches(altura);
    // For one line the frame is 0.1667 + 0.0937 = 0.2604 inch high, about the 6.6 mm set in secao.
    // The next item starts 0.2604 + 0.15 = 0.4104 inch below the frame's top, which for the
    // characteristics is 6.9 + 10.4 = 17.3 mm.
    quadro.height = report::inches(altura + 0.0937);
    seguinte.top = quadro.top + quadro.height + report::inches(0.15);
    segueLista();
}

// An unknown code returns before anything is touched, so the previous setup stays. Positions are
// set outright or shifted from where they are now, so a later call with another code starts
// correctly from the current state.
bool RelatorioFichaTecnica::configuraSecoes(char codigo) {
    SecoesLayout s;
    if (!secoesDoLayout(codigo, s)) return false;
    // Items are asked for by bare name even when they sit inside a sub-report, as ppRegionProduto
    // does, so two items must not share a name.
    const auto mostra = [this](const char* nome, bool visivel) { ppRelatorio.item(nome).visible = visivel; };
    mostra("ppRegionProduto", s.regiaoProduto);
    mostra("ppSubReportIdiomas", s.idiomas);
    if (s.idiomas) ppRelatorio.item("ppSubReportIdiomas").top = 0;
    const Item& regiao = ppRelatorio.item("ppRegionProduto");
    // The region ends at 1.1 + 11.9 = 13.0 mm and gives a band of 14.0 mm; without it the band has
    // the 5.3 mm of one language row.
    ppTitleBandProduto->height = s.regiaoProduto ? regiao.bottom() + mm(1.0) : mm(5.3);
    mostra("ppSubReportTabelaNutricional", s.tabelaNutricional);
    mostra("ppSubReportMaterialEmbalagemPrimaria", s.materiaisEmbalagem);
    mostra("ppSubReportMaterialEmbalagemSecundaria", s.materiaisEmbalagem);
    mostra("ppSubReportRevisao", s.revisao);
    // Has to come after the visibility changes above, because segue sizes the detail band from the
    // items visible at that moment.
    segue("ppSubReportCaracteristicasProduto", s.caracteristicasAbaixoDe);
    // The photos follow their list whenever it shows, also when it has no rows: sub-reports of one band
    // print one under another, and so the photos never overlap the list's header.
    const auto fotosAbaixo = [this, &s](const char* fotos, const char* lista) {
        // An empty name removes the link. ajustaDescricao tests this same link to decide whether
        // the photos move with the list.
        ppRelatorio.item(fotos).below = s.fotosAbaixoDosMateriais ? lista : "";
    };
    fotosAbaixo("ppSubReportImagemEmabagemPrimaria", "ppSubReportMaterialEmbalagemPrimaria");
    fotosAbaixo("ppSubReportImagemEmabagemSecundaria", "ppSubReportMaterialEmbalagemSecundaria");
    return true;
}

} // namespace exportsettings
