// The Sarvint certificate: its own page, a whole page against the layout table with its plain and
// styled writes, the issue date from the billing-date lookup, the page break with "CONTINUA..."
// under the last item, the stars and the three observation rows, and the footer's own rules.
#include "printing/certificates/CertificadoSarvint.h"

#include "platform/data/sqlite/Server.h"
#include "tests/printing/CertificadoPelmorTest.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using printingtest::em;
using printingtest::linha;

const std::string estrelasSarvint(90, '*');
constexpr const char* rotina = "NOVRA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO";

std::string direitaCertificadoSarvintTest(const std::string& texto, std::size_t largura) {
    return std::string(largura - texto.size(), ' ') + texto;
}

class CertificadoSarvint : public printingtest::CertificadoPelmorFixture {
protected:
    // The billing date answers 1 April 2026 plus the company code it is given.
    std::optional<db::RoutineOverride> faturamento{
        std::in_place, *db::Server::shared(),
        db::Routine{rotina,
                    [](db::RoutineCall& call) {
                        return db::Value(rtl::encodeDate(2026, 4, 1) + call.args.at(0).asReal());
                    },
                    false, 1, 1}};

    static std::string itemSarvint(int i) {
        return linha({{4, "ITEM " + std::to_string(i)},
                      {55, direitaCertificadoSarvintTest(std::to_string(i) + ",000", 10)},
                      {66, direitaCertificadoSarvintTest("1,00", 7)},
                      {78, "CAIXAS"}});
    }
    std::string linhaSarvint(int pagina, int row) const { return linhaDe(*janela->RDprint1, pagina, row); }
};

TEST_F(CertificadoSarvint, PageOfItsOwnWithItemsStarsObservationAndFooter) {
    item(1, "PICANHA", 1234.5, 10);
    item(2, "FRALDINHA", 20, 2.5);
    observacaoPedido("a -18");
    abre();
    janela->Memo1->setText("Manter refrigerado");
    janela->edSerie->setText("1");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(rtl::encodeTime(10, 30, 0, 0));
    printing::ImprimeCertificadoSarvint(*janela);

    ASSERT_EQ(paginas(*janela->RDprint1), 1);
    EXPECT_EQ(janela->RDprint1->settings(), (dotmatrix::PageSettings{44, 94, 1, 1}));
    EXPECT_EQ(janela->RDprint1->job()->pageSettings(1), (dotmatrix::PageSettings{44, 94, 1, 1}));
    esperaPagina(*janela->RDprint1, 1,
                 {
                     {12, linha({{4, "PICANHA"}, {55, " 1.234,500"}, {66, "  10,00"}, {78, "CAIXAS"}})},
                     {13, linha({{4, "FRALDINHA"}, {55, "    20,000"}, {66, "   2,50"}, {78, "CAIXAS"}})},
                     {14, em(3, estrelasSarvint)},
                     {15, em(4, "Manter refrigerado a -18")},
                     {24, linha({{12, "101/102"}, {45, "1"}, {75, "-18 C"}})},
                     {26, linha({{18, "FRIGO"}, {56, "CLIENTE UM"}})},
                     {27, em(17, "SARVINT - SIF 777")},
                     {28, linha({{23, "SARVINT"}, {56, "FRIGO SARVINT LTDA"}})},
                     {29, linha({{18, "ABC1234"}, {53, "PORTO - SC"}})},
                     {30, em(24, "10:30:00")},
                     {31, em(13, "L-2")},
                     {32, em(55, "3")},
                     {34, linha({{47, "CHAPECO - SC"}, {66, "04"}, {71, "Abril"}, {89, "26"}})},
                 });
    std::string estilizados;
    for (const auto& w : janela->RDprint1->job()->writes())
        if (w.operation == dotmatrix::Operation::ImpF)
            estilizados +=
                std::to_string(w.row) + ":" + std::to_string(w.column) + ":" + std::to_string(w.style) + ";";
    EXPECT_EQ(estilizados, "12:4:64;13:4:64;34:47:64;");
}

TEST_F(CertificadoSarvint, IssueDateTypedOrTheCompanysBillingDateOrToday) {
    struct Case {
        const char* name;
        double digitada;                                   // 0: none typed
        std::function<db::Value(db::RoutineCall&)> funcao; // null: the database lacks the function
        std::string linha34;
    };
    const std::string data = "CHAPECO - SC";
    const std::vector<Case> cases = {
        {"BillingDateOfTheCompany", 0,
         [](db::RoutineCall& call) {
             return db::Value(rtl::encodeDate(2026, 4, 1) + call.args.at(0).asReal());
         },
         linha({{47, data}, {66, "04"}, {71, "Abril"}, {89, "26"}})},
        {"NoFunction", 0, nullptr, linha({{47, data}, {66, "07"}, {71, "Março"}, {89, "26"}})},
        {"FunctionFails", 0,
         [](db::RoutineCall&) -> db::Value { throw std::runtime_error("ORA-20001: sem faturamento"); },
         linha({{47, data}, {66, "07"}, {71, "Março"}, {89, "26"}})},
        {"TypedDate", rtl::encodeDate(2026, 5, 20),
         [](db::RoutineCall&) { return db::Value(rtl::encodeDate(2026, 4, 1)); },
         linha({{47, data}, {66, "20"}, {71, "Maio"}, {89, "26"}})},
    };
    itens(1);
    abre();
    faturamento.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<db::RoutineOverride> funcao;
        if (c.funcao) funcao.emplace(*db::Server::shared(), db::Routine{rotina, c.funcao, false, 1, 1});
        if (c.digitada > 0)
            janela->edit_data_emissao->setDate(c.digitada);
        else
            janela->edit_data_emissao->setText("");
        janela->Q_RelatorioFrig->First();
        novosJobs();
        printing::ImprimeCertificadoSarvint(*janela);
        EXPECT_EQ(linhaSarvint(1, 34), c.linha34);
    }
}

