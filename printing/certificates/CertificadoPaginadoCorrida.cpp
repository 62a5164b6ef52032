// The paged scheme of the Felsar, Ternil and Lorquet certificates.
#include "printing/certificates/CertificadoPaginadoCorrida.h"

#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/Diversos.h"

#include <utility>

namespace printing::paginado {

namespace {
constexpr std::string_view continua = "CONTINUA...";
}

// The `layout` parameter is moved into the member, so `corrida` must be built from `this->layout`;
// the bare name would read the emptied parameter. It also relies on `layout` being declared before
// `corrida` in the class.
CorridaPaginada::CorridaPaginada(host::TF_CertificadoInspecao& janela, LayoutPaginado layout)
    : janela(janela), layout(std::move(layout)), corrida(*janela.RDprint1, this->layout.primeiraLinha,
                                                         this->layout.capacidade, this->layout.deslocamento) {
}

// Called before a row prints, never after, so a page that fills exactly with the last row is not
// broken here; the caller's final footer closes it.
void CorridaPaginada::quebraSeCheia(bool naObservacao) {
    // At or past the capacity: a validity line can take two rows in one item.
    if (corrida.linhasUsadas() < layout.capacidade) return;
    // The footer comes first because it prints the page totals that are zeroed below, and because
    // it may move the current row, which is then set back to the first one.
    if (rodape) rodape();
    if (layout.linhaContinua) corrida.imprime(*layout.linhaContinua, layout.colunaContinua, continua);
    corrida.linha = corrida.primeiraLinha;
    if (!layout.linhaContinua)
        corrida.imprime(naObservacao && layout.continuaNaLinhaAtual ? corrida.linha : corrida.ultimaLinhaItem,
                        layout.colunaContinua, continua);
    dotmatrix::RdNovaPagina(corrida.componente);
    corrida.quantidadePagina = 0;
    corrida.pesoPagina = 0;
}

// Starts at the data set's current row, so the callers call First() beforehand.
void CorridaPaginada::imprimeItens() {
    data::TDataSet& r = *janela.Q_RelatorioFrig;
    while (!r.Eof()) {
        quebraSeCheia();
        for (const auto& coluna : layout.colunas)
            corrida.imprime(corrida.linha, coluna.coluna, coluna.texto(r));
        // Runs before Next(), so the hook still reads the row just printed. If it moves
        // `corrida.linha` down, the row recorded below as the last item row is the hook's own.
        if (aposLinhaItem) aposLinhaItem();
        corrida.quantidadePagina += numero(r, "QUANTIDADE");
        corrida.pesoPagina += numero(r, "PESO");
        r.Next();
        corrida.ultimaLinhaItem = corrida.linha;
        ++corrida.linha;
        ++itens;
        janela.UltimoConsignatario = consignatario;
        janela.UltimoDestino = destino;
        // The window copies are not zeroed by the page break. A footer that reads them, as
        // Lorquet's does under "METODO_C", still finds the closed page's totals.
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    }
}

// Counts characters, not bytes. A text of 300 characters at width 132 gives rows of 132, 132 and
// 36, the last filled with 96 "*". An empty text prints nothing. `largura` must be above 0, or the
// text would never get shorter and the loop would not end.
void CorridaPaginada::imprimeObservacao(std::string texto, int largura, int coluna) {
    while (!texto.empty()) {
        quebraSeCheia(true);
        const std::string fatia = rtl::utf8::copy(texto, 1, largura);
        texto = rtl::utf8::copy(texto, largura + 1, static_cast<long long>(rtl::utf8::length(texto)));
        corrida.imprime(corrida.linha, coluna,
                        rtl::utf8::padRight(fatia, static_cast<std::size_t>(largura), U'*'));
        ++corrida.linha;
    }
}

void CorridaPaginada::imprimeEnchimento(int largura, int coluna) {
    corrida.imprimeEnchimento(std::string(static_cast<std::size_t>(largura), '*'), coluna);
}

// With CheckBox2 ticked an empty edit stays empty; there is no fallback to the report.
std::string valorTransferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                               std::string_view campo) {
    return janela.CheckBox2->checked() ? edicao.text() : texto(*janela.Q_RelatorioFrig, campo);
}

// The edit is tested untrimmed, so a single blank counts as typed and wins over "DIVERSOS".
std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& valor) {
    if (!edicao.text().empty()) return edicao.text();
    return janela.ImprimeDiversos ? "DIVERSOS" : valor;
}

// Trimming serves only the test; the edit's text is returned with its outer blanks.
std::string editOuCampo(const ui::TEdit& edicao, const data::TDataSet& dados, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(dados, campo) : edicao.text();
}

// The element stays in its list and yields an empty text, so a layout can keep one list for both
// of its variants.
std::function<std::string()> quando(bool condicao, std::function<std::string()> texto) {
    if (!condicao) return [] { return std::string(); };
    return texto;
}

// Midnight has the time value 0 too, so it also gives an empty text.
std::string horaLacre(const host::TF_CertificadoInspecao& janela) {
    const double hora = janela.DateTimeEdit3->time();
    return hora != 0 ? formataHora(hora) : std::string();
}

std::string viasSePositivo(const host::TF_CertificadoInspecao& janela) {
    const double vias = janela.edVias->value();
    return vias > 0 ? formataVias(vias) : std::string();
}

} // namespace printing::paginado
