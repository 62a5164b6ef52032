// The Pelmor and Pelmor Para transit guides: their header values, pages and footers as tables of page
// rows, columns and texts.
#include "printing/guides/GuiaPelmor.h"

#include "frame/Rotinas.h"
#include "platform/rtl/TextEdit.h"
#include "printing/guides/GuiaTelmaroFamilia.h"

namespace printing {

using namespace telmaro;

namespace {

// Prints two transit guides through one shared run, ImprimeGuiaFamilia; they differ in page
// measures and footer table. layoutPelmor builds a layout whose cabecalho and dataFechamento hooks
// write into a CabecalhoPelmor owned by the calling function. The run calls both hooks on the
// first row, before the first item, and the footer lambda later reads the same struct. The lambdas
// hold references to these locals, so the run has to finish before the function that owns them
// returns.
constexpr int larguraJustificada = 72;

// What both Pelmor layouts read once before the items.
struct CabecalhoPelmor {
    // Printed as it stands, while the sender and the shipper get the SIF_EMPRESA prefix from
    // sifEmpresaE in the footers.
    std::string consignatario;
    std::string remetente;
    std::string embarcador;
    // Stays zero until the dataFechamento hook runs, so a footer must not read it earlier.
    rtl::TDateTime emissao = 0;
};

// The edit's untrimmed text when, trimmed, it is not empty; else the column of the current row.
std::string edicaoOuCampo(const ui::TEdit& edicao, const data::TDataSet& relatorio, std::string_view campo) {
    // Trimming serves only the test: an edit with "  ABC" is returned with its blanks, one with
    // three blanks gives way to the column.
    return rtl::Trim(edicao.text()).empty() ? texto(relatorio, campo) : edicao.text();
}

// Reads the row the report stands on, so it counts on the run having called First(). Keeping the
// values here lets later footers show the first row's names after the dataset has moved on.
void leCabecalho(const host::TF_CertificadoInspecao& janela, const data::TDataSet& r, CabecalhoPelmor& c) {
    c.consignatario = edicaoOuCampo(*janela.edit_consignatario, r, "CONSIGNATARIO");
    c.remetente = edicaoOuCampo(*janela.edit_remetente, r, "REMETENTE");
    c.embarcador = edicaoOuCampo(*janela.edit_embarcador, r, "EMBARCADOR");
}

// A date of zero means nothing was typed, and the current row's DATA_EMISSAO is used; the run
// calls this while that is still the first row.
rtl::TDateTime emissao(const host::TF_CertificadoInspecao& janela, const data::TDataSet& r) {
    const rtl::TDateTime digitada = janela.edit_data_emissao->date();
    return digitada > 0 ? digitada : r.FieldByName("DATA_EMISSAO").AsDateTime();
}

// Fixes the width so the function has the one-argument shape that LayoutFamilia's linhaObservacao
// takes.
std::string justifica72(const std::string& linha) {
    return frame::JustificaTexto(linha, larguraJustificada);
}

// SIF_EMPRESA + " - " + a header value.
std::string sifEmpresaE(const data::TDataSet& r, const std::string& valor) {
    // SIF_EMPRESA comes from the row that is current when the footer is printed, while the value
    // passed in was read from the first row.
    return texto(r, "SIF_EMPRESA") + " - " + valor;
}

// The family layout of both guides with the given page; the footer and header hooks are the caller's.
LayoutFamilia layoutPelmor(host::TF_CertificadoInspecao& janela, CabecalhoPelmor& cabecalho) {
    // The layout is returned by value, but its hooks keep references to janela and cabecalho, so
    // both must outlive it. rodape is left empty, and calling an empty std::function throws, so
    // the caller has to assign it before starting the run.
    return {
        .primeiraLinha = 15,
        .capacidade = 10,
        .colunaDescricao = 6,
        .colunaPeso = 70,
        .colunaQuantidade = 90,
        .colunaNatureza = 110,
        .colunaEnchimento = 6,
        .colunaRotulo = 6,
        .estiloRotulo = estiloTexto,
        .colunaObservacao = 12,
        .estiloObservacao = estiloTexto,
        .linhaObservacao = justifica72,
        .cabecalho = [&janela, &cabecalho](const data::TDataSet& r) { leCabecalho(janela, r, cabecalho); },
        .dataFechamento = [&janela,
                           &cabecalho](const data::TDataSet& r) { cabecalho.emissao = emissao(janela, r); },
        .rodape = {},
        .memoFinal = [](const std::string& salvo) { return salvo; },
    };
}

} // namespace

// Ten rows from row 15 end at row 24 and the footer's first texts stand at row 25, so a larger
// capacity would run into the footer.
void ImprimeGuiaPelmor(host::TF_CertificadoInspecao& janela) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    CabecalhoPelmor c;
    LayoutFamilia layout = layoutPelmor(janela, c);
    layout.rodape = [&](CorridaImpressao& corrida, Ocasiao) {
        // The date is split inside the lambda because c.emissao is still zero when the lambda is
        // created; the run fills it before the first item.
        const PartesData data = partesData(c.emissao, FormaAno::YY);
        // The table is built again at each footer, so its texts show the page totals and the
        // dataset row of that moment.
        const std::vector<ElementoRodape> elementos = {
            {25, 22, [&] { return texto(r, "NOTAS"); }},
            {25, 52, [&] { return janela.edSerie->text(); }},
            {25, 70, [&] { return formataPeso(corrida.pesoPagina, 15); }},
            {25, 90, [&] { return formataQuantidade(corrida.quantidadePagina, 9); }},
            {25, 110, [&] { return temperatura(janela); }},
            {27, 90,
             [&] { return transferenciaMarcada(janela, *janela.edtRemetente, sifEmpresaE(r, c.remetente)); }},
            {28, 25,
             [&] {
                 return transferenciaMarcada(janela, *janela.edtMarca,
                                             texto(r, "NOME_FANTASIA") +
                                                 " - S.I.F.: " + texto(r, "SIF_EMPRESA"));
             }},
            {28, 90, [&] { return diversos(janela, c.consignatario); }},
            {29, 35,
             [&] {
                 return transferenciaMarcada(janela, *janela.edtEstabelecimentoOrigem,
                                             texto(r, "ESTABELECIMENTO_ORIGEM"));
             }},
            {29, 90,
             [&] {
                 return transferenciaMarcada(janela, *janela.edtEmbarcador, sifEmpresaE(r, c.embarcador));
             }},
            {30, 50, [&] { return texto(r, "PLACA_VEICULO"); }},
            {30, 90, [&] { return diversos(janela, texto(r, "DESTINO")); }},
            {31, 35, [&] { return horaLacre(janela); }},
            {31, 90, [&] { return lacreSif(r); }},
            {35, 54,
             [&] {
                 // The cut applies to whichever text was chosen. Counting one column a character,
                 // 21 characters from column 54 end at 74, before the day at 91.
                 return primeiros(
                     transferenciaMarcada(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")), 21);
             },
             estiloData},
            {35, 91, [&] { return data.dia; }, estiloData},
            {35, 103, [&] { return data.mes; }, estiloData},
            {35, 132, [&] { return data.ano; }, estiloData},
        };
        corrida.imprimeElementos(0, elementos);
    };
    ImprimeGuiaFamilia(janela, layout);
}

// Starts from the Pelmor layout and replaces only what differs. The first row, the 72-character
// justification and both header hooks stay, so a change in layoutPelmor to one of these reaches
// this guide too.
void ImprimeGuiaPelmorPara(host::TF_CertificadoInspecao& janela) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    CabecalhoPelmor c;
    LayoutFamilia layout = layoutPelmor(janela, c);
    // Rows 15 to 28 hold the items, and row 29 stays free before the footer's first row, 30.
    layout.capacidade = 14;
    layout.colunaDescricao = 4;
    layout.colunaPeso = 66;
    layout.colunaQuantidade = 85;
    layout.colunaNatureza = 108;
    layout.colunaEnchimento = 4;
    layout.colunaRotulo = 4;
    layout.estiloRotulo = estiloData;
    layout.colunaObservacao = 10;
    layout.estiloObservacao = estiloData;
    layout.memoFinal = [](const std::string& salvo) { return rtl::Trim(salvo); };
    layout.rodape = [&](CorridaImpressao& corrida, Ocasiao ocasiao) {
        // Only a page break among the observation lines moves the invoice number from column 23 to
        // 27 and the series from 53 to 50. The last footer comes with Ocasiao::fim and uses 23 and
        // 53.
        const bool naObservacao = ocasiao == Ocasiao::observacao;
        const PartesData data = partesData(c.emissao, FormaAno::YYYY);
        const std::vector<ElementoRodape> elementos = {
            {30, naObservacao ? 27 : 23, [&] { return texto(r, "NOTAS"); }},
            {30, naObservacao ? 50 : 53, [&] { return janela.edSerie->text(); }},
            {30, 108, [&] { return temperatura(janela); }},
            {30, 66, [&] { return formataPeso(corrida.pesoPagina, 15); }},
            {30, 85, [&] { return formataQuantidade(corrida.quantidadePagina, 10); }},
            {32, 88,
             [&] { return transferenciaMarcada(janela, *janela.edtRemetente, sifEmpresaE(r, c.remetente)); }},
            {33, 88, [&] { return diversos(janela, c.consignatario); }},
            {34, 90,
             [&] {
                 return transferenciaMarcada(janela, *janela.edtEmbarcador, sifEmpresaE(r, c.embarcador));
             }},
            {35, 50, [&] { return texto(r, "PLACA_VEICULO"); }},
            {35, 88, [&] { return diversos(janela, texto(r, "DESTINO")); }},
            {36, 35, [&] { return horaLacre(janela); }},
            {36, 88, [&] { return lacreSif(r); }},
            {40, 75, [&] { return data.dia; }, estiloData},
            {40, 98, [&] { return data.mes; }, estiloData},
            {40, 125, [&] { return data.ano; }, estiloData},
        };
        corrida.imprimeElementos(0, elementos);
    };
    ImprimeGuiaFamilia(janela, layout);
}

} // namespace printing
