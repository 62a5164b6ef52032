// The Dunsel transit guide and its footer, as tables of page rows, columns and texts. The body's
// columns are as printed (the layout's own column offset of -5 included); the footer's are shifted
// by the window's DeslocamentoColuna.
#include "printing/guides/GuiaDunsel.h"

#include "frame/JuntaLinhas.h"
#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/guides/GuiaGavrelComum.h"

#include <limits>

namespace printing {

namespace dunsel {
namespace {

constexpr int primeiraLinha = 15;
// Every item row stays on the first page: the page never counts as full.
constexpr int semQuebra = std::numeric_limits<int>::max();
// Fewer item rows than this print the "*" line even without memo lines.
constexpr int itensSemSeparador = 9;
constexpr int larguraSeparador = 73;
constexpr int colunaMemo = 6;
constexpr int larguraCidade = 24;

// Memo1's text for the run, and its own text (joined into one line) back however the run ends.
class MemoDaCorrida {
public:
    MemoDaCorrida(ui::TMemo& memo, const std::string& observacao)
        : memo_(memo), salvo_(frame::JuntaLinhas(memo.text())) {
        if (!rtl::Trim(observacao).empty())
            memo_.setText(rtl::Trim(rtl::Trim(memo_.text()) + " " + observacao));
    }
    ~MemoDaCorrida() { memo_.setText(frame::JuntaLinhas(salvo_)); }
    MemoDaCorrida(const MemoDaCorrida&) = delete;
    MemoDaCorrida& operator=(const MemoDaCorrida&) = delete;

private:
    ui::TMemo& memo_;
    const std::string salvo_;
};

// The "*" line (when items were printed and either the memo has lines or the items are few), then
// each memo line as "OBS : " (first line only) overprinted by six blanks and the line, style 16.
void imprimeObservacao(CorridaImpressao& corrida, const std::vector<std::string>& linhas) {
    if (corrida.linha != primeiraLinha && (!linhas.empty() || corrida.linhasUsadas() < itensSemSeparador)) {
        corrida.imprime(corrida.linha, colunaMemo, frame::ReplicaCaractere(U'*', larguraSeparador),
                        estiloData);
        ++corrida.linha;
    }
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i == 0) corrida.imprime(corrida.linha, colunaMemo, "OBS : ", estiloData);
        corrida.imprime(corrida.linha, colunaMemo, "      " + linhas[i], estiloData);
        ++corrida.linha;
    }
}

} // namespace
} // namespace dunsel

void ImprimeRodapeGuiaDunsel(host::TF_CertificadoInspecao& janela) {
    using namespace gavrel;
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    CorridaImpressao rodape(*janela.RDprint1, 0, 0, janela.DeslocamentoColuna);
    const std::vector<ElementoRodape> elementos = {
        {27, 26, [&] { return notas(janela); }},
        {27, 53, [&] { return janela.edSerie->text(); }},
        {27, 80, [&] { return formataPeso(janela.TotalPesoRodape, 15); }},
        {27, 101, [&] { return formataQuantidade(janela.TotalQuantidadeRodape, 9); }},
        {27, 116, [&] { return graus(janela); }},
        {29, 40, [&] { return texto(r, "PONTO_EMBARQUE"); }},
        {29, 104, [&] { return texto(r, "REMETENTE"); }},
        {30, 40, [&] { return transferencia(janela, *janela.edtMarca, texto(r, "MARCA")); }},
        {30, 104,
         [&] { return regraDiversos(janela, *janela.edit_consignatario, janela.ConsignatarioAnterior); }},
        {31, 40,
         [&] {
             const std::string origem = texto(r, "ESTABELECIMENTO_ORIGEM");
             return !origem.empty() ? origem : " - S.I.F " + texto(r, "SIF");
         }},
        {31, 104, [&] { return texto(r, "EMBARCADOR"); }},
        {32, 39, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {32, 104, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {33, 49, [&] { return texto(r, "HORA_LACRE"); }},
        {33, 49, [&] { return horaLacre(janela); }},
        {33, 105, [&] { return texto(r, "NUMERO_LACRE") + " / S.I.F " + texto(r, "SIF"); }},
        {34, 89, [&] { return formataVias(janela.edVias->value()); }},
    };
    rodape.imprimeElementos(0, elementos);
    rodape.imprimeLinhaData({40, 99, 113, 143, FormaAno::YY, estiloData, 49, dunsel::larguraCidade},
                            rtl::Date(), texto(r, "CIDADE"));
}

void ImprimeGuiaDunsel(host::TF_CertificadoInspecao& janela) {
    CorridaImpressao corrida(*janela.RDprint1, dunsel::primeiraLinha, dunsel::semQuebra);
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    const std::string edicao = rtl::Trim(janela.edit_consignatario->text());
    const std::string consignatario = !edicao.empty() ? edicao : texto(relatorio, "CONSIGNATARIO");
    const std::string destino = texto(relatorio, "DESTINO");
    const dunsel::MemoDaCorrida memo(*janela.Memo1, texto(relatorio, "OBSERVACAO_CERTIFICADO"));
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());

    const std::vector<ColunaItem> colunas = {
        {7, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {80, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {101, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {117, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(relatorio, colunas, "QUANTIDADE", "PESO", [&] {
        janela.UltimoConsignatario = consignatario;
        janela.UltimoDestino = destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    });
    dunsel::imprimeObservacao(corrida, janela.Memo1->lines());
    ImprimeRodapeGuiaDunsel(janela);
}

} // namespace printing
