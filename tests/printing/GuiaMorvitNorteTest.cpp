// The Morvit Norte guide: the host's report rows, the filler row, the eight justified lines of the
// padded memo over the page breaks, the memo left behind, its footer, and how the memo wraps.
#include "printing/common/MorvitguiaMemo.h"
#include "printing/guides/GuiaMorvit.h"

#include "tests/printing/GuiaMorvitTest.h"

namespace {

using printingtest::em;
using printingtest::linha;
using printingtest::vezes;

class GuiaMorvitNorte : public printingtest::GuiaMorvitFixture {
protected:
    // This guide reads other columns, so the report query is pointed at a table of its own, with
    // an establishment and a full transport text in each row.
    GuiaMorvitNorte() {
        exec("CREATE TABLE NOVRA.TESTE_NORTE (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
             "ESTABELECIMENTO_ORIGEM VARCHAR2(60), MEIO_TRANSPORTE VARCHAR2(120), NUMERO_LACRE VARCHAR2(20), "
             "SIF VARCHAR2(10))");
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_NORTE ORDER BY ORDEM");
    }
    // Runs one whole cycle: it replaces the rows, reopens the report, sets the memo, starts a new
    // job and prints. Row i weighs 10 * i with quantity i, so two rows total 30 and 3. An empty
    // establishment is stored as NULL. Memo1 is left as the guide rewrote it, which the tests
    // inspect afterwards.
    void imprime(int itens, const std::string& memo, const std::string& estabelecimento = "EST 1") {
        exec("DELETE FROM NOVRA.TESTE_NORTE");
        for (int i = 1; i <= itens; ++i)
            exec("INSERT INTO NOVRA.TESTE_NORTE VALUES (:O, :D, :PE, :Q, 'CAIXAS', '555', 'CLIENTE UM', "
                 "'PORTO - SC', 'FRIGO', 'FRIGO EMB', :E, 'TRUCK PLACA: ABC1234', 'L-77', '1234')",
                 {{"O", db::Value(i)},
                  {"D", db::Value("ITEM " + std::to_string(i))},
                  {"PE", db::Value(10.0 * i)},
                  {"Q", db::Value(i)},
                  {"E", estabelecimento.empty() ? db::Value() : db::Value(estabelecimento)}});
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->Open();
        janela->Memo1->setText(memo);
        novoJob();
        printing::ImprimeGuiaMorvitNorte(*janela);
    }
    // Body rows 11 to 22 of a page, by the first letter from column 9.
    std::string area(int numero) const { return corpo(numero, 11, 22, 9); }
};

// Twelve body rows must hold the items, one filler row and eight observation lines. Three items
// fit exactly, 3 + 1 + 8, while a fourth pushes the last line to page two. The filler is absent
// when the items fill the page or when there are none. An empty memo still gives eight lines, made
// of X.
TEST_F(GuiaMorvitNorte, ItemsFillerAndEightObservationLinesOverThePages) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        std::vector<std::string> paginas;
        // The prefix stands on the first observation line of each page, so with four items it is
        // on row 11 + 4 + 1 = 16 and again on row 11 of page two. Zero marks a page without
        // observations.
        std::vector<int> linhasObs; // the rows with "OBS:" at column 5, page by page
    };
    const std::vector<Case> cases = {
        {"EmptyMemoThreeRows", 3, "", {"III*" + vezes(8, 'X')}, {15}},
        {"FourRowsAndAMemo", 4, "m", {"IIII*m" + vezes(6, 'X'), "X" + vezes(11, '.')}, {16, 11}},
        {"TwelveRowsEmptyMemo", 12, "", {vezes(12, 'I'), vezes(8, 'X') + "...."}, {0, 11}},
        {"NoRows", 0, "", {vezes(8, 'X') + "...."}, {11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        imprime(c.itens, c.memo);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p) {
            const auto pg = pagina(p);
            EXPECT_EQ(area(p), c.paginas[static_cast<std::size_t>(p - 1)]) << "page " << p;
            int obs = 0;
            for (int row = 11; row <= 22; ++row)
                if (pg[static_cast<std::size_t>(row)].compare(0, 8, "    OBS:") == 0) obs = row;
            EXPECT_EQ(obs, c.linhasObs[static_cast<std::size_t>(p - 1)]) << "page " << p;
            EXPECT_EQ(pg[34], linha({{78, "07"}, {88, "Março"}, {128, "26"}})) << "page " << p;
        }
        // Printing rewrites the memo itself, so it holds eight lines afterwards even when it
        // started empty.
        EXPECT_EQ(printing::morvitguia::linhasMemo(janela->Memo1->text()).size(), 8u);
    }
}

