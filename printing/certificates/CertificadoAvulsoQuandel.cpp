// The loose-entry Quandel sanitary certificate.
#include "printing/certificates/CertificadoAvulsoQuandel.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace {

constexpr int primeiraLinha = 11;
constexpr int capacidade = 12;
constexpr int colunaDescricao = 9;
constexpr int larguraObservacao = 126;

struct Cabecalho {
    std::string consignatario, destino, remetente, embarcador;
};

void imprimeRodape(host::TF_CertificadoInspecaoAvulsa& janela, CorridaImpressao& corrida, const Cabecalho& c,
                   bool comDestinoNaData) {
    const std::vector<ElementoRodape> elementos = {
        {24, 22, [&] { return janela.Edit8->text(); }},
        {24, 52, [&] { return janela.Edit9->text(); }},
        {24, 76, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {24, 97, [&] { return formataQuantidade(corrida.quantidadePagina, 10); }},
        {24, 116, [&] { return janela.Edit10->text() + " " + janela.Edit11->text(); }},
        {26, 86, [&] { return c.remetente; }},
        {27, 86, [&] { return c.consignatario; }},
        {28, 36, [&] { return janela.Edit14->text(); }},
        {28, 86, [&] { return c.embarcador; }},
        {29, 29, [&] { return janela.Edit3->text(); }},
        {29, 86, [&] { return c.destino; }},
        {30, 30, [&] { return janela.Edit5->text(); }},
        {30, 86, [&] { return janela.Edit6->text() + " / " + janela.Edit14->text(); }},
        {31, 61, [&] { return janela.Edit7->text(); }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({34, 76, 86, 126}, rtl::Date());
    if (comDestinoNaData) corrida.imprime(34, 84, c.destino);
}

} // namespace

void ImprimeCertificadoAvulsoQuandel(host::TF_CertificadoInspecaoAvulsa& janela) {
    std::string observacao = rtl::Trim(janela.Memo1->text());
    data::TDataSet& produtos = *janela.Q_Certificado_Avulsa;
    produtos.First();
    const Cabecalho cabecalho{janela.Edit2->text(), janela.Edit4->text(), janela.Edit13->text(),
                              janela.Edit15->text()};
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    bool noEnchimento = false;
    corrida.rodape = [&] { imprimeRodape(janela, corrida, cabecalho, noEnchimento); };
    corrida.colunaContinua = 124;
    corrida.linhaContinua = LinhaContinua::ultimoItem;

    const std::vector<ColunaItem> colunas = {
        {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {76, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {97, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "VOLUME"), 10); }},
        {110, [](const data::TDataSet& d) { return texto(d, "NATUREZA"); }},
    };
    corrida.imprimeItens(produtos, colunas, "VOLUME", "PESO", {});

    if (!janela.Memo1->lines().empty() || corrida.linhasUsadas() < capacidade) {
        noEnchimento = true;
        corrida.quebraSeCheia();
        noEnchimento = false;
        if (corrida.linha != primeiraLinha) {
            corrida.imprime(corrida.linha, colunaDescricao, std::string(73, '*'), estiloData);
            ++corrida.linha;
        }
    }

    if (corrida.linhasUsadas() < capacidade) {
        while (rtl::utf8::length(observacao) > 1 || corrida.linhasUsadas() < capacidade) {
            corrida.quebraSeCheia();
            observacao = rtl::utf8::padRight(observacao, larguraObservacao, U'X');
            const std::string fatia = rtl::utf8::copy(observacao, 1, larguraObservacao);
            observacao = rtl::utf8::copy(observacao, larguraObservacao + 1,
                                         static_cast<long long>(rtl::utf8::length(observacao)));
            corrida.imprime(corrida.linha, colunaDescricao,
                            RemoveQuebraLinhaAvulsa(janela, rtl::Trim(fatia)));
            ++corrida.linha;
        }
    }
    corrida.finaliza();
}

} // namespace printing
