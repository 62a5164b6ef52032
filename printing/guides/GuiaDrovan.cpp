// The Drovan transit guides: the Drovan scheme over tables of page layouts and footer positions.
#include "printing/guides/GuiaDrovan.h"

#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaDrovan.h"

#include <functional>

namespace printing {

namespace {

// Page layouts: first row, capacity, description / weight / quantity / packing nature columns.
const LayoutDrovan drovanComestivel{17, 18, 8, 80, 103, 122};
const LayoutDrovan drovanNaoComestivel{17, 17, 8, 80, 103, 122};
const LayoutDrovan corlina{17, 12, 8, 85, 106, 130};
const LayoutDrovan dunsel{16, 18, 8, 80, 103, 122};

// Footer positions, row and column, in the order the elements print: invoices, series, weight,
// quantity, degrees, boarding point, sender, brand, consignee, origin, shipper, transport,
// destination, seal time, seal number, copies, city, day, month, year.
// clang-format off
constexpr PosicoesRodapeDrovan rodapeDrovanComestivel{
    {36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107},
    {42, 49}, {42, 107}, {44, 37}, {44, 107}, {47, 49}, {47, 107}, {49, 104}, {51, 64}, {51, 101},
    {51, 115}, {51, 150}};
constexpr PosicoesRodapeDrovan rodapeDrovanNaoComestivel{
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107},
    {42, 49}, {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101},
    {50, 115}, {50, 150}};
constexpr PosicoesRodapeDrovan rodapeCorlina{
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107},
    {37, 40}, {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 64}, {47, 101},
    {47, 117}, {47, 150}};
constexpr PosicoesRodapeDrovan rodapeDunsel{
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106},
    {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101},
    {50, 115}, {50, 150}};
// clang-format on
// The Corlina plant's transport on a not edible shipment, at a page break among the items.
constexpr int colunaTransporteCorlinaQuebraNaoComestivel = 37;

constexpr const char* programaDunsel = "/*PRG# 8273*/";

// The edible check over the order of the row on which the report stands on entry.
bool comestivel(const host::TF_CertificadoInspecao& janela, const std::string& programa) {
    EscopoPedidos escopo;
    escopo.pedido = janela.Q_RelatorioImpressao->FieldByName("SEQUENCIAL_PEDIDO").AsInteger();
    return VerificaComestivelLinhas(linhasComestivelDrovan(programa), escopo);
}

void imprime(host::TF_CertificadoInspecao& janela, const LayoutDrovan& layout, const char* programa,
             std::function<PosicoesRodapeDrovan(bool quebraNosItens)> posicoes, const char* campoPlaca) {
    const EsquemaDrovan esquema{
        layout,
        EmissaoDrovan::hoje,
        CarimboDrovan::cadaLinha,
        programa,
        programa,
        [&](CorridaImpressao& corrida, const CabecalhoDrovan& cabecalho, OcasiaoRodape ocasiao) {
            ImprimeRodapeDrovan(janela, corrida, posicoes(ocasiao.quebraNosItens), campoPlaca, cabecalho);
        }};
    ImprimeEsquemaDrovan(janela, esquema);
}

} // namespace

void ImprimeGuiaDrovan(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela, "");
    imprime(
        janela, c ? drovanComestivel : drovanNaoComestivel, "",
        [c](bool) { return c ? rodapeDrovanComestivel : rodapeDrovanNaoComestivel; }, "PLACAS");
}

void ImprimeGuiaDrovanCorlina(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela, "");
    imprime(
        janela, corlina, "",
        [c](bool quebraNosItens) {
            PosicoesRodapeDrovan p = rodapeCorlina;
            if (!c && quebraNosItens) p.transporte.coluna = colunaTransporteCorlinaQuebraNaoComestivel;
            return p;
        },
        "PLACA_VEICULO");
}

void ImprimeGuiaDrovanDunsel(host::TF_CertificadoInspecao& janela) {
    comestivel(janela, programaDunsel);
    imprime(
        janela, dunsel, programaDunsel, [](bool) { return rodapeDunsel; }, "PLACAS");
}

} // namespace printing
