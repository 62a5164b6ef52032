// The footers of the Zandril transit guide, as tables of page rows and columns.
#include "printing/guides/GuiaZandrilRodape.h"

#include <vector>

namespace printing::zandril {

void ImprimeRodapeGuiaZandril(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                              const Cabecalho& cabecalho) {
    const host::TF_CertificadoInspecao& j = janela;
    const std::vector<ElementoRodape> elementos = {
        avancaLinha(corrida),
        {25, 25, [&] { return notas(j); }},
        {25, 57, [&] { return j.edSerie->text(); }},
        {25, 70, [&] { return pesoPagina(corrida); }},
        {25, 90, [&] { return quantidadePagina(corrida); }},
        {25, 110, [&] { return graus(j); }},
        avancaLinha(corrida),
        {27, 32, [&] { return transferencia(j, *j.edtPontoEmbarque, campo(j, "PONTO_EMBARQUE")); }},
        {27, 92, [&] { return transferencia(j, *j.edtRemetente, cabecalho.remetente); }},
        {28, 30, [&] { return transferencia(j, *j.edtMarca, campo(j, "MARCA")); }},
        {28, 97, [&] { return regraDiversos(j, *j.edit_consignatario, cabecalho.consignatario); }},
        {29, 37, [&] { return origem(j); }},
        {29, 95, [&] { return transferencia(j, *j.edtEmbarcador, campo(j, "EMBARCADOR")); }},
        {30, 30, [] { return std::string("RODOVIARIO"); }},
        {30, 55, [&] { return cabecalho.embarcador; }},
        {30, 90, [&] { return regraDiversos(j, *j.edit_destino, campo(j, "DESTINO")); }},
        {31, 39, [&] { return horaLacre(j); }},
        {31, 92, [&] { return campo(j, "NUMERO_LACRE"); }},
        {33, 78, [&] { return vias(j); }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({35, 95, 108, 134, FormaAno::YY, estiloData, 50, 24}, cabecalho.emissao,
                             campo(j, "CIDADE") + ",");
}

void ImprimeRodapeGuiaZandrilPlaca(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                   const Cabecalho& cabecalho) {
    const host::TF_CertificadoInspecao& j = janela;
    const std::vector<ElementoRodape> elementos = {
        avancaLinha(corrida),
        {29, 32, [&] { return notas(j); }},
        {29, 63, [&] { return j.edSerie->text(); }},
        {29, 70, [&] { return pesoPagina(corrida); }},
        {29, 90, [&] { return quantidadePagina(corrida); }},
        {29, 114, [&] { return graus(j); }},
        avancaLinha(corrida),
        {31, 27, [&] { return transferencia(j, *j.edtPontoEmbarque, campo(j, "PONTO_EMBARQUE")); }},
        {31, 98, [&] { return transferencia(j, *j.edtRemetente, cabecalho.remetente); }},
        {33, 26, [&] { return transferencia(j, *j.edtMarca, campo(j, "MARCA")); }},
        {33, 103, [&] { return regraDiversos(j, *j.edit_consignatario, cabecalho.consignatario); }},
        {35, 35, [&] { return origem(j); }},
        {35, 102, [&] { return transferencia(j, *j.edtEmbarcador, cabecalho.embarcador); }},
        {37, 28, [&] { return "RODOVIARIO - " + campo(j, "PLACA_VEICULO"); }},
        {37, 97, [&] { return regraDiversos(j, *j.edit_destino, campo(j, "DESTINO")); }},
        {39, 36, [&] { return horaLacre(j); }},
        {39, 100, [&] { return campo(j, "NUMERO_LACRE"); }},
        {41, 75, [&] { return vias(j); }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({49, 92, 103, 134, FormaAno::YY, estiloData, 50, 24}, cabecalho.emissao,
                             campo(j, "CIDADE") + ",");
}

} // namespace printing::zandril
