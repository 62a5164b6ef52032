// The Morvit guide: its own report statement, the item rows with the observation block at the foot
// of each page, the last page's rows, the footer and the header rules.
#include "printing/guides/GuiaMorvit.h"

#include "tests/printing/GuiaMorvitTest.h"

namespace {

using printingtest::em;
using printingtest::linha;
using printingtest::vezes;

// Prints into the shipment fixture and reads each page back as text. `imprime` starts a new job on
// every call, so one test can print several cases in turn and `paginas` and `pagina` then refer to
// the latest case.
class GuiaMorvit : public printingtest::GuiaMorvitFixture {
protected:
    void imprime(int itens, const std::string& memo) {
        // The rows of the previous case have to go before `nota` adds the new ones, or they would
        // be counted into the next guide. With zero items not even an invoice is created, so the
        // statement has nothing to return.
        exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA");
        exec("DELETE FROM NOVRA_VEN.ITEM_SAIDA_PRODUTO");
        exec("DELETE FROM NOVRA_VEN.PRODUTO");
        if (itens > 0) nota(1, 555, itens);
        janela->Memo1->setText(memo);
        novoJob();
        printing::ImprimeGuiaMorvit(*janela);
    }
    // Body rows 12 to 26 of a page, by the letter at column 5.
    std::string area(int numero) const { return corpo(numero, 12, 26, 5); }
};

// Each expected page is a 15-letter string for rows 12 to 26: `I` an item, `*` the asterisk row,
// `O` the row starting with "Obs:", `m` memo text carried over, `X` padding and `.` an empty row.
TEST_F(GuiaMorvit, ItemRowsObservationBlockAndLastPageRows) {
    struct Case {
        const char* name;
        int itens;
        std::string memo;
        std::vector<std::string> paginas;
    };
    const std::string m100 = vezes(100, 'm');
    // A memo of even one character takes two rows at the foot of every page, so items break after
    // 13 rows instead of 15: 20 items give 13 and 7. On the last page the block follows the items
    // directly and `X` rows fill the rest. "Obs:" plus 122 characters is exactly one row of 126,
    // so the 123rd character starts the next row.
    const std::vector<Case> cases = {
        {"EmptyMemoThreeRows", 3, "", {"III*" + vezes(11, '.')}},
        {"EmptyMemoFifteenRows", 15, "", {vezes(15, 'I')}},
        {"EmptyMemoSixteenRows", 16, "", {vezes(15, 'I'), "I*" + vezes(13, '.')}},
        {"TwoLineBlockTwentyRows", 20, m100, {vezes(13, 'I') + "*O", vezes(7, 'I') + "*O" + vezes(6, 'X')}},
        {"Memo122TwoSlices", 1, vezes(122, 'm'), {"I*O" + vezes(12, 'X')}},
        {"Memo123ThreeSlices", 1, vezes(123, 'm'), {"I*Om" + vezes(11, 'X')}},
        {"OneCharacterOnEveryPage", 14, "m", {vezes(13, 'I') + "*O", "I*O" + vezes(12, 'X')}},
        {"BlanksAroundTheMemoTrimmed", 1, " \r\nm\r\n ", {"I*O" + vezes(12, 'X')}},
        {"NoRowsWithMemo", 0, "m", {"*O" + vezes(13, 'X')}},
        {"NoRowsNoMemo", 0, "", {vezes(15, '.')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        imprime(c.itens, c.memo);
        // This has to stop the case on a mismatch, because the loop below uses the page number as
        // an index into the expected pages.
        ASSERT_EQ(paginas(), static_cast<int>(c.paginas.size()));
        for (int p = 1; p <= paginas(); ++p)
            EXPECT_EQ(area(p), c.paginas[static_cast<std::size_t>(p - 1)]) << "page " << p;
        // The memo must come back exactly as typed, including the blanks and line breaks that the
        // printed text drops.
        EXPECT_EQ(janela->Memo1->text(), c.memo);
    }
    // The letters show only the start of a row, so this checks full widths: 126 asterisks, then 4
    // + 100 + 22 = 126 characters of observation. On page 2 the seven items end at row 18, the
    // block takes rows 19 and 20, and padding starts at row 21.
    imprime(20, m100);
    EXPECT_EQ(pagina(1)[25], em(5, vezes(126, '*')));
    EXPECT_EQ(pagina(1)[26], em(5, "Obs:" + m100 + vezes(22, 'X')));
    EXPECT_EQ(pagina(2)[21], em(5, vezes(126, 'X')));
    EXPECT_EQ(pagina(1)[27].substr(0, 20), em(18, "555"));
}

TEST_F(GuiaMorvit, WholePageFromItsOwnStatement) {
    nota(1, 555, 2);
    nota(1, 556, 0);
    // With no certificate description, the item row must fall back to the billing description, as
    // row 13 expects.
    exec("UPDATE NOVRA_VEN.PRODUTO SET DESCRICAO_CERTIFICADO = NULL, DESCRICAO_FATURAMENTO = 'FAT 55502' "
         "WHERE SEQUENCIAL_PRODUTO = 55502");
    // Adds product 55501 to the second invoice. Its 40 and 4 join the 10 and 1 of invoice 555 in a
    // single row, giving the 50,000 and 5,00 of row 12.
    exec("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO VALUES (5560, 55501, 4, 40)");
    // An invoice created with "C" must stay out altogether: its 90 and 9 reach neither the item
    // row nor the totals, and the number range ends at 556.
    nota(1, 557, 0, "C");
    exec("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO VALUES (5570, 55502, 9, 90)");
    janela->edSerie->setText("1");
    janela->edGrau1->setText("-18");
    janela->edGrau2->setText("C");
    janela->edVias->setValue(3);
    janela->DateTimeEdit3->setTime(0);
    printing::ImprimeGuiaMorvit(*janela);

    ASSERT_EQ(paginas(), 1);
    const auto p = pagina(1);
    EXPECT_EQ(p[12], linha({{5, "ITEM 55501"}, {76, "         50,000"}, {96, "     5,00"}, {115, "CX"}}));
    EXPECT_EQ(p[13], linha({{5, "FAT 55502"}, {76, "         20,000"}, {96, "     2,00"}, {115, "CX"}}));
    // With an empty memo the row after the items is 74 asterisks wide, not the 126 of the
    // observation block.
    EXPECT_EQ(p[14], em(5, vezes(74, '*')));
    EXPECT_EQ(p[15], "");
    EXPECT_EQ(
        p[27],
        linha({{18, "555 a 556"}, {58, "1"}, {76, "         70,000"}, {96, "     7,00"}, {122, "-18 C"}}));
    EXPECT_EQ(p[29], linha({{28, "CHAPECO - SC"}, {84, "FRIGO NORTE"}}));
    EXPECT_EQ(p[31], linha({{28, "CARIMBO OFICIAL"}, {84, "CLIENTE UM"}}));
    EXPECT_EQ(p[32], linha({{35, "S.I.F 1234"}, {86, "FRIGO NORTE"}}));
    EXPECT_EQ(p[34], linha({{33, "TRUCK 7 PLACA: ABC1234"}, {84, "PORTO - SC"}}));
    EXPECT_EQ(p[35], linha({{35, "00:00:00"}, {84, "L-77 / S.I.F 1234"}}));
    EXPECT_EQ(p[37], em(74, "03"));
    EXPECT_EQ(p[39], linha({{72, "CHAPECO"}, {98, "07"}, {110, "Março"}, {128, "2026"}}));
    // The routine leaves its query read to the end and still holding its own statement, recognised
    // here by `NOTA_INI`.
    EXPECT_TRUE(janela->Q_RelatorioImpressao->Eof());
    EXPECT_NE(janela->Q_RelatorioImpressao->SQL().Text().find("NOTA_INI"), std::string::npos);
}

TEST_F(GuiaMorvit, HeaderAndFooterRules) {
    struct Case {
        const char* name;
        std::string razaoSocial; // of the invoices' company: REMETENTE and EMBARCADOR
        std::string editRemetente, editEmbarcador, editConsignatario;
        bool transferencia;
        bool diversos;
        double emissao, vias;
        std::string estabelecimento;
        std::string ponto, remetente, consignatario, origem, embarcador, destino;
        int colunaDestino;
        std::string vias37, data39;
    };
    const double emissao = rtl::encodeDate(2025, 12, 24);
    // Precedence, strongest first: the checked transfer edits, then the exact upper-case name
    // VELQUERIA, then non-blank edits, then the statement. For the consignee, DIVERSOS beats the
    // edit, and it also moves the destination from column 84 to 86. A zero issue date falls back
    // to the statement's date, and zero copies leave row 37 empty.
    const std::vector<Case> cases = {
        {"FromTheStatement", "FRIGO NORTE", "", "", "", false, false, 0, 1, "", "CHAPECO - SC", "FRIGO NORTE",
         "CLIENTE UM", "S.I.F 1234", "FRIGO NORTE", "PORTO - SC", 84, "01", "07 Março 2026"},
        {"EditsOverrideUntrimmed", "FRIGO NORTE", " REM E", "EMB E", "CONS E", false, false, emissao, 0,
         "EST 1", "CHAPECO - SC", " REM E", "CONS E", "EST 1", "EMB E", "PORTO - SC", 84, "",
         "24 Dezembro 2025"},
        {"BlankEditsIgnored", "FRIGO NORTE", "  ", " ", "  ", false, false, 0, 1, "", "CHAPECO - SC",
         "FRIGO NORTE", "CLIENTE UM", "S.I.F 1234", "FRIGO NORTE", "PORTO - SC", 84, "01", "07 Março 2026"},
        {"Velqueria", "VELQUERIA", "REM E", "EMB E", "", false, false, 0, 1, "", "CHAPECO - SC",
         "VELQUERIA ALIMENTOS", "CLIENTE UM", "S.I.F 1234", "FRIGORIFICO MORVIT LTDA", "PORTO - SC", 84, "01",
         "07 Março 2026"},
        {"VelqueriaInOtherCase", "Velqueria", "", "", "", false, false, 0, 1, "", "CHAPECO - SC", "Velqueria",
         "CLIENTE UM", "S.I.F 1234", "Velqueria", "PORTO - SC", 84, "01", "07 Março 2026"},
        {"TransferEditsOverVelqueria", "VELQUERIA", "", "", "", true, false, 0, 1, "", "PONTO T", "REM T",
         "CLIENTE UM", "EST T", "EMB T", "PORTO - SC", 84, "01", "07 Março 2026"},
        {"DiversosOverTheEdit", "FRIGO NORTE", "", "", "CONS E", false, true, 0, 1, "", "CHAPECO - SC",
         "FRIGO NORTE", "DIVERSOS", "S.I.F 1234", "FRIGO NORTE", "DIVERSOS", 86, "01", "07 Março 2026"},
    };
    nota(1, 555, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty `estabelecimento` is stored as a null value, which makes the origin fall back
        // to "S.I.F 1234".
        exec("UPDATE NOVRA_FIS.EMPRESA SET RAZAO_SOCIAL = :R, ESTABELECIMENTO_ORIGEM = :E "
             "WHERE CODIGO_EMPRESA = 1",
             {{"R", db::Value(c.razaoSocial)},
              {"E", c.estabelecimento.empty() ? db::Value() : db::Value(c.estabelecimento)}});
        janela->edit_remetente->setText(c.editRemetente);
        janela->edit_embarcador->setText(c.editEmbarcador);
        janela->edit_consignatario->setText(c.editConsignatario);
        janela->CheckBox2->setChecked(c.transferencia);
        // The transfer edits are filled in every case, so the cases with the box unchecked also
        // prove that they are ignored.
        janela->edtPontoEmbarque->setText("PONTO T");
        janela->edtRemetente->setText("REM T");
        janela->edtEmbarcador->setText("EMB T");
        janela->edtEstabelecimentoOrigem->setText("EST T");
        janela->edit_data_emissao->setDate(c.emissao);
        janela->edVias->setValue(c.vias);
        // The flag is cleared before each print, so a result from the previous case cannot carry
        // over. The previous consignee and destination differ from the printed ones in every case,
        // which leaves the order count of 1 or 2 to decide.
        janela->DiversosVerificado = false;
        janela->QuantidadePedidos = c.diversos ? 2 : 1;
        janela->ConsignatarioAnterior = "OUTRO";
        janela->DestinoAnterior = "LONGE";
        novoJob();
        printing::ImprimeGuiaMorvit(*janela);
        const auto p = pagina(1);
        EXPECT_EQ(p[29], linha({{28, c.ponto}, {84, c.remetente}}));
        EXPECT_EQ(p[31], linha({{28, "CARIMBO OFICIAL"}, {84, c.consignatario}}));
        EXPECT_EQ(p[32], linha({{35, c.origem}, {86, c.embarcador}}));
        EXPECT_EQ(p[34], linha({{33, "TRUCK 7 PLACA: ABC1234"}, {c.colunaDestino, c.destino}}));
        EXPECT_EQ(p[37], c.vias37.empty() ? "" : em(74, c.vias37));
        const std::string data = c.data39;
        // Cuts the date by bytes: two for the day, four for the year, and the middle is the size
        // less 8 (day, year and two blanks). "07 Março 2026" has 14 bytes, so the month gets 6,
        // because "ç" takes two.
        EXPECT_EQ(p[39], linha({{72, "CHAPECO"},
                                {98, data.substr(0, 2)},
                                {110, data.substr(3, data.size() - 8)},
                                {128, data.substr(data.size() - 4)}}));
    }
}

} // namespace
