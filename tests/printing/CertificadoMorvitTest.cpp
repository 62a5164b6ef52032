// The Morvit certificate: items, the filler row, the observation slices and page breaks over the
// twelve item rows, the footer from the host's report and the window, and the header rules.
#include "printing/certificates/CertificadoMorvit.h"

#include "tests/printing/CertificadoMorvitTest.h"

namespace {

using printingtest::em;
using printingtest::linha;

std::string vezesCertificadoMorvitTest(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

class CertificadoMorvit : public printingtest::MorvitFixture {
protected:
    // Replaces the report rows with `itens` numbered items and prints them as a new job. The query
    // is reopened after the inserts so that it reads the new rows; zero items leaves it empty.
    void imprime(int itens, const std::string& memo) {
        exec("DELETE FROM NOVRA.TESTE_MORVIT");
        for (int i = 1; i <= itens; ++i)
            linhaMorvit(i, "ITEM " + std::to_string(i), i, 1);
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->Open();
        janela->Memo1->setText(memo);
        novoJob();
        printing::ImprimeCertificadoMorvit(*janela);
    }
};

TEST_F(CertificadoMorvit, ItemRowsFillerRowAndObservationSlicesOverThePages) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        std::vector<std::string> paginas; // the item rows of each page (see area)
        std::vector<int> continua;        // the "CONTINUA..." row of each page, 0: none
    };
    // One slice is 126 characters wide, and a different letter for each makes their order visible.
    // Hence 127 characters take two rows, 252 still two and 253 three. Three is the limit: of 400
    // characters, 3 x 126 = 378 are printed and the 22 d's are lost.
    const std::string a = vezesCertificadoMorvitTest(126, 'a'), b = vezesCertificadoMorvitTest(126, 'b'),
                      c = vezesCertificadoMorvitTest(126, 'c');
    // The filler needs at least one item before it. When it would be the row that breaks the page,
    // as with twelve items and an observation, it isn't printed on the next page either, which
    // starts with the slice. With eleven items it still fits as the twelfth row, and the break
    // comes at the first slice. In the case with blanks around the text, the 131 characters would
    // need two slices if they weren't trimmed to 126 first.
    const std::vector<Case> cases = {
        {"TwelveItemsNoObservation", 12, "", {vezesCertificadoMorvitTest(12, 'I')}, {0}},
        {"TwelveItemsWithObservation",
         12,
         "o",
         {vezesCertificadoMorvitTest(12, 'I'), "o" + vezesCertificadoMorvitTest(11, '.')},
         {22, 0}},
        {"ThirteenItems",
         13,
         "",
         {vezesCertificadoMorvitTest(12, 'I'), "I*" + vezesCertificadoMorvitTest(10, '.')},
         {22, 0}},
        {"ElevenItemsContinueOnTheLastItemRow",
         11,
         a + b,
         {vezesCertificadoMorvitTest(11, 'I') + "*", "ab" + vezesCertificadoMorvitTest(10, '.')},
         {21, 0}},
        {"OneCharacterOneSlice", 1, "o", {"I*o" + vezesCertificadoMorvitTest(9, '.')}, {0}},
        {"126OneSlice", 1, a, {"I*a" + vezesCertificadoMorvitTest(9, '.')}, {0}},
        {"127TwoSlices", 1, a + "b", {"I*ab" + vezesCertificadoMorvitTest(8, '.')}, {0}},
        {"252TwoSlices", 1, a + b, {"I*ab" + vezesCertificadoMorvitTest(8, '.')}, {0}},
        {"253ThreeSlices", 1, a + b + "c", {"I*abc" + vezesCertificadoMorvitTest(7, '.')}, {0}},
        {"400ThreeSlicesTheRestDropped",
         1,
         a + b + c + vezesCertificadoMorvitTest(22, 'd'),
         {"I*abc" + vezesCertificadoMorvitTest(7, '.')},
         {0}},
        {"BlanksAroundAreTrimmedFirst",
         1,
         "  \r\n" + a + " ",
         {"I*a" + vezesCertificadoMorvitTest(9, '.')},
         {0}},
        {"NoItemsObservationOnly", 0, "o", {"o" + vezesCertificadoMorvitTest(11, '.')}, {0}},
        {"NoItemsNoObservation", 0, "", {vezesCertificadoMorvitTest(12, '.')}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        imprime(c.itens, c.memo);
        // Stops the test on a wrong page count, since the loop below uses the page number to index
        // both expected vectors.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p) {
            EXPECT_EQ(area(p), c.paginas[p - 1]) << "page " << p;
            EXPECT_EQ(linhaContinua(p), c.continua[p - 1]) << "page " << p;
            // The footer is due on every page, including those closed by a break in the middle of
            // the report.
            EXPECT_EQ(pagina(p)[34], linha({{76, "07"}, {86, "Março"}, {126, "26"}}))
                << "footer on page " << p;
        }
    }
}

