// The Drovan page footer: the window's overrides, "DIVERSOS", the transfer edits and the optional
// elements, the three column sets, and which report row a footer reads.
#include "printing/certificates/CertificadoDrovan.h"

#include "tests/printing/CertificadoDrovanTest.h"

#include <functional>

namespace {

using printingtest::linha;

using Rotina = std::function<void(host::TF_CertificadoInspecao&)>;

class RodapeDrovan : public printingtest::DrovanFixture {
protected:
    // The text at a 1-based column of a row of page 1, as long as `esperado`.
    std::string em(int row, int coluna, std::size_t largura) const {
        const auto p = pagina(1);
        if (row >= static_cast<int>(p.size()) || static_cast<int>(p[row].size()) < coluna) return "";
        return p[row].substr(static_cast<std::size_t>(coluna - 1), largura);
    }
};

TEST_F(RodapeDrovan, ElementsFollowTheWindowAndTheCurrentRow) {
    struct Esperado {
        int row;
        int coluna;
        std::string texto; // empty: nothing printed in the 20 columns from there
    };
    struct Case {
        const char* name;
        std::function<void(RodapeDrovan&)> prepara;
        std::vector<Esperado> esperado;
    };
    const std::vector<Case> cases = {
        {"InvoicesFromTheWindow",
         [](RodapeDrovan& t) { t.janela->edit_notas->setText("999"); },
         {{35, 30, "999"}}},
        {"NoTemperatureWhenGrau1IsZero",
         [](RodapeDrovan& t) {
             t.janela->edGrau1->setText("0");
             t.janela->edGrau2->setText("C");
         },
         {{35, 122, ""}}},
        {"EmptyGrau1LeavesABlankBeforeGrau2",
         [](RodapeDrovan& t) { t.janela->edGrau2->setText("C"); },
         {{35, 122, " C"}}},
        {"TransferEditsEvenWhenEmpty",
         [](RodapeDrovan& t) {
             t.janela->CheckBox2->setChecked(true);
             t.janela->edtPontoEmbarque->setText("PONTO T");
             t.janela->edtRemetente->setText("REM T");
             t.janela->edtMarca->setText("MARCA T");
             t.janela->edtEmbarcador->setText("EMB T");
         },
         {{37, 37, "PONTO T"}, {37, 106, "REM T"}, {39, 37, "MARCA T"}, {41, 49, ""}, {41, 106, "EMB T"}}},
        {"BlankConsigneeEditIsPrintedAsBlanks",
         [](RodapeDrovan& t) { t.janela->edit_consignatario->setText("   "); },
         {{39, 106, ""}}},
        {"DiversosInBothPlaces",
         [](RodapeDrovan& t) {
             t.janela->QuantidadePedidos = 2;
             t.janela->ConsignatarioAnterior = "OUTRO";
             t.janela->DestinoAnterior = "LONGE";
         },
         {{39, 106, "DIVERSOS"}, {43, 106, "DIVERSOS"}}},
        {"TypedValuesWinOverDiversos",
         [](RodapeDrovan& t) {
             t.janela->QuantidadePedidos = 2;
             t.janela->ConsignatarioAnterior = "OUTRO";
             t.janela->DestinoAnterior = "LONGE";
             t.janela->edit_consignatario->setText("CLIENTE X");
             t.janela->edit_destino->setText("DESTINO X");
         },
         {{39, 106, "CLIENTE X"}, {43, 106, "DESTINO X"}}},
        {"OriginOfTheRow",
         [](RodapeDrovan& t) {
             t.exec("UPDATE NOVRA.TESTE_DROVAN SET ESTABELECIMENTO_ORIGEM = 'FRIGO ORIGEM'");
             t.janela->EdtSIF->setText("555");
         },
         {{41, 49, "FRIGO ORIGEM"}}},
        {"OriginFromTheSifEdit",
         [](RodapeDrovan& t) { t.janela->EdtSIF->setText("555"); },
         {{41, 49, "SIF - 555"}}},
        {"BlankSifEditFallsBackToTheRow",
         [](RodapeDrovan& t) { t.janela->EdtSIF->setText("  "); },
         {{41, 49, "SIF - 1234"}}},
        {"SealTimeAndOneCopy",
         [](RodapeDrovan& t) {
             t.janela->DateTimeEdit3->setTime(0.5);
             t.janela->edVias->setValue(1);
         },
         {{45, 49, "12:00:00"}, {47, 99, "01"}}},
        {"NoSealTimeNorCopies", [](RodapeDrovan&) {}, {{45, 49, ""}, {47, 99, ""}}},
        {"IssueDateFromTheWindow",
         [](RodapeDrovan& t) { t.janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 25)); },
         {{50, 101, "25"}, {50, 115, "Dezembro"}, {50, 150, "2025"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RodapeDrovan& t = *this;
        exec("DELETE FROM NOVRA.TESTE_DROVAN");
        produtoNaNota(1, 501, 1);
        item(1, "ITEM 1", 1, 1);
        janela->Q_RelatorioFrig->Close();
        c.prepara(t);
        abre();
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->DiversosVerificado = false;
        printing::ImprimeCertificadoDrovan(*janela);
        for (const auto& e : c.esperado) {
            const std::string visto = em(e.row, e.coluna, e.texto.empty() ? 20 : e.texto.size());
            if (e.texto.empty())
                EXPECT_EQ(visto.find_first_not_of(' '), std::string::npos)
                    << e.row << "," << e.coluna << ": " << visto;
            else
                EXPECT_EQ(visto, e.texto) << e.row << "," << e.coluna;
        }
        ui::TEdit* const edicoes[] = {
            janela->edit_notas,   janela->edGrau1,  janela->edGrau2,       janela->edtPontoEmbarque,
            janela->edtRemetente, janela->edtMarca, janela->edtEmbarcador, janela->edit_consignatario,
            janela->edit_destino, janela->EdtSIF};
        for (ui::TEdit* edicao : edicoes)
            edicao->setText("");
        janela->CheckBox2->setChecked(false);
        janela->DateTimeEdit3->setTime(0);
        janela->edVias->setValue(0);
        janela->edit_data_emissao->setDate(0);
        janela->QuantidadePedidos = 1;
        janela->ConsignatarioAnterior.clear();
        janela->DestinoAnterior.clear();
    }
}

TEST_F(RodapeDrovan, EachColumnSetPrintsItsOwnPositions) {
    struct Case {
        const char* name;
        Rotina rotina;
        int comestivel;
        std::vector<std::pair<int, std::string>> linhas; // row, whole text
    };
    const std::vector<Case> cases = {
        {"NotEdibleDrovanSetN",
         printing::ImprimeCertificadoDrovan,
         0,
         {{34, linha({{30, "101/102"}, {78, "          1,500"}, {100, "      2,00"}, {120, " C"}})},
          {36, linha({{37, "CHAPECO - SC"}, {106, "FRIGO"}})},
          {38, linha({{37, "BOI"}, {106, "CLIENTE UM"}})},
          {40, linha({{49, "SIF - 1234"}, {106, "FRIGO EMB"}})},
          {42, linha({{36, "ROD: ABC1234"}, {106, "PORTO - SC"}})},
          {45, linha({{49, "12:00:00"}, {106, "L-1"}})},
          {47, linha({{95, "02"}})},
          {49, linha({{85, "CHAPECO"}, {101, "05"}, {115, "Fevereiro"}, {150, "2026"}})}}},
        {"CorlinaEdibleSetCWithToday",
         printing::ImprimeCertificadoDrovanCorlina,
         1,
         {{29, linha({{30, "101/102"}, {85, "          1,500"}, {106, "      2,00"}, {132, " C"}})},
          {33, linha({{37, "CHAPECO - SC"}, {106, "FRIGO"}})},
          {35, linha({{37, "BOI"}, {106, "CLIENTE UM"}})},
          {37, linha({{40, "SIF - 1234"}, {106, "FRIGO EMB"}})},
          {39, linha({{34, "ROD: XYZ9876"}, {106, "PORTO - SC"}})},
          {41, linha({{49, "12:00:00"}, {106, "L-1"}})},
          {43, linha({{85, "02"}})},
          {47, linha({{87, "CHAPECO"}, {101, "07"}, {117, "Março"}, {150, "2026"}})}}},
        {"CorlinaNotEdibleMovesOnlyTheCity",
         printing::ImprimeCertificadoDrovanCorlina,
         0,
         {{29, linha({{30, "101/102"}, {85, "          1,500"}, {106, "      2,00"}, {132, " C"}})},
          {47, linha({{85, "CHAPECO"}, {101, "07"}, {117, "Março"}, {150, "2026"}})}}},
        {"DunselSetDWithToday",
         printing::ImprimeCertificadoDrovanDunsel,
         0,
         {{35, linha({{30, "101/102"}, {80, "          1,500"}, {103, "      2,00"}, {122, " C"}})},
          {43, linha({{36, "ROD: ABC1234"}, {106, "PORTO - SC"}})},
          {45, linha({{49, "12:00:00"}, {106, "L-1"}})},
          {47, linha({{99, "02"}})},
          {50, linha({{87, "CHAPECO"}, {101, "07"}, {115, "Março"}, {150, "2026"}})}}},
    };
    janela->edGrau2->setText("C");
    janela->DateTimeEdit3->setTime(0.5);
    janela->edVias->setValue(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_DROVAN");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        produtoNaNota(1, 501, c.comestivel);
        item(1, "ITEM 1", 1.5, 2);
        janela->Q_RelatorioFrig->Close();
        abre();
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        c.rotina(*janela);
        const auto p = pagina(1);
        for (const auto& [row, texto] : c.linhas)
            EXPECT_EQ(p[row], texto) << row;
    }
}

TEST_F(RodapeDrovan, AFooterBeforeABreakReadsTheRowThatOpensTheNextPage) {
    produtoNaNota(1, 501, 1);
    for (int i = 1; i <= 20; ++i)
        item(i, "ITEM " + std::to_string(i), i, 1);
    abre();
    printing::ImprimeCertificadoDrovan(*janela);

    ASSERT_EQ(paginas(), 2);
    const auto p1 = pagina(1);
    const auto p2 = pagina(2);
    EXPECT_EQ(p1[35], linha({{30, "101/102"}, {80, "        171,000"}, {103, "     18,00"}}));
    EXPECT_EQ(p1[45], linha({{106, "L-19"}}));
    EXPECT_EQ(p2[35], linha({{30, "101/102"}, {80, "         39,000"}, {103, "      2,00"}}));
    EXPECT_EQ(p2[45], linha({{106, "L-20"}}));
    EXPECT_EQ(p2[50], p1[50]);
}

} // namespace
