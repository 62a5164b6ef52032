// The print run every layout follows: item rows from a first row up to a capacity, the page break
// (footer, "CONTINUA...", new page), observation slices, filler rows, tables of footer elements and
// the closing date line, all on one print component and with the layout's column offset.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/dotmatrix/RDprint.h"
#include "printing/common/Formatacao.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace printing {

inline constexpr int estiloTexto = 64;
inline constexpr int estiloData = 16;

// One column of an item row: where it prints and what, from the current row of the data set.
struct ColunaItem {
    int coluna;
    std::function<std::string(const data::TDataSet&)> texto;
};

// One element of a footer: rows counted from the footer's base row. An element without text is a
// step that prints nothing (such as reopening a data set) and runs in its place in the order. Without
// a style the element goes through the plain text operation (the component's default attributes).
struct ElementoRodape {
    int linha;
    int coluna;
    std::function<std::string()> texto;
    std::optional<int> estilo = estiloTexto;
    std::function<void()> acao = {};
};

// The style of an element printed with the plain text operation.
inline constexpr std::nullopt_t simples = std::nullopt;

// Where the closing date line prints; the city is printed only when a column is given.
struct LinhaData {
    int linha;
    int colunaDia;
    int colunaMes;
    int colunaAno;
    FormaAno ano = FormaAno::YY;
    int estilo = estiloData;
    std::optional<int> colunaCidade = {};
    int larguraCidade = 0;
};

// Where "CONTINUA..." goes on a page break: the row the footer leaves, or the last item row.
enum class LinhaContinua { aposRodape, ultimoItem };

class CorridaImpressao {
public:
    CorridaImpressao(dotmatrix::TRDprint& componente, int primeiraLinha, int capacidade,
                     int deslocamento = 0);

    dotmatrix::TRDprint& componente;
    const int primeiraLinha;
    const int capacidade;
    const int deslocamento; // added to every column
    int linha;
    int ultimaLinhaItem;
    double quantidadePagina = 0;
    double pesoPagina = 0;

    // The layout's footer; it reads and changes this run (its row included).
    std::function<void()> rodape;
    // The column of "CONTINUA..."; none for layouts without it.
    std::optional<int> colunaContinua;
    LinhaContinua linhaContinua = LinhaContinua::aposRodape;

    // Styled text at a row and a column (before the offset); the component refuses what is off the page.
    void imprime(int linha, int coluna, std::string_view texto, int estilo = estiloTexto);
    // Plain text (the component's default attributes) at a row and a column (before the offset).
    void imprimeSimples(int linha, int coluna, std::string_view texto);

    int linhasUsadas() const { return linha - primeiraLinha; }
    bool paginaCheia() const { return linhasUsadas() == capacidade; }
    // The page break when the page is full: footer, "CONTINUA...", new page, first row, totals to 0.
    void quebraSeCheia();

    // The rows of a data set from where it stands to its end, each after the page-break check; after
    // each row the totals grow by the quantity and weight fields, the data set moves on, the row
    // advances and `aposItem` runs (the stored values, AvaliaDiversos).
    void imprimeItens(data::TDataSet& dados, const std::vector<ColunaItem>& colunas,
                      std::string_view campoQuantidade, std::string_view campoPeso,
                      const std::function<void()>& aposItem);

    // Slices of `largura` characters, the last padded with `enchimento`, each after the page-break
    // check and passed through `trataFatia` when given, at `coluna`.
    void imprimeObservacao(std::string texto, int largura, char32_t enchimento, int coluna,
                           int estilo = estiloTexto,
                           const std::function<std::string(std::string)>& trataFatia = {});
    // The free rows of the page filled with `texto`; never breaks a page.
    void imprimeEnchimento(std::string_view texto, int coluna, int estilo = estiloTexto);

    // The elements from base row `base`, in order.
    void imprimeElementos(int base, const std::vector<ElementoRodape>& elementos);
    void imprimeLinhaData(const LinhaData& posicao, rtl::TDateTime data, std::string_view cidade = {});
    // The last page's footer; no "CONTINUA..." and no new page follow it.
    void finaliza();

private:
    void quebraPagina();
};

// The observation of the certificate window as the guides build it: the three sources trimmed and
// joined, then joined into one line; "OBS: " in front when not blank.
std::string textoObservacao(std::string_view obsGeral, std::string_view memo, std::string_view dbMemo);

// Text columns read as strings (null as empty), numbers as floating point.
std::string texto(const data::TDataSet& dados, std::string_view campo);
double numero(const data::TDataSet& dados, std::string_view campo);

} // namespace printing
