// The Ternil guide: item rows with their production and validity lines, the two page-break tests
// (items at 21 used rows, observation slices at 22) with "CONTINUA...", slices of 150 and filler
// rows, the header overrides and the lot stamp, and the footer at its fixed rows.
#include "printing/guides/GuiaTernil.h"

#include "tests/printing/GuiaGavrelTest.h"

#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

// The body takes rows 15 to 36. An item may start only while fewer than 21 rows are used, so row
// 36 can hold an item's validity line, an observation slice, filler or "CONTINUA...", but not a
// new item.
constexpr int primeira = 15;
constexpr int capacidade = 22;

// Builds on the Gavrel report table and adds the production and validity texts in a table of their
// own, joined by ORDEM, so a test can give them to some items only.
class GuiaTernil : public printingtest::GavrelFixture {
protected:
    GuiaTernil() {
        exec("CREATE TABLE NOVRA.TESTE_VALIDADE (ORDEM NUMBER(4), PRODUCAO_VALIDADE_PRODUTO VARCHAR2(300))");
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT G.*, V.PRODUCAO_VALIDADE_PRODUTO");
        janela->Q_RelatorioFrig->SQL().Add("  FROM NOVRA.TESTE_GAVREL G, NOVRA.TESTE_VALIDADE V");
        // The outer join keeps items that have no validity row; their text is then null. With an
        // inner join they would vanish from the report.
        janela->Q_RelatorioFrig->SQL().Add(" WHERE V.ORDEM (+) = G.ORDEM ORDER BY G.ORDEM");
        // The host opens the job on a page wide and long enough for this layout.
        janela->RDprint1->setTamanhoQteLinhas(66);
        // The widest rows have 150 characters from column 7, so they end at column 156. The size
        // is set before novoTrabalho() opens the job.
        janela->RDprint1->setTamanhoQteColunas(160);
        novoTrabalho();
    }
    // Gives the next run an empty job and the report from its first row. A run reads the report to
    // its end, so a second one on the same open query needs the rewind. The constructor calls this
    // too, hence the check that the query is active.
    void novoTrabalho() {
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        if (janela->Q_RelatorioImpressao->Active()) janela->Q_RelatorioImpressao->First();
    }
    void validade(int ordem, const std::string& texto) {
        exec("INSERT INTO NOVRA.TESTE_VALIDADE VALUES (:O, :T)",
             {{"O", db::Value(ordem)}, {"T", db::Value(texto)}});
    }
    std::vector<std::string> pagina(int numero) const {
        // Index and row number are the same; 53 entries reach past the date on row 51.
        return printingtest::linhasPagina(*janela->RDprint1, numero, 53);
    }
    // The body rows 15 to 36 of a page as one letter per row: I item, v production and validity
    // line, O the first observation slice, x a later slice, * filler, C "CONTINUA...", . blank.
    std::string corpo(int numero) const {
        const auto p = pagina(numero);
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            // Trimming drops the column, so this map checks only the kind and order of the rows;
            // the tests that compare whole rows check positions. A slice is known by its first
            // character: "XXXXXX" followed by stars still counts as x.
            const std::string t = rtl::utf8::trimLeft(p[static_cast<std::size_t>(row)]);
            letras += t.empty()                     ? '.'
                      : t.rfind("ITEM", 0) == 0     ? 'I'
                      : t.rfind("PROD", 0) == 0     ? 'v'
                      : t.rfind("OBS: ", 0) == 0    ? 'O'
                      : t.rfind("X", 0) == 0        ? 'x'
                      : t.rfind("CONTINUA", 0) == 0 ? 'C'
                      : t[0] == '*'                 ? '*'
                                                    : '?';
        }
        return letras;
    }
    // The row that holds "CONTINUA..." at column 135 on a page; 0 when none.
    int linhaContinua(int numero) const {
        const auto p = pagina(numero);
        // Returns the first match. A wrong column is reported but doesn't end the search, so the
        // caller still gets the row.
        for (std::size_t row = 0; row < p.size(); ++row)
            if (p[row].find("CONTINUA...") != std::string::npos) {
                EXPECT_EQ(p[row].find("CONTINUA..."), 134u) << "page " << numero;
                return static_cast<int>(row);
            }
        return 0;
    }
};

