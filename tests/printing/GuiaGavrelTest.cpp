// The Gavrel guides (main and Tobrina plants): the page body (items, separator, memo lines, page
// breaks without "CONTINUA..."), the lot stamp, the footer choice, the full footer under both billing
// methods with its S.I.F. list and column offset, the short footer and the Tobrina footer.
#include "printing/guides/GuiaGavrel.h"
#include "printing/guides/GuiaGavrelRodape.h"
#include "printing/guides/GuiaLorquet.h"

#include "tests/printing/GuiaGavrelTest.h"

#include <functional>
#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

using RotinaGuiaGavrelTest = std::function<void(host::TF_CertificadoInspecao&)>;
const RotinaGuiaGavrelTest gavrel = printing::ImprimeGuiaGavrel;
const RotinaGuiaGavrelTest tobrina = printing::ImprimeGuiaGavrelTobrina;

// Expected page rows by number; rows not listed must be blank.
using Linhas = std::map<int, std::string>;

class GuiaGavrel : public printingtest::GavrelFixture {
protected:
    void confere(int numero, int de, int ate, const Linhas& esperadas) const {
        const auto p =
            printingtest::linhasPagina(*janela->RDprint1, numero, static_cast<std::size_t>(ate + 1));
        for (int row = de; row <= ate; ++row) {
            const auto it = esperadas.find(row);
            EXPECT_EQ(p[static_cast<std::size_t>(row)], it == esperadas.end() ? "" : it->second)
                << "row " << row;
        }
    }
    // 200 characters: a first part with a line break inside, 82 "B", then text that is not printed.
    static std::string observacaoLonga() {
        return std::string(40, 'A') + "\r\n" + std::string(40, 'A') + std::string(100, 'B') +
               std::string(18, 'C');
    }
    static std::string primeiraParte() { return std::string(40, 'A') + "  " + std::string(40, 'A'); }
};

TEST_F(GuiaGavrel, BodyRowsSeparatorAndMemoLinesBreakPagesWithoutContinuation) {
    struct Case {
        const char* name;
        int itens;
        int linhasMemo;
        std::vector<std::string> paginas;
        std::string topoPagina2 = "";
    };
    const std::vector<Case> cases = {
        {"TwelveItemsNoMemo", 12, 0, {"IIIIIIIIIIII"}},
        {"TwelveItemsTwoMemoLines", 12, 2, {"IIIIIIIIIIII", "Om.........."}, "OBS : LINHA 1"},
        {"FiveItemsNoMemo", 5, 0, {"IIIII*......"}},
        {"FiveItemsThirtyMemoLines",
         5,
         30,
         {"IIIII*Ommmmm", "Ommmmmmmmmmm", "Ommmmmmmmmmm"},
         "OBS : LINHA 7"},
        {"EmptyReportNoMemo", 0, 0, {"............"}},
        {"EmptyReportOneMemoLine", 0, 1, {"O..........."}},
    };
    for (const auto& [nomeRotina, rotina] : std::vector<std::pair<const char*, RotinaGuiaGavrelTest>>{
             {"Gavrel", gavrel}, {"Tobrina", tobrina}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nomeRotina) + " " + c.name);
            exec("DELETE FROM NOVRA.TESTE_GAVREL");
            itens(c.itens);
            memo(c.linhasMemo);
            janela->Q_RelatorioImpressao->Close();
            janela->RDprint1->Fechar();
            janela->RDprint1->Abrir();
            abre();
            rotina(*janela);
            ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
            for (std::size_t n = 0; n < c.paginas.size(); ++n)
                EXPECT_EQ(corpo(static_cast<int>(n + 1), 11, 12), c.paginas[n]) << "page " << n + 1;
            if (!c.topoPagina2.empty()) {
                EXPECT_EQ(rtl::utf8::trimLeft(printingtest::linhasPagina(*janela->RDprint1, 2)[11]),
                          c.topoPagina2);
            }
            // No page break writes "CONTINUA...".
            for (int n = 1; n <= paginas(); ++n)
                for (const auto& row : printingtest::linhasPagina(*janela->RDprint1, n))
                    EXPECT_EQ(row.find("CONTINUA"), std::string::npos);
        }
    }
}

