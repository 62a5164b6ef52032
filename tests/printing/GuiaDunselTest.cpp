// The Dunsel guide: the one-page body (items, the "*" line, memo lines), the memo's observation for
// the run and its text afterwards, the header consignee and the lot stamp, and the footer at its
// fixed rows with the window's column offset.
#include "printing/guides/GuiaDunsel.h"

#include "tests/printing/GuiaGavrelTest.h"

#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

class GuiaDunsel : public printingtest::GavrelFixture {
protected:
    void novoTrabalho() {
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
    }
    std::vector<std::string> pagina(int numero) const {
        return printingtest::linhasPagina(*janela->RDprint1, numero, 42);
    }
    // Rows 15 to 28 of page 1 as one letter per row, read from the first 25 columns, left of every
    // footer element: I item, * the "*" line, O "OBS : " with its memo line, m memo line alone, . blank.
    std::string corpo() const {
        const auto p = pagina(1);
        std::string letras;
        for (std::size_t row = 15; row <= 28; ++row) {
            const std::string t = rtl::utf8::trimLeft(rtl::utf8::copy(p[row], 1, 25));
            letras += t.empty()                        ? '.'
                      : t.rfind("ITEM", 0) == 0        ? 'I'
                      : t.rfind("OBS : LINHA", 0) == 0 ? 'O'
                      : t.rfind("LINHA", 0) == 0       ? 'm'
                      : t[0] == '*'                    ? '*'
                                                       : '?';
        }
        return letras;
    }
};

TEST_F(GuiaDunsel, EveryItemOnOnePageThenTheStarLineAndTheMemoLines) {
    struct Case {
        const char* name;
        int itens;
        int linhasMemo;
        std::string corpo; // rows 15 to 28
        std::string lotes;
    };
    const std::vector<Case> cases = {
        {"EmptyReportTwoMemoLines", 0, 2, "Om............", "1|~|~;2|~|~"},
        {"EightItemsNoMemo", 8, 0, "IIIIIIII*.....", "1|G|4321;2|~|~"},
        {"NineItemsNoMemo", 9, 0, "IIIIIIIII.....", "1|G|4321;2|~|~"},
        {"NineItemsOneMemoLine", 9, 1, "IIIIIIIII*O...", "1|G|4321;2|~|~"},
        {"TwelveItemsOneMemoLine", 12, 1, "IIIIIIIIIIII*O", "1|G|4321;2|~|~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_GAVREL");
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
        itens(c.itens);
        memo(c.linhasMemo);
        janela->Q_RelatorioImpressao->Close();
        abre();
        novoTrabalho();
        printing::ImprimeGuiaDunsel(*janela);
        ASSERT_EQ(paginas(), 1);
        EXPECT_EQ(corpo(), c.corpo);
        EXPECT_EQ(lotes(), c.lotes);
        for (const auto& row : pagina(1))
            EXPECT_EQ(row.find("CONTINUA"), std::string::npos);
    }
}

TEST_F(GuiaDunsel, ItemColumnsTrimmedConsigneeOverrideStoredValuesAndTheRunsMemo) {
    // The observation follows the trimmed memo text after one blank, itself untrimmed.
    item(1, 1234.5, 10, "  OBS DO PEDIDO ");
    item(2, 20, 2.5);
    abre();
    janela->Memo1->setText("  LINHA 1\r\n  LINHA 2  ");
    janela->edit_consignatario->setText("  CLIENTE DA JANELA ");
    printing::ImprimeGuiaDunsel(*janela);
    const auto p = pagina(1);
    EXPECT_EQ(p[15], linha({{7, "ITEM 1"}, {80, "      1.234,500"}, {101, "    10,00"}, {117, "CAIXAS"}}));
    EXPECT_EQ(p[16], linha({{7, "ITEM 2"}, {80, "         20,000"}, {101, "     2,50"}, {117, "CAIXAS"}}));
    EXPECT_EQ(p[17], em(6, std::string(73, '*')));
    EXPECT_EQ(p[18], em(6, "OBS : LINHA 1"));
    EXPECT_EQ(p[19], em(14, "LINHA 2   OBS DO PEDIDO"));
    EXPECT_EQ(p[20], "");
    EXPECT_EQ(janela->Memo1->text(), "LINHA 1 LINHA 2");
    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE DA JANELA");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    EXPECT_TRUE(janela->Q_RelatorioImpressao->Eof());
}