TEST_F(CertificadoSarvint, PageBreakStarsAndObservationRows) {
    struct Case {
        const char* name;
        int items;
        std::string memo;
        int pages;
        std::map<int, std::string> body; // rows 12 to 23 of the last page; other rows hold items or nothing
    };
    const std::string a86(86, 'a');
    const std::string b86(86, 'b');
    const std::string stars = em(3, estrelasSarvint);
    const std::vector<Case> cases = {
        {"TenItemsBlankObservation", 10, "  ", 1, {}},
        {"TenItemsAndAnObservation", 10, "obs", 2, {{12, em(4, "obs")}}},
        {"ElevenItems", 11, "", 2, {{12, itemSarvint(11)}, {13, stars}}},
        {"Observation173",
         1,
         a86 + b86 + "c",
         1,
         {{13, stars}, {14, em(4, a86)}, {15, em(4, b86)}, {16, em(4, "c")}}},
        {"ObservationBeyond258",
         1,
         a86 + b86 + a86 + "zz",
         1,
         {{13, stars}, {14, em(4, a86)}, {15, em(4, b86)}, {16, em(4, a86)}}},
        {"ObservationOfOneCharacter", 1, "z", 1, {{13, stars}}},
        {"NoItems", 0, "nota", 1, {{12, em(4, "nota")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_PELMOR");
        itens(c.items);
        abre();
        janela->Memo1->setText(c.memo);
        novosJobs();
        printing::ImprimeCertificadoSarvint(*janela);
        ASSERT_EQ(paginas(*janela->RDprint1), c.pages);
        if (c.pages == 2) {
            EXPECT_EQ(linhaSarvint(1, 21), itemSarvint(10));
            EXPECT_EQ(linhaSarvint(1, 22), em(4, "CONTINUA..."));
            EXPECT_EQ(linhaSarvint(1, 24).substr(0, 18), em(12, "101/102"));
        }
        for (int row = 12; row <= 23; ++row) {
            const auto it = c.body.find(row);
            const std::string esperado = it != c.body.end()                    ? it->second
                                         : c.pages == 1 && row - 11 <= c.items ? itemSarvint(row - 11)
                                                                               : "";
            EXPECT_EQ(linhaSarvint(c.pages, row), esperado) << "row " << row;
        }
    }
}

TEST_F(CertificadoSarvint, DescriptionCutCopiesAsShownAndDiversos) {
    struct Case {
        const char* name;
        std::function<void()> prepara;
        std::map<int, std::string> rows;
    };
    const std::string longa = std::string(50, 'D') + "CORTADO";
    const std::vector<Case> cases = {
        {"TypedSenderAndConsigneeNoCopies",
         [&] {
             janela->edit_remetente->setText("REM DIGITADO");
             janela->edit_consignatario->setText("CONS DIGITADO");
             janela->edVias->setValue(0);
         },
         {{12, linha({{4, std::string(50, 'D')}, {55, "     1,000"}, {66, "   1,00"}, {78, "CAIXAS"}})},
          {26, linha({{18, "REM DIGITADO"}, {56, "CONS DIGITADO"}})},
          {29, linha({{18, "ABC1234"}, {53, "PORTO - SC"}})},
          {32, ""}}},
        {"DiversosOverTheTypedConsignee",
         [&] {
             janela->edit_consignatario->setText("CONS DIGITADO");
             janela->edVias->setValue(12);
             janela->QuantidadePedidos = 2;
             janela->ConsignatarioAnterior = "OUTRO";
             janela->DestinoAnterior = "OUTRO";
         },
         {{26, linha({{18, "FRIGO"}, {56, "DIVERSOS"}})},
          {29, linha({{18, "ABC1234"}, {53, "DIVERSOS"}})},
          {32, em(55, "12")}}},
    };
    item(1, longa, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        abre();
        janela->edit_remetente->setText("");
        janela->edit_consignatario->setText("");
        c.prepara();
        janela->DiversosVerificado = false;
        janela->ImprimeDiversos = false;
        novosJobs();
        printing::ImprimeCertificadoSarvint(*janela);
        for (const auto& [row, texto] : c.rows)
            EXPECT_EQ(linhaSarvint(1, row), texto) << "row " << row;
    }
}

} // namespace
