// The Drovan checkpoint transit guide: the Drovan scheme with its own page, columns and footer.
#include "printing/guides/GuiaDrovanBarreira.h"

#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaDrovan.h"

namespace printing {

namespace {

// Component settings written at entry, in this order.
constexpr int espacamentoLinhas = 1; // six lines per inch
constexpr int linhasPagina = 48;
constexpr int colunasPagina = 136;
constexpr int passoPadrao = 3; // 17 characters per inch

// First row, capacity, description / weight / quantity / packing nature, observation column and width.
const LayoutDrovan barreira{17, 14, 1, 68, 86, 108, 1, 131};

// Row and column as printed, in the order the elements print.
// clang-format off
constexpr PosicoesRodapeDrovan rodapeBarreira{
    {33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83},
    {40, 32}, {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73},
    {49, 83}, {49, 123}};
// clang-format on

} // namespace

void ImprimeGuiaDrovanBarreira(host::TF_CertificadoInspecao& janela) {
    dotmatrix::TRDprint& componente = *janela.RDprint1;
    componente.setTamanhoQteLPP(espacamentoLinhas);
    componente.setTamanhoQteLinhas(linhasPagina);
    componente.setTamanhoQteColunas(colunasPagina);
    componente.setFonteTamanhoPadrao(passoPadrao);

    EscopoPedidos escopo;
    escopo.pedido = janela.Q_RelatorioImpressao->FieldByName("SEQUENCIAL_PEDIDO").AsInteger();
    VerificaComestivelLinhas(linhasComestivelDrovan(""), escopo);

    const EsquemaDrovan esquema{
        barreira,
        EmissaoDrovan::doRelatorio,
        CarimboDrovan::cadaLinha,
        "",
        "",
        [&](CorridaImpressao& corrida, const CabecalhoDrovan& cabecalho, OcasiaoRodape) {
            ImprimeRodapeDrovan(janela, corrida, rodapeBarreira, "PLACAS", cabecalho);
        }};
    ImprimeEsquemaDrovan(janela, esquema);
}

} // namespace printing
