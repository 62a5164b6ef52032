// The printed sales contract of an export order, in English, in its two layouts over the rows of the
// print query: 'A' on A4 paper with the trader block, B on Letter paper without it. The page header
// holds the logo, the contract numbers and the parties, the detail one item a line, the group footer
// the totals, conditions, banks and requirements, the page footer the signature blocks.
#pragma once

#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <string>
#include <vector>

namespace data {
class TDataSet;
}

namespace exportorders {

enum class LayoutOrdemVenda { A, B };

class RelatorioOrdemVenda {
public:
    // The dataset (the print query) must outlive the report.
    RelatorioOrdemVenda(data::TDataSet& relatorio, LayoutOrdemVenda layout);
    RelatorioOrdemVenda(const RelatorioOrdemVenda&) = delete;
    RelatorioOrdemVenda& operator=(const RelatorioOrdemVenda&) = delete;

    // A party of the header: the column of the order's free address text, the memo that shows it, and
    // the structured address lines (captions, their ":" and the party's columns) it replaces.
    struct Parte {
        std::string campoEnderecoLivre;
        report::Item* memo = nullptr;
        std::vector<report::Item*> linhas;
    };

    const LayoutOrdemVenda layout;
    report::DataSetPipeline pipeline;
    report::Report relatorio;
    // All belong to `relatorio`: the logo of the page header (ppImage1 in layout 'A', ppImage3 in B),
    // the page header and the group footer whose before-print rules the order window runs, the three
    // parties in the order buyer, consignee, notify party, and the insurance and observation items.
    report::Item* logo = nullptr;
    report::Band* cabecalho = nullptr;
    report::Band* rodapeGrupo = nullptr;
    std::vector<Parte> partes;
    report::Item* lblInsurance = nullptr;
    report::Item* insurance = nullptr;
    report::Item* lblObservation = nullptr;
    report::Item* observacao = nullptr;

    // The page header's rule for each party: a filled free address text shows its memo and hides the
    // structured lines; a null one hides the memo and shows the lines. Reads the pipeline's current row.
    void aplicaEnderecosLivres();
    // The group footer's rule: with no insurance its caption and value hide and the observation takes
    // their place with 3 times the value's height; otherwise the observation sits right below them
    // with 2 times that height.
    void aplicaSeguro();

private:
    void montaCabecalho(report::Band& band);
    // Adds a party's block at `left`, `top` (mm) and returns where its lines end.
    double montaParte(report::Band& band, const char* titulo, const std::string& prefixo,
                      const std::string& nome, const std::string& enderecoLivre, double left, double top);
    double montaTrader(report::Band& band, double top);
    // A party's title, name and first `quantas` structured lines (Address with the district, City,
    // Country, Tel., eMail); returns the lines' items and sets `fim` to where they end.
    std::vector<report::Item*> blocoParte(report::Band& band, const char* titulo, const std::string& prefixo,
                                          const std::string& nome, int quantas, double left, double top,
                                          double& fim);
    void montaItens(report::Band& band);
    void montaTotais(report::Band& band);
    void montaRodape(report::Band& band);
};

} // namespace exportorders