TEST_F(GuiaGavrel, ItemColumnsSeparatorAndMemoColumnsOfEachLayout) {
    struct Case {
        const char* name;
        RotinaGuiaGavrelTest rotina;
        int colunaDescricao;
        std::string separador;
    };
    const std::vector<Case> cases = {
        {"Gavrel", gavrel, 10, em(8, std::string(73, '*'))},
        {"Tobrina", tobrina, 2, em(2, std::string(76, '*'))},
    };
    item(1, 1234.5, 10);
    item(2, 20, 2.5);
    abre();
    memo(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
        c.rotina(*janela);
        confere(1, 11, 15,
                {{11, linha({{c.colunaDescricao, "ITEM 1"},
                             {68, "      1.234,500"},
                             {92, "    10,00"},
                             {108, "CAIXAS"}})},
                 {12, linha({{c.colunaDescricao, "ITEM 2"},
                             {68, "         20,000"},
                             {92, "     2,50"},
                             {108, "CAIXAS"}})},
                 {13, c.separador},
                 {14, em(6, "OBS : LINHA 1")}});
        EXPECT_EQ(janela->UltimoConsignatario, "CLIENTE UM");
        EXPECT_EQ(janela->UltimoDestino, "PORTO - SC");
        EXPECT_DOUBLE_EQ(janela->PesoPagina, 1254.5);
        EXPECT_DOUBLE_EQ(janela->QuantidadePagina, 12.5);
    }
}

TEST_F(GuiaGavrel, StampsThePlantsLotsOnlyWhenTheReportHasRows) {
    struct Case {
        const char* name;
        RotinaGuiaGavrelTest rotina;
        int itens;
        std::string lotes;
    };
    const std::vector<Case> cases = {
        {"Gavrel", gavrel, 1, "1|C|4321;2|~|~"},
        {"Tobrina", tobrina, 1, "1|C|4321;2|~|~"},
        {"GavrelEmpty", gavrel, 0, "1|~|~;2|~|~"},
        {"TobrinaEmpty", tobrina, 0, "1|~|~;2|~|~"},
    };
    janela->RadioGroup1->setItemIndex(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_GAVREL");
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
        itens(c.itens);
        janela->Q_RelatorioImpressao->Close();
        abre();
        c.rotina(*janela);
        EXPECT_EQ(lotes(), c.lotes);
    }
}

