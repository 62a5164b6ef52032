// The Mestrova, Tarvesk and Vessor certificates: the edible check, the lot stamp, the item area of
// each layout, a whole first page of every footer set, the footer's own rules and its dates.
#include "printing/certificates/CertificadoMestrova.h"

#include "tests/printing/CertificadoDrovanTest.h"

#include <functional>
#include <map>

namespace {

using printingtest::em;
using printingtest::linha;

using RotinaCertificadoMestrovaTest = std::function<void(host::TF_CertificadoInspecao&)>;
const RotinaCertificadoMestrovaTest mestrova = printing::ImprimeCertificadoDrovanMestrova;
const RotinaCertificadoMestrovaTest tarvesk = printing::ImprimeCertificadoTarvesk;
const RotinaCertificadoMestrovaTest vessor = printing::ImprimeCertificadoVessor;

std::string vezesCertificadoMestrovaTest(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

// The Drovan scaffolding with a report table that also has the company code, and the company's
// print flags.
class CertificadoMestrova : public printingtest::DrovanFixture {
protected:
    CertificadoMestrova() {
        exec("CREATE TABLE NOVRA.TESTE_MESTROVA (ORDEM NUMBER(4), SEQUENCIAL_PEDIDO NUMBER(10), "
             "SEQUENCIAL_PRODUTO NUMBER(10), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), QUANTIDADE "
             "NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), CONSIGNATARIO VARCHAR2(60), REMETENTE "
             "VARCHAR2(60), EMBARCADOR VARCHAR2(60), DATA_EMISSAO DATE, OBSERVACAO_CERTIFICADO "
             "VARCHAR2(2000), NOTAS VARCHAR2(40), PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(30), "
             "ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF VARCHAR2(10), PLACAS VARCHAR2(20), PLACA_VEICULO "
             "VARCHAR2(20), DESTINO VARCHAR2(60), NUMERO_LACRE VARCHAR2(20), CODIGO_EMPRESA NUMBER(4))");
        exec("CREATE TABLE NOVRA.TESTE_PARAMETROS (IMPRIME_DADOS_CERTIFICADO NUMBER(1))");
        exec("INSERT INTO NOVRA.TESTE_PARAMETROS VALUES (1)");
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_MESTROVA ORDER BY ORDEM");
        janela->Q_Verifica_Imprime_Dados->setDatabase(&frame::Database1());
        janela->Q_Verifica_Imprime_Dados->SQL().Add(
            "SELECT IMPRIME_DADOS_CERTIFICADO FROM NOVRA.TESTE_PARAMETROS");
    }

    // A report row of order 1; the seal number carries the row number.
    void linhaItem(int ordem, double peso, double quantidade, int produto = 501,
                   const std::string& observacao = "") {
        exec("INSERT INTO NOVRA.TESTE_MESTROVA VALUES (:O, 1, :PR, :D, :PE, :Q, 'CAIXAS', 'CLIENTE UM', "
             "'FRIGO', 'FRIGO EMB', :DT, :OBS, '101/102', 'CHAPECO - SC', 'BOI', NULL, '1234', 'ABC1234', "
             "'XYZ9876', 'PORTO - SC', :L, NULL)",
             {{"O", db::Value(ordem)},
              {"PR", db::Value(produto)},
              {"D", db::Value("ITEM " + std::to_string(ordem))},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"DT", db::Value(emissao)},
              {"OBS", observacao.empty() ? db::Value() : db::Value(observacao)},
              {"L", db::Value("L-" + std::to_string(ordem))}});
    }

    // A fresh shipment of `itens` rows (weight i, quantity 1, the observation on the last) on a
    // fresh job, its order's products edible or not.
    void embarque(int comestivel, int itens, const std::string& obsUltima = "") {
        exec("DELETE FROM NOVRA.TESTE_MESTROVA");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        produtoNaNota(1, 501, comestivel);
        for (int i = 1; i <= itens; ++i)
            linhaItem(i, i, 1, 501, i == itens ? obsUltima : "");
        reabre();
    }
    void reabre() {
        janela->Q_RelatorioFrig->Close();
        janela->Q_Empresa->Close();
        janela->Q_Verifica_Imprime_Dados->Close();
        abre();
        janela->Q_Verifica_Imprime_Dados->Open();
        janela->RDprint1->Fechar();
        janela->RDprint1->setSettings({66, 160, 1, 1});
        janela->RDprint1->Abrir();
        janela->DiversosVerificado = false;
    }

    // The item area of a page as one letter per row, read at the description column: I item,
    // x filler line, o observation line, . blank.
    std::string area(int numero, int primeira, int capacidade, int coluna) const {
        const auto p = pagina(numero);
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            const std::string& t = row < static_cast<int>(p.size()) ? p[row] : std::string();
            if (static_cast<int>(t.size()) < coluna)
                letras += '.';
            else if (t.compare(0, static_cast<std::size_t>(coluna), em(coluna, "I")) == 0)
                letras += 'I';
            else
                letras += t[static_cast<std::size_t>(coluna - 1)];
        }
        return letras;
    }
};

