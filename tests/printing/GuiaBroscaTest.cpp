// The Brosca guide: the page body (items, the "*" row, justified memo lines with the certificate
// observation, page breaks), the footer at fixed rows with its page totals and "DIVERSOS" rule, the
// header overrides, the issue date's sources, the component settings and the memo given back.
#include "printing/guides/GuiaBrosca.h"

#include "platform/data/sqlite/Server.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "tests/printing/PrintingDatabase.h"

#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

// The constructor registers the fake under this name and the destructor removes it, so both must
// use the same constant. One test removes it early to make the name unknown to the guide.
constexpr const char* faturamentoRotina = "NOVRA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO";

// Fixture with its own one-table report, a scripted billing-date function and a 136-column print
// job. A test inserts rows, opens Q_RelatorioFrig, sets the window's edits and calls imprime(),
// then reads the result back with pagina(), corpo() or estilo().
class GuiaBrosca : public printingtest::PrintFixture {
protected:
    // 5 November 2026 at 06:00, the quarter of a day being six hours. Tests that fall back to
    // today's date expect "05", "Novembro", "2026" from this value.
    rtl::FixedClock relogio{rtl::encodeDate(2026, 11, 5) + 0.25};
    // What the billing-date function answers, and the company codes it was called with.
    std::function<db::Value(const db::Value&)> faturamento = [](const db::Value&) {
        return db::Value(rtl::encodeDate(2025, 12, 24));
    };
    // Grows with each lookup and is not reset by imprime(), so a test that prints repeatedly
    // clears it before each run.
    std::vector<db::Value> chamadas;

    GuiaBrosca() {
        exec("CREATE TABLE NOVRA.TESTE_BROSCA (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "NUMERO_VOLUMES NUMBER(15,2), EMBALAGEM VARCHAR2(40), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
             "PONTO_EMBARQUE VARCHAR2(60), MEIO_TRANSPORTE VARCHAR2(60), NUMERO_LACRE VARCHAR2(20), SIF "
             "VARCHAR2(10), CIDADE VARCHAR2(60), OBSERVACAO_CERTIFICADO VARCHAR2(400), CODIGO_EMPRESA "
             "NUMBER(4))");
        // Sets the query's text but leaves it closed; rows are inserted later, and the test opens
        // the query once they are there.
        relatorio("SELECT * FROM NOVRA.TESTE_BROSCA ORDER BY ORDEM");
        // The lambda captures this fixture while the server is shared between tests, so the
        // destructor has to remove the routine; otherwise a later call would reach a destroyed
        // object.
        db::Server::shared()->addRoutine({faturamentoRotina,
                                          [this](db::RoutineCall& call) {
                                              // Recorded before the answer is computed, so a
                                              // lookup that throws still leaves its argument here;
                                              // the failing-lookup case expects "7" for that
                                              // reason.
                                              chamadas.push_back(call.args.at(0));
                                              return faturamento(call.args.at(0));
                                          },
                                          false, 1, 1});
        janela->RDprint2->setTamanhoQteColunas(136);
        janela->RDprint2->Abrir();
    }
    // In the unknown-function test the routine is already gone when this runs, so the removal has
    // to tolerate a name that is not registered.
    ~GuiaBrosca() override { db::Server::shared()->removeRoutine(faturamentoRotina); }

