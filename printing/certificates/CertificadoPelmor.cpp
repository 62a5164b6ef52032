// The Pelmor and Pelmor Para sanitary certificates: item pages closed by their footer and
// "CONTINUA...", the line of stars, the observation slices and the "Temp.: " line.
#include "printing/certificates/CertificadoPelmor.h"

#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/certificates/CertificadoPelmorRodape.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace {

using namespace pelmor;

// What the two layouts place differently; both start their items on row 15.
struct LayoutPelmor {
    int capacidade;
    int colunaDescricao; // also the stars, the observation and the "Temp.: " line
    int colunaPeso;
    int colunaQuantidade;
    int colunaNatureza;
    int colunaContinua;
};

// clang-format off
//                                   cap. descr. peso quant. natur. continua
constexpr LayoutPelmor layoutPelmor    {10,  6,    68,  92,   110,   124};
constexpr LayoutPelmor layoutPelmorPara{14,  4,    66,  85,   108,   122};
// clang-format on

constexpr int primeiraLinha = 15;
constexpr int larguraObservacao = 126;
constexpr int fatiasPelmorPara = 3;
const std::string estrelas(73, '*');

std::string observacao(const host::TF_CertificadoInspecao& j) {
    return rtl::Trim(j.Memo1->text() + " " + texto(*j.Q_Pedidos, "OBSERVACAO_CERTIFICADO"));
}

std::string graus(const host::TF_CertificadoInspecao& j) {
    return j.edGrau1->text() + " " + j.edGrau2->text();
}

// The run both layouts share: page break with "CONTINUA..." at the last item row.
struct Corrida {
    Corrida(host::TF_CertificadoInspecao& j, dotmatrix::TRDprint& componente, const LayoutPelmor& layout)
        : janela(j), layout(layout), corrida(componente, primeiraLinha, layout.capacidade) {
        corrida.colunaContinua = layout.colunaContinua;
        corrida.linhaContinua = LinhaContinua::ultimoItem;
    }

    host::TF_CertificadoInspecao& janela;
    const LayoutPelmor& layout;
    CorridaImpressao corrida;

    void imprimeItens() {
        const std::vector<ColunaItem> colunas = {
            {layout.colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
            {layout.colunaPeso, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
            {layout.colunaQuantidade,
             [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 10); }},
            {layout.colunaNatureza, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
        };
        corrida.imprimeItens(*janela.Q_RelatorioFrig, colunas, "QUANTIDADE", "PESO",
                             [this] { AvaliaDiversos(janela); });
    }

    // When `roda`: the page-full step, then the stars unless the page is still at its first row.
    void imprimeEstrelas(bool roda) {
        if (!roda) return;
        corrida.quebraSeCheia();
        if (corrida.linha == primeiraLinha) return;
        corrida.imprime(corrida.linha, layout.colunaDescricao, estrelas, estiloData);
        ++corrida.linha;
    }

    // One trimmed slice without line breaks, after the page-full step.
    void imprimeFatia(const std::string& fatia) {
        corrida.quebraSeCheia();
        corrida.imprime(corrida.linha, layout.colunaDescricao, RemoveQuebraLinha(janela, rtl::Trim(fatia)));
        ++corrida.linha;
    }

    void imprimeTemperatura() {
        corrida.imprime(corrida.linha, layout.colunaDescricao, "Temp.: " + graus(janela));
    }
};

} // namespace

void ImprimeCertificadoPelmor(host::TF_CertificadoInspecao& janela) {
    janela.RDprint2->setFonteTamanhoPadrao(3);
    janela.Q_RelatorioFrig->First();
    const Cabecalho cabecalho = leCabecalho(janela);
    std::string texto = observacao(janela);

    Corrida run(janela, *janela.RDprint1, layoutPelmor);
    run.corrida.rodape = [&] { ImprimeRodapePelmor(janela, run.corrida, cabecalho, false); };
    run.imprimeItens();
    run.imprimeEstrelas(!janela.Memo1->lines().empty() ||
                        run.corrida.linhasUsadas() < layoutPelmor.capacidade);
    while (!texto.empty()) {
        const std::string fatia = rtl::utf8::copy(texto, 1, larguraObservacao);
        texto =
            rtl::utf8::copy(texto, larguraObservacao + 1, static_cast<long long>(rtl::utf8::length(texto)));
        run.imprimeFatia(fatia);
    }
    run.imprimeTemperatura();
    ImprimeRodapePelmor(janela, run.corrida, cabecalho, true);
}

void ImprimeCertificadoPelmorPara(host::TF_CertificadoInspecao& janela) {
    janela.RDprint2->setFonteTamanhoPadrao(3);
    janela.Q_RelatorioFrig->First();
    const std::string texto = observacao(janela);
    const Cabecalho cabecalho = leCabecalho(janela);

    Corrida run(janela, *janela.RDprint2, layoutPelmorPara);
    run.corrida.rodape = [&] { ImprimeRodapePelmorPara(janela, run.corrida, cabecalho); };
    run.imprimeItens();
    run.imprimeEstrelas(!texto.empty() || run.corrida.linhasUsadas() < layoutPelmorPara.capacidade);
    // Slice n prints when the text is longer than the characters before it (the first: longer than 1).
    const auto tamanho = static_cast<long long>(rtl::utf8::length(texto));
    for (int n = 0; n < fatiasPelmorPara; ++n) {
        const long long antes = static_cast<long long>(n) * larguraObservacao;
        if (tamanho > (n == 0 ? 1 : antes))
            run.imprimeFatia(rtl::utf8::copy(texto, antes + 1, larguraObservacao));
    }
    if (tamanho > 2LL * larguraObservacao) {
        run.corrida.imprime(run.corrida.linha, layoutPelmorPara.colunaDescricao, graus(janela));
        ++run.corrida.linha;
    }
    run.imprimeTemperatura();
    ImprimeRodapePelmorPara(janela, run.corrida, cabecalho);
}

} // namespace printing
