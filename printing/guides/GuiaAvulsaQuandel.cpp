// The loose-entry Quandel transit guide and its footer, as tables of page rows, columns and texts.
#include "printing/guides/GuiaAvulsaQuandel.h"

#include "frame/Rotinas.h"
#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace avulsaquandel {

namespace {

constexpr int primeiraLinha = 12;
// Rows 12 to 26 (12 + 15 - 1); the footer starts on row 27, so a larger value would let items run
// into it.
constexpr int capacidadeItens = 15;
constexpr int capacidadeObservacao = 14; // the observation keeps row 26 free
constexpr int colunaDescricao = 5;
constexpr int larguraObservacao = 126;

// Filled by position in ImprimeGuiaAvulsaQuandel; all four are strings, so a changed order here
// would still compile and swap values on paper.
struct Cabecalho {
    std::string consignatario, destino, remetente, embarcador;
};

void imprimeRodape(host::TF_CertificadoInspecaoAvulsa& janela, CorridaImpressao& corrida,
                   const Cabecalho& c) {
    // The list is built anew on every call and the lambdas hold references, so weight and quantity
    // are those of the page being closed.
    const std::vector<ElementoRodape> elementos = {
        {27, 18, [&] { return janela.Edit8->text(); }},
        {27, 58, [&] { return janela.Edit9->text(); }},
        {27, 122, [&] { return janela.Edit10->text() + " " + janela.Edit11->text(); }},
        {27, 76, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {27, 96, [&] { return formataQuantidade(corrida.quantidadePagina, 9); }},
        {29, 28, [&] { return janela.Edit12->text(); }},
        {29, 84, [&] { return c.remetente; }},
        {31, 28, [] { return std::string("CARIMBO OFICIAL"); }},
        {31, 84, [&] { return c.consignatario; }},
        {32, 35, [&] { return janela.Edit14->text(); }},
        {32, 86, [&] { return c.embarcador; }},
        {34, 33, [&] { return janela.Edit3->text(); }},
        {34, 84, [&] { return c.destino; }},
        {35, 35, [&] { return janela.Edit5->text(); }},
        {35, 84, [&] { return janela.Edit6->text() + " / " + janela.Edit14->text(); }},
        {37, 74, [&] { return janela.Edit7->text(); }},
        {39, 72, [&] { return janela.Q_Empresa->FieldByName("DESCRICAO_CIDADE").AsString(); }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({39, 98, 110, 128, FormaAno::YYYY}, rtl::Date());
}

// Footer, new page, first row, page totals to zero; no "CONTINUA...".
void quebraPagina(CorridaImpressao& corrida) {
    // The footer reads the page totals, so it has to print before they are set to zero below.
    corrida.rodape();
    dotmatrix::RdNovaPagina(corrida.componente);
    corrida.linha = primeiraLinha;
    corrida.quantidadePagina = 0;
    corrida.pesoPagina = 0;
}

// Cuts the text into rows of 126 characters and fills up with "X" until 14 rows are used. With
// "OBS:" included, 300 characters give two full rows and one of 48 characters plus 78 "X".
void imprimeObservacao(host::TF_CertificadoInspecaoAvulsa& janela, CorridaImpressao& corrida) {
    std::string observacao = rtl::Trim(janela.Memo1->text());
    if (!observacao.empty()) observacao = "OBS:" + observacao;
    // The loop breaks the page at exactly 14 used rows; starting at 15 would step past that test.
    if (corrida.linhasUsadas() >= capacidadeObservacao) return;
    while (!observacao.empty() || corrida.linhasUsadas() < capacidadeObservacao) {
        // At 14 used rows the loop goes on only with text left, so a text ending on the last row
        // opens no further page.
        if (corrida.linhasUsadas() == capacidadeObservacao) quebraPagina(corrida);
        // Signed, because text longer than a row gives a negative result: 130 characters give -4
        // and no padding.
        const auto falta =
            static_cast<long long>(larguraObservacao) - static_cast<long long>(rtl::utf8::length(observacao));
        if (falta > 0) observacao += frame::ReplicaTexto("X", falta);
        const std::string fatia = rtl::utf8::copy(observacao, 1, larguraObservacao);
        corrida.imprime(corrida.linha, colunaDescricao, RemoveQuebraLinhaAvulsa(janela, rtl::Trim(fatia)));
        // A padded row is exactly 126 characters long, so the rest from character 127 is empty and
        // the text ends.
        observacao = rtl::utf8::copy(observacao, larguraObservacao + 1,
                                     static_cast<long long>(rtl::utf8::length(observacao)));
        ++corrida.linha;
    }
}

} // namespace

} // namespace avulsaquandel

void ImprimeGuiaAvulsaQuandel(host::TF_CertificadoInspecaoAvulsa& janela) {
    using namespace avulsaquandel;
    data::TDataSet& produtos = *janela.Q_Certificado_Avulsa;
    produtos.First();
    const Cabecalho cabecalho{janela.Edit2->text(), janela.Edit4->text(), janela.Edit13->text(),
                              janela.Edit15->text()};
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidadeItens);
    // Set after construction because the footer needs `corrida` itself; it refers to locals that
    // must live until finaliza has returned.
    corrida.rodape = [&] { imprimeRodape(janela, corrida, cabecalho); };

    const std::vector<ColunaItem> colunas = {
        {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {76, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {96, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "VOLUME"), 9); }},
        {115, [](const data::TDataSet& d) { return texto(d, "NATUREZA"); }},
    };
    corrida.imprimeItens(produtos, colunas, "VOLUME", "PESO", {});

    // Fifteen products and an empty memo skip this block. With memo lines the full page is broken
    // first, and the "*" row is then dropped at the top of the new page.
    if (!janela.Memo1->lines().empty() || corrida.linhasUsadas() < capacidadeItens) {
        corrida.quebraSeCheia();
        if (corrida.linha != primeiraLinha) {
            corrida.imprime(corrida.linha, colunaDescricao, frame::ReplicaCaractere(U'*', 74), estiloData);
            ++corrida.linha;
        }
    }
    imprimeObservacao(janela, corrida);
    corrida.finaliza();
}

} // namespace printing
