// The Felsar sanitary certificate and its page footer: the edible shipment's page or the plain one.
#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "printing/certificates/CertificadoPaginado.h"
#include "printing/certificates/CertificadoPaginadoCorrida.h"
#include "printing/common/ConsultasImpressao.h"

namespace printing {

namespace {

using namespace paginado;

constexpr int colunaDescricao = 4;
constexpr int larguraObservacao = 132;
constexpr int larguraCidade = 30;

// The edible page (COMESTIVEL 1) or the plain one (any other value); S moves the weight, quantity
// and packing columns and the footer's totals and grades.
LayoutPaginado layoutFelsar(bool comestivel) {
    // The shift takes weight from column 76 to 72, quantity from 96 to 92 and packing from 113 to
    // 109. The footer repeats the same shift, so change both together to keep its totals under the
    // item columns.
    const int s = comestivel ? -4 : 0;
    // Ten rows from 15 end at row 24, twelve from 12 end at row 23; both leave row 25 free for the
    // "CONTINUA..." mark at column 124.
    return {
        comestivel ? 15 : 12,
        comestivel ? 10 : 12,
        0,
        {
            {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
            {76 + s, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
            {96 + s, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
            {113 + s, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
        },
        124,
        25,
    };
}

// Rows count from the current row R, which a COMESTIVEL of 0 first moves one down.
void ImprimeRodapeCertificadoFelsar(CorridaPaginada& run, int comestivel) {
    host::TF_CertificadoInspecao& j = run.janela;
    CorridaImpressao& c = run.corrida;
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    const bool e = comestivel == 1;
    const int s = e ? -4 : 0;
    // A full plain page leaves the current row at 12 + 12 = 24, and this step makes it 25, the row
    // where a full edible page (15 + 10) already stands. At a page break the move is harmless,
    // since quebraSeCheia then sets the row back to the first.
    if (comestivel == 0) ++c.linha;
    // The lambdas hold references to this call's locals, so the list must be used before the
    // function returns. Elements wrapped in `quando(e, ...)` give an empty text on the plain page.
    const std::vector<ElementoRodape> elementos = {
        {0, 22, [&] { return j.edit_notas->text().empty() ? texto(r, "NOTAS") : j.edit_notas->text(); }},
        {0, 55, [&] { return j.edSerie->text(); }},
        {0, 76 + s, [&] { return formataPeso(c.pesoPagina, 15); }},
        {0, 96 + s, [&] { return formataNumero(",0.000", c.quantidadePagina, 9); }},
        {0, 113 + s, [&] { return j.edGrau1->text() + " " + j.edGrau2->text(); }},
        {2, 33, quando(e, [&] { return valorTransferencia(j, *j.edtPontoEmbarque, "PONTO_EMBARQUE"); })},
        {3, 33, quando(e, [&] { return valorTransferencia(j, *j.edtMarca, "MARCA"); })},
        {4, 33,
         quando(e,
                [&] {
                    // Three sources in order: the transfer edit, even when empty; the report's
                    // origin; else brand and plant joined, such as "MARCA - S.I.F 123".
                    if (j.CheckBox2->checked()) return j.edtEstabelecimentoOrigem->text();
                    const std::string origem = texto(r, "ESTABELECIMENTO_ORIGEM");
                    return !origem.empty() ? origem : texto(r, "MARCA") + " - S.I.F " + texto(r, "SIF");
                })},
        {5, 33, quando(e, [&] { return "RODOVIARIO - " + texto(r, "placa_veiculo"); })},
        {6, 33, [&] { return horaLacre(j); }},
        {6, 89, [&] { return texto(r, "NUMERO_LACRE"); }},
        {2, 89, [&] { return valorTransferencia(j, *j.edtRemetente, "REMETENTE"); }},
        {3, 89, [&] { return regraDiversos(j, *j.edit_consignatario, run.consignatario); }},
        {4, 89, [&] { return valorTransferencia(j, *j.edtEmbarcador, "EMBARCADOR"); }},
        {5, 89, [&] { return regraDiversos(j, *j.edit_destino, texto(r, "DESTINO")); }},
        {8, 71, quando(e, [&] { return formataVias(j.edVias->value()); })},
        {10, 62,
         quando(e, [&] { return frame::AlinhaDireita(texto(*j.Q_Empresa, "CIDADE") + ",", larguraCidade); })},
    };
    // Taken after the possible move down, so every footer row, the date line at base + 10
    // included, counts from the same start.
    const int base = c.linha;
    c.imprimeElementos(base, elementos);
    c.imprimeLinhaData(e ? LinhaData{base + 10, 94, 107, 130} : LinhaData{base + 10, 75, 103, 121},
                       rtl::Date());
}

} // namespace

void ImprimeCertificadoFelsar(host::TF_CertificadoInspecao& janela) {
    // Read before anything else because it picks the page layout, and because an exception here
    // leaves the lots unstamped and the printer untouched. Only the value 1 selects the edible
    // page.
    const int comestivel = ValorComestivel("/*PRG#8641*/");
    CorridaPaginada run(janela, layoutFelsar(comestivel == 1));
    data::TDataSet& r = *janela.Q_RelatorioFrig;
    r.First();
    // Kept from the first row, because the footers print after the data set has moved on.
    run.consignatario = texto(r, "CONSIGNATARIO");
    run.destino = texto(r, "DESTINO");
    // Stamped once, ahead of the first page and outside the page loop, so the number of pages does
    // not matter. An empty report stamps nothing.
    if (!r.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    run.rodape = [&] { ImprimeRodapeCertificadoFelsar(run, comestivel); };

    run.imprimeItens();
    run.imprimeObservacao(
        textoObservacao(janela.edObsGeral->text(), janela.Memo1->text(), janela.DBMemo1->text()),
        larguraObservacao, colunaDescricao);
    // This footer is placed from the current row, not at a fixed one, so the rest of the page is
    // filled before it prints.
    run.imprimeEnchimento(larguraObservacao, colunaDescricao);
    // quebraSeCheia closes only pages that another row follows; the last page gets its footer
    // here.
    ImprimeRodapeCertificadoFelsar(run, comestivel);
}

} // namespace printing
