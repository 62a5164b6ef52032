// The Pelmor and Pelmor Para header values and page footers, as tables of fixed positions.
#include "printing/certificates/CertificadoPelmorRodape.h"

#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/CorridaImpressao.h"

namespace printing::pelmor {

namespace {

// Gathers the header values of two certificate layouts and prints their footers from tables that
// pair a fixed row and column with a function giving the text. The header is read once, while the
// data set stands on its first row, and is handed to every footer, so sender, consignee, shipper
// and issue date stay the same on all pages. The other report columns and the window's edits are
// read anew at each footer. Small helpers choose between typed text, report column and the
// "DIVERSOS" replacement.
constexpr long long larguraLocal = 21;

// The edit's text when, trimmed, it is not empty; else the report column.
std::string digitadoOuCampo(const ui::TEdit& edicao, const data::TDataSet& r, std::string_view campo) {
    // Trimming only decides the choice: blanks alone count as empty, but typed text is returned
    // with its outer blanks.
    return rtl::Trim(edicao.text()).empty() ? texto(r, campo) : edicao.text();
}

// The transfer edit when CheckBox2 is checked, else `valor`.
std::string transferencia(const host::TF_CertificadoInspecao& j, const ui::TEdit& edicao,
                          const std::string& valor) {
    // A checked box wins even over an empty edit, which then prints nothing; there is no fallback
    // to `valor`.
    return j.CheckBox2->checked() ? edicao.text() : valor;
}

std::string diversosOu(const host::TF_CertificadoInspecao& j, const std::string& valor) {
    // The flag is read when a footer prints, not once with the header, so two pages can differ if
    // it changes between them.
    return j.ImprimeDiversos ? "DIVERSOS" : valor;
}

std::string horaLacre(const host::TF_CertificadoInspecao& j) {
    // Zero stands for no time given, so midnight (0.0) prints nothing while noon (0.5) prints.
    const double hora = j.DateTimeEdit3->time();
    return hora != 0 ? formataHora(hora) : std::string();
}

} // namespace

Cabecalho leCabecalho(const host::TF_CertificadoInspecao& j) {
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    // The prefix goes before typed text as well as before the column, so typed names must not
    // carry the number themselves.
    const std::string sif = texto(r, "SIF_EMPRESA") + " - ";
    Cabecalho c;
    c.remetente = sif + digitadoOuCampo(*j.edit_remetente, r, "REMETENTE");
    const std::string consignatario = rtl::Trim(j.edit_consignatario->text());
    c.consignatario = consignatario.empty() ? texto(r, "CONSIGNATARIO") : consignatario;
    // The sender column serves the shipper too.
    c.embarcador = sif + digitadoOuCampo(*j.edit_embarcador, r, "REMETENTE");
    // A date of zero means nothing was typed; the first row's date is used then.
    const rtl::TDateTime digitada = j.edit_data_emissao->date();
    c.emissao = digitada > 0 ? digitada : r.FieldByName("data_emissao").AsDateTime();
    return c;
}

void ImprimeRodapePelmor(host::TF_CertificadoInspecao& j, CorridaImpressao& corrida, const Cabecalho& c,
                         bool ultimo) {
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    const PartesData data = partesData(c.emissao, FormaAno::YY);
    const std::vector<ElementoRodape> elementos = {
        {25, 22, [&] { return texto(r, "NOTAS"); }},
        {25, 52, [&] { return j.edSerie->text(); }},
        {25, 68, [&] { return ultimo ? formataPeso(corrida.pesoPagina, 15) : std::string(); }},
        {25, 92, [&] { return ultimo ? formataQuantidade(corrida.quantidadePagina, 10) : std::string(); }},
        {27, 90, [&] { return transferencia(j, *j.edtRemetente, c.remetente); }},
        {28, 90, [&] { return diversosOu(j, c.consignatario); }},
        {28, 28,
         [&] {
             // The transfer text replaces the whole composed string, the "S.I.F.:" part included.
             return transferencia(j, *j.edtMarca,
                                  texto(r, "NOME_FANTASIA") + " - S.I.F.: " + texto(r, "SIF_EMPRESA"));
         }},
        {29, 35,
         [&] { return transferencia(j, *j.edtEstabelecimentoOrigem, texto(r, "ESTABELECIMENTO_ORIGEM")); }},
        {29, 90, [&] { return transferencia(j, *j.edtEmbarcador, c.embarcador); }},
        {30, 52, [&] { return texto(r, "PLACA_VEICULO"); }},
        {30, 90, [&] { return diversosOu(j, texto(r, "DESTINO")); }},
        {31, 35, [&] { return horaLacre(j); }},
        {31, 90, [&] { return texto(r, "NUMERO_LACRE"); }},
        {33, 71, [&] { return j.edVias->value() > 0 ? formataVias(j.edVias->value()) : std::string(); },
         simples},
        {35, 54,
         [&] {
             // The cut comes after the choice, so a typed place is held to 21 characters too.
             return rtl::utf8::copy(transferencia(j, *j.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")), 1,
                                    larguraLocal);
         },
         estiloData},
        {35, 92, [&] { return data.dia; }, estiloData},
        {35, 102, [&] { return data.mes; }, estiloData},
        {35, 132, [&] { return data.ano; }, estiloData},
    };
    corrida.imprimeElementos(0, elementos);
}

// Serves both the run's callback and the closing call without a flag. The totals are what the
// run's page fields hold at that moment, so anything that changes them must come after the footer.
void ImprimeRodapePelmorPara(host::TF_CertificadoInspecao& j, CorridaImpressao& corrida, const Cabecalho& c) {
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    const PartesData data = partesData(c.emissao, FormaAno::YYYY);
    const std::vector<ElementoRodape> elementos = {
        {30, 23, [&] { return texto(r, "NOTAS"); }},
        {30, 53, [&] { return j.edSerie->text(); }},
        {30, 66, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {30, 85, [&] { return formataQuantidade(corrida.quantidadePagina, 10); }},
        {32, 88, [&] { return transferencia(j, *j.edtRemetente, c.remetente); }},
        {33, 88, [&] { return diversosOu(j, c.consignatario); }},
        {34, 36,
         [&] { return transferencia(j, *j.edtEstabelecimentoOrigem, texto(r, "ESTABELECIMENTO_ORIGEM")); }},
        {34, 88, [&] { return transferencia(j, *j.edtEmbarcador, c.embarcador); }},
        {35, 50, [&] { return texto(r, "PLACA_VEICULO"); }},
        {35, 88, [&] { return diversosOu(j, texto(r, "DESTINO")); }},
        {36, 35, [&] { return horaLacre(j); }},
        {36, 88, [&] { return texto(r, "NUMERO_LACRE"); }},
        {40, 75, [&] { return data.dia; }, estiloData},
        {40, 98, [&] { return data.mes; }, estiloData},
        {40, 125, [&] { return data.ano; }, estiloData},
    };
    corrida.imprimeElementos(0, elementos);
}

} // namespace printing::pelmor
