// The Gavrel transit guides: one body run, the main plant's footer choice and the Tobrina footer.
// Columns are as printed (the layouts' own column offset of -5 included).
#include "printing/guides/GuiaGavrel.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/guides/GuiaGavrelComum.h"
#include "printing/guides/GuiaGavrelRodape.h"

namespace printing {

using namespace gavrel;

namespace {

constexpr int primeiraLinha = 11;
constexpr int capacidade = 12;
constexpr int colunaMemo = 6;
constexpr int larguraCidade = 24;

// What the two layouts' bodies differ in.
struct CorpoGavrel {
    int colunaDescricao;
    int larguraSeparador;
    int colunaSeparador;
};
constexpr CorpoGavrel corpoGavrel{10, 73, 8};
constexpr CorpoGavrel corpoTobrina{2, 76, 2};

struct Cabecalho {
    std::string consignatario, destino, remetente, embarcador;
    rtl::TDateTime emissao = 0;
};

// Items, stored values after each row, the memo observation and the last footer.
void imprimeCorpo(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida, const Cabecalho& cabecalho,
                  const CorpoGavrel& corpo) {
    const std::vector<ColunaItem> colunas = {
        {corpo.colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {68, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {92, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {108, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(*janela.Q_RelatorioImpressao, colunas, "QUANTIDADE", "PESO", [&] {
        janela.UltimoConsignatario = cabecalho.consignatario;
        janela.UltimoDestino = cabecalho.destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    });
    imprimeObservacaoMemo(corrida, janela.Memo1->lines(),
                          frame::ReplicaCaractere(U'*', corpo.larguraSeparador), corpo.colunaSeparador,
                          colunaMemo);
    corrida.finaliza();
}

void ImprimeRodapeGuiaGavrelTobrina(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                    const Cabecalho& cabecalho) {
    if (metodoC()) {
        corrida.quantidadePagina = janela.QuantidadePagina;
        corrida.pesoPagina = janela.PesoPagina;
    }
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const auto cidade = [&] { return frame::AlinhaDireita(texto(r, "CIDADE"), larguraCidade); };
    const PartesData curta = partesData(cabecalho.emissao, FormaAno::YY);
    const PartesData longa = partesData(cabecalho.emissao, FormaAno::YYYY);
    // The list advances the routine's column offset by 5 per number; it starts afresh at each list.
    const auto listaSif = [&](int linha, int coluna, const std::string& prefixo) {
        data::TDataSet& sif = *janela.Q_SIF;
        int avanco = 0;
        for (sif.First(); !sif.Eof(); sif.Next(), avanco += 5)
            corrida.imprime(linha, coluna + avanco, prefixo + texto(sif, "SIF"));
    };
    const auto vias = [&] {
        const double valor = janela.edVias->value();
        return valor > 0 ? formataVias(valor) : std::string();
    };
    const std::vector<ElementoFaturamento> elementos = {
        {24, 20, [&] { return notas(janela); }},
        {24, 50, [&] { return janela.edSerie->text(); }},
        {24, 68, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {24, 91, [&] { return formataQuantidade(corrida.quantidadePagina, 9); }},
        {24, 107, [&] { return graus(janela); }},
        {26, 21, [&] { return transferencia(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")); }},
        {26, 84, [&] { return transferencia(janela, *janela.edtRemetente, cabecalho.remetente); }},
        {27, 20, [&] { return transferencia(janela, *janela.edtMarca, texto(r, "MARCA")); }},
        {27, 85, [&] { return regraDiversos(janela, *janela.edit_consignatario, cabecalho.consignatario); }},
        {28, 22,
         [&] {
             if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
             return metodoC() ? origemOuMarcaSif(r) : std::string();
         }},
        {0, 0, {}, estiloTexto, Metodo::qualquer, [&] { reabreSif(janela); }},
        {0, 0, {}, estiloTexto, Metodo::C, [&] { listaSif(28, 47, ","); }},
        {28, 28, [] { return std::string("S.I.F."); }, estiloTexto, Metodo::outro},
        {0, 0, {}, estiloTexto, Metodo::outro, [&] { listaSif(28, 33, " "); }},
        {28, 84, [&] { return transferencia(janela, *janela.edtEmbarcador, cabecalho.embarcador); }},
        {29, 20, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {29, 79, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {30, 83, [&] { return texto(r, "NUMERO_LACRE"); }},
        {30, 31, [&] { return horaLacre(janela); }},
        {31, 55, vias, estiloTexto, Metodo::C},
        {31, 59, vias, estiloTexto, Metodo::outro},
        {32, 10, [&] { return partesObservacao(janela).primeira; }, estiloTexto, Metodo::C},
        {33, 10, [&] { return partesObservacao(janela).segunda; }, estiloTexto, Metodo::C},
        {34, 20, cidade, estiloData, Metodo::C},
        {34, 70, [&] { return curta.dia; }, estiloData, Metodo::C},
        {34, 90, [&] { return curta.mes; }, estiloData, Metodo::C},
        {34, 115, [&] { return curta.ano; }, estiloData, Metodo::C},
        {35, 40, cidade, estiloData, Metodo::outro},
        {35, 81, [&] { return longa.dia; }, estiloData, Metodo::outro},
        {35, 91, [&] { return longa.mes; }, estiloData, Metodo::outro},
        {36, 120, [&] { return longa.ano; }, estiloData, Metodo::outro},
    };
    imprimeElementos(elementos, [&](int linha, int coluna, const std::string& texto, int estilo) {
        corrida.imprime(linha, coluna, texto, estilo);
    });
}

} // namespace

void ImprimeGuiaGavrel(host::TF_CertificadoInspecao& janela) {
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    Cabecalho cabecalho;
    cabecalho.consignatario = texto(relatorio, "CONSIGNATARIO");
    cabecalho.destino = texto(relatorio, "DESTINO");
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    corrida.rodape = [&] {
        if (rodapeResumido(janela))
            ImprimeRodapeGuiaResumido(janela);
        else
            ImprimeRodapeGuiaGavrel(janela);
    };
    imprimeCorpo(janela, corrida, cabecalho, corpoGavrel);
}

void ImprimeGuiaGavrelTobrina(host::TF_CertificadoInspecao& janela) {
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    Cabecalho cabecalho;
    cabecalho.consignatario = edicaoOuCampo(*janela.edit_consignatario, relatorio, "CONSIGNATARIO");
    cabecalho.remetente = edicaoOuCampo(*janela.edit_remetente, relatorio, "REMETENTE");
    cabecalho.embarcador = edicaoOuCampo(*janela.edit_embarcador, relatorio, "EMBARCADOR");
    const double emissao = janela.edit_data_emissao->date();
    cabecalho.emissao = emissao > 0 ? emissao : rtl::Date();
    cabecalho.destino = texto(relatorio, "DESTINO");
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    corrida.rodape = [&] { ImprimeRodapeGuiaGavrelTobrina(janela, corrida, cabecalho); };
    imprimeCorpo(janela, corrida, cabecalho, corpoTobrina);
}

} // namespace printing
