// The Morvit Norte transit guide: the host's report rows, the filler row, eight justified lines of
// the padded memo, and its footer as a table of page rows and columns.
#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/common/MorvitguiaMemo.h"
#include "printing/guides/GuiaMorvit.h"
#include "printing/guides/GuiaMorvitComum.h"

namespace printing {

using namespace morvitguia;

namespace {

// Prints the report rows, a row of asterisks, an observation block and the page footers.
// ImprimeGuiaMorvitNorte drives one CorridaImpressao, which holds the current row and the page
// totals, and its footer callback hands that run to rodape. The memo is padded and cut in the
// window's own control, so the change stays there after printing.
constexpr int primeiraLinha = 11;
constexpr int capacidade = 12;
constexpr int colunaCorpo = 9;
// "OBS:" ends right before the observation line, which starts with a blank at the body column.
constexpr int colunaRotulo = 5;
constexpr int larguraLinha = 74;
// 584 pairs add 1168 characters, more than the 592 that eight lines of 74 hold, so the padding
// alone exceeds the block.
constexpr int paresX = 584;
constexpr std::size_t linhasObservacao = 8;

// The totals are read from corrida when the footer runs, so they belong to the page being closed.
// The consignee stays that of the first row, while the other columns come from the row current at
// that moment.
void rodape(host::TF_CertificadoInspecao& j, CorridaImpressao& corrida, const std::string& consignatario) {
    const data::TDataSet& r = *j.Q_RelatorioImpressao;
    const PartesData hoje = partesData(rtl::Date(), FormaAno::YY);
    const std::vector<ElementoRodape> elementos = {
        {24, 22, [&] { return texto(r, "NOTAS"); }},
        {24, 52, [&] { return j.edSerie->text(); }},
        {24, 116, [&] { return graus(j); }},
        {24, 76, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {24, 96, [&] { return formataQuantidade(corrida.quantidadePagina, 10); }},
        {26, 86, [&] { return texto(r, "REMETENTE"); }},
        {27, 86, [&] { return diversosOu(j, consignatario); }},
        {28, 30, [&] { return texto(r, "ESTABELECIMENTO_ORIGEM"); }},
        {28, 86, [&] { return texto(r, "EMBARCADOR"); }},
        {29, 28, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {29, 86, [&] { return diversosOu(j, texto(r, "DESTINO")); }},
        {30, 30, [&] { return formataHora(j.DateTimeEdit3->time()); }},
        {30, 86, [&] { return texto(r, "NUMERO_LACRE") + " / S.I.F " + texto(r, "SIF"); }},
        {31, 61, [&] { return formataVias(j.edVias->value()); }},
        {34, 78, [&] { return hoje.dia; }, estiloData},
        {34, 88, [&] { return hoje.mes; }, estiloData},
        {34, 128, [&] { return hoje.ano; }, estiloData},
    };
    corrida.imprimeElementos(0, elementos);
}

} // namespace

void ImprimeGuiaMorvitNorte(host::TF_CertificadoInspecao& janela) {
    data::TDataSet& r = *janela.Q_RelatorioImpressao;
    r.First();
    const std::string consignatario = texto(r, "CONSIGNATARIO");
    CorridaImpressao corrida(*janela.RDprint2, primeiraLinha, capacidade);
    corrida.rodape = [&] { rodape(janela, corrida, consignatario); };

    corrida.imprimeItens(r, colunasItem(colunaCorpo, 76, 97, 110), "QUANTIDADE", "PESO",
                         [&] { AvaliaDiversos(janela); });

    // Tested before the padding below, after which the memo is no longer empty. The block is
    // skipped when there is no memo and the items fill the page.
    if (!linhasMemo(janela.Memo1->text()).empty() || corrida.linhasUsadas() < capacidade) {
        corrida.quebraSeCheia();
        // A fresh page gets no asterisks: with 12 items and a memo, the break comes first and the
        // observation opens at row 11.
        if (corrida.linha != primeiraLinha) {
            corrida.imprime(corrida.linha, colunaCorpo, frame::ReplicaCaractere(U'*', larguraLinha),
                            estiloData);
            ++corrida.linha;
        }
    }

    janela.Memo1->setText(rtl::Trim(janela.Memo1->text()) + frame::ReplicaTexto(" X", paresX));
    mantemLinhasMemo(*janela.Memo1, linhasObservacao);

    const std::vector<std::string> linhas = linhasMemo(janela.Memo1->text());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        // The eight lines can cross a page: 5 items use rows 11 to 15, the asterisks row 16, six
        // lines rows 17 to 22, and the last two go to the next page under a repeated label.
        corrida.quebraSeCheia();
        if (i == 0 || corrida.linha == primeiraLinha)
            corrida.imprime(corrida.linha, colunaRotulo, "OBS:", estiloData);
        corrida.imprime(corrida.linha, colunaCorpo, " " + frame::JustificaTexto(linhas[i], larguraLinha),
                        estiloData);
        ++corrida.linha;
    }
    corrida.finaliza();
}

} // namespace printing
