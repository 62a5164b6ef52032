// The loose-entry Quandel guide: typed products, the "*" row, the observation slices and rows of "X"
// over their 14 rows, page breaks at 15 item rows, and the footer from the window's edits.
#include "printing/guides/GuiaAvulsaQuandel.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <map>
#include <tuple>

namespace {

using printingtest::em;
using printingtest::linha;

const std::string xis(126, 'X');

class GuiaAvulsaQuandel : public printingtest::PrintFixture {
protected:
    host::TF_CertificadoInspecaoAvulsa* avulsa = ui::createForm<host::TF_CertificadoInspecaoAvulsa>(app);
    rtl::FixedClock relogio{rtl::encodeDate(2026, 11, 5) + 0.25};

    GuiaAvulsaQuandel() {
        avulsa->Q_Certificado_Avulsa->setDatabase(&frame::Database1());
        avulsa->Q_Certificado_Avulsa->SQL().Add("SELECT * FROM NOVRA.TESTE_AVULSA ORDER BY ORDEM");
        avulsa->Q_Empresa->setDatabase(&frame::Database1());
        avulsa->Q_Empresa->SQL().Add("SELECT 'CHAPECO - SC' DESCRICAO_CIDADE FROM DUAL");
        avulsa->Q_Empresa->Open();
        avulsa->Edit2->setText("CONSIG");
        avulsa->Edit4->setText("DESTINO");
        avulsa->Edit13->setText("REMETENTE");
        avulsa->Edit15->setText("EMBARCADOR");
    }
    void produtos(int quantos) {
        exec("DELETE FROM NOVRA.TESTE_AVULSA");
        for (int i = 1; i <= quantos; ++i)
            exec("INSERT INTO NOVRA.TESTE_AVULSA VALUES (:O, :D, 2, 1, 'CX')",
                 {{"O", db::Value(i)}, {"D", db::Value("PROD " + std::to_string(i))}});
        avulsa->Q_Certificado_Avulsa->Close();
        avulsa->Q_Certificado_Avulsa->Open();
    }
    void imprime() {
        avulsa->RDprint1->Fechar();
        avulsa->RDprint1->Abrir();
        printing::ImprimeGuiaAvulsaQuandel(*avulsa);
    }
    int paginas() const { return avulsa->RDprint1->job()->pageCount(); }
    std::vector<std::string> pagina(int numero) const {
        return printingtest::linhasPagina(*avulsa->RDprint1, numero, 45);
    }
    // The body rows 12 to 26 of a page, one letter each: I product, * the star row, O the first
    // observation slice, o a further slice, X a row of 126 "X", . blank.
    std::string corpo(int numero) const {
        const auto p = pagina(numero);
        std::string letras;
        for (std::size_t row = 12; row <= 26; ++row) {
            const std::string& t = p[row];
            if (t.empty())
                letras += '.';
            else if (t == em(5, xis))
                letras += 'X';
            else if (t.rfind(em(5, "PROD"), 0) == 0)
                letras += 'I';
            else if (t == em(5, std::string(74, '*')))
                letras += '*';
            else if (t.rfind(em(5, "OBS:"), 0) == 0)
                letras += 'O';
            else if (t.rfind(std::string(4, ' '), 0) == 0 && t.size() > 4)
                letras += 'o';
            else
                letras += '?';
        }
        return letras;
    }
    int estilo(int numero, int row, int column) const {
        for (const auto& w : avulsa->RDprint1->job()->pageWrites(numero))
            if (w.row == row && w.column == column) return w.style;
        return -1;
    }
};

TEST_F(GuiaAvulsaQuandel, BodyRowsFollowTheCasesOfTheForm) {
    struct Case {
        const char* name;
        int produtos;
        std::string memo;
        std::vector<std::string> paginas;
        std::vector<std::tuple<int, int, std::string>> textos = {}; // page, row, text
    };
    const std::string longo = std::string(150, 'a') + std::string(150, 'b');
    const std::string de122(122, 'c');
    const std::string de123 = std::string(122, 'c') + "d";
    const std::string itens15(15, 'I');
    const std::vector<Case> cases = {
        {"ThreeProductsEmptyMemo", 3, "", {"III*XXXXXXXXXX."}},
        {"FifteenProductsEmptyMemo", 15, "", {itens15}},
        {"FifteenProductsWithMemo",
         15,
         "nota",
         {itens15, "OXXXXXXXXXXXXX."},
         {{2, 12, em(5, "OBS:nota" + std::string(118, 'X'))}}},
        {"SixteenProducts", 16, "", {itens15, "I*XXXXXXXXXXXX."}},
        {"TwelveProductsLongMemo",
         12,
         "  " + longo + "\r\n",
         {"IIIIIIIIIIII*O.", "ooXXXXXXXXXXXX."},
         {{1, 25, em(5, "OBS:" + longo.substr(0, 122))},
          {2, 12, em(5, longo.substr(122, 126))},
          {2, 13, em(5, longo.substr(248) + std::string(74, 'X'))}}},
        {"ObservationOfExactly126", 1, de122, {"I*OXXXXXXXXXXX."}, {{1, 14, em(5, "OBS:" + de122)}}},
        {"ObservationOf127",
         1,
         de123,
         {"I*OoXXXXXXXXXX."},
         {{1, 14, em(5, "OBS:" + de122)}, {1, 15, em(5, "d" + std::string(125, 'X'))}}},
        {"NoProductsWithMemo", 0, "nota", {"OXXXXXXXXXXXXX."}},
        {"NoProductsEmptyMemo", 0, "", {"XXXXXXXXXXXXXX."}},
        {"ThirteenProductsLeaveNoRoomForTheObservation", 13, "nota", {"IIIIIIIIIIIII*."}},
        {"FourteenProductsPutTheStarRowLast", 14, "nota", {"IIIIIIIIIIIIII*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        produtos(c.produtos);
        avulsa->Memo1->setText(c.memo);
        imprime();
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (std::size_t n = 0; n < c.paginas.size(); ++n) {
            EXPECT_EQ(corpo(static_cast<int>(n + 1)), c.paginas[n]) << "page " << n + 1;
            EXPECT_EQ(pagina(static_cast<int>(n + 1))[31], linha({{28, "CARIMBO OFICIAL"}, {84, "CONSIG"}}));
        }
        for (const auto& [numero, row, texto] : c.textos)
            EXPECT_EQ(pagina(numero)[static_cast<std::size_t>(row)], texto)
                << "page " << numero << " row " << row;
        EXPECT_EQ(avulsa->Memo1->text(), c.memo);
        EXPECT_TRUE(avulsa->Q_Certificado_Avulsa->Eof());
    }
}

TEST_F(GuiaAvulsaQuandel, TheFooterPrintsTheTypedValuesAsTyped) {
    produtos(3);
    avulsa->Edit3->setText("RODOVIARIO");
    avulsa->Edit5->setText("08:30");
    avulsa->Edit6->setText("L9");
    avulsa->Edit7->setText("03");
    avulsa->Edit8->setText("555");
    avulsa->Edit9->setText("1");
    avulsa->Edit10->setText("-18");
    avulsa->Edit11->setText("C");
    avulsa->Edit12->setText("PORTO");
    avulsa->Edit14->setText("ORIGEM");
    imprime();
    ASSERT_EQ(paginas(), 1);
    const std::map<int, std::string> esperadas = {
        {27, linha({{18, "555"}, {58, "1"}, {76, "          6,000"}, {96, "     3,00"}, {122, "-18 C"}})},
        {29, linha({{28, "PORTO"}, {84, "REMETENTE"}})},
        {31, linha({{28, "CARIMBO OFICIAL"}, {84, "CONSIG"}})},
        {32, linha({{35, "ORIGEM"}, {86, "EMBARCADOR"}})},
        {34, linha({{33, "RODOVIARIO"}, {84, "DESTINO"}})},
        {35, linha({{35, "08:30"}, {84, "L9 / ORIGEM"}})},
        {37, em(74, "03")},
        {39, linha({{72, "CHAPECO - SC"}, {98, "05"}, {110, "Novembro"}, {128, "2026"}})},
    };
    const auto p = pagina(1);
    EXPECT_EQ(p[12], linha({{5, "PROD 1"}, {76, "          2,000"}, {96, "     1,00"}, {115, "CX"}}));
    for (int row = 27; row <= 41; ++row) {
        const auto it = esperadas.find(row);
        EXPECT_EQ(p[static_cast<std::size_t>(row)], it == esperadas.end() ? "" : it->second) << "row " << row;
    }
    const std::vector<std::tuple<int, int, int>> estilos = {
        {12, 5, 64},  {15, 5, 16},  {16, 5, 64},   {27, 18, 64},
        {39, 72, 64}, {39, 98, 16}, {39, 110, 16}, {39, 128, 16},
    };
    for (const auto& [row, column, valor] : estilos)
        EXPECT_EQ(estilo(1, row, column), valor) << row << "," << column;
}

TEST_F(GuiaAvulsaQuandel, EachPageTotalsItsOwnProducts) {
    produtos(16);
    imprime();
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(pagina(1)[27], linha({{76, "         30,000"}, {96, "    15,00"}}));
    EXPECT_EQ(pagina(2)[12],
              linha({{5, "PROD 16"}, {76, "          2,000"}, {96, "     1,00"}, {115, "CX"}}));
    EXPECT_EQ(pagina(2)[27], linha({{76, "          2,000"}, {96, "     1,00"}}));
}

} // namespace
