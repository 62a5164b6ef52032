// The Telmaro transit guide: its page, its billing-date lookup and its footer as a table of page
// rows, columns and texts.
#include "printing/guides/GuiaTelmaro.h"

#include "frame/DataModule_Library.h"
#include "frame/Rotinas.h"
#include "platform/data/Query.h"
#include "platform/rtl/Clock.h"
#include "printing/guides/GuiaTelmaroFamilia.h"

#include <exception>

namespace printing {

using namespace telmaro;

namespace {

// Prints one transit guide by handing the family's shared run a layout of its own. Two hooks fill
// locals of ImprimeGuiaTelmaro, the consignee and the closing date, while the report stands on its
// first row. The footer lambda reads those locals by reference at each page end, so they must live
// until the run returns. The closing date depends on a database query of which only the presence
// of a row counts.
constexpr const char* marcaTelmaro = "TELMARO - S.I.F.: 5183";

// The first row's DATA_EMISSAO when the billing-date lookup answers a row; today when it answers
// none or fails in any way (the failure is not shown).
rtl::TDateTime dataFechamentoTelmaro(const data::TDataSet& relatorio) {
    bool respondeu = false;
    try {
        data::TQuery consulta;
        consulta.setDatabase(&frame::Database1());
        // The selected value is never read. DUAL has one row, so a null from the function still
        // counts as an answer.
        consulta.SQL().Add("SELECT NOVRA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(:CODIGO_EMPRESA) "
                           "DATA_FATURAMENTO FROM DUAL");
        // The company code comes from the report's current row, which is the first one when the
        // run calls the hook.
        consulta.ParamByName("CODIGO_EMPRESA").setAsString(texto(relatorio, "CODIGO_EMPRESA"));
        consulta.Open();
        respondeu = !consulta.IsEmpty();
    } catch (const std::exception&) {
        // The guide still prints after a failed query, with today as its closing date.
        respondeu = false;
    }
    // This read stands outside the try block, so an error on DATA_EMISSAO itself goes up to the
    // caller and does not turn into today's date.
    return respondeu ? relatorio.FieldByName("DATA_EMISSAO").AsDateTime() : rtl::Date();
}

} // namespace

void ImprimeGuiaTelmaro(host::TF_CertificadoInspecao& janela) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    std::string consignatario;
    // Zero until the dataFechamento hook runs, which is why the footer splits the date on each
    // call and not once up front.
    rtl::TDateTime fechamento = 0;

    // The occasion has no name because this footer is the same wherever it is printed from.
    const auto rodape = [&](CorridaImpressao& corrida, Ocasiao) {
        const PartesData data = partesData(fechamento, FormaAno::YY);
        const std::vector<ElementoRodape> elementos = {
            {24, 25, [&] { return texto(r, "NOTAS"); }},
            {24, 52, [&] { return janela.edSerie->text(); }},
            {24, 70, [&] { return formataPeso(corrida.pesoPagina, 15); }},
            {24, 90, [&] { return formataQuantidade(corrida.quantidadePagina, 9); }},
            {24, 110, [&] { return temperatura(janela); }},
            {27, 31,
             [&] {
                 // An empty edtPontoEmbarque falls back to the report's column even with CheckBox2
                 // checked, unlike in the Pelmor guides. The cut to 21 characters comes after that
                 // choice.
                 return primeiros(
                     transferenciaPreenchida(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")),
                     21);
             }},
            {27, 90,
             [&] { return transferenciaPreenchida(janela, *janela.edtRemetente, texto(r, "REMETENTE")); }},
            {28, 25, [&] { return transferenciaPreenchida(janela, *janela.edtMarca, marcaTelmaro); }},
            {28, 90, [&] { return diversos(janela, consignatario); }},
            {29, 35,
             [&] {
                 return transferenciaPreenchida(janela, *janela.edtEstabelecimentoOrigem,
                                                texto(r, "ESTABELECIMENTO_ORIGEM"));
             }},
            {29, 90,
             [&] { return transferenciaPreenchida(janela, *janela.edtEmbarcador, texto(r, "EMBARCADOR")); }},
            {30, 50, [&] { return texto(r, "PLACA_VEICULO"); }},
            {30, 90, [&] { return diversos(janela, texto(r, "DESTINO")); }},
            {31, 39, [&] { return horaLacre(janela); }},
            {31, 90, [&] { return lacreSif(r); }},
            {32, 80, [&] { return janela.edVias->text(); }},
            {35, 33, [&] { return frame::AlinhaDireita(texto(*janela.Q_Empresa, "CIDADE"), 30); },
             estiloData},
            {35, 88, [&] { return data.dia; }, estiloData},
            {35, 99, [&] { return data.mes; }, estiloData},
            {35, 126, [&] { return data.ano; }, estiloData},
        };
        corrida.imprimeElementos(0, elementos);
    };

    // Ten rows from row 14 end at row 23, just above the footer's first row, 24; the two have to
    // change together. Designated initializers must keep the order in which LayoutFamilia declares
    // its fields.
    const LayoutFamilia layout{
        .primeiraLinha = 14,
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
        .linhaObservacao = corta72,
        .cabecalho = [&](const data::TDataSet& d) { consignatario = texto(d, "CONSIGNATARIO"); },
        .dataFechamento = [&](const data::TDataSet& d) { fechamento = dataFechamentoTelmaro(d); },
        .rodape = rodape,
        .memoFinal = [](const std::string& salvo) { return salvo; },
    };
    ImprimeGuiaFamilia(janela, layout);
}

} // namespace printing