TEST_F(GuiaGavrel, FullFooterUnderEachBillingMethod) {
    struct Case {
        const char* name;
        const char* metodo;
        int deslocamento;
        std::vector<int> sifs;
        Linhas esperadas;
        bool transferencia = false;
    };
    const std::vector<Case> cases = {
        {"OtherMethodTransferEdits",
         "",
         0,
         {1234},
         {{23, linha({{25, "NF-2"}, {55, "1"}, {71, "        500,250"}, {92, "     7,00"}, {107, "-18 C"}})},
          {24, linha({{31, "EDT PONTO"}, {95, "EDT REMETENTE"}})},
          {25, linha({{28, "EDT MARCA"}, {98, "ANTERIOR"}})},
          {26, linha({{39, "EDT ORS.I.F.1234"}, {97, "EDT EMBARCADOR"}})},
          {27, linha({{30, "RODOVIARIO 2"}, {92, "PORTO - SC"}})},
          {28, linha({{40, "12:00:00"}, {96, "L-2"}})},
          {29, em(75, "02")},
          {33, linha({{62, "CHAPECO"}, {86, "07"}, {96, "Março"}})},
          {34, em(125, "2026")}},
         true},
        {"OtherMethodHostTotalsShiftedByTwo",
         "METODO_A",
         2,
         {},
         {{23, linha({{27, "NF-2"}, {57, "1"}, {73, "        500,250"}, {94, "     7,00"}, {109, "-18 C"}})},
          {24, linha({{33, "CHAPECO - SC"}, {97, "FRIGO"}})},
          {25, linha({{30, "BOI"}, {100, "ANTERIOR"}})},
          {26, linha({{47, "S.I.F."}, {99, "FRIGO EMB"}})},
          {27, linha({{32, "RODOVIARIO 2"}, {94, "PORTO - SC"}})},
          {28, linha({{42, "12:00:00"}, {98, "L-2"}})},
          {29, em(77, "02")},
          {33, linha({{64, "CHAPECO"}, {88, "07"}, {98, "Março"}})},
          {34, em(127, "2026")}}},
        {"MetodoCPageTotalsThreePlants",
         "METODO_C",
         0,
         {1234, 5678, 9012},
         {{23, linha({{25, "NF-2"}, {55, "1"}, {71, "         30,000"}, {92, "     3,00"}, {107, "-18 C"}})},
          {24, linha({{31, "CHAPECO - SC"}, {95, "FRIGO"}})},
          {25, linha({{28, "BOI"}, {98, "CLIENTE UM"}})},
          {26,
           linha({{39, "BOI - S.I.F 1234"}, {52, ",1234"}, {57, ",5678"}, {62, ",9012"}, {97, "FRIGO EMB"}})},
          {27, linha({{30, "RODOVIARIO 2"}, {92, "PORTO - SC"}})},
          {28, linha({{40, "12:00:00"}, {96, "L-2"}})},
          {29, em(80, "02")},
          {30, em(15, primeiraParte())},
          {31, em(15, std::string(82, 'B'))},
          {32, linha({{42, "CHAPECO"}, {77, "07"}, {95, "Março"}, {126, "2026"}})}}},
    };
    item(1, 10, 1);
    item(2, 20, 2, observacaoLonga());
    abre();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(2);
    janela->DateTimeEdit3->setTime(0.5);
    janela->edtPontoEmbarque->setText("EDT PONTO");
    janela->edtRemetente->setText("EDT REMETENTE");
    janela->edtMarca->setText("EDT MARCA");
    janela->edtEstabelecimentoOrigem->setText("EDT ORIGEM");
    janela->edtEmbarcador->setText("EDT EMBARCADOR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faturamento(c.metodo);
        janela->CheckBox2->setChecked(c.transferencia);
        exec("DELETE FROM NOVRA.TESTE_SIF");
        sif(c.sifs);
        janela->TotalPesoRodape = 500.25;
        janela->TotalQuantidadeRodape = 7;
        janela->ConsignatarioAnterior = "ANTERIOR";
        janela->DiversosVerificado = false;
        janela->DeslocamentoColuna = c.deslocamento;
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
        printing::ImprimeGuiaGavrel(*janela);
        ASSERT_EQ(paginas(), 1);
        confere(1, 23, 36, c.esperadas);
        EXPECT_EQ(janela->DeslocamentoColuna, c.deslocamento);
        EXPECT_TRUE(janela->Q_SIF->Eof());
    }
}

