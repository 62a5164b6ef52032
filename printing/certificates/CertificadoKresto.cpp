// The Kresto sanitary certificate and its footer, as tables of page rows, columns and texts (column
// offset 0).
#include "printing/certificates/CertificadoKresto.h"

#include "frame/JuntaLinhas.h"
#include "platform/rtl/TextEdit.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/guides/GuiaKrestoComum.h"

namespace printing {

namespace {

using namespace kresto;

constexpr int primeiraLinha = 12;
constexpr int capacidade = 11;
constexpr long long larguraConsignatario = 34;
constexpr Corpo corpo{7, 75, 95, 120, 130};

// The three trimmed sources joined with one blank between each, then joined into one line; "OBS: "
// in front when not blank.
std::string observacao(const host::TF_CertificadoInspecao& janela) {
    std::string texto =
        frame::JuntaLinhas(rtl::Trim(janela.edObsGeral->text()) + " " + rtl::Trim(janela.Memo1->text()) +
                           " " + rtl::Trim(janela.DBMemo1->text()));
    if (!rtl::Trim(texto).empty()) texto = "OBS: " + texto;
    return texto;
}

// Enters on row 23 and leaves on row 25: one row before its first line, one right after it, so
// "CONTINUA..." goes one row below that line.
void ImprimeRodapeCertificadoKresto(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                    const Cabecalho& cabecalho) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const auto avanca = [&] { ++corrida.linha; };
    const std::vector<ElementoRodape> elementos = {
        {0, 0, {}, estiloTexto, avanca},
        {24, 25,
         [&] { return janela.edit_notas->text().empty() ? texto(r, "NOTAS") : janela.edit_notas->text(); }},
        {24, 55, [&] { return janela.edSerie->text(); }},
        {24, 75, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {24, 95, [&] { return formataNumero(",0.000", corrida.quantidadePagina, 9); }},
        {24, 120, [&] { return janela.edGrau1->text() + " " + janela.edGrau2->text(); }},
        {0, 0, {}, estiloTexto, avanca},
        {26, 25, [&] { return transferencia(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")); }},
        {26, 87, [&] { return transferencia(janela, *janela.edtRemetente, cabecalho.remetente); }},
        {27, 23, [&] { return transferencia(janela, *janela.edtMarca, texto(r, "MARCA")); }},
        {27, 89, [&] { return consignatarioRodape(janela, cabecalho.consignatario); }},
        {28, 32, [&] { return origem(janela); }},
        {28, 88, [&] { return transferencia(janela, *janela.edtEmbarcador, cabecalho.embarcador); }},
        {29, 25, [&] { return "RODOVIARIO - " + texto(r, "PLACA_VEICULO"); }},
        {29, 84, [&] { return destinoRodape(janela); }},
        {30, 32, [&] { return horaLacre(janela); }},
        {30, 87, [&] { return texto(r, "NUMERO_LACRE"); }},
        {31, 64, [&] { return vias(janela); }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({34, 87, 95, 132}, cabecalho.emissao);
}

} // namespace

void ImprimeCertificadoKresto(host::TF_CertificadoInspecao& janela) {
    VerificaComestivel("/*PRG#8992*/", EscopoPedidos::todos());
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    const Cabecalho cabecalho = leCabecalho(janela, larguraConsignatario);
    corrida.rodape = [&] { ImprimeRodapeCertificadoKresto(janela, corrida, cabecalho); };
    corrida.colunaContinua = 125;
    imprimeCorpo(janela, corrida, cabecalho, corpo, observacao(janela));
}

} // namespace printing