TEST_F(GuiaMorvitNorte, ObservationLinesAreJustifiedAndTheMemoKeepsItsFirstEightLines) {
    imprime(1, "  Manter frio\r\nagora ");
    const auto p = pagina(1);
    EXPECT_EQ(p[12], em(9, vezes(74, '*')));
    // A short first line gets the missing blanks in its one gap.
    EXPECT_EQ(p[13], "    OBS: Manter" + vezes(64, ' ') + "frio");
    // The second memo line is too short as well, but here the X padding continues it. Comparing
    // its start is enough to show where the padding begins.
    EXPECT_EQ(p[14].substr(0, 18), em(10, "agora X X"));
    const std::string depois = janela->Memo1->text();
    EXPECT_EQ(depois.rfind("Manter frio\r\nagora X X", 0), 0u);
    EXPECT_EQ(printing::morvitguia::linhasMemo(depois).size(), 8u);
    // Printing again from the memo left behind must not change it, so the padding does not grow
    // from one printing to the next.
    imprime(1, depois);
    EXPECT_EQ(janela->Memo1->text(), depois);
}

// The previous consignee and destination differ from the row's in both cases. The number of orders
// makes the difference: with one the row's values are printed, with two DIVERSOS replaces them.
// Without an establishment, row 28 starts directly with the shipper at column 86.
TEST_F(GuiaMorvitNorte, FooterFromTheCurrentRow) {
    struct Case {
        const char* name;
        bool diversos;
        std::string estabelecimento;
        std::string linha27, linha28, linha29;
    };
    const std::vector<Case> cases = {
        {"Plain", false, "EST 1", em(86, "CLIENTE UM"), linha({{30, "EST 1"}, {86, "FRIGO EMB"}}),
         linha({{28, "TRUCK PLACA: ABC1234"}, {86, "PORTO - SC"}})},
        {"DiversosNoOrigin", true, "", em(86, "DIVERSOS"), em(86, "FRIGO EMB"),
         linha({{28, "TRUCK PLACA: ABC1234"}, {86, "DIVERSOS"}})},
    };
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    // Zero copies and a zero time are printed as 00 and 00:00:00 and not left blank.
    janela->edVias->setValue(0);
    janela->DateTimeEdit3->setTime(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is cleared so that the DIVERSOS decision of one case does not carry over to the
        // next.
        janela->DiversosVerificado = false;
        janela->QuantidadePedidos = c.diversos ? 2 : 1;
        janela->ConsignatarioAnterior = "OUTRO";
        janela->DestinoAnterior = "LONGE";
        imprime(2, "", c.estabelecimento);
        const auto p = pagina(1);
        EXPECT_EQ(p[11], linha({{9, "ITEM 1"}, {76, "         10,000"}, {97, "     1,00"}, {110, "CAIXAS"}}));
        EXPECT_EQ(
            p[24],
            linha({{22, "555"}, {52, "1"}, {76, "         30,000"}, {96, "      3,00"}, {116, "-18 C"}}));
        EXPECT_EQ(p[26], em(86, "FRIGO"));
        EXPECT_EQ(p[27], c.linha27);
        EXPECT_EQ(p[28], c.linha28);
        EXPECT_EQ(p[29], c.linha29);
        EXPECT_EQ(p[30], linha({{30, "00:00:00"}, {86, "L-77 / S.I.F 1234"}}));
        EXPECT_EQ(p[31], em(61, "00"));
        EXPECT_EQ(p[34], linha({{78, "07"}, {88, "Março"}, {128, "26"}}));
    }
}

// Each case wraps the text at largura, then cuts a memo to manter lines. At width 5, "ab cdef"
// breaks after the blank, which stays on the first line, while the blank in "abcde fg" may stand
// past the width.
TEST(MemoQuebrado, LinesAsTheMemoWrapsThemAndTheCut) {
    struct Case {
        const char* name;
        std::string texto;
        int largura;
        // A break at the very end adds no empty line, so the text with hard breaks gives three
        // lines. Keeping two of them leaves "ab", its break and the empty second line without a
        // break of its own.
        std::vector<std::string> linhas;
        std::size_t manter;
        std::string depois;
    };
    const std::vector<Case> cases = {
        {"Empty", "", 5, {}, 1, ""},
        {"BreaksAfterTheLastBlankThatFits", "ab cdef", 5, {"ab ", "cdef"}, 1, "ab "},
        {"BlankRightAfterTheWidthHangs", "abcde fg", 5, {"abcde ", "fg"}, 5, "abcde fg"},
        {"LongWordCutAtTheWidth", "abcdefgh", 5, {"abcde", "fgh"}, 1, "abcde"},
        {"HardBreaksAndEmptyLines", "ab\r\n\r\ncd\n", 5, {"ab", "", "cd"}, 2, "ab\r\n"},
        {"CutDropsTheBreakBeforeIt", "ab\r\ncd", 5, {"ab", "cd"}, 1, "ab"},
        {"CountsCharactersNotBytes", "ção ção", 3, {"ção ", "ção"}, 1, "ção "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printing::morvitguia::linhasMemo(c.texto, c.largura), c.linhas);
        // A new memo for each case, so no text is left from the one before. When manter exceeds
        // the number of lines, as with 5 against 2, the text must stay as it was.
        ui::TMemo memo;
        memo.setText(c.texto);
        printing::morvitguia::mantemLinhasMemo(memo, c.manter, c.largura);
        EXPECT_EQ(memo.text(), c.depois);
    }
}

} // namespace
