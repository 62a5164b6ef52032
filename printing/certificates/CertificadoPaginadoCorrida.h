// The paged scheme of the Felsar, Ternil and Lorquet certificates on the window's RDprint1: item
// pages closed by the layout's footer and "CONTINUA...", observation slices and filler rows.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names of this scheme live apart: other layouts keep helpers of the same names.
namespace printing::paginado {

// What one paged layout fixes: its page, its item row and where its page-break mark goes.
struct LayoutPaginado {
    int primeiraLinha;
    int capacidade;
    int deslocamento;                // added to every column the run prints, not to a window footer's
    std::vector<ColunaItem> colunas; // the item row
    int colunaContinua;
    // Set: the mark prints at this row before the row returns to the first. Unset: it prints after,
    // at the last item row, or, with `continuaNaLinhaAtual`, at the current row in the observation.
    std::optional<int> linhaContinua;
    bool continuaNaLinhaAtual = false;
};

class CorridaPaginada {
public:
    CorridaPaginada(host::TF_CertificadoInspecao& janela, LayoutPaginado layout);

    host::TF_CertificadoInspecao& janela;
    const LayoutPaginado layout;
    CorridaImpressao corrida; // current row, last item row, page totals, column offset
    int itens = 0;            // item rows of the whole certificate
    // Header values stored in the window after every item row.
    std::string consignatario;
    std::string destino;
    // The layout's page footer; it may move the current row.
    std::function<void()> rodape;
    // Runs after an item row's texts, before its totals count (Ternil's validity line).
    std::function<void()> aposLinhaItem;

    // The page-full step: once the rows used reach the capacity, the footer, "CONTINUA...", the first
    // row again, a new page and both page totals 0. `naObservacao` tells the observation loop apart.
    void quebraSeCheia(bool naObservacao = false);
    // The report rows from where the data set stands to its end; after each, the page totals, the
    // item count, the four stored window values and AvaliaDiversos.
    void imprimeItens();
    // Slices of `largura` characters, the last padded with "*", at `coluna`, each after the page-full step.
    void imprimeObservacao(std::string texto, int largura, int coluna);
    // The rows left on the page filled with `largura` × "*"; never breaks the page.
    void imprimeEnchimento(int largura, int coluna);
};

// The transfer edit when CheckBox2 is ticked, else the report column of the current row.
std::string valorTransferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                               std::string_view campo);
// The typed edit when not empty; else "DIVERSOS" when ImprimeDiversos is set; else `valor`.
std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& valor);
// The edit's text when, trimmed, it is not empty; else the report column of the current row.
std::string editOuCampo(const ui::TEdit& edicao, const data::TDataSet& dados, std::string_view campo);
// The text only when `condicao` holds; nothing is read otherwise.
std::function<std::string()> quando(bool condicao, std::function<std::string()> texto);
// The seal time of DateTimeEdit3; empty when it is 0.
std::string horaLacre(const host::TF_CertificadoInspecao& janela);
// edVias "00" when greater than 0, else empty.
std::string viasSePositivo(const host::TF_CertificadoInspecao& janela);

} // namespace printing::paginado
