// The body of the Felsar guide on the shared run: how item rows, observation slices and filler rows
// share the ten body rows across pages, and what the footer prints for consignee and destination.
#include "printing/guides/GuiaFelsar.h"

#include "tests/printing/PrintingDatabase.h"

namespace {

using printingtest::linha;

const std::string estrelasGuiaFelsarCorpo(132, '*');

std::string item(int n) {
    return "ITEM " + std::to_string(n);
}

class GuiaFelsarCorpo : public printingtest::PrintFixture {
protected:
    GuiaFelsarCorpo() {
        produtoNaNota(1, 501, 0);
        pedidoSelecionado(1);
    }
    // Column 5 to 136 of a body row (the description column and what follows it on the row).
    std::string corpo(int pagina, int row) {
        const std::string texto = this->pagina(pagina).at(static_cast<std::size_t>(row));
        return texto.size() > 4 ? texto.substr(4, 132) : "";
    }
};

TEST_F(GuiaFelsarCorpo, ItemsObservationAndFillerShareTheBodyRows) {
    struct Row {
        int page;
        int row;
        std::string body; // the start of the body row from column 5
    };
    struct Case {
        const char* name;
        int items;
        std::string obsGeral;
        std::string memo;
        int pages;
        std::vector<Row> expected;
        bool continuation; // "CONTINUA..." at row 26, column 125 of page 1
    };
    const std::string obs132 = std::string(127, 'a'); // with "OBS: " exactly 132
    const std::vector<Case> cases = {
        {"TenRowsNoObservation", 10, "", " \r\n ", 1, {{1, 15, item(1)}, {1, 24, item(10)}}, false},
        {"TenRowsThenObservationOnPageTwo",
         10,
         "",
         "frio",
         2,
         {{1, 24, item(10)},
          {2, 15, "OBS: frio" + std::string(123, '*')},
          {2, 16, estrelasGuiaFelsarCorpo},
          {2, 24, estrelasGuiaFelsarCorpo}},
         true},
        {"ElevenRows", 11, "", "", 2, {{2, 15, item(11)}, {2, 16, estrelasGuiaFelsarCorpo}}, true},
        {"Observation132IsOneSlice",
         1,
         "",
         obs132,
         1,
         {{1, 16, "OBS: " + obs132}, {1, 17, estrelasGuiaFelsarCorpo}},
         false},
        {"Observation133IsTwoSlices",
         1,
         "",
         obs132 + "b",
         1,
         {{1, 16, "OBS: " + obs132}, {1, 17, "b" + std::string(131, '*')}, {1, 18, estrelasGuiaFelsarCorpo}},
         false},
        {"SourcesJoinedWithoutBlank",
         1,
         "  geral ",
         " memo ",
         1,
         {{1, 16, "OBS: geralmemo" + std::string(118, '*')}},
         false},
        {"EmptyReportFillsTheBody",
         0,
         "",
         "",
         1,
         {{1, 15, estrelasGuiaFelsarCorpo}, {1, 24, estrelasGuiaFelsarCorpo}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_RELATORIO");
        for (int i = 1; i <= c.items; ++i)
            linhaRelatorio(i, item(i), 1, 1);
        janela->Q_RelatorioFrig->Close();
        abreRelatorio();
        janela->edObsGeral->setText(c.obsGeral);
        janela->Memo1->setText(c.memo);
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        printing::ImprimeGuiaFelsar(*janela);
        ASSERT_EQ(janela->RDprint1->job()->pageCount(), c.pages);
        for (const auto& r : c.expected)
            EXPECT_EQ(corpo(r.page, r.row).substr(0, r.body.size()), r.body) << r.page << ":" << r.row;
        const std::string rodape = pagina(1).at(26);
        EXPECT_EQ(rodape.size() >= 135 && rodape.substr(124, 11) == "CONTINUA...", c.continuation);
        EXPECT_EQ(pagina(c.pages).at(25), "");
    }
}

TEST_F(GuiaFelsarCorpo, ConsigneeAndDestinationFollowTheDiversosRule) {
    struct Case {
        const char* name;
        bool diversos;
        std::string consignatario, destino;
        std::string row29, row31; // from column 90
    };
    const std::vector<Case> cases = {
        {"OwnValues", false, "", "", "CLIENTE UM", "PORTO - SC"},
        {"Diversos", true, "", "", "DIVERSOS", "DIVERSOS"},
        {"TypedValueWins", true, "TYPED", "LUGAR", "TYPED", "LUGAR"},
    };
    linhaRelatorio(1, item(1), 1, 1);
    abreRelatorio();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->ImprimeDiversos = c.diversos;
        janela->DiversosVerificado = true; // decided before: the routine leaves the flag alone
        janela->edit_consignatario->setText(c.consignatario);
        janela->edit_destino->setText(c.destino);
        printing::ImprimeGuiaFelsar(*janela);
        EXPECT_EQ(pagina(1).at(29).substr(89), c.row29);
        EXPECT_EQ(pagina(1).at(31).substr(89), c.row31);
    }
}

TEST_F(GuiaFelsarCorpo, ColumnsOffTheComponentAreRefusedAndThePrintGoesOn) {
    linhaRelatorio(1, item(1), 1, 1);
    abreRelatorio();
    janela->RDprint1->Fechar();
    janela->RDprint1->setTamanhoQteColunas(92);
    janela->RDprint1->Abrir();
    printing::ImprimeGuiaFelsar(*janela);
    const std::string log = dotmatrix::refusalLog(*janela->RDprint1->job());
    EXPECT_NE(log.find("Linha 15, Coluna 97"), std::string::npos) << log;
    EXPECT_NE(log.find("Linha 36, Coluna 95"), std::string::npos) << log;
    EXPECT_EQ(pagina(1).at(34), linha({{70, "00"}}));
}

} // namespace
