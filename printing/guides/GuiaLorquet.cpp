// The Lorquet transit guide and its full footer, as tables of page rows, columns and texts. Columns
// are as printed (the layout's own column offset of -5 included).
#include "printing/guides/GuiaLorquet.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/guides/GuiaGavrelComum.h"
#include "printing/guides/GuiaGavrelRodape.h"

namespace printing {

using namespace gavrel;

namespace {

// Prints item rows, an observation from the memo lines and a footer at fixed positions.
// ImprimeGuiaLorquet copies the consignee and destination from the first row, stamps the lots,
// installs the footer choice and then runs the items, whose callback stores the page totals on the
// window. ImprimeRodapeGuiaLorquet reads its totals from the window, so data passes between the
// two through janela and not through arguments.
constexpr int primeiraLinha = 13;
// The body ends at row 21 (13 + 9 - 1) and the full footer table starts at row 23, so raising this
// by more than one would run items into the footer.
constexpr int capacidade = 9;
constexpr int larguraSeparador = 73;
constexpr int colunaSeparador = 8;
constexpr int colunaMemo = 6;
constexpr int larguraCidade = 24;

} // namespace

void ImprimeRodapeGuiaLorquet(host::TF_CertificadoInspecao& janela) {
    if (metodoC()) {
        // Has to come before the table is printed, because the row 23 entries read these totals.
        // Under another method they keep what the window already holds.
        janela.TotalQuantidadeRodape = janela.QuantidadePagina;
        janela.TotalPesoRodape = janela.PesoPagina;
    }
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    // Taken once, so day, month and year belong to the same date even around midnight.
    const PartesData hoje = partesData(rtl::Date(), FormaAno::YYYY);
    const auto cidade = [&] { return frame::AlinhaDireita(texto(r, "CIDADE"), larguraCidade); };
    const auto vias = [&] { return formataVias(janela.edVias->value()); };
    // Entries at position 0, 0 have no text and carry a step instead, so their order matters:
    // reabreSif comes before the two list entries, which walk the query it reopens. Metodo::C and
    // Metodo::outro mark alternative positions for the same content, such as the copies at row 31,
    // column 80 against row 32, column 75.
    const std::vector<ElementoFaturamento> elementos = {
        {23, 25, [&] { return notas(janela); }},
        {23, 49, [&] { return janela.edSerie->text(); }},
        {23, 71, [&] { return formataPeso(janela.TotalPesoRodape, 15); }},
        {23, 92, [&] { return formataQuantidade(janela.TotalQuantidadeRodape, 9); }},
        {23, 107, [&] { return graus(janela); }},
        {26, 31, [&] { return transferencia(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")); }},
        {26, 95, [&] { return transferencia(janela, *janela.edtRemetente, texto(r, "REMETENTE")); }},
        {27, 28, [&] { return transferencia(janela, *janela.edtMarca, texto(r, "MARCA")); }},
        {27, 98,
         [&] { return regraDiversos(janela, *janela.edit_consignatario, janela.ConsignatarioAnterior); }},
        {28, 39,
         [&] {
             // The tick is tested first, so the transfer edit prints under either method; without
             // it, method C leaves this position empty and shows the S.I.F. list further along the
             // row.
             if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
             return metodoC() ? std::string() : origemOuMarcaSif(r);
         }},
        {0, 0, {}, estiloTexto, Metodo::qualquer, [&] { reabreSif(janela); }},
        {0, 0, {}, estiloTexto, Metodo::outro, [&] { imprimeListaSifJanela(janela, 28, 52, ","); }},
        {28, 52, [] { return std::string("S.I.F."); }, estiloTexto, Metodo::C},
        {0, 0, {}, estiloTexto, Metodo::C, [&] { imprimeListaSifJanela(janela, 28, 58, " "); }},
        {28, 97, [&] { return transferencia(janela, *janela.edtEmbarcador, texto(r, "EMBARCADOR")); }},
        {29, 30, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {29, 92, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {30, 96, [&] { return texto(r, "NUMERO_LACRE"); }},
        {31, 40, [&] { return horaLacre(janela); }},
        {31, 80, vias, estiloTexto, Metodo::C},
        {32, 75, vias, estiloTexto, Metodo::outro},
        {32, 15, [&] { return partesObservacao(janela).primeira; }, estiloTexto, Metodo::C},
        {33, 15, [&] { return partesObservacao(janela).segunda; }, estiloTexto, Metodo::C},
        {34, 45, cidade, estiloData, Metodo::C},
        {33, 45, cidade, estiloData, Metodo::outro},
        {34, 90, [&] { return hoje.dia; }, estiloData, Metodo::C},
        {33, 86, [&] { return hoje.dia; }, estiloData, Metodo::outro},
        {34, 100, [&] { return hoje.mes; }, estiloData, Metodo::C},
        {33, 96, [&] { return hoje.mes; }, estiloData, Metodo::outro},
        {34, 130, [&] { return hoje.ano; }, estiloData, Metodo::C},
        {34, 125, [&] { return hoje.ano; }, estiloData, Metodo::outro},
    };
    imprimeElementos(elementos, [&](int linha, int coluna, const std::string& texto, int estilo) {
        imprimeNaJanela(janela, linha, coluna, texto, estilo);
    });
}

void ImprimeGuiaLorquet(host::TF_CertificadoInspecao& janela) {
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    const std::string consignatario = edicaoOuCampo(*janela.edit_consignatario, relatorio, "CONSIGNATARIO");
    const std::string destino = texto(relatorio, "DESTINO");
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    // Set before the items run, because a page can fill up and need its footer in the middle of
    // them.
    corrida.rodape = [&] {
        if (rodapeResumido(janela))
            ImprimeRodapeGuiaResumido(janela);
        else
            ImprimeRodapeGuiaLorquet(janela);
    };

    const std::vector<ColunaItem> colunas = {
        {10, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {71, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {92, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {108, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(relatorio, colunas, "QUANTIDADE", "PESO", [&] {
        // These fields feed the full footer: under method C, QuantidadePagina and PesoPagina
        // become the totals on row 23. AvaliaDiversos comes after them, as it receives just the
        // window.
        janela.UltimoConsignatario = consignatario;
        janela.UltimoDestino = destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    });
    imprimeObservacaoMemo(corrida, janela.Memo1->lines(), frame::ReplicaCaractere(U'*', larguraSeparador),
                          colunaSeparador, colunaMemo);
    corrida.finaliza();
}

} // namespace printing
