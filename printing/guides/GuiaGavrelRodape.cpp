// The full and the short footer of the Gavrel guide, as tables of page rows, columns and texts.
#include "printing/guides/GuiaGavrelRodape.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "printing/common/Diversos.h"
#include "printing/guides/GuiaGavrelComum.h"

namespace printing {

using namespace gavrel;

namespace {

constexpr int larguraCidade = 24;

ImprimeEm naJanela(host::TF_CertificadoInspecao& janela) {
    return [&janela](int linha, int coluna, const std::string& texto, int estilo) {
        imprimeNaJanela(janela, linha, coluna, texto, estilo);
    };
}

} // namespace

void ImprimeRodapeGuiaGavrel(host::TF_CertificadoInspecao& janela) {
    if (metodoC()) {
        janela.TotalQuantidadeRodape = janela.QuantidadePagina;
        janela.TotalPesoRodape = janela.PesoPagina;
    }
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const PartesData hoje = partesData(rtl::Date(), FormaAno::YYYY);
    const auto cidade = [&] { return frame::AlinhaDireita(texto(r, "CIDADE"), larguraCidade); };
    const std::vector<ElementoFaturamento> elementos = {
        {23, 25, [&] { return notas(janela); }},
        {23, 55, [&] { return janela.edSerie->text(); }},
        {23, 71, [&] { return formataPeso(janela.TotalPesoRodape, 15); }},
        {23, 92, [&] { return formataQuantidade(janela.TotalQuantidadeRodape, 9); }},
        {23, 107, [&] { return graus(janela); }},
        {24, 31, [&] { return transferencia(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")); }},
        {24, 95, [&] { return transferencia(janela, *janela.edtRemetente, texto(r, "REMETENTE")); }},
        {25, 28, [&] { return transferencia(janela, *janela.edtMarca, texto(r, "MARCA")); }},
        {25, 98,
         [&] { return regraDiversos(janela, *janela.edit_consignatario, janela.ConsignatarioAnterior); }},
        {26, 39,
         [&] {
             if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
             return metodoC() ? origemOuMarcaSif(r) : std::string();
         }},
        {0, 0, {}, estiloTexto, Metodo::qualquer, [&] { reabreSif(janela); }},
        {0, 0, {}, estiloTexto, Metodo::C, [&] { imprimeListaSifJanela(janela, 26, 52, ","); }},
        {26, 45, [] { return std::string("S.I.F."); }, estiloTexto, Metodo::outro},
        {0, 0, {}, estiloTexto, Metodo::outro, [&] { imprimeListaSifJanela(janela, 26, 50, " "); }},
        {26, 97, [&] { return transferencia(janela, *janela.edtEmbarcador, texto(r, "EMBARCADOR")); }},
        {27, 30, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {27, 92, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {28, 96, [&] { return texto(r, "NUMERO_LACRE"); }},
        {28, 40, [&] { return horaLacre(janela); }},
        {29, 80, [&] { return formataVias(janela.edVias->value()); }, estiloTexto, Metodo::C},
        {29, 75, [&] { return formataVias(janela.edVias->value()); }, estiloTexto, Metodo::outro},
        {30, 15, [&] { return partesObservacao(janela).primeira; }, estiloTexto, Metodo::C},
        {31, 15, [&] { return partesObservacao(janela).segunda; }, estiloTexto, Metodo::C},
        {32, 25, cidade, estiloData, Metodo::C},
        {32, 77, [&] { return hoje.dia; }, estiloData, Metodo::C},
        {32, 95, [&] { return hoje.mes; }, estiloData, Metodo::C},
        {32, 126, [&] { return hoje.ano; }, estiloData, Metodo::C},
        {33, 45, cidade, estiloData, Metodo::outro},
        {33, 86, [&] { return hoje.dia; }, estiloData, Metodo::outro},
        {33, 96, [&] { return hoje.mes; }, estiloData, Metodo::outro},
        {34, 125, [&] { return hoje.ano; }, estiloData, Metodo::outro},
    };
    imprimeElementos(elementos, naJanela(janela));
}

void ImprimeRodapeGuiaResumido(host::TF_CertificadoInspecao& janela) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const PartesData hoje = partesData(rtl::Date(), FormaAno::YY);
    const std::vector<ElementoFaturamento> elementos = {
        {22, 25, [&] { return notas(janela); }},
        {22, 49, [&] { return janela.edSerie->text(); }},
        {22, 71, [&] { return formataPeso(janela.TotalPesoRodape, 15); }},
        {22, 92, [&] { return formataQuantidade(janela.TotalQuantidadeRodape, 9); }},
        {22, 107, [&] { return graus(janela); }},
        {25, 31, [&] { return texto(r, "PONTO_EMBARQUE"); }},
        {25, 95, [&] { return texto(r, "REMETENTE"); }},
        {26, 31, [] { return std::string("LORQUET"); }},
        {26, 95,
         [&] { return regraDiversos(janela, *janela.edit_consignatario, janela.ConsignatarioAnterior); }},
        {28, 31,
         [&] {
             const std::string origem = texto(r, "ESTABELECIMENTO_ORIGEM");
             return !origem.empty() ? origem : "LORQUET - S.I.F " + texto(r, "SIF");
         }},
        {28, 95, [&] { return texto(r, "EMBARCADOR"); }},
        {29, 30, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {29, 95, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {30, 40, [&] { return texto(r, "HORA_LACRE"); }},
        {31, 40, [&] { return horaLacre(janela); }},
        {31, 96, [&] { return texto(r, "NUMERO_LACRE") + " / S.I.F " + texto(r, "SIF"); }},
        {33, 71, [&] { return formataVias(janela.edVias->value()); }},
        {36, 48, [&] { return frame::AlinhaDireita(texto(r, "CIDADE"), larguraCidade); }, estiloData},
        {36, 92, [&] { return hoje.dia; }, estiloData},
        {36, 104, [&] { return hoje.mes; }, estiloData},
        {36, 134, [&] { return hoje.ano; }, estiloData},
    };
    imprimeElementos(elementos, naJanela(janela));
}

} // namespace printing
