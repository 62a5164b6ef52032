// The page footer of the Drovan certificates.
#include "printing/certificates/CertificadoDrovanRodape.h"

namespace printing {

namespace {

// clang-format off
constexpr PosicoesRodapeDrovan conjuntoD{
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106},
    {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101},
    {50, 115}, {50, 150}};
constexpr PosicoesRodapeDrovan conjuntoN{
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106},
    {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101},
    {49, 115}, {49, 150}};
constexpr PosicoesRodapeDrovan conjuntoC{
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106},
    {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 64}, {47, 101},
    {47, 117}, {47, 150}};
// clang-format on
constexpr int colunaCidadeCorlinaNaoComestivel = 62;

PosicoesRodapeDrovan posicoes(ConjuntoRodapeDrovan conjunto, bool comestivel) {
    switch (conjunto) {
    case ConjuntoRodapeDrovan::D:
        return conjuntoD;
    case ConjuntoRodapeDrovan::N:
        return conjuntoN;
    case ConjuntoRodapeDrovan::C:
        break;
    }
    PosicoesRodapeDrovan c = conjuntoC;
    if (!comestivel) c.cidade.coluna = colunaCidadeCorlinaNaoComestivel;
    return c;
}

} // namespace

void ImprimeRodapeCertificadoDrovan(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                    ConjuntoRodapeDrovan conjunto, bool comestivel,
                                    const CabecalhoDrovan& cabecalho) {
    ImprimeRodapeDrovan(janela, corrida, posicoes(conjunto, comestivel),
                        conjunto == ConjuntoRodapeDrovan::C ? "PLACA_VEICULO" : "PLACAS", cabecalho);
}

} // namespace printing
