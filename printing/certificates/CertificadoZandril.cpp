// The Zandril sanitary certificate and its footer.
#include "printing/certificates/CertificadoZandril.h"

#include "frame/JuntaLinhas.h"
#include "platform/rtl/TextEdit.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/guides/GuiaZandrilComum.h"

#include <vector>

namespace printing {

namespace {

// Prepares a print run for one certificate layout and leaves the printing of the body to
// zandril::imprimeCorpo. The check for products comes first because it can abort; then the header
// is read, the lots are stamped and the footer is attached to the run as a callback. The body
// fills rows 14 to 23, ten in all, which is why the footer table begins on row 24.
constexpr int primeiraLinha = 14;
constexpr int capacidade = 10;
constexpr zandril::ColunasItem colunas{5, 78, 95, 111};
constexpr int larguraObservacao = 132;
constexpr int colunaContinua = 125;

// Entered on a full page, so on row 24; prints its first line there and advances the row once after
// it, which puts "CONTINUA..." on row 25.
void ImprimeRodapeCertificadoZandril(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                     const zandril::Cabecalho& cabecalho) {
    using namespace zandril;
    const host::TF_CertificadoInspecao& j = janela;
    const std::vector<ElementoRodape> elementos = {
        {24, 20, [&] { return notas(j); }},
        {24, 54, [&] { return j.edSerie->text(); }},
        {24, 78, [&] { return pesoPagina(corrida); }},
        {24, 95, [&] { return quantidadePagina(corrida); }},
        {24, 111, [&] { return graus(j); }},
        avancaLinha(corrida),
        {26, 25, [&] { return transferencia(j, *j.edtPontoEmbarque, campo(j, "PONTO_EMBARQUE")); }},
        {26, 93, [&] { return transferencia(j, *j.edtRemetente, cabecalho.remetente); }},
        {27, 24, [&] { return transferencia(j, *j.edtMarca, campo(j, "MARCA")); }},
        {27, 94, [&] { return regraDiversos(j, *j.edit_consignatario, cabecalho.consignatario); }},
        {28, 28, [&] { return origem(j); }},
        {28, 93, [&] { return transferencia(j, *j.edtEmbarcador, cabecalho.embarcador); }},
        {29, 25, [&] { return "RODOVIARIO - " + campo(j, "PLACA_VEICULO"); }},
        {29, 92, [&] { return regraDiversos(j, *j.edit_destino, campo(j, "DESTINO")); }},
        {30, 29, [&] { return horaLacre(j); }},
        {30, 93, [&] { return campo(j, "NUMERO_LACRE"); }},
        {31, 61, [&] { return vias(j); }},
    };
    corrida.imprimeElementos(0, elementos);
    // The issue date is not part of the table; the run prints it by itself on row 33, after the
    // other elements.
    corrida.imprimeLinhaData({33, 95, 105, 134}, cabecalho.emissao);
}

} // namespace

std::string zandril::textoObservacaoCertificado(std::string_view obsGeral, std::string_view memo,
                                                std::string_view dbMemo) {
    // An empty source still adds its blank: "A", "" and "B" enter JuntaLinhas with two blanks
    // between the letters.
    std::string texto =
        frame::JuntaLinhas(rtl::Trim(obsGeral) + " " + rtl::Trim(memo) + " " + rtl::Trim(dbMemo));
    // Three empty sources still leave the joining blanks, so the test needs the trim to keep "OBS:
    // " from standing alone.
    if (!rtl::Trim(texto).empty()) texto = "OBS: " + texto;
    return texto;
}

void ImprimeCertificadoZandril(host::TF_CertificadoInspecao& janela) {
    // Called for its abort when there are no products; the returned flag is not used. It must stay
    // ahead of the stamping, so that an abort leaves the lots untouched.
    VerificaComestivel("/*PRG#8936*/", EscopoPedidos::todos());
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    const zandril::Cabecalho cabecalho = zandril::leCabecalho(janela);
    if (!janela.Q_RelatorioImpressao->IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    // Captures the run and the header by reference; both live until imprimeCorpo has returned.
    corrida.rodape = [&] { ImprimeRodapeCertificadoZandril(janela, corrida, cabecalho); };
    corrida.colunaContinua = colunaContinua;
    const std::string observacao = zandril::textoObservacaoCertificado(
        janela.edObsGeral->text(), janela.Memo1->text(), janela.DBMemo1->text());
    zandril::imprimeCorpo(janela, corrida, cabecalho, colunas, observacao, larguraObservacao);
}

} // namespace printing