TEST_F(GuiaGavrel, APageOfMemoLinesOnlyPrintsTheTotalsTheLayoutKeeps) {
    struct Case {
        const char* name;
        RotinaGuiaGavrelTest rotina;
        const char* metodo;
        int linha;
        int coluna;
        std::string pagina1;
        std::string pagina2;
    };
    // Twelve items weighing 1 to 12: page 1 holds 78; the host-set total is 5.
    const std::vector<Case> cases = {
        {"GavrelMetodoCLastStored", gavrel, "METODO_C", 23, 71, "         78,000", "         78,000"},
        {"GavrelOtherHostSet", gavrel, "", 23, 71, "          5,000", "          5,000"},
        {"TobrinaMetodoCLastStored", tobrina, "METODO_C", 24, 68, "         78,000", "         78,000"},
        {"TobrinaOtherRunTotals", tobrina, "", 24, 68, "         78,000", "          0,000"},
    };
    for (int i = 1; i <= 12; ++i)
        item(i, i, 1);
    abre();
    memo(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faturamento(c.metodo);
        janela->TotalPesoRodape = 5;
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
        c.rotina(*janela);
        ASSERT_EQ(paginas(), 2);
        const auto peso = [&](int n) {
            return printingtest::linhasPagina(*janela->RDprint1, n)[static_cast<std::size_t>(c.linha)].substr(
                static_cast<std::size_t>(c.coluna - 1), 15);
        };
        EXPECT_EQ(peso(1), c.pagina1);
        EXPECT_EQ(peso(2), c.pagina2);
    }
}

TEST_F(GuiaGavrel, TheCompanysPrintFlagsChooseTheShortFooterOnEveryPage) {
    struct Case {
        const char* name;
        int imprime;
        int somaFrete;
        bool resumido;
    };
    const std::vector<Case> cases = {
        {"PrintDataWithoutFreight", 1, 0, true},
        {"PrintDataWithFreight", 1, 5, false},
        {"NoPrintData", 0, 0, false},
    };
    itens(13);
    abre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dadosImpressao(c.imprime, c.somaFrete);
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
        printing::ImprimeGuiaGavrel(*janela);
        ASSERT_EQ(paginas(), 2);
        for (int n = 1; n <= 2; ++n) {
            const auto p = printingtest::linhasPagina(*janela->RDprint1, n, 37);
            EXPECT_EQ(p[26].rfind(em(31, "LORQUET"), 0) == 0, c.resumido) << "page " << n;
            EXPECT_EQ(p[24].rfind(em(31, "CHAPECO - SC"), 0) == 0, !c.resumido) << "page " << n;
        }
    }
}

TEST_F(GuiaGavrel, ShortFooterPrintsTheWindowsTotalsAndTheReportsValuesOnly) {
    rtl::FixedClock em2031{rtl::encodeDate(2031, 1, 15) + 0.5};
    faturamento("METODO_C");
    dadosImpressao(1, 0);
    item(1, 10, 1);
    abre();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edit_destino->setText("OUTRO DESTINO");
    janela->CheckBox2->setChecked(true);
    janela->edtPontoEmbarque->setText("NAO");
    janela->edtRemetente->setText("NAO");
    janela->TotalPesoRodape = 12.5;
    janela->TotalQuantidadeRodape = 3;
    janela->DeslocamentoColuna = 1;
    printing::ImprimeGuiaGavrel(*janela);
    confere(
        1, 22, 37,
        {{22, linha({{26, "NF-1"}, {50, "1"}, {72, "         12,500"}, {93, "     3,00"}, {108, "-18 C"}})},
         {25, linha({{32, "CHAPECO - SC"}, {96, "FRIGO"}})},
         {26, linha({{32, "LORQUET"}, {96, "CLIENTE UM"}})},
         {28, linha({{32, "LORQUET - S.I.F 1234"}, {96, "FRIGO EMB"}})},
         {29, linha({{31, "RODOVIARIO 1"}, {96, "OUTRO DESTINO"}})},
         {30, em(41, "08:30")},
         {31, em(97, "L-1 / S.I.F 1234")},
         {33, em(72, "00")},
         {36, linha({{66, "CHAPECO"}, {93, "15"}, {105, "Janeiro"}, {135, "31"}})}});
    EXPECT_DOUBLE_EQ(janela->TotalPesoRodape, 12.5);
    EXPECT_EQ(janela->DeslocamentoColuna, 1);
}