TEST_F(CertificadoMestrova, AnOrderWithoutInvoicedProductsShowsTheMessageThenAbortsWithNothingPrinted) {
    struct Case {
        const char* name;
        RotinaCertificadoMestrovaTest rotina;
        bool vazio; // an empty report data set: its order key reads as 0
    };
    const std::vector<Case> cases = {{"Mestrova", mestrova, false},
                                     {"Tarvesk", tarvesk, false},
                                     {"Vessor", vessor, false},
                                     {"EmptyReport", vessor, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_MESTROVA");
        if (!c.vazio) linhaItem(1, 10, 1);
        reabre();
        script.box(ui::BoxKind::Error, "Não há produtos para imprimir!");
        EXPECT_THROW(c.rotina(*janela), rtl::Abort);
        script.verifyDone();
        EXPECT_TRUE(janela->RDprint1->job()->pageWrites(1).empty());
        EXPECT_EQ(janela->RDprint1->settings(), (dotmatrix::PageSettings{66, 160, 1, 1}));
    }
    EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA FROM NOVRA_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
              "");
}

TEST_F(CertificadoMestrova, StampsEachRowsLotsUnderThePlantsOwnNumberWithTheLayoutsProgram) {
    struct Case {
        const char* name;
        RotinaCertificadoMestrovaTest rotina;
        int itemIndex;
        std::string programa;
        std::string lotes;
    };
    const std::vector<Case> cases = {
        {"MestrovaGuide", mestrova, 0, "/*PRG# 6111*/", "1|G|4321;2|~|~;3|G|4321"},
        {"TarveskCertificate", tarvesk, 1, "/*PRG# 8159*/", "1|C|4321;2|~|~;3|C|4321"},
        {"VessorOtherKind", vessor, 2, "/*PRG# 8165*/", "1|C|4321;2|~|~;3|C|4321"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.TESTE_MESTROVA");
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
        produtoNaNota(1, 501, 1);
        linhaItem(1, 10, 1, 501);
        linhaItem(2, 10, 1, 502);
        linhaItem(3, 10, 1, 501);
        reabre();
        janela->RadioGroup1->setItemIndex(c.itemIndex);
        std::vector<std::string> carimbos;
        host->setStatementObserver([&](const std::string& texto, const db::Params&) {
            if (texto.find("UPDATE NOVRA_PCP.LOTE_ENTRADA") != std::string::npos) carimbos.push_back(texto);
        });
        c.rotina(*janela);
        host->setStatementObserver({});
        ASSERT_EQ(carimbos.size(), 3u);
        for (const auto& texto : carimbos) {
            EXPECT_NE(texto.find("FOR REG IN (SELECT " + c.programa + " LE.ID_LOTE_ENTRADA"),
                      std::string::npos);
            EXPECT_EQ(texto.find("UPDATE /*"), std::string::npos);
        }
        EXPECT_EQ(rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                       "ORDER BY ID_LOTE_ENTRADA"),
                  c.lotes);
        EXPECT_TRUE(janela->Q_RelatorioFrig->Eof());
    }
}

