// The loose-entry Quandel certificate: typed products, the row of "*", the observation and the rows
// of "X" over the twelve body rows, page breaks, and the footer from the typed values.
#include "printing/certificates/CertificadoAvulsoQuandel.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

namespace {

using printingtest::linha;

const std::string xis(126, 'X');
const std::string estrelas(73, '*');

class CertificadoAvulso : public printingtest::PrintFixture {
protected:
    host::TF_CertificadoInspecaoAvulsa* avulsa = ui::createForm<host::TF_CertificadoInspecaoAvulsa>(app);
    rtl::FixedClock relogio{rtl::encodeDate(2026, 11, 5) + 0.25};

    CertificadoAvulso() {
        avulsa->Q_Certificado_Avulsa->setDatabase(&frame::Database1());
        avulsa->Q_Certificado_Avulsa->SQL().Add("SELECT * FROM NOVRA.TESTE_AVULSA ORDER BY ORDEM");
        avulsa->Edit8->setText("555");
        avulsa->Edit2->setText("CONSIG");
        avulsa->Edit4->setText("DESTINO");
        avulsa->Edit14->setText("ORIGEM");
        avulsa->Edit6->setText("L9");
        avulsa->RDprint1->Abrir();
    }
    void produtos(int quantos) {
        exec("DELETE FROM NOVRA.TESTE_AVULSA");
        for (int i = 1; i <= quantos; ++i)
            exec("INSERT INTO NOVRA.TESTE_AVULSA VALUES (:O, :D, 2, 1, 'CX')",
                 {{"O", db::Value(i)}, {"D", db::Value("PROD " + std::to_string(i))}});
        avulsa->Q_Certificado_Avulsa->Close();
        avulsa->Q_Certificado_Avulsa->Open();
    }
    std::vector<std::string> pagina(int numero) const {
        return printingtest::linhasPagina(*avulsa->RDprint1, numero, 40);
    }
};

TEST_F(CertificadoAvulso, BodyRowsFollowTheCasesOfTheForm) {
    struct Case {
        const char* name;
        int products;
        std::string memo;
        int pages;
        std::vector<std::pair<int, std::string>> lastPage; // row, text from column 9
        int continuationRow;                               // page 1's "CONTINUA..." row, 0: none
    };
    const std::string obs300 = std::string(250, 'o') + std::string(50, 'p');
    const std::vector<Case> cases = {
        {"FiveNoObservation", 5, "", 1, {{15, "PROD 5"}, {16, estrelas}, {17, xis}, {22, xis}}, 0},
        {"TwelveNoObservation", 12, "", 1, {{22, "PROD 12"}, {23, ""}}, 0},
        {"TwelveWithObservation",
         12,
         "obs",
         2,
         {{11, "obs" + std::string(123, 'X')}, {12, xis}, {22, xis}},
         22},
        {"Thirteen", 13, "", 2, {{11, "PROD 13"}, {12, estrelas}, {13, xis}}, 22},
        {"Observation300",
         2,
         obs300,
         1,
         {{13, estrelas},
          {14, obs300.substr(0, 126)},
          {15, obs300.substr(126, 126)},
          {16, obs300.substr(252) + std::string(78, 'X')},
          {17, xis},
          {22, xis}},
         0},
        {"NoProducts", 0, "nota", 1, {{11, "nota" + std::string(122, 'X')}, {22, xis}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        produtos(c.products);
        avulsa->Memo1->setText(c.memo);
        avulsa->RDprint1->Fechar();
        avulsa->RDprint1->Abrir();
        printing::ImprimeCertificadoAvulsoQuandel(*avulsa);
        ASSERT_EQ(avulsa->RDprint1->job()->pageCount(), c.pages);
        const auto last = pagina(c.pages);
        for (const auto& [row, text] : c.lastPage) {
            const std::string got = last[static_cast<std::size_t>(row)];
            EXPECT_EQ(got.size() > 8 ? got.substr(8, text.size()) : "", text) << row;
        }
        if (c.continuationRow) {
            const std::string row = pagina(1)[static_cast<std::size_t>(c.continuationRow)];
            EXPECT_EQ(row.size() > 123 ? row.substr(123) : "", "CONTINUA...");
        }
        EXPECT_EQ(last[27], linha({{86, "CONSIG"}}));
        EXPECT_EQ(last[30].substr(85), "L9 / ORIGEM");
    }
}

TEST_F(CertificadoAvulso, FooterTotalsAndDateLine) {
    produtos(3);
    printing::ImprimeCertificadoAvulsoQuandel(*avulsa);
    const auto p = pagina(1);
    EXPECT_EQ(p[24], linha({{22, "555"}, {76, "          6,000"}, {97, "      3,00"}}));
    EXPECT_EQ(p[34], linha({{76, "05"}, {86, "Novembro"}, {126, "26"}}));
}

TEST_F(CertificadoAvulso, FooterBeforeTheStarRowAlsoPrintsTheDestinationOnTheDateLine) {
    produtos(12);
    avulsa->Memo1->setText("obs");
    printing::ImprimeCertificadoAvulsoQuandel(*avulsa);
    // Written after the date line: on paper it covers the start of the month name.
    EXPECT_EQ(pagina(1)[34], linha({{76, "05"}, {84, "DESTINO"}, {91, "bro"}, {126, "26"}}));
    EXPECT_EQ(pagina(2)[34], linha({{76, "05"}, {86, "Novembro"}, {126, "26"}}));
}

} // namespace
