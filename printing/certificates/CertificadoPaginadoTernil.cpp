// The Ternil sanitary certificate and its page footer at fixed rows; every column already holds the
// layout's shift of −5.
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/certificates/CertificadoPaginado.h"
#include "printing/certificates/CertificadoPaginadoCorrida.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace {

using namespace paginado;

constexpr int colunaDescricao = 7;
// Shared by the validity line, the observation slices and the filler rows, so that they line up
// from the same column.
constexpr int larguraObservacao = 150;

const LayoutPaginado& layoutTernil() {
    // Nothing in this layout depends on the order, so it is built once; CorridaPaginada takes its
    // layout by value and keeps its own copy.
    static const LayoutPaginado layout = {
        15,
        22,
        0,
        {
            {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
            {93, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
            {113, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 12); }},
            {130, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
        },
        135,
        std::nullopt,
        true,
    };
    return layout;
}

// Header values fixed before the first page. The footer prints again on every page while the data
// set moves on, so reading them there could change them from page to page.
struct CabecalhoTernil {
    std::string remetente;
    std::string embarcador;
    rtl::TDateTime emissao = 0;
};

// The origin line: the transfer edit; without it only under "METODO_C", the report's origin or
// its brand and plant.
std::string origemTernil(const host::TF_CertificadoInspecao& j) {
    if (j.CheckBox2->checked()) return j.edtEstabelecimentoOrigem->text();
    // Without the transfer tick, the origin line stays empty outside "METODO_C".
    if (!metodoC()) return {};
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    const std::string origem = texto(r, "ESTABELECIMENTO_ORIGEM");
    // A missing origin is replaced by brand and plant, for example "MARCA - S.I.F 123".
    return !origem.empty() ? origem : texto(r, "MARCA") + " - S.I.F " + texto(r, "SIF");
}

// Uses fixed rows from 38 on, so unlike Felsar's footer it does not depend on where the items
// stopped. Items start at 15 with 22 rows a page; one printed on row 36 can still add its validity
// line on row 37, just above the footer.
void ImprimeRodapeCertificadoTernil(CorridaPaginada& run, const CabecalhoTernil& cabecalho) {
    host::TF_CertificadoInspecao& j = run.janela;
    CorridaImpressao& c = run.corrida;
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    const bool transferencia = j.CheckBox2->checked();
    // The lambdas refer to locals of this call and to `cabecalho`, and are used up before it
    // returns. Page weight is the only total in this footer; quantity is summed by the run but not
    // printed.
    const std::vector<ElementoRodape> elementos = {
        {38, 20, [&] { return j.edit_notas->text().empty() ? texto(r, "NOTAS") : j.edit_notas->text(); }},
        {38, 78, [&] { return j.edSerie->text(); }},
        {38, 93, [&] { return formataPeso(c.pesoPagina, 15); }},
        {38, 130, [&] { return j.edGrau1->text() + " " + j.edGrau2->text(); }},
        {41, 29, [&] { return valorTransferencia(j, *j.edtPontoEmbarque, "PONTO_EMBARQUE"); }},
        {41, 96, [&] { return transferencia ? j.edtRemetente->text() : cabecalho.remetente; }},
        {42, 28, [&] { return valorTransferencia(j, *j.edtMarca, "MARCA"); }},
        {42, 98, [&] { return regraDiversos(j, *j.edit_consignatario, run.consignatario); }},
        {43, 35, [&] { return origemTernil(j); }},
        {43, 95, [&] { return transferencia ? j.edtEmbarcador->text() : cabecalho.embarcador; }},
        {44, 28, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {44, 93, [&] { return regraDiversos(j, *j.edit_destino, texto(r, "DESTINO")); }},
        {45, 43, [&] { return horaLacre(j); }},
        {46, 25, [&] { return texto(r, "NUMERO_LACRE"); }},
        {47, 94, [&] { return viasSePositivo(j); }},
    };
    c.imprimeElementos(0, elementos);
    // The city comes from the report row and goes out with the date line, not as an element of its
    // own.
    c.imprimeLinhaData({51, 115, 124, 152, FormaAno::YYYY, estiloData, 67, 24}, cabecalho.emissao,
                       texto(r, "CIDADE"));
}

// With CheckBox1 ticked, the row's trimmed production and validity text on the next row, filled
// with "*" to 150 characters.
void linhaValidade(CorridaPaginada& run) {
    const std::string validade = rtl::Trim(texto(*run.janela.Q_RelatorioFrig, "producao_validade_produto"));
    // An empty text or an unticked CheckBox1 uses no extra row, so the item takes a single one.
    if (validade.empty() || !run.janela.CheckBox1->checked()) return;
    // Moves down first so the item's own row is not overprinted. imprimeItens then records this
    // row as the last item row and steps past it, so the item counts as two rows towards the
    // page's capacity.
    ++run.corrida.linha;
    run.corrida.imprime(run.corrida.linha, colunaDescricao,
                        rtl::utf8::padRight(validade, larguraObservacao, U'*'));
}

} // namespace

void ImprimeCertificadoTernil(host::TF_CertificadoInspecao& janela) {
    CorridaPaginada run(janela, layoutTernil());
    data::TDataSet& r = *janela.Q_RelatorioFrig;
    r.First();
    // Read while the data set stands on its first row. A blank edit falls back to the report here,
    // before regraDiversos applies its own order in the footer.
    run.consignatario = editOuCampo(*janela.edit_consignatario, r, "CONSIGNATARIO");
    run.destino = texto(r, "DESTINO");
    CabecalhoTernil cabecalho;
    cabecalho.remetente = editOuCampo(*janela.edit_remetente, r, "REMETENTE");
    cabecalho.embarcador = editOuCampo(*janela.edit_embarcador, r, "EMBARCADOR");
    const rtl::TDateTime emissao = janela.edit_data_emissao->date();
    // Without a typed date the certificate carries today's date, not the report's DATA_EMISSAO
    // that the Lorquet footer falls back to.
    cabecalho.emissao = emissao > 0 ? emissao : rtl::Date();
    if (!r.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos(), "/*PRG# 6111*/");
    // Both hooks keep references to `run` and `cabecalho`, which live until this function ends; do
    // not store the hooks anywhere that outlasts it.
    run.rodape = [&] { ImprimeRodapeCertificadoTernil(run, cabecalho); };
    run.aposLinhaItem = [&] { linhaValidade(run); };

    run.imprimeItens();
    // Only Memo1 feeds this observation; the general observation and the DBMemo1 text that Felsar
    // joins in are left empty.
    run.imprimeObservacao(textoObservacao({}, janela.Memo1->text(), {}), larguraObservacao, colunaDescricao);
    run.imprimeEnchimento(larguraObservacao, colunaDescricao);
    // The last page is closed here, since the page-full step acts only when another row is about
    // to print.
    ImprimeRodapeCertificadoTernil(run, cabecalho);
}

} // namespace printing