    // Replaces the whole statement and leaves the query closed. The caller opens it, which lets a
    // test swap in a narrower column list before printing.
    void relatorio(const std::string& sql) {
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add(sql);
    }
    // Only the order, description, weight, volumes, note number and certificate vary; the other
    // columns are constants that the footer expectations repeat. An empty certificate is stored as
    // null.
    void item(int ordem, double peso = 1, double volumes = 1, const std::string& certificado = "") {
        // There is no column list, so the values must follow the column order of the CREATE TABLE
        // in the constructor. The final 7 is CODIGO_EMPRESA, the code the billing-date lookup is
        // expected to receive.
        exec("INSERT INTO NOVRA.TESTE_BROSCA VALUES (:O, :D, :P, :V, 'CX 20KG', :N, 'CLIENTE UM', "
             "'PORTO - SC', 'FRIGO', 'FRIGO EMB', 'CHAPECO - SC', 'RODOVIARIO', 'L-77', '4736', "
             "'SAO LOURENCO DO OESTE - SC', :C, 7)",
             {{"O", db::Value(ordem)},
              {"D", db::Value("ITEM " + std::to_string(ordem))},
              {"P", db::Value(peso)},
              {"V", db::Value(volumes)},
              {"N", db::Value("NF-" + std::to_string(ordem))},
              {"C", certificado.empty() ? db::Value() : db::Value(certificado)}});
    }
    // Replaces the table's rows with 1 to quantos, weight and volumes 1, and puts the certificate
    // on the first row alone. Zero gives an empty but open report.
    void itens(int quantos, const std::string& certificado = "") {
        exec("DELETE FROM NOVRA.TESTE_BROSCA");
        for (int i = 1; i <= quantos; ++i)
            item(i, 1, 1, i == 1 ? certificado : "");
        // Closing first makes Open run the statement again, so the query holds the new rows and
        // stands on the first one.
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->Open();
    }
    // Starts a fresh job before printing, so page counts and writes from an earlier case in the
    // same test do not mix with the new ones.
    void imprime() {
        janela->RDprint2->Fechar();
        janela->RDprint2->Abrir();
        printing::ImprimeGuiaBrosca(*janela);
    }
    int paginas() const { return janela->RDprint2->job()->pageCount(); }
    // The result is indexed by printed row number: element 19 is row 19, the first body row. Sixty
    // rows reach past the last footer row, 54.
    std::vector<std::string> pagina(int numero) const {
        return printingtest::linhasPagina(*janela->RDprint2, numero, 60);
    }
    // The body rows 19 to 37 of a page, one letter each: I item, * separator, O "OBS:" with a memo
    // line, m a memo line alone, . blank.
    std::string corpo(int numero) const {
        const auto p = pagina(numero);
        std::string letras;
        // Covers the 19 body rows. Each test is a "starts with" check on the column where the mark
        // belongs; memo text starts at column 9, hence the eight leading blanks. A row that fits
        // no pattern becomes "?", which shows up in the failed comparison.
        for (std::size_t row = 19; row <= 37; ++row) {
            const std::string& t = p[row];
            if (t.empty())
                letras += '.';
            else if (t.rfind(em(4, "ITEM"), 0) == 0)
                letras += 'I';
            else if (t.rfind(em(2, "*"), 0) == 0)
                letras += '*';
            else if (t.rfind(em(4, "OBS:"), 0) == 0)
                letras += 'O';
            else if (t.rfind(std::string(8, ' '), 0) == 0 && t.size() > 8)
                letras += 'm';
            else
                letras += '?';
        }
        return letras;
    }
    // Matches the position where a write starts, not a column inside it. The -1 tells "nothing
    // written there" apart from a write with style 0.
    int estilo(int numero, int row, int column) const {
        for (const auto& w : janela->RDprint2->job()->pageWrites(numero))
            if (w.row == row && w.column == column) return w.style;
        return -1;
    }
};

TEST_F(GuiaBrosca, BodyRowsSeparatorAndMemoLinesOverPages) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        std::string certificado;
        // One string per expected page, with 19 letters for rows 19 to 37, so the vector's size is
        // also the expected page count.
        std::vector<std::string> paginas;
    };
    const std::string cheia(19, 'I');
    // The certificate shares the last memo line: L1, L2, L3 and CERT give "Omm", three rows and
    // not four. The "*" row follows the last item only if the page has room: 19 items fill the
    // page and the memo then opens page 2 without it, while 20 items give "I*". With no items
    // there is no "*" row.
    const std::vector<Case> cases = {
        {"FiveItemsThreeLinesAndACertificate", 5, "L1\r\nL2\r\nL3", "CERT", {"IIIII*Omm.........."}},
        {"CertificateAloneMakesALine", 3, "", "CERT", {"III*O.............."}},
        {"NineteenItemsNoMemo", 19, "", "", {cheia}},
        {"NineteenItemsOneLine", 19, "L1", "", {cheia, "O.................."}},
        {"TwentyItemsNoMemo", 20, "", "", {cheia, "I*................."}},
        {"LinesRunOverThePage",
         15,
         "L1\r\nL2\r\nL3\r\nL4\r\nL5",
         "",
         {"IIIIIIIIIIIIIII*Omm", "Om................."}},
        {"NoItemsTwoLines", 0, "L1\r\nL2", "", {"Om................."}},
        {"NoItemsNoMemo", 0, "", "", {"..................."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itens(c.itens, c.certificado);
        janela->Memo1->setText(c.memo);
        imprime();
        // Fatal on purpose: the loop below reads as many pages as the case expects, so a wrong
        // count must stop before a page that does not exist is read.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (std::size_t n = 0; n < c.paginas.size(); ++n) {
            EXPECT_EQ(corpo(static_cast<int>(n + 1)), c.paginas[n]) << "page " << n + 1;
            // The footer is checked on each page, including those closed by a break and the page
            // of an empty report; "BROSCA" belongs at row 44, column 23.
            EXPECT_EQ(pagina(static_cast<int>(n + 1))[44].rfind(em(23, "BROSCA"), 0), 0u);
        }
        // Nothing of the certificate or of the justification may remain in the window's memo.
        // These texts have no outer blanks, so they come back unchanged.
        EXPECT_EQ(janela->Memo1->text(), c.memo);
    }
}

