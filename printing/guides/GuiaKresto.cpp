// The Kresto transit guide and its footer, as tables of page rows, columns and texts (column offset 0).
#include "printing/guides/GuiaKresto.h"

#include "printing/guides/GuiaKrestoComum.h"

namespace printing {

namespace {

using namespace kresto;

constexpr int primeiraLinha = 12;
constexpr int capacidade = 12;
constexpr int larguraCidade = 24;
constexpr Corpo corpo{13, 75, 95, 119, 125};

// Leaves the run's row where it found it (24), so "CONTINUA..." shares the footer's first row.
void ImprimeRodapeGuiaKresto(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                             const Cabecalho& cabecalho) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const bool transferido = janela.CheckBox2->checked();
    const std::vector<ElementoRodape> elementos = {
        {24, 33,
         [&] { return janela.edit_notas->text().empty() ? texto(r, "NOTAS") : janela.edit_notas->text(); }},
        {24, 64, [&] { return janela.edSerie->text(); }},
        {24, 75, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {24, 95, [&] { return formataNumero(",0.000", corrida.quantidadePagina, 9); }},
        {24, 119, [&] { return janela.edGrau1->text() + " " + janela.edGrau2->text(); }},
        {25, 36, [&] { return transferencia(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")); }},
        {25, 100, [&] { return transferencia(janela, *janela.edtRemetente, cabecalho.remetente); }},
        {26, 30, [&] { return transferido ? janela.edtMarca->text() : std::string(); }},
        {26, 34, [&] { return transferido ? std::string() : texto(r, "MARCA"); }},
        {26, 104, [&] { return consignatarioRodape(janela, cabecalho.consignatario); }},
        {27, 44, [&] { return origem(janela); }},
        {27, 102, [&] { return transferencia(janela, *janela.edtEmbarcador, cabecalho.embarcador); }},
        {28, 36, [&] { return "RODOVIARIO - " + texto(r, "PLACA_VEICULO"); }},
        {28, 97, [&] { return destinoRodape(janela); }},
        {29, 45, [&] { return horaLacre(janela); }},
        {29, 101, [&] { return texto(r, "NUMERO_LACRE"); }},
        {30, 87, [&] { return vias(janela); }},
    };
    corrida.imprimeElementos(0, elementos);
    LinhaData data{33, 84, 95, 132};
    data.colunaCidade = 38;
    data.larguraCidade = larguraCidade;
    corrida.imprimeLinhaData(data, cabecalho.emissao, texto(r, "CIDADE") + ",");
}

} // namespace

void ImprimeGuiaKresto(host::TF_CertificadoInspecao& janela) {
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    const Cabecalho cabecalho = leCabecalho(janela, std::nullopt);
    corrida.rodape = [&] { ImprimeRodapeGuiaKresto(janela, corrida, cabecalho); };
    corrida.colunaContinua = 125;
    imprimeCorpo(janela, corrida, cabecalho, corpo,
                 textoObservacao(janela.edObsGeral->text(), janela.Memo1->text(), janela.DBMemo1->text()));
}

} // namespace printing