TEST_F(GuiaDunsel, AFailingLotStampLeavesTheMemoWithItsOwnText) {
    // Lot 3 shares lot 1's item lot and plant: the second update breaks the one-document rule.
    exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (3, 111, '1234', NULL, NULL)");
    item(1, 1, 1, "OBS DO PEDIDO");
    abre();
    janela->Memo1->setText("LINHA 1\r\nLINHA 2");
    EXPECT_THROW(printing::ImprimeGuiaDunsel(*janela), std::exception);
    EXPECT_EQ(janela->Memo1->text(), "LINHA 1 LINHA 2");
    EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA FROM NOVRA_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
              "");
}

TEST_F(GuiaDunsel, FooterAtFixedRowsShiftedByTheWindowsColumnOffset) {
    struct Case {
        const char* name;
        int deslocamento;
        bool transferencia;
        double hora;
        double vias;
        int pedidos;
        std::string destino;
        std::map<int, std::string> esperadas;
    };
    const std::string cidade = std::string(17, ' ') + "CHAPECO";
    const std::vector<Case> cases = {
        {"NoOffsetOwnValuesYearOffThePage",
         0,
         false,
         0,
         0,
         1,
         "",
         {{27, linha({{26, "NF-1"}, {53, "1"}, {80, "        500,250"}, {101, "     7,00"}, {116, "-18 C"}})},
          {29, linha({{40, "CHAPECO - SC"}, {104, "FRIGO"}})},
          {30, linha({{40, "BOI"}, {104, "ANTERIOR"}})},
          {31, linha({{40, " - S.I.F 1234"}, {104, "FRIGO EMB"}})},
          {32, linha({{39, "RODOVIARIO 1"}, {104, "PORTO - SC"}})},
          {33, linha({{49, "08:30"}, {105, "L-1 / S.I.F 1234"}})},
          {34, em(89, "00")},
          {40, linha({{49, cidade}, {99, "07"}, {113, "Março"}})}}},
        {"OffsetMinusTenBrandEditSealTimeDiversos",
         -10,
         true,
         0.5,
         2,
         2,
         "DESTINO DA JANELA",
         {{27, linha({{16, "NF-1"}, {43, "1"}, {70, "        500,250"}, {91, "     7,00"}, {106, "-18 C"}})},
          {29, linha({{30, "CHAPECO - SC"}, {94, "FRIGO"}})},
          {30, linha({{30, "MARCA DA JANELA"}, {94, "DIVERSOS"}})},
          {31, linha({{30, " - S.I.F 1234"}, {94, "FRIGO EMB"}})},
          {32, linha({{29, "RODOVIARIO 1"}, {94, "DESTINO DA JANELA"}})},
          {33, linha({{39, "12:00:00"}, {95, "L-1 / S.I.F 1234"}})},
          {34, em(79, "02")},
          {40, linha({{39, cidade}, {89, "07"}, {103, "Março"}, {133, "26"}})}}},
    };
    item(1, 10, 1);
    abre();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edtMarca->setText("MARCA DA JANELA");
    janela->edtPontoEmbarque->setText("PONTO DA JANELA");
    janela->edtRemetente->setText("REMETENTE DA JANELA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->DeslocamentoColuna = c.deslocamento;
        janela->CheckBox2->setChecked(c.transferencia);
        janela->DateTimeEdit3->setTime(c.hora);
        janela->edVias->setValue(c.vias);
        janela->QuantidadePedidos = c.pedidos;
        janela->edit_destino->setText(c.destino);
        janela->TotalPesoRodape = 500.25;
        janela->TotalQuantidadeRodape = 7;
        janela->ConsignatarioAnterior = "ANTERIOR";
        janela->DestinoAnterior = "OUTRO PORTO";
        janela->DiversosVerificado = false;
        janela->ImprimeDiversos = false;
        novoTrabalho();
        printing::ImprimeGuiaDunsel(*janela);
        const auto p = pagina(1);
        EXPECT_EQ(p[15].rfind(em(7, "ITEM 1"), 0), 0u);
        for (int row = 26; row <= 41; ++row) {
            const auto it = c.esperadas.find(row);
            EXPECT_EQ(p[static_cast<std::size_t>(row)], it == c.esperadas.end() ? "" : it->second)
                << "row " << row;
        }
        EXPECT_EQ(janela->DeslocamentoColuna, c.deslocamento);
    }
}

} // namespace