TEST_F(GuiaBrosca, PageOneAsTheLayoutPlacesIt) {
    // The totals in row 39 follow from these two rows: 1234,5 + 20 = 1254,500 of weight and 10 +
    // 2,5 = 12,50 volumes.
    item(1, 1234.5, 10, "CERT");
    item(2, 20, 2.5);
    janela->Q_RelatorioFrig->Open();
    // The outer blanks are trimmed and the inner line break is kept, as the check of the memo's
    // text after printing shows.
    janela->Memo1->setText("  LINHA UM\r\nDOIS  ");
    janela->edSerie->setText("1");
    janela->edVias->setValue(2);
    janela->DateTimeEdit3->setTime(0.5);
    janela->edit_data_emissao->setDate(rtl::encodeDate(2026, 3, 7));
    imprime();
    ASSERT_EQ(paginas(), 1);
    // Memo lines are justified over columns 9 to 82: "UM" starts at 81 and "CERT" at 79, both
    // ending at 82. The city is cut to 20 characters, which drops "E - SC". The note number in row
    // 39 comes from the second row, the last one read.
    const std::map<int, std::string> esperadas = {
        {19, linha({{4, "ITEM 1"}, {73, "      1.234,500"}, {95, "    10,00"}, {115, "CX 20KG"}})},
        {20, linha({{4, "ITEM 2"}, {73, "         20,000"}, {95, "     2,50"}, {115, "CX 20KG"}})},
        {21, em(2, std::string(78, '*'))},
        {22, linha({{4, "OBS:"}, {9, "LINHA"}, {81, "UM"}})},
        {23, linha({{9, "DOIS"}, {79, "CERT"}})},
        {39, linha({{19, "NF-2"}, {56, "1"}, {73, "      1.254,500"}, {95, "     12,50"}})},
        {42, linha({{23, "CHAPECO - SC"}, {84, "FRIGO"}})},
        {44, linha({{23, "BROSCA"}, {88, "CLIENTE UM"}})},
        {46, linha({{33, "S.I.F.: 4736"}, {88, "FRIGO EMB"}})},
        {48, linha({{26, "RODOVIARIO"}, {84, "PORTO - SC"}})},
        {50, linha({{23, "12:00:00"}, {84, "L-77 / S.I.F 4736"}})},
        {51, em(71, "02")},
        {54, linha({{66, "SAO LOURENCO DO OEST"}, {97, "07"}, {107, "Março"}, {127, "2026"}})},
    };
    const auto p = pagina(1);
    // Rows missing from the map must be blank, so a stray write anywhere in rows 1 to 56 fails the
    // test.
    for (int row = 1; row <= 56; ++row) {
        const auto it = esperadas.find(row);
        EXPECT_EQ(p[static_cast<std::size_t>(row)], it == esperadas.end() ? "" : it->second) << "row " << row;
    }
    // Keys are the starting columns of the writes. The memo line is written from column 8 although
    // its first visible letter stands in column 9, so the two tables differ there.
    const std::vector<std::pair<std::pair<int, int>, int>> estilos = {
        {{19, 4}, 64},   {{21, 2}, 16},   {{22, 4}, 64},  {{22, 8}, 64},  {{39, 95}, 64},
        {{42, 23}, 128}, {{50, 84}, 128}, {{51, 71}, 64}, {{54, 66}, 64}, {{54, 127}, 64},
    };
    for (const auto& [posicao, valor] : estilos)
        EXPECT_EQ(estilo(1, posicao.first, posicao.second), valor) << posicao.first << "," << posicao.second;
    // A date in the edit settles the issue date, so the billing function must not be asked at all.
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(janela->Memo1->text(), "LINHA UM\r\nDOIS");
    const dotmatrix::PageSettings& ajustes = janela->RDprint2->settings();
    EXPECT_EQ(ajustes.lines, 68);
    EXPECT_EQ(ajustes.defaultPitch, 3);
    EXPECT_EQ(ajustes.lineSpacing, 1);
    // The job is opened before the guide runs, so this checks that page 1 itself carries the 68
    // lines, besides the component's settings.
    EXPECT_EQ(janela->RDprint2->job()->pageSettings(1).lines, 68);
}