TEST_F(GuiaGavrel, TobrinaFooterWithTheWindowsHeaderValuesAndIssueDate) {
    struct Case {
        const char* name;
        const char* metodo;
        double emissao;
        double vias;
        Linhas esperadas;
    };
    const std::vector<Case> cases = {
        {"OtherMethodIssueDateNoCopies",
         "",
         rtl::encodeDate(2026, 1, 2),
         0,
         {{24, linha({{20, "NF-2"}, {50, "1"}, {68, "         30,000"}, {91, "     3,00"}, {107, "-18 C"}})},
          {26, linha({{21, "CHAPECO - SC"}, {84, "REM EDIT"}})},
          {27, linha({{20, "BOI"}, {85, "CLIENTE UM"}})},
          {28, linha({{28, "S.I.F.1234 5678"}, {84, "FRIGO EMB"}})},
          {29, linha({{20, "RODOVIARIO 2"}, {79, "PORTO - SC"}})},
          {30, linha({{31, "12:00:00"}, {83, "L-2"}})},
          {35, linha({{57, "CHAPECO"}, {81, "02"}, {91, "Janeiro"}})},
          {36, em(120, "2026")}}},
        {"MetodoCTodayCopies",
         "METODO_C",
         ui::NullDate,
         3,
         {{24, linha({{20, "NF-2"}, {50, "1"}, {68, "         30,000"}, {91, "     3,00"}, {107, "-18 C"}})},
          {26, linha({{21, "CHAPECO - SC"}, {84, "REM EDIT"}})},
          {27, linha({{20, "BOI"}, {85, "CLIENTE UM"}})},
          {28, linha({{22, "BOI - S.I.F 1234"}, {47, ",1234"}, {52, ",5678"}, {84, "FRIGO EMB"}})},
          {29, linha({{20, "RODOVIARIO 2"}, {79, "PORTO - SC"}})},
          {30, linha({{31, "12:00:00"}, {83, "L-2"}})},
          {31, em(55, "03")},
          {32, em(10, primeiraParte())},
          {33, em(10, std::string(82, 'B'))},
          {34, linha({{37, "CHAPECO"}, {70, "07"}, {90, "Março"}, {115, "26"}})}}},
    };
    item(1, 10, 1);
    item(2, 20, 2, observacaoLonga());
    sif({1234, 5678});
    abre();
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edit_remetente->setText("REM EDIT");
    janela->edit_embarcador->setText("   ");
    janela->DateTimeEdit3->setTime(0.5);
    janela->DeslocamentoColuna = 40; // the Tobrina footer does not read it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faturamento(c.metodo);
        janela->edit_data_emissao->setDate(c.emissao);
        janela->edVias->setValue(c.vias);
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->Q_RelatorioImpressao->First();
        printing::ImprimeGuiaGavrelTobrina(*janela);
        ASSERT_EQ(paginas(), 1);
        confere(1, 23, 37, c.esperadas);
    }
}

TEST_F(GuiaGavrel, TheColumnOffsetIsRestoredWhenTheSifListFails) {
    struct Case {
        const char* name;
        RotinaGuiaGavrelTest rodape;
        const char* metodo;
    };
    const std::vector<Case> cases = {
        {"GavrelMetodoC", printing::ImprimeRodapeGuiaGavrel, "METODO_C"},
        {"GavrelOther", printing::ImprimeRodapeGuiaGavrel, ""},
        {"LorquetMetodoC", printing::ImprimeRodapeGuiaLorquet, "METODO_C"},
        {"LorquetOther", printing::ImprimeRodapeGuiaLorquet, ""},
    };
    item(1);
    sif({1234, 5678, 9012});
    abre();
    janela->Q_SIF->AfterScroll = [](data::TDataSet& d) {
        if (d.FieldByName("SIF").AsInteger() == 5678) throw std::runtime_error("leitura do S.I.F.");
    };
    janela->DeslocamentoColuna = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faturamento(c.metodo);
        EXPECT_THROW(c.rodape(*janela), std::runtime_error);
        EXPECT_EQ(janela->DeslocamentoColuna, 3);
    }
}

} // namespace
