// The Mestrova, Tarvesk and Vessor sanitary certificates: the Drovan scheme over a table of layout
// values, with the header and footer rules each layout has of its own.
#include "printing/certificates/CertificadoMestrova.h"

#include "printing/certificates/CertificadoMestrovaRodape.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaDrovan.h"

namespace printing {

namespace {

// One column of the layout table; columns as printed (the Tarvesk ones carry its shift of 4).
struct LayoutCertificado {
    LayoutDrovan corpo;
    ConjuntoRodapeMestrova conjunto;
    const char* programa; // after SELECT of the lot stamp
};

// clang-format off
//                                          F   A  descr. peso quant. natur. obs.
const LayoutCertificado mestrova          {{20, 16,  8,   77,  100,   130,   8},  ConjuntoRodapeMestrova::M,  "/*PRG# 6111*/"};
const LayoutCertificado tarveskComestivel {{18, 16, 12,   84,  107,   126,  12},  ConjuntoRodapeMestrova::TE, "/*PRG# 8159*/"};
const LayoutCertificado tarveskNaoComest  {{18, 14, 12,   82,  104,   123,  12},  ConjuntoRodapeMestrova::TN, "/*PRG# 8159*/"};
const LayoutCertificado vessorComestivel  {{20, 16,  8,   80,  103,   122,   8},  ConjuntoRodapeMestrova::VE, "/*PRG# 8165*/"};
const LayoutCertificado vessorNaoComest   {{24, 11,  8,   78,  100,   119,   8},  ConjuntoRodapeMestrova::VN, "/*PRG# 8165*/"};
// clang-format on

// The page the Vessor form is laid out on: lines, columns, line spacing, default pitch.
constexpr dotmatrix::PageSettings paginaVessor{57, 155, 1, 4};

bool comestivel(const host::TF_CertificadoInspecao& janela) {
    EscopoPedidos escopo;
    escopo.pedido = janela.Q_RelatorioFrig->FieldByName("SEQUENCIAL_PEDIDO").AsInteger();
    return VerificaComestivelLinhas({"SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL",
                                     "FROM NOVRA_MAT.NOTA_SAIDA NOTA", ", NOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM",
                                     ", NOVRA_VEN.PRODUTO PROD",
                                     "WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
                                     "AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO",
                                     "AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"},
                                    escopo);
}

// The Tarvesk not-edible shipper: the firm of company 2 or 6 of the first row, whatever was typed.
void embarcadorTarvesk(CabecalhoDrovan& cabecalho, const data::TDataSet& relatorio) {
    switch (relatorio.FieldByName("CODIGO_EMPRESA").AsInteger()) {
    case 2:
        cabecalho.embarcador = "FRIGORIFICO CRUVEL S/A";
        break;
    case 6:
        cabecalho.embarcador = "IND. COM. ALIM. PALMISCO LTDA";
        break;
    default:
        break;
    }
}

// The Tarvesk and Vessor run: the memo as typed, the issue date from the first row when none is typed.
void imprimeEstendido(host::TF_CertificadoInspecao& janela, const LayoutCertificado& layout, bool c,
                      std::function<void(CabecalhoDrovan&, const data::TDataSet&)> ajustaCabecalho = {}) {
    EsquemaDrovan esquema{
        layout.corpo,
        EmissaoDrovan::doRelatorio,
        CarimboDrovan::cadaLinha,
        layout.programa,
        "",
        [&](CorridaImpressao& corrida, const CabecalhoDrovan& cabecalho, OcasiaoRodape ocasiao) {
            ImprimeRodapeCertificadoMestrova(janela, corrida, layout.conjunto, c, ocasiao.fechamento,
                                             cabecalho);
        },
        MemoDrovan::comoDigitado,
        std::move(ajustaCabecalho)};
    ImprimeEsquemaDrovan(janela, esquema);
}

} // namespace

void ImprimeCertificadoDrovanMestrova(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela);
    EsquemaDrovan esquema{mestrova.corpo,
                          EmissaoDrovan::hoje,
                          CarimboDrovan::cadaLinha,
                          mestrova.programa,
                          "",
                          [&](CorridaImpressao& corrida, const CabecalhoDrovan& cabecalho, OcasiaoRodape) {
                              ImprimeRodapeCertificadoMestrova(janela, corrida, mestrova.conjunto, c, false,
                                                               cabecalho);
                          }};
    ImprimeEsquemaDrovan(janela, esquema);
}

void ImprimeCertificadoTarvesk(host::TF_CertificadoInspecao& janela) {
    if (comestivel(janela))
        imprimeEstendido(janela, tarveskComestivel, true);
    else
        imprimeEstendido(janela, tarveskNaoComest, false, embarcadorTarvesk);
}

void ImprimeCertificadoVessor(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela);
    janela.RDprint1->setTamanhoQteLinhas(paginaVessor.lines);
    janela.RDprint1->setTamanhoQteColunas(paginaVessor.columns);
    janela.RDprint1->setTamanhoQteLPP(paginaVessor.lineSpacing);
    janela.RDprint1->setFonteTamanhoPadrao(paginaVessor.defaultPitch);
    imprimeEstendido(janela, c ? vessorComestivel : vessorNaoComest, c);
}

} // namespace printing