TEST_F(CertificadoMestrova, ItemAreaOfEveryPageFollowsTheLayoutAndTheObservationReserve) {
    struct Case {
        const char* name;
        RotinaCertificadoMestrovaTest rotina;
        int comestivel;
        int itens;
        int primeira;   // first item row of the layout
        int capacidade; // rows per page
        int coluna;     // description column
        std::string memo;
        std::vector<std::string> paginas;
    };
    const std::string duasLinhas = vezesCertificadoMestrovaTest(200, 'o');
    const std::vector<Case> cases = {
        {"MestrovaTwoLinesFourteenItemsOnePage",
         mestrova,
         1,
         14,
         20,
         16,
         8,
         duasLinhas,
         {vezesCertificadoMestrovaTest(14, 'I') + "oo"}},
        {"MestrovaTwoLinesFifteenItems",
         mestrova,
         0,
         15,
         20,
         16,
         8,
         duasLinhas,
         {vezesCertificadoMestrovaTest(14, 'I') + "oo", "I" + vezesCertificadoMestrovaTest(13, 'x') + "oo"}},
        {"MestrovaThirtyItemsObservationOnAThirdPage",
         mestrova,
         1,
         30,
         20,
         16,
         8,
         duasLinhas,
         {vezesCertificadoMestrovaTest(14, 'I') + "oo", vezesCertificadoMestrovaTest(16, 'I'),
          vezesCertificadoMestrovaTest(14, 'x') + "oo"}},
        {"MestrovaHundredTwentyOneReserveTwo",
         mestrova,
         1,
         1,
         20,
         16,
         8,
         vezesCertificadoMestrovaTest(121, 'o'),
         {"I" + vezesCertificadoMestrovaTest(13, 'x') + "oo"}},
        {"TarveskEdibleOneCharacterReserveOne",
         tarvesk,
         1,
         1,
         18,
         16,
         12,
         "o",
         {"I" + vezesCertificadoMestrovaTest(14, 'x') + "o"}},
        {"TarveskNotEdibleThreeLinesElevenItems",
         tarvesk,
         0,
         11,
         18,
         14,
         12,
         vezesCertificadoMestrovaTest(300, 'o'),
         {vezesCertificadoMestrovaTest(11, 'I') + "ooo"}},
        {"VessorEdibleNoObservation",
         vessor,
         1,
         2,
         20,
         16,
         8,
         "",
         {"II" + vezesCertificadoMestrovaTest(14, 'x')}},
        {"VessorNotEdibleElevenItemsNoFiller",
         vessor,
         0,
         11,
         24,
         11,
         8,
         "",
         {vezesCertificadoMestrovaTest(11, 'I')}},
        {"VessorNotEdibleTwelveItems",
         vessor,
         0,
         12,
         24,
         11,
         8,
         "",
         {vezesCertificadoMestrovaTest(11, 'I'), "I" + vezesCertificadoMestrovaTest(10, 'x')}},
        {"VessorNotEdibleNineHundredSixtyReserveEight",
         vessor,
         0,
         1,
         24,
         11,
         8,
         vezesCertificadoMestrovaTest(960, 'o'),
         {"I" + vezesCertificadoMestrovaTest(2, 'x') + vezesCertificadoMestrovaTest(8, 'o')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        embarque(c.comestivel, c.itens);
        janela->Memo1->setText(c.memo);
        c.rotina(*janela);
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p)
            EXPECT_EQ(area(p, c.primeira, c.capacidade, c.coluna), c.paginas[p - 1]) << "page " << p;
    }
}

TEST_F(CertificadoMestrova, FirstPageOfEveryFooterSet) {
    const std::string peso = "          1,000"; // one item of weight 1, quantity 1
    const std::string qtd = "      1,00";
    struct Case {
        const char* name;
        RotinaCertificadoMestrovaTest rotina;
        int comestivel;
        int primeira;
        int capacidade;
        int coluna;                        // description column, also of the filler lines
        std::map<int, std::string> linhas; // the rows below the item area; any other is blank
    };
    const std::vector<Case> cases = {
        {"MestrovaEdibleSetMWithTodayAndATwoDigitYear",
         mestrova,
         1,
         20,
         16,
         8,
         {{20, linha({{8, "ITEM 1"}, {77, peso}, {100, qtd}, {130, "CAIXAS"}})},
          {38, linha({{30, "101/102"}, {60, "1"}, {77, peso}, {100, qtd}, {132, " C"}})},
          {40, linha({{37, "CHAPECO - SC"}, {110, "FRIGO"}})},
          {42, linha({{37, "BOI"}, {112, "CLIENTE UM"}})},
          {44, linha({{40, "SIF - 1234"}, {112, "FRIGO EMB"}})},
          {46, linha({{34, "ROD: ABC1234"}, {112, "PORTO - SC"}})},
          {48, linha({{49, "12:00:00"}, {112, "L-1"}})},
          {50, linha({{90, "02"}})},
          {53, linha({{87, "CHAPECO"}, {101, "07"}, {117, "Março"}, {150, "26"}})}}},
        {"MestrovaNotEdibleMovesTemperatureAndCity",
         mestrova,
         0,
         20,
         16,
         8,
         {{20, linha({{8, "ITEM 1"}, {77, peso}, {100, qtd}, {130, "CAIXAS"}})},
          {38, linha({{30, "101/102"}, {60, "1"}, {77, peso}, {100, qtd}, {130, " C"}})},
          {40, linha({{37, "CHAPECO - SC"}, {110, "FRIGO"}})},
          {42, linha({{37, "BOI"}, {112, "CLIENTE UM"}})},
          {44, linha({{40, "SIF - 1234"}, {112, "FRIGO EMB"}})},
          {46, linha({{34, "ROD: ABC1234"}, {112, "PORTO - SC"}})},
          {48, linha({{49, "12:00:00"}, {112, "L-1"}})},
          {50, linha({{90, "02"}})},
          {53, linha({{85, "CHAPECO"}, {101, "07"}, {117, "Março"}, {150, "26"}})}}},
        {"TarveskEdibleSetTEWithTheFirstRowsIssueDate",
         tarvesk,
         1,
         18,
         16,
         12,
         {{18, linha({{12, "ITEM 1"}, {84, peso}, {107, qtd}, {126, "CAIXAS"}})},
          {35, linha({{34, "101/102"}, {64, "1"}, {84, peso}, {107, qtd}, {126, " C"}})},
          {37, linha({{41, "CHAPECO - SC"}, {110, "FRIGO"}})},
          {39, linha({{41, "BOI"}, {110, "CLIENTE UM"}})},
          {41, linha({{53, "SIF - 1234"}, {110, "FRIGO EMB"}})},
          {43, linha({{40, "ROD: ABC1234"}, {110, "PORTO - SC"}})},
          {45, linha({{53, "12:00:00"}, {110, "L-1"}})},
          {47, linha({{103, "02"}})},
          {49, linha({{80, "CHAPECO"}, {96, "05"}, {112, "Fevereiro"}, {146, "2026"}})}}},
        {"TarveskNotEdibleSetTN",
         tarvesk,
         0,
         18,
         14,
         12,
         {{18, linha({{12, "ITEM 1"}, {82, peso}, {104, qtd}, {123, "CAIXAS"}})},
          {34, linha({{34, "101/102"}, {64, "1"}, {82, peso}, {104, qtd}, {124, " C"}})},
          {36, linha({{41, "CHAPECO - SC"}, {110, "FRIGO"}})},
          {38, linha({{41, "BOI"}, {110, "CLIENTE UM"}})},
          {40, linha({{53, "SIF - 1234"}, {110, "FRIGO EMB"}})},
          {42, linha({{40, "ROD: ABC1234"}, {110, "PORTO - SC"}})},
          {45, linha({{53, "12:00:00"}, {110, "L-1"}})},
          {47, linha({{99, "02"}})},
          {49, linha({{89, "CHAPECO"}, {105, "05"}, {119, "Fevereiro"}, {154, "2026"}})}}},
        {"VessorEdibleSetVEWithTheFirmAsSenderAndTheVehiclePlate",
         vessor,
         1,
         20,
         16,
         8,
         {{20, linha({{8, "ITEM 1"}, {80, peso}, {103, qtd}, {122, "CAIXAS"}})},
          {37, linha({{30, "101/102"}, {60, "1"}, {80, peso}, {103, qtd}, {122, " C"}})},
          {40, linha({{37, "CHAPECO - SC"}, {106, "FRIGORIFICO VESSOR LTDA"}})},
          {41, linha({{37, "BOI"}, {110, "CLIENTE UM"}})},
          {43, linha({{49, "SIF - 1234"}, {110, "FRIGO EMB"}})},
          {44, linha({{36, "ROD: XYZ9876"}, {49, "12:00:00"}, {106, "PORTO - SC"}})},
          {45, linha({{106, "L-1"}})},
          {47, linha({{88, "02"}})},
          {53, linha({{87, "CHAPECO"}, {101, "05"}, {115, "Fevereiro"}, {150, "2026"}})}}},
        {"VessorNotEdibleSetVN",
         vessor,
         0,
         24,
         11,
         8,
         {{24, linha({{8, "ITEM 1"}, {78, peso}, {100, qtd}, {119, "CAIXAS"}})},
          {36, linha({{30, "101/102"}, {60, "1"}, {78, peso}, {100, qtd}})},
          // The firm's name covers the temperature at column 120.
          {39, linha({{37, "CHAPECO - SC"}, {106, "FRIGORIFICO VESSOR LTDA"}})},
          {41, linha({{37, "BOI"}, {106, "CLIENTE UM"}})},
          {43, linha({{49, "SIF - 1234"}, {106, "FRIGO EMB"}})},
          {45, linha({{36, "ROD: XYZ9876"}, {49, "12:00:00"}, {106, "PORTO - SC"}})},
          {47, linha({{110, "L-1"}})},
          {50, linha({{88, "02"}})},
          {53, linha({{75, "CHAPECO"}, {86, "05"}, {105, "Fevereiro"}, {140, "2026"}})}}},
    };
    janela->edSerie->setText("1");
    janela->edGrau2->setText("C");
    janela->DateTimeEdit3->setTime(0.5);
    janela->edVias->setValue(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        embarque(c.comestivel, 1);
        c.rotina(*janela);
        ASSERT_EQ(paginas(), 1);
        const auto p = printingtest::linhasPagina(*janela->RDprint1, 1, 60);
        EXPECT_EQ(p[c.primeira], c.linhas.at(c.primeira));
        for (int row = c.primeira + 1; row < c.primeira + c.capacidade; ++row)
            EXPECT_EQ(p[row], em(c.coluna, vezesCertificadoMestrovaTest(120, 'x'))) << row;
        for (int row = c.primeira + c.capacidade; row < 60; ++row)
            EXPECT_EQ(p[row], c.linhas.contains(row) ? c.linhas.at(row) : "") << row;
    }
}

TEST_F(CertificadoMestrova, FooterElementsFollowTheWindowTheRowAndEachLayoutsRules) {
    struct Esperado {
        int row;
        int coluna;
        std::string texto; // empty: nothing printed in the 20 columns from there
    };
    struct Case {
        const char* name;
        RotinaCertificadoMestrovaTest rotina;
        int comestivel;
        std::function<void(CertificadoMestrova&)> prepara;
        std::vector<Esperado> esperado;
    };
    const std::string longo = "CLIENTE COM UM NOME DE CINQUENTA CARACTERES AO TOD"; // 50
    const std::vector<Case> cases = {
        {"MestrovaCutsTheTypedConsigneeTo36",
         mestrova,
         1,
         [&](CertificadoMestrova& t) { t.janela->edit_consignatario->setText(longo); },
         {{42, 112, longo.substr(0, 36)}}},
        {"MestrovaCutsTheRowsConsigneeTo36",
         mestrova,
         1,
         [&](CertificadoMestrova& t) {
             t.exec("UPDATE NOVRA.TESTE_MESTROVA SET CONSIGNATARIO = :C", {{"C", db::Value(longo)}});
         },
         {{42, 112, longo.substr(0, 36)}}},
        {"MestrovaDiversosInBothPlaces",
         mestrova,
         1,
         [](CertificadoMestrova& t) {
             t.janela->QuantidadePedidos = 2;
             t.janela->ConsignatarioAnterior = "OUTRO";
             t.janela->DestinoAnterior = "LONGE";
         },
         {{42, 112, "DIVERSOS"}, {46, 112, "DIVERSOS"}}},
        {"MestrovaSealTimeZeroPrintsX", mestrova, 1, [](CertificadoMestrova&) {}, {{48, 49, "XXXXXX"}}},
        {"TarveskSealTimeZeroNothingAndOneCopy",
         tarvesk,
         1,
         [](CertificadoMestrova& t) { t.janela->edVias->setValue(1); },
         {{45, 53, ""}, {47, 103, "01"}}},
        {"TarveskBlankConsigneeEditIsPrintedAsBlanks",
         tarvesk,
         1,
         [](CertificadoMestrova& t) { t.janela->edit_consignatario->setText("   "); },
         {{39, 110, ""}}},
        {"TarveskNoTemperatureWhenGrau1IsZero",
         tarvesk,
         1,
         [](CertificadoMestrova& t) {
             t.janela->edGrau1->setText("0");
             t.janela->edGrau2->setText("C");
         },
         {{35, 126, ""}}},
        {"TarveskOriginFromTheSifEdit",
         tarvesk,
         1,
         [](CertificadoMestrova& t) { t.janela->EdtSIF->setText("555"); },
         {{41, 53, "SIF - 555"}}},
        {"TarveskOriginOfTheRowFirst",
         tarvesk,
         1,
         [](CertificadoMestrova& t) {
             t.exec("UPDATE NOVRA.TESTE_MESTROVA SET ESTABELECIMENTO_ORIGEM = 'FRIGO ORIGEM'");
             t.janela->EdtSIF->setText("555");
         },
         {{41, 53, "FRIGO ORIGEM"}}},
        {"VessorOriginIgnoresTheSifEdit",
         vessor,
         1,
         [](CertificadoMestrova& t) { t.janela->EdtSIF->setText("555"); },
         {{43, 49, "SIF - 1234"}}},
        {"VessorSenderIsTheFirmWhateverIsTyped",
         vessor,
         1,
         [](CertificadoMestrova& t) { t.janela->edit_remetente->setText("OUTRO"); },
         {{40, 106, "FRIGORIFICO VESSOR LTDA"}}},
        {"VessorTransferEditsEvenWhenEmpty",
         vessor,
         0,
         [](CertificadoMestrova& t) {
             t.janela->CheckBox2->setChecked(true);
             t.janela->edtPontoEmbarque->setText("PONTO T");
             t.janela->edtMarca->setText("MARCA T");
             t.janela->edGrau2->setText("C");
         },
         // Nothing at the sender's column 106, so the temperature at 120 shows.
         {{39, 37, "PONTO T"}, {39, 120, " C"}, {41, 37, "MARCA T"}, {43, 49, ""}, {43, 106, ""}}},
        {"TarveskNotEdibleCompany2ShipperOverTheTypedOne",
         tarvesk,
         0,
         [](CertificadoMestrova& t) {
             t.exec("UPDATE NOVRA.TESTE_MESTROVA SET CODIGO_EMPRESA = 2");
             t.janela->edit_embarcador->setText("TYPED");
         },
         {{40, 110, "FRIGORIFICO CRUVEL S/A"}}},
        {"TarveskNotEdibleCompany6",
         tarvesk,
         0,
         [](CertificadoMestrova& t) { t.exec("UPDATE NOVRA.TESTE_MESTROVA SET CODIGO_EMPRESA = 6"); },
         {{40, 110, "IND. COM. ALIM. PALMISCO LTDA"}}},
        {"TarveskNotEdibleTransferShipperStillWins",
         tarvesk,
         0,
         [](CertificadoMestrova& t) {
             t.exec("UPDATE NOVRA.TESTE_MESTROVA SET CODIGO_EMPRESA = 2");
             t.janela->CheckBox2->setChecked(true);
             t.janela->edtEmbarcador->setText("EMB T");
         },
         {{40, 110, "EMB T"}}},
        {"TarveskEdibleIgnoresTheCompany",
         tarvesk,
         1,
         [](CertificadoMestrova& t) { t.exec("UPDATE NOVRA.TESTE_MESTROVA SET CODIGO_EMPRESA = 2"); },
         {{41, 110, "FRIGO EMB"}}},
        {"TarveskWithoutCertificateDataDatesToday",
         tarvesk,
         1,
         [](CertificadoMestrova& t) {
             t.exec("UPDATE NOVRA.TESTE_PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0");
             t.janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 25));
         },
         {{49, 96, "07"}, {49, 112, "Março"}, {49, 146, "2026"}}},
        {"TarveskWithCertificateDataDatesTheTypedIssue",
         tarvesk,
         1,
         [](CertificadoMestrova& t) { t.janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 25)); },
         {{49, 96, "25"}, {49, 112, "Dezembro"}, {49, 146, "2025"}}},
        {"MestrovaTypedIssueDate",
         mestrova,
         1,
         [](CertificadoMestrova& t) { t.janela->edit_data_emissao->setDate(rtl::encodeDate(2025, 12, 25)); },
         {{53, 101, "25"}, {53, 117, "Dezembro"}, {53, 150, "25"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        embarque(c.comestivel, 1);
        exec("UPDATE NOVRA.TESTE_PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1");
        c.prepara(*this);
        reabre();
        c.rotina(*janela);
        const auto p = printingtest::linhasPagina(*janela->RDprint1, 1, 60);
        for (const auto& e : c.esperado) {
            const std::size_t largura = e.texto.empty() ? 20 : e.texto.size() + 1;
            const std::string& t = p[static_cast<std::size_t>(e.row)];
            // Columns count characters ("Março" holds a two-byte letter).
            const std::string visto = rtl::utf8::copy(t, e.coluna, static_cast<long long>(largura));
            // The element and a blank (or the row's end) after it.
            const std::string esperado = e.texto.empty() ? "" : e.texto + " ";
            EXPECT_EQ(rtl::utf8::padRight(visto, largura, U' '), rtl::utf8::padRight(esperado, largura, U' '))
                << e.row << "," << e.coluna;
        }
        ui::TEdit* const edicoes[] = {janela->edit_consignatario,
                                      janela->edit_remetente,
                                      janela->edit_embarcador,
                                      janela->edGrau1,
                                      janela->edGrau2,
                                      janela->EdtSIF,
                                      janela->edtPontoEmbarque,
                                      janela->edtMarca,
                                      janela->edtEmbarcador};
        for (ui::TEdit* edicao : edicoes)
            edicao->setText("");
        janela->CheckBox2->setChecked(false);
        janela->edVias->setValue(0);
        janela->edit_data_emissao->setDate(0);
        janela->QuantidadePedidos = 1;
        janela->ConsignatarioAnterior.clear();
        janela->DestinoAnterior.clear();
    }
}

TEST_F(CertificadoMestrova, EachFooterShowsItsPageAndTheVessorEdibleClosingLineTheIssueDate) {
    struct Case {
        const char* name;
        int comestivel;
        int itens;
        int linhaTotais, colunaPeso, colunaQuantidade, linhaLacre, colunaLacre, linhaData, colunaDia;
        std::string peso1, peso2, dia1;
    };
    // Vessor edible: 16 rows a page, items 1 to 16 on page 1; not edible: 11.
    const std::vector<Case> cases = {
        {"EdibleBreakDatesTodayClosingTheIssue", 1, 17, 37, 80, 103, 45, 106, 53, 101, "        136,000",
         "         17,000", "07"},
        {"NotEdibleBothTheIssue", 0, 12, 36, 78, 100, 47, 110, 53, 86, "         66,000", "         12,000",
         "05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA.TESTE_PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0");
        embarque(c.comestivel, c.itens);
        vessor(*janela);
        ASSERT_EQ(paginas(), 2);
        const auto p1 = printingtest::linhasPagina(*janela->RDprint1, 1, 60);
        const auto p2 = printingtest::linhasPagina(*janela->RDprint1, 2, 60);
        const std::string q1 = c.comestivel ? "     16,00" : "     11,00";
        EXPECT_EQ(p1[c.linhaTotais],
                  linha({{30, "101/102"}, {c.colunaPeso, c.peso1}, {c.colunaQuantidade, q1}}));
        EXPECT_EQ(p2[c.linhaTotais],
                  linha({{30, "101/102"}, {c.colunaPeso, c.peso2}, {c.colunaQuantidade, "      1,00"}}));
        // A footer before a break reads the row that opens the next page.
        const std::string lacre = "L-" + std::to_string(c.itens);
        EXPECT_EQ(p1[c.linhaLacre].substr(c.colunaLacre - 1), lacre);
        EXPECT_EQ(p2[c.linhaLacre].substr(c.colunaLacre - 1), lacre);
        EXPECT_EQ(p1[c.linhaData].substr(c.colunaDia - 1, 2), c.dia1);
        EXPECT_EQ(p2[c.linhaData].substr(c.colunaDia - 1, 2), "05");
    }
}

TEST_F(CertificadoMestrova, OnlyMestrovaTrimsTheMemoBeforeTheOrdersObservation) {
    struct Case {
        const char* name;
        Rotina rotina;
        int linhaObs;
        int coluna;
        std::string texto;
    };
    const std::vector<Case> cases = {
        {"Mestrova", mestrova, 35, 8, "Manter sem osso"},
        {"TarveskKeepsTheMemosLineBreaksAsBlanks", tarvesk, 33, 12, "Manter     sem osso"},
        {"Vessor", vessor, 35, 8, "Manter     sem osso"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        embarque(1, 1, "sem osso");
        janela->Memo1->setText("Manter\r\n\r\n");
        c.rotina(*janela);
        EXPECT_EQ(pagina(1)[c.linhaObs], em(c.coluna, c.texto));
    }
}

TEST_F(CertificadoMestrova, VessorLeavesItsPageSettingsOnTheComponent) {
    embarque(1, 1);
    vessor(*janela);
    EXPECT_EQ(janela->RDprint1->settings(), (dotmatrix::PageSettings{57, 155, 1, 4}));
    tarvesk(*janela);
    EXPECT_EQ(janela->RDprint1->settings(), (dotmatrix::PageSettings{57, 155, 1, 4}));
}

} // namespace
