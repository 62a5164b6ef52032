// The Drovan sanitary certificates: the Drovan scheme over a table of layout values.
#include "printing/certificates/CertificadoDrovan.h"

#include "printing/certificates/CertificadoDrovanRodape.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaDrovan.h"

namespace printing {

namespace {

// One column of the layout table.
struct LayoutCertificado {
    LayoutDrovan corpo;
    ConjuntoRodapeDrovan conjunto;
    EmissaoDrovan emissao;
    const char* programaSelect;
    const char* programaUpdate;
};

// clang-format off
const LayoutCertificado drovanComestivel   {{16, 18, 8, 80, 103, 122}, ConjuntoRodapeDrovan::D, EmissaoDrovan::doRelatorio, "/*PRG# 6111*/", ""};
const LayoutCertificado drovanNaoComestivel{{19, 14, 8, 78, 100, 119}, ConjuntoRodapeDrovan::N, EmissaoDrovan::doRelatorio, "/*PRG# 6111*/", ""};
const LayoutCertificado corlina            {{17, 12, 8, 85, 106, 130}, ConjuntoRodapeDrovan::C, EmissaoDrovan::hoje,        "/*PRG# 6111*/", ""};
const LayoutCertificado dunsel             {{16, 18, 8, 80, 103, 122}, ConjuntoRodapeDrovan::D, EmissaoDrovan::hoje,        "/*PRG# 8274*/", "/*PRG# 8274*/"};
// clang-format on

void imprime(host::TF_CertificadoInspecao& janela, const LayoutCertificado& layout, bool comestivel) {
    EsquemaDrovan esquema{layout.corpo,
                          layout.emissao,
                          CarimboDrovan::cadaLinha,
                          layout.programaSelect,
                          layout.programaUpdate,
                          [&](CorridaImpressao& corrida, const CabecalhoDrovan& cabecalho, OcasiaoRodape) {
                              ImprimeRodapeCertificadoDrovan(janela, corrida, layout.conjunto, comestivel,
                                                             cabecalho);
                          }};
    ImprimeEsquemaDrovan(janela, esquema);
}

bool comestivel(const host::TF_CertificadoInspecao& janela) {
    EscopoPedidos escopo;
    escopo.pedido = janela.Q_RelatorioFrig->FieldByName("SEQUENCIAL_PEDIDO").AsInteger();
    // The certificates' own form of the edible check, for the row's order.
    return VerificaComestivelLinhas({"SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL",
                                     "FROM NOVRA_MAT.NOTA_SAIDA NOTA", ", NOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM",
                                     ", NOVRA_VEN.PRODUTO PROD",
                                     "WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
                                     "AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO",
                                     "AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"},
                                    escopo);
}

} // namespace

void ImprimeCertificadoDrovan(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela);
    imprime(janela, c ? drovanComestivel : drovanNaoComestivel, c);
}

void ImprimeCertificadoDrovanCorlina(host::TF_CertificadoInspecao& janela) {
    imprime(janela, corlina, comestivel(janela));
}

void ImprimeCertificadoDrovanDunsel(host::TF_CertificadoInspecao& janela) {
    imprime(janela, dunsel, comestivel(janela));
}

} // namespace printing