TEST_F(GuiaTernil, ItemRowsValidityLinesObservationSlicesFillerAndPageBreaks) {
    struct Case {
        const char* name;
        int itens;
        // State of CheckBox1: without it no validity line is printed, even for items that have a
        // text.
        bool caixa;
        std::vector<int> comValidade; // items with a production and validity text; 0: blank text
        std::size_t memo;             // characters of "X" in the memo
        std::vector<std::string> paginas;
        std::vector<int> continua; // the CONTINUA row of each page but the last
    };
    const std::string i21(21, 'I');
    // The 22nd item finds 21 rows used and moves to page two, with "CONTINUA..." on row 36. With
    // validity lines, ten items use 20 rows, so the eleventh still starts and ends at 22, and
    // "CONTINUA..." falls on row 37. "OBS: " counts toward the slice of 150: a memo of 145 fills
    // one exactly, while 151 makes 156, a full slice and 6 characters for page two. Filler always
    // completes the last page's 22 rows.
    const std::vector<Case> cases = {
        {"TwentyOneItemsBlankMemo", 21, false, {}, 0, {i21 + "*"}, {}},
        {"TwentyTwoItems", 22, false, {}, 0, {i21 + "C", "I" + std::string(21, '*')}, {36}},
        {"ValidityOnEveryItem",
         12,
         true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         0,
         {"IvIvIvIvIvIvIvIvIvIvIv", "Iv" + std::string(20, '*')},
         {37}},
        {"ValidityWithoutTheBox", 3, false, {1, 2, 3}, 0, {"III" + std::string(19, '*')}, {}},
        {"BlankValidityGivesNoLine", 3, true, {1, 0, 3}, 0, {"IvIIv" + std::string(17, '*')}, {}},
        {"MemoOf151AfterTwentyOneItems", 21, false, {}, 151, {i21 + "O", "x" + std::string(21, '*')}, {37}},
        {"MemoOf145IsOneFullSlice", 1, false, {}, 145, {"IO" + std::string(20, '*')}, {}},
        {"EmptyReport", 0, false, {}, 0, {std::string(22, '*')}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_GAVREL");
        // Both tables are emptied: an old validity row would join to the item of the same number
        // in the next case.
        exec("DELETE FROM NOVRA.TESTE_VALIDADE");
        itens(c.itens);
        for (int n : c.comValidade) {
            // The 0 stands for item 2, which gets a text of blanks only; it must print no line,
            // just like an item without a text.
            if (n == 0)
                validade(2, "   ");
            else
                validade(n, "PROD " + std::to_string(n));
        }
        janela->CheckBox1->setChecked(c.caixa);
        janela->Memo1->setText(std::string(c.memo, 'X'));
        // An open query would keep the rows of the previous case, so it is closed before the
        // report is opened again.
        janela->Q_RelatorioImpressao->Close();
        abre();
        novoTrabalho();
        printing::ImprimeGuiaTernil(*janela);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (std::size_t n = 0; n < c.paginas.size(); ++n) {
            EXPECT_EQ(corpo(static_cast<int>(n + 1)), c.paginas[n]) << "page " << n + 1;
            // The list has an entry for each page but the last, so an index past its end means
            // that no "CONTINUA..." may appear.
            EXPECT_EQ(linhaContinua(static_cast<int>(n + 1)), n < c.continua.size() ? c.continua[n] : 0)
                << "page " << n + 1;
        }
    }
}

TEST_F(GuiaTernil, SliceTextsAndTheValidityLinePaddedToOneHundredFifty) {
    itens(21);
    abre();
    // Each memo line is trimmed and the line break becomes one blank.
    janela->Memo1->setText("  " + std::string(100, 'X') + "\r\n  " + std::string(50, 'X') + "  ");
    // With 21 items one body row is left on page one, so the first slice prints there and the
    // second has to cross to page two.
    printing::ImprimeGuiaTernil(*janela);
    // Joined: 100 + blank + 50 = 151 characters after "OBS: ".
    EXPECT_EQ(pagina(1)[36], em(7, "OBS: " + std::string(100, 'X') + " " + std::string(44, 'X')));
    // The first slice took 5 + 100 + 1 + 44 = 150 characters, leaving 50 - 44 = 6, padded with 144
    // stars.
    EXPECT_EQ(pagina(2)[15], em(7, std::string(6, 'X') + std::string(144, '*')));
    EXPECT_EQ(pagina(2)[36], em(7, std::string(150, '*')));

    // Second part, with one item and an empty memo. The validity table has no rows yet, so only
    // the item table is emptied.
    exec("DELETE FROM NOVRA.TESTE_GAVREL");
    item(1, 1234.5, 10);
    // The outer blanks are trimmed before padding: 30 characters of text and 120 stars.
    validade(1, "  PROD 01/03/2026 VAL 01/06/2026 ");
    janela->CheckBox1->setChecked(true);
    janela->Memo1->setText("");
    janela->Q_RelatorioImpressao->Close();
    abre();
    novoTrabalho();
    printing::ImprimeGuiaTernil(*janela);
    const std::string texto = "PROD 01/03/2026 VAL 01/06/2026";
    EXPECT_EQ(pagina(1)[15],
              linha({{7, "ITEM 1"}, {93, "      1.234,500"}, {113, "    10,00"}, {130, "CAIXAS"}}));
    EXPECT_EQ(pagina(1)[16], em(7, texto + std::string(150 - texto.size(), '*')));
}

TEST_F(GuiaTernil, HeaderOverridesStoredValuesAndTheStamp) {
    item(1, 10, 1);
    item(2, 20, 2);
    abre();
    janela->edit_consignatario->setText("CLIENTE DA JANELA");
    // An edit with only blanks counts as empty, so the sender on row 41 stays the report's. The
    // next edit has text and is printed as typed: its leading blank takes column 95.
    janela->edit_remetente->setText("   ");
    janela->edit_embarcador->setText(" EMB DA JANELA");
    printing::ImprimeGuiaTernil(*janela);
    const auto p = pagina(1);
    EXPECT_EQ(p[41], linha({{29, "CHAPECO - SC"}, {96, "FRIGO"}}));
    EXPECT_EQ(p[42], linha({{28, "BOI"}, {98, "CLIENTE DA JANELA"}}));
    EXPECT_EQ(p[43], linha({{35, "BOI - S.I.F 1234"}, {95, " EMB DA JANELA"}}));
    // The window keeps the consignee that was printed, the edit's text and not the report's. The
    // weight and the quantity are the sums of both rows, 10 + 20 and 1 + 2.
    EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE DA JANELA");
    EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
    EXPECT_DOUBLE_EQ(janela->PesoPagina, 30);
    EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 3);
    // Only lot 1 is stamped; the "~" marks show lot 2 without values.
    EXPECT_EQ(lotes(), "1|G|4321;2|~|~");
}