TEST_F(GuiaBrosca, TwentyItemsSplitThePageTotalsAndThePageOneFooterReadsTheNextRow) {
    // Weights equal to the row number make the split visible: 1 to 19 add up to 190 on page 1,
    // leaving 20 for page 2.
    for (int i = 1; i <= 20; ++i)
        item(i, i, 1);
    janela->Q_RelatorioFrig->Open();
    imprime();
    ASSERT_EQ(paginas(), 2);
    // Row 20 is already current when the break closes page 1, so its note number appears here
    // while its weight is not yet in the total.
    EXPECT_EQ(pagina(1)[39], linha({{19, "NF-20"}, {73, "        190,000"}, {95, "     19,00"}}));
    // Item volumes take nine characters from column 95 and the footer total takes ten, so the same
    // 1,00 needs one more blank in row 39.
    EXPECT_EQ(pagina(2)[19],
              linha({{4, "ITEM 20"}, {73, "         20,000"}, {95, "     1,00"}, {115, "CX 20KG"}}));
    EXPECT_EQ(pagina(2)[39], linha({{19, "NF-20"}, {73, "         20,000"}, {95, "      1,00"}}));
}

TEST_F(GuiaBrosca, HeaderOverridesDiversosSealAndSealNumber) {
    struct Case {
        const char* name;
        std::string consignatario, remetente;
        bool diversos;
        double lacracao;
        std::string lacre;
        std::map<int, std::string> linhas;
    };
    // An edit holding only blanks counts as empty and the row's value prints. Otherwise the text
    // prints untrimmed: "  OUTRO" written at column 88 shows from column 90. A sealing time of 0
    // leaves the time out, and an empty seal number also drops the S.I.F. beside it.
    const std::vector<Case> cases = {
        {"BlankEditsGiveTheRow",
         "   ",
         " ",
         false,
         0.5,
         "L-77",
         {{42, linha({{23, "CHAPECO - SC"}, {84, "FRIGO"}})},
          {44, linha({{23, "BROSCA"}, {88, "CLIENTE UM"}})},
          {48, linha({{26, "RODOVIARIO"}, {84, "PORTO - SC"}})},
          {50, linha({{23, "12:00:00"}, {84, "L-77 / S.I.F 4736"}})}}},
        {"EditsPrintWholeWithTheirBlanks",
         "  OUTRO",
         "REM JANELA",
         false,
         0,
         "",
         {{42, linha({{23, "CHAPECO - SC"}, {84, "REM JANELA"}})},
          {44, linha({{23, "BROSCA"}, {90, "OUTRO"}})},
          {48, linha({{26, "RODOVIARIO"}, {84, "PORTO - SC"}})},
          {50, ""}}},
        {"DiversosWinsOverTheEdit",
         "OUTRO",
         "",
         true,
         0,
         "L-77",
         {{44, linha({{23, "BROSCA"}, {88, "DIVERSOS"}})},
          {48, linha({{26, "RODOVIARIO"}, {84, "DIVERSOS"}})},
          {50, em(84, "L-77 / S.I.F 4736")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_BROSCA");
        item(1);
        exec("UPDATE NOVRA.TESTE_BROSCA SET NUMERO_LACRE = :L", {{"L", db::Value(c.lacre)}});
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->Open();
        janela->edit_consignatario->setText(c.consignatario);
        janela->edit_remetente->setText(c.remetente);
        janela->DateTimeEdit3->setTime(c.lacracao);
        // Two orders whose first row differs from the previous values: AvaliaDiversos sets the flag.
        janela->QuantidadePedidos = c.diversos ? 2 : 1;
        // These differ from the row's "CLIENTE UM" and "PORTO - SC" in all three cases, so the
        // order count alone decides whether "DIVERSOS" is printed.
        janela->ConsignatarioAnterior = "ANTERIOR";
        janela->DestinoAnterior = "OUTRO PORTO";
        // Both flags start cleared so that the evaluation runs afresh; a value left by a previous
        // case would decide the result instead.
        janela->ImprimeDiversos = false;
        janela->DiversosVerificado = false;
        imprime();
        const auto p = pagina(1);
        for (const auto& [row, texto] : c.linhas)
            EXPECT_EQ(p[static_cast<std::size_t>(row)], texto) << "row " << row;
        // A completed print leaves both flags down, also in the case where "DIVERSOS" was printed.
        EXPECT_FALSE(janela->ImprimeDiversos);
        EXPECT_FALSE(janela->DiversosVerificado);
    }
}

TEST_F(GuiaBrosca, IssueDateFromTheEditTheBillingDateOrToday) {
    struct Case {
        const char* name;
        double editada;
        int itens;
        std::function<db::Value(const db::Value&)> resposta;
        std::string linhaData;
        std::vector<std::string> chamadas; // the company codes sent, "null" for none
    };
    // Builds an answer that ignores the company code. The date parts are captured by value because
    // the returned function outlives this call.
    const auto data = [](int a, int m, int d) {
        return [=](const db::Value&) { return db::Value(rtl::encodeDate(a, m, d)); };
    };
    const std::string cidade = em(66, "SAO LOURENCO DO OEST");
    // An edit date of 0 means no date and leads to the lookup. A null answer is not a failure: it
    // becomes day zero, 30 December 1899. A lookup that throws gives the fixed clock's day, and an
    // empty report leaves the city blank and sends a null company.
    const std::vector<Case> cases = {
        {"EditDate",
         rtl::encodeDate(2026, 3, 7),
         1,
         data(2025, 12, 24),
         linha({{66, "SAO LOURENCO DO OEST"}, {97, "07"}, {107, "Março"}, {127, "2026"}}),
         {}},
        {"BillingDate",
         0,
         1,
         data(2025, 12, 24),
         linha({{66, "SAO LOURENCO DO OEST"}, {97, "24"}, {107, "Dezembro"}, {127, "2025"}}),
         {"7"}},
        {"NullBillingDateIsTheZeroDate",
         0,
         1,
         [](const db::Value&) { return db::Value(); },
         linha({{66, "SAO LOURENCO DO OEST"}, {97, "30"}, {107, "Dezembro"}, {127, "1899"}}),
         {"7"}},
        {"FailingLookupGivesToday",
         0,
         1,
         [](const db::Value&) -> db::Value { throw rtl::DatabaseError("ORA-20001: falhou", 20001); },
         linha({{66, "SAO LOURENCO DO OEST"}, {97, "05"}, {107, "Novembro"}, {127, "2026"}}),
         {"7"}},
        {"EmptyReportAsksWithANullCompany",
         0,
         0,
         data(2025, 12, 24),
         linha({{97, "24"}, {107, "Dezembro"}, {127, "2025"}}),
         {"null"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itens(c.itens);
        janela->edit_data_emissao->setDate(c.editada);
        faturamento = c.resposta;
        // The list survives from the previous case; clearing it makes the comparison below also
        // prove that a print asks at most once.
        chamadas.clear();
        imprime();
        EXPECT_EQ(pagina(1)[54], c.linhaData);
        std::vector<std::string> enviados;
        for (const auto& v : chamadas)
            enviados.push_back(v.isNull() ? "null" : v.asText());
        EXPECT_EQ(enviados, c.chamadas);
    }
}

TEST_F(GuiaBrosca, AnUnknownBillingFunctionAlsoGivesToday) {
    itens(1);
    // Here the call fails because the name is unknown, without reaching the fixture's lambda,
    // unlike the case where the function itself throws.
    db::Server::shared()->removeRoutine(faturamentoRotina);
    imprime();
    EXPECT_EQ(pagina(1)[54],
              linha({{66, "SAO LOURENCO DO OEST"}, {97, "05"}, {107, "Novembro"}, {127, "2026"}}));
}

TEST_F(GuiaBrosca, AFailureGivesTheMemoBackAndKeepsTheFlags) {
    item(1, 1, 1, "CERT");
    // Leaves out columns that the guide prints, such as EMBALAGEM and NUMERO_LACRE, so printing
    // fails on a missing field while the memo and the flags are already set.
    relatorio("SELECT ORDEM, DESCRICAO, PESO, NUMERO_VOLUMES, CONSIGNATARIO, DESTINO, REMETENTE, EMBARCADOR, "
              "OBSERVACAO_CERTIFICADO, CODIGO_EMPRESA FROM NOVRA.TESTE_BROSCA");
    janela->Q_RelatorioFrig->Open();
    janela->Memo1->setText(" NOTA ");
    janela->ImprimeDiversos = true;
    janela->DiversosVerificado = true;
    EXPECT_THROW(imprime(), std::exception);
    // Even after the failure the memo holds the user's text, trimmed and without "CERT".
    EXPECT_EQ(janela->Memo1->text(), "NOTA");
    // Both flags were raised before the call and stay raised: the reset seen after a completed
    // print does not happen when the guide throws.
    EXPECT_TRUE(janela->ImprimeDiversos);
    EXPECT_TRUE(janela->DiversosVerificado);
}

} // namespace