TEST_F(CertificadoMorvit, WholePageWithItemsFillerObservationAndFooter) {
    linhaMorvit(1, "PICANHA", 1234.5, 10);
    linhaMorvit(2, "FRALDINHA", 20, 2.5);
    janela->Q_RelatorioFrig->Open();
    janela->Memo1->setText("Manter\r\nrefrigerado");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    // The time is a fraction of a day, so 0.5 prints as 12:00:00.
    janela->DateTimeEdit3->setTime(0.5);
    printing::ImprimeCertificadoMorvit(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    // Numbers use a dot for thousands and a comma for decimals, padded on the left to a fixed
    // width so that they line up on the right.
    EXPECT_EQ(p[11], linha({{9, "PICANHA"}, {76, "      1.234,500"}, {97, "     10,00"}, {110, "CAIXAS"}}));
    EXPECT_EQ(p[12], linha({{9, "FRALDINHA"}, {76, "         20,000"}, {97, "      2,50"}, {110, "CAIXAS"}}));
    EXPECT_EQ(p[13], em(9, vezesCertificadoMorvitTest(73, '*')));
    // The carriage return and the line feed each become one blank, hence the two spaces; the
    // observation stays on one row.
    EXPECT_EQ(p[14], em(9, "Manter  refrigerado"));
    EXPECT_EQ(p[15], "");
    // The totals are the sums of the item rows, 1234.5 + 20 and 10 + 2.5. The two temperature
    // edits are joined with a blank between them.
    EXPECT_EQ(p[24],
              linha({{22, "555"}, {52, "1"}, {76, "      1.254,500"}, {97, "     12,50"}, {116, "-18 C"}}));
    EXPECT_EQ(p[26], em(86, "FRIGO"));
    EXPECT_EQ(p[27], em(86, "CLIENTE UM"));
    EXPECT_EQ(p[28], em(86, "FRIGO EMB"));
    EXPECT_EQ(p[29], linha({{29, "TRUCK PLACA: ABC1234"}, {86, "PORTO - SC"}}));
    EXPECT_EQ(p[30], linha({{30, "12:00:00"}, {86, "L-77"}}));
    EXPECT_EQ(p[31], em(61, "03"));
    EXPECT_EQ(p[34], linha({{76, "07"}, {86, "Março"}, {126, "26"}}));
    // Printing also leaves the consignee in the window, where the next check for differing
    // consignees can find it.
    EXPECT_EQ(janela->ConsignatarioAtual, "CLIENTE UM");
    EXPECT_TRUE(janela->Q_RelatorioFrig->Eof());
}

// With CheckBox2 on, sender and shipper come from the edits even when these are empty, and this
// wins over the special sender of the second case. With it off, the edits are ignored, as X and Y
// show. DIVERSOS replaces the consignee and the destination but leaves sender and shipper alone.
TEST_F(CertificadoMorvit, SenderShipperAndDiversosRules) {
    struct Case {
        const char* name;
        std::string remetente; // of the report rows
        bool transferencia;    // CheckBox2
        std::string edtRemetente, edtEmbarcador;
        bool diversos;
        std::vector<std::string> linhas26a29; // the texts at column 86
    };
    const std::vector<Case> cases = {
        {"FromTheReport",
         "FRIGO",
         false,
         "X",
         "Y",
         false,
         {"FRIGO", "CLIENTE UM", "FRIGO EMB", "PORTO - SC"}},
        {"Velqueria",
         "VELQUERIA",
         false,
         "",
         "",
         false,
         {"VELQUERIA ALIMENTOS", "CLIENTE UM", "FRIGORIFICO MORVIT LTDA", "PORTO - SC"}},
        {"TransferWithEdits",
         "FRIGO",
         true,
         "REM T",
         "EMB T",
         false,
         {"REM T", "CLIENTE UM", "EMB T", "PORTO - SC"}},
        {"TransferWithEmptyEdits", "VELQUERIA", true, "", "", false, {"", "CLIENTE UM", "", "PORTO - SC"}},
        {"Diversos", "FRIGO", false, "", "", true, {"FRIGO", "DIVERSOS", "FRIGO EMB", "DIVERSOS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_MORVIT");
        linhaMorvit(1, "ITEM 1", 1, 1, c.remetente);
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->Open();
        janela->CheckBox2->setChecked(c.transferencia);
        janela->edtRemetente->setText(c.edtRemetente);
        janela->edtEmbarcador->setText(c.edtEmbarcador);
        // The window is shared by the cases, so the flag is reset to have each one decide afresh.
        // The previous consignee and destination differ from the printed ones in all cases; it is
        // the order count of 2 that turns this into DIVERSOS, while with 1 the difference has no
        // effect.
        janela->DiversosVerificado = false;
        janela->QuantidadePedidos = c.diversos ? 2 : 1;
        janela->ConsignatarioAnterior = "OUTRO";
        janela->DestinoAnterior = "LONGE";
        novoJob();
        printing::ImprimeCertificadoMorvit(*janela);
        const auto p = pagina(1);
        for (int row = 26; row <= 29; ++row) {
            const std::string& t = p[static_cast<std::size_t>(row)];
            // Column 86 is index 85. The size check gives an empty text for a shorter row, where
            // substr would throw, and cutting there also drops the truck text on the left of row
            // 29.
            EXPECT_EQ(t.size() > 85 ? t.substr(85) : "", c.linhas26a29[static_cast<std::size_t>(row - 26)])
                << "row " << row;
        }
        EXPECT_EQ(janela->ImprimeDiversos, c.diversos);
    }
}

} // namespace
