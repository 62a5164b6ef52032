// The printed technical sheet: the A4 frame of each product (header, signatures, page footer) and the
// export layout's sections, over the pipelines of the sheet's datasets, with the band handlers that
// size the text fields and type the pictures.
#pragma once

#include "export/technical_sheet/U_RFichaTecnicaLadoALado.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <map>
#include <string>

namespace data {
class TDataSet;
}

namespace exportsettings {

// The datasets the sheet reads; they must outlive the layout. `principal` gives the products (one
// group each), `produto` the product of the group being printed, the others its lists.
struct DadosFichaTecnica {
    data::TDataSet& principal;
    data::TDataSet& produto;
    data::TDataSet& idiomas;
    data::TDataSet& padraoMicrobiologico;
    data::TDataSet& padraoQualidade;
    data::TDataSet& imagensProduto;
    data::TDataSet& imagensEmbalagemPrimaria;
    data::TDataSet& imagensEmbalagemSecundaria;
    data::TDataSet& informacaoNutricional;
    data::TDataSet& embalagemPrimaria;
    data::TDataSet& embalagemSecundaria;
    data::TDataSet& revisao;
};

class RelatorioFichaTecnica {
public:
    explicit RelatorioFichaTecnica(const DadosFichaTecnica& dados);
    RelatorioFichaTecnica(const RelatorioFichaTecnica&) = delete;
    RelatorioFichaTecnica& operator=(const RelatorioFichaTecnica&) = delete;

    // Text height of the sheet's description fields: 150 characters a line of 0.1667 inch.
    static constexpr int caracteresPorLinha = 150;
    static constexpr double alturaLinha = 0.1667;

    // Shows, hides and links the sections of layout `codigo` (see secoesDoLayout). False for an
    // unknown code.
    bool configuraSecoes(char codigo);

    // The graphic type the picture type rule last gave each picture item, by item name.
    const std::map<std::string, std::string>& tiposGraficos() const { return tipos_; }

    report::DataSetPipeline ppDBPrincipal;
    report::DataSetPipeline ppBDERelatorioProduto;
    report::DataSetPipeline ppBDERelatorioIdioma;
    report::DataSetPipeline ppDBPadraoMicrobiologico;
    report::DataSetPipeline ppDBPadraoQualidade;
    report::DataSetPipeline ppDBImagensProduto;
    report::DataSetPipeline ppDBImagensEmbalagemPrimaria;
    report::DataSetPipeline ppDBImagensEmbalagemSecundaria;
    report::DataSetPipeline ppBDERelatorioInformacaoNutricional;
    report::DataSetPipeline ppBDEEmbalagemPrimaria;
    report::DataSetPipeline ppBDEEmbalagemSecundaria;
    report::DataSetPipeline ppBDERevisao;
    PipelineLadoALado ppDBPadroes;
    PipelineLadoALado ppDBFotosProduto;
    PipelineLadoALado ppDBFotosEmbalagemPrimaria;
    PipelineLadoALado ppDBFotosEmbalagemSecundaria;
    report::Report ppRelatorio;

    // The revision band: the text's height sizes the column rules and places the bottom line.
    void ppDetailBand15BeforePrint(report::Band& band);

    // Owned by ppRelatorio (or its sub-reports).
    report::Item* ppImage1 = nullptr; // the company logo: tag 0 and no picture at creation
    report::Item* ppNomeUsuario = nullptr;
    report::Band* ppGroupHeaderBand1 = nullptr;
    report::Band* ppDetailBand1 = nullptr;
    report::Band* ppTitleBandProduto = nullptr; // the languages or the product region

private:
    void montaCabecalho(report::Band& band);
    void montaAssinaturas(report::Band& band);
    void montaRodape(report::Band& band);
    std::unique_ptr<report::Report> produto();
    std::unique_ptr<report::Report> idiomas();
    std::unique_ptr<report::Report> padroes();
    // The grey product region of the commercial, factory and R&D layouts, in the product's title band.
    void regiaoProduto(report::Band& band);
    std::unique_ptr<report::Report> tabelaNutricional();
    std::unique_ptr<report::Report> materiais(const std::string& nome, report::Pipeline& pipeline);
    std::unique_ptr<report::Report> revisao();
    // Moves `nome` of the detail band, and everything laid out after it, to follow `alvo` by 1 mm.
    void segue(const std::string& nome, const std::string& alvo);
    // A description section: title, framed text of `campo`, and the photos below it.
    std::unique_ptr<report::Report> secao(const std::string& nome, const char* titulo, const char* banda,
                                          const char* moldura, const char* memo, const std::string& campo,
                                          double topoMoldura, double topoMemo,
                                          std::unique_ptr<report::Report> fotos, const char* nomeFotos,
                                          double topoFotos, std::unique_ptr<report::Report> lista = nullptr);
    std::unique_ptr<report::Report> fotos(const std::string& nome, PipelineLadoALado& pipeline,
                                          const char* titulo, const char* banda, const char* imagem);
    // The height rule of a description band: the text `memo` in `moldura`, then `seguinte` below.
    void ajustaDescricao(report::Band& band, const std::string& campo, const char* moldura, const char* memo,
                         const char* materiais, const char* fotos);

    std::map<std::string, std::string> tipos_;
};

} // namespace exportsettings