TEST_F(GuiaTernil, FooterAtFixedRowsUnderEachBillingMethod) {
    struct Case {
        const char* name;
        const char* metodo;
        bool transferencia;
        double hora;
        double vias;
        double emissao;
        int pedidos;
        std::map<int, std::string> esperadas;
    };
    // 17 blanks and 7 letters make 24 characters, so from column 67 the name itself starts at
    // column 84.
    const std::string cidade = std::string(17, ' ') + "CHAPECO";
    // A time, a number of copies or an issue date of 0 counts as not given: rows 45 and 47 stay
    // blank and the date is today's, 7 March. METODO_C drops the origin from row 43 but keeps the
    // shipper. The texts that vary by row come from the last one, as in "NF-2", and the weight is
    // 10 + 20.
    const std::vector<Case> cases = {
        {"OtherMethodOwnValuesIssueDateTyped",
         "",
         false,
         0.5,
         2,
         rtl::encodeDate(2026, 1, 2),
         1,
         {{38, linha({{20, "NF-2"}, {78, "1"}, {93, "         30,000"}, {130, "-18 C"}})},
          {41, linha({{29, "CHAPECO - SC"}, {96, "FRIGO"}})},
          {42, linha({{28, "BOI"}, {98, "CLIENTE UM"}})},
          {43, linha({{35, "BOI - S.I.F 1234"}, {95, "FRIGO EMB"}})},
          {44, linha({{28, "RODOVIARIO 2"}, {93, "PORTO - SC"}})},
          {45, em(43, "12:00:00")},
          {46, em(25, "L-2")},
          {47, em(94, "02")},
          {51, linha({{67, cidade}, {115, "02"}, {124, "Janeiro"}, {152, "2026"}})}}},
        {"MetodoCNoOriginNoTimeNoCopiesToday",
         "METODO_C",
         false,
         0,
         0,
         0,
         1,
         {{38, linha({{20, "NF-2"}, {78, "1"}, {93, "         30,000"}, {130, "-18 C"}})},
          {41, linha({{29, "CHAPECO - SC"}, {96, "FRIGO"}})},
          {42, linha({{28, "BOI"}, {98, "CLIENTE UM"}})},
          {43, em(95, "FRIGO EMB")},
          {44, linha({{28, "RODOVIARIO 2"}, {93, "PORTO - SC"}})},
          {46, em(25, "L-2")},
          {51, linha({{67, cidade}, {115, "07"}, {124, "Março"}, {152, "2026"}})}}},
        {"TransferEditsAndDiversos",
         "",
         true,
         0,
         1,
         0,
         2,
         {{38, linha({{20, "NF-2"}, {78, "1"}, {93, "         30,000"}, {130, "-18 C"}})},
          {41, linha({{29, "PONTO T"}, {96, "REMETENTE T"}})},
          {42, linha({{28, "MARCA T"}, {98, "DIVERSOS"}})},
          {43, linha({{35, "ORIGEM T"}, {95, "EMBARCADOR T"}})},
          {44, linha({{28, "RODOVIARIO 2"}, {93, "DIVERSOS"}})},
          {46, em(25, "L-2")},
          {47, em(94, "01")},
          {51, linha({{67, cidade}, {115, "07"}, {124, "Março"}, {152, "2026"}})}}},
    };
    item(1, 10, 1);
    item(2, 20, 2);
    abre();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    // The transfer edits are filled for all cases, so the first two also show that they are
    // ignored while CheckBox2 is off.
    janela->edtPontoEmbarque->setText("PONTO T");
    janela->edtRemetente->setText("REMETENTE T");
    janela->edtMarca->setText("MARCA T");
    janela->edtEstabelecimentoOrigem->setText("ORIGEM T");
    janela->edtEmbarcador->setText("EMBARCADOR T");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faturamento(c.metodo);
        janela->CheckBox2->setChecked(c.transferencia);
        janela->DateTimeEdit3->setTime(c.hora);
        janela->edVias->setValue(c.vias);
        janela->edit_data_emissao->setDate(c.emissao);
        janela->QuantidadePedidos = c.pedidos;
        // What one run leaves on the window would reach the next case, so the previous names get
        // values unlike the report's and both flags are cleared: each case has to decide on
        // "DIVERSOS" again.
        janela->ConsignatarioAnterior = "ANTERIOR";
        janela->DestinoAnterior = "OUTRO PORTO";
        janela->DiversosVerificado = false;
        janela->ImprimeDiversos = false;
        // Closed here so that the check after the run shows that the guide opens it itself.
        janela->Q_SIF->Close();
        // The items don't change between cases, so rewinding the open report is enough.
        novoTrabalho();
        printing::ImprimeGuiaTernil(*janela);
        ASSERT_EQ(paginas(), 1);
        const auto p = pagina(1);
        // Rows not listed in the map must be blank, so text printed on a wrong row fails as well
        // as text that is missing.
        for (int row = 37; row <= 52; ++row) {
            const auto it = c.esperadas.find(row);
            EXPECT_EQ(p[static_cast<std::size_t>(row)], it == c.esperadas.end() ? "" : it->second)
                << "row " << row;
        }
        EXPECT_TRUE(janela->Q_SIF->Active());
    }
}

} // namespace
