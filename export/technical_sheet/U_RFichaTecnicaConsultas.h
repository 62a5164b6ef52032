// The data components of the technical sheet window, each query on "Data_Base" with its parameters
// declared (typed, no value yet); nothing is opened.
#pragma once

#include "platform/data/Query.h"

#include <memory>
#include <string_view>
#include <vector>

namespace exportsettings {

class ConsultasFichaTecnica {
public:
    ConsultasFichaTecnica();
    ConsultasFichaTecnica(const ConsultasFichaTecnica&) = delete;
    ConsultasFichaTecnica& operator=(const ConsultasFichaTecnica&) = delete;

    // The products under key 1 of the key-list buffer and SEQUENCIAL_PRODUTO, each once, by code;
    // CODIGO_EMPRESA picks the bar codes.
    std::unique_ptr<data::TQuery> Q_ProdutoPrincipal;
    // The same columns for the one product SEQUENCIAL_PRODUTO.
    std::unique_ptr<data::TQuery> Q_Produto;
    // The lists of the export layout, each by SEQUENCIAL_PRODUTO.
    std::unique_ptr<data::TQuery> Q_DescricaoIdiomas;
    std::unique_ptr<data::TQuery> Q_PadraoMicrobiologico;
    std::unique_ptr<data::TQuery> Q_PadraoQualidade;
    std::unique_ptr<data::TQuery> Q_ImagensProduto;
    std::unique_ptr<data::TQuery> Q_ImagensEmbalagemPrimaria;
    std::unique_ptr<data::TQuery> Q_ImagensEmbalagemSecundaria;
    // The nutrition rows in two halves, one row per line: the first half (rounded up) at the left
    // (DESCRICAO_1...), the rest at the right (DESCRICAO_2...).
    std::unique_ptr<data::TQuery> Q_InformacaoNutricional;
    // The primary and secondary packaging materials of the sheet tree ID_FICHA_TECNICA.
    std::unique_ptr<data::TQuery> Q_EmbalagemPrimaria;
    std::unique_ptr<data::TQuery> Q_EmbalagemSecundaria;
    // '000' 'INCLUSÃO', then one row per revision number with its texts joined by ';'.
    std::unique_ptr<data::TQuery> Q_Revisao;

    // The fiscal row of the view NOVRA_VEN.V_PRODUTO for SEQUENCIAL_PRODUTO, and the product's fiscal
    // changes waiting for approval; not per-product lists of the main report.
    std::unique_ptr<data::TQuery> Q_ProdutoFiscal;
    std::unique_ptr<data::TQuery> Q_ProdutoFiscalLog;

    // A per-product list by its name; null for one this window does not hold. The packaging material
    // lists take ID_FICHA_TECNICA, the others SEQUENCIAL_PRODUTO.
    data::TQuery* lista(std::string_view nome) const;
    // Every per-product query (Q_Produto included), for closing them together.
    std::vector<data::TQuery*> porProduto() const;
};

} // namespace exportsettings
