// The label reading window: the checks of box and pallet labels, the moves, the bar-code layout, manual
// mode and the reader's port settings.
#include "tests/export_production/LeituraEtiquetasFixture.h"

#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"

namespace leituratest {
namespace {

using ui::BoxKind;

class LeituraEtiquetasTest : public LeituraEtiquetasFixture {};

// produto is the code the transfer window would report for the reading, not the product of the box
// or pallet. The two differ where the product check itself is tested.
struct CasoRecusa {
    const char* nome;
    std::string codigo;
    const char* produto;
    std::string mensagem;
};

// All cases share one window and one set of rows. That works only because a refusal stores
// nothing, which is checked after each case against the snapshot taken at the start.
TEST_F(LeituraEtiquetasTest, RefusedLabelsShowTheirMessageAndChangeNothing) {
    // A case has to pass the checks that come before the one it tests. Box 000170 is read with
    // product 102, its own, so that it gets as far as the destination's items. The code with
    // quotes is 14 characters long on purpose: it finds the layout, and the six characters 'OR'1=
    // are then sought as a box number. P5001 with product 102 is refused without the transfer
    // question, as no answer to one is scripted.
    const CasoRecusa casos[] = {
        {"no layout for the length", "12345", "101", "Código de Barras não parametrizado!"},
        {"unknown box", codigoCaixa("999999"), "101", "Etiqueta não localizada!"},
        {"a quote in the code is only a value", "9999'OR'1=0017", "101", "Etiqueta não localizada!"},
        {"other product", codigoCaixa("000123"), "102", "O Produto informado não pertence a caixa lida!"},
        {"box without order", codigoCaixa("000130"), "101",
         "Esta caixa não pertence a nenhuma Ordem de Venda !"},
        {"box of another order", codigoCaixa("000140"), "101",
         "Esta caixa não pertence a Ordem de Venda Origem !"},
        {"shipped box", codigoCaixa("000150"), "101", "Esta caixa está expedida no sistema !"},
        {"cancelled box", codigoCaixa("000160"), "101", "Esta caixa está cancelada no sistema !"},
        {"box product not an item of the destination", codigoCaixa("000170"), "102", kProdutoForaDestino},
        {"box company not released for the destination", codigoCaixa("000180"), "101", kEmpresaForaDestino},
        {"box on a closed pallet", codigoCaixa("000300"), "101", "Pallet encerrado! "},
        {"box on a pallet stored away", codigoCaixa("000310"), "101",
         "Esta caixa pertence a um Pallet não localizado!"},
        {"box on a pallet with a box of a company not released", codigoCaixa("000500"), "101",
         kEmpresaForaDestino},
        {"unknown pallet", "P999", "101", "Pallet não encontrado !"},
        {"pallet of another product", "P5001", "102", "O Produto informado não pertence ao Pallet Lido!"},
        {"pallet of another order", "P5004", "101", "Este Pallet não pertence a Ordem de Venda Origem !"},
        {"closed pallet", "P5002", "101", "Pallet encerrado! "},
        {"lower-case pallet label", "p5002", "101", "Pallet encerrado! "},
        {"pallet with a box of a company not released", "P5005", "101", kEmpresaForaDestino},
    };
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    const std::string antes = ordens();
    for (const CasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The open window picks this up through its callback at the next reading.
        produtoTransferencia = caso.produto;
        mensagens.clear();
        esperaMensagem();
        w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, caso.codigo);
        script.verifyDone();
        // Comparing the whole list also proves that a single message was shown, not a second one
        // from a later check.
        EXPECT_EQ(mensagens, std::vector<std::string>{caso.mensagem});
        EXPECT_EQ(ordens(), antes);
        EXPECT_EQ(w.Label4->caption(), "Total de Caixas transferidas: 0");
    }
    EXPECT_EQ(errors, "");
}

TEST_F(LeituraEtiquetasTest, ABoxMovesOnlyTheRowThatWasCheckedAndOnce) {
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    EXPECT_EQ(w.lblOrigem->caption(), "10-Origem");
    EXPECT_EQ(w.lblDestino->caption(), "20-Destino");
    const std::string antes = ordens();
    // The code arrives with two blanks before and one after, 17 characters in all. It matches the
    // 14-character layout only if the blanks are dropped first.
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, "  " + codigoCaixa("000123") + " ");
    std::string esperado = antes;
    // The expected text is the old snapshot with one pair replaced, "1001:10" by "1001:20", so the
    // comparison also fails if any other box or pallet changed its order.
    esperado.replace(esperado.find("1001:10"), 7, "1001:20");
    EXPECT_EQ(ordens(), esperado); // 1002, the same number in order 30, stays there
    EXPECT_EQ(w.Label4->caption(), "Total de Caixas transferidas: 1");
    EXPECT_TRUE(w.DadosEntrada.empty());

    // The box of the origin through its production plan moves as well.
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigoCaixa("000190"));
    // Before the move this box read "1009:0", having only the plan's order; the move writes the
    // destination into the box itself.
    EXPECT_NE(ordens().find("1009:20"), std::string::npos);
    EXPECT_EQ(w.Label4->caption(), "Total de Caixas transferidas: 2");

    // Box 1001 is now in order 20 and its namesake 1002 in order 30, so number 000123 no longer
    // has a box in the origin and the second reading is refused.
    esperaMensagem();
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigoCaixa("000123"));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Esta caixa não pertence a Ordem de Venda Origem !"});
    script.verifyDone();
}

TEST_F(LeituraEtiquetasTest, APalletMovesWithAllItsBoxesWhenConfirmed) {
    struct Caso {
        const char* nome;
        std::string codigo;
        std::string pergunta;
    };
    // Reading the pallet's label and reading one of its boxes (000201 is box 1011) differ only in
    // the question; both must end in the same move of three boxes and the pallet.
    const Caso casos[] = {
        {"pallet label", "P5001",
         "Este Pallet possui: 3 caixas. \nDeseja transferir todas as caixas deste pallet?"},
        {"box on the pallet", codigoCaixa("000201"),
         "Esta caixa pertence a um pallet que possui 3 caixas.\nSomente será possível transferir todas as "
         "caixas "
         "do pallet.\nDeseja transferir todas as caixas?"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The previous case left the pallet and its boxes in order 20. They go back to the origin
        // before the window opens and before the snapshot is taken.
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = 10 WHERE ID_PALLET = 5001");
        exec("UPDATE NOVRA_PCP.PALLET SET ID_ORDEM_VENDA = 10 WHERE ID_PALLET = 5001");
        TF_OrdemVendaLeituraEtiquetas& w = abre();
        const std::string antes = ordens();
        // Answering No comes first, on the same window, so the later Yes also shows that a
        // declined transfer can be read again.
        script.box(BoxKind::Confirmation, caso.pergunta, ui::mrNo);
        w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, caso.codigo);
        EXPECT_EQ(ordens(), antes);

        script.box(BoxKind::Confirmation, caso.pergunta, ui::mrYes);
        w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, caso.codigo);
        script.verifyDone();
        std::string esperado = antes;
        // The first five characters, "1010:", are kept and "20" is added, so each replacement has
        // the same seven characters as the text it replaces.
        for (const char* de : {"1010:10", "1011:10", "1012:10", "5001:10"})
            esperado.replace(esperado.find(de), 7, std::string(de, 5) + "20");
        EXPECT_EQ(ordens(), esperado);
        // The counter counts boxes: three for this pallet, nothing for the pallet itself and
        // nothing for the reading answered No.
        EXPECT_EQ(w.Label4->caption(), "Total de Caixas transferidas: 3");
        ui::freeComponent(janela);
    }
    EXPECT_EQ(errors, "");
}

TEST_F(LeituraEtiquetasTest, APalletNumberThatIsNotANumberRaisesBeforeThePalletIsSought) {
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    // Taken before the statement count starts, because ordens() sends two statements of its own.
    const std::string antes = ordens();
    const int recebidos = connection->statementsReceived();
    // The text after the P does not convert to a number, and the error leaves the reading instead
    // of becoming a message; none is scripted here.
    EXPECT_ANY_THROW(w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, "P12'; DELETE"));
    // Only the layout of the code's length was read.
    EXPECT_EQ(connection->statementsReceived() - recebidos, 1);
    EXPECT_EQ(ordens(), antes);
}

TEST_F(LeituraEtiquetasTest, TheFactoryCodeLengthensTheBoxNumberWhenTheCompanyPrintsIt) {
    exec("UPDATE NOVRA_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = 1");
    // With the factory code printed, number 000123 and code 001 are sought together as 000123001.
    // Only box 1001 is given that number; 1002 keeps the short one.
    exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET NUMERO_CAIXA = '000123001' WHERE ID_LOTE_ENTRADA = 1001");
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigoCaixa("000123"));
    EXPECT_NE(ordens().find("1001:20"), std::string::npos);

    // A code too short for the number taken: nothing happens, not even a message.
    exec("UPDATE NOVRA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET POSICAO = 9 WHERE COLUNA_RELACIONADA = "
         "'NUMERO_CAIXA'");
    // The changed position reaches the window already open. Nine digits from position 9 would end
    // at 17, beyond the code's 14 characters. Under the former layout this code belongs to a box
    // on pallet 5001.
    const std::string antes = ordens();
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigoCaixa("000200"));
    EXPECT_EQ(ordens(), antes);
    script.verifyDone();
}

TEST_F(LeituraEtiquetasTest, ManualModeHandlesTheTypedCodeAndEmptiesTheField) {
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    EXPECT_FALSE(w.EdtCodBar->enabled());
    EXPECT_EQ(w.EdtCodBar->color(), ui::clBtnFace);
    // The box is clicked as a user would, so the field's state and colour change through the
    // window's own handling.
    w.clickControl(*w.checkManual);
    EXPECT_TRUE(w.EdtCodBar->enabled());
    EXPECT_EQ(w.EdtCodBar->color(), ui::clWindow);

    w.clickControl(*w.EdtCodBar);
    // The line break at the end plays the Enter key that hands the typed code over.
    w.typeText(codigoCaixa("000123") + "\n");
    EXPECT_NE(ordens().find("1001:20"), std::string::npos);
    EXPECT_EQ(w.EdtCodBar->text(), "");
    // The focus stays in the field, ready for the next code to be typed.
    EXPECT_EQ(w.focusedControl(), w.EdtCodBar);

    // A code from the reader shows in the empty field; leaving the field handles it once more.
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigoCaixa("000190"));
    EXPECT_EQ(w.EdtCodBar->text(), codigoCaixa("000190"));
    EXPECT_NE(ordens().find("1009:20"), std::string::npos);
    // Clicking the check box takes the focus out of the field, and that handles 000190 a second
    // time. Box 1009 is already in order 20, so a refusal must be expected before the click.
    esperaMensagem();
    w.clickControl(*w.checkManual);
    script.verifyDone();
    EXPECT_EQ(mensagens, std::vector<std::string>{"Esta caixa não pertence a Ordem de Venda Origem !"});
    EXPECT_EQ(w.EdtCodBar->text(), "");
    // One typed move and one from the reader; the refused repetition adds nothing.
    EXPECT_EQ(w.Label4->caption(), "Total de Caixas transferidas: 2");
    EXPECT_EQ(errors, "");
}

TEST_F(LeituraEtiquetasTest, TheReaderPortFollowsTheStationSettings) {
    struct Caso {
        const char* nome;
        const char* colunas; // the row's settings, as a SET clause
        serial::TBaudRate velocidade;
        serial::TDataBits dados;
        serial::TStopBits parada;
        serial::TParityBits paridade;
        serial::TFlowControl fluxo;
    };
    using enum serial::TBaudRate;
    using enum serial::TDataBits;
    using enum serial::TStopBits;
    using enum serial::TParityBits;
    using enum serial::TFlowControl;
    // Each case sets all five columns, so nothing carries over from the one before. Values outside
    // the known ones fall back separately: speed 115200 gives 9600, data bits 9 give eight, stop
    // bits 3 give two, parity x gives space and flow x gives hardware. NULL ends in the same
    // settings.
    const Caso casos[] = {
        {"every value known",
         "BITS_SEGUNDOS_LEITOR = 4800, BITS_DADOS_LEITOR = 7, BITS_PARADA_LEITOR = 1, PARIDADE_LEITOR = "
         "'Par', "
         "CONTROLE_FLUXO_LEITOR = 'Nenhum'",
         br4800, dbSeven, sbOneStopBit, prEven, fcNone},
        {"one and a half, odd, software",
         "BITS_SEGUNDOS_LEITOR = 38400, BITS_DADOS_LEITOR = 5, BITS_PARADA_LEITOR = 1.5, PARIDADE_LEITOR = "
         "'Ímpar', "
         "CONTROLE_FLUXO_LEITOR = 'Software'",
         br38400, dbFive, sbOne5StopBits, prOdd, fcSoftware},
        {"mark, hardware",
         "BITS_SEGUNDOS_LEITOR = 2400, BITS_DADOS_LEITOR = 6, BITS_PARADA_LEITOR = 2, PARIDADE_LEITOR = "
         "'Marca', "
         "CONTROLE_FLUXO_LEITOR = 'Hardware'",
         br2400, dbSix, sbTwoStopBits, prMark, fcHardware},
        {"other values keep the defaults, two stop bits, space parity",
         "BITS_SEGUNDOS_LEITOR = 115200, BITS_DADOS_LEITOR = 9, BITS_PARADA_LEITOR = 3, PARIDADE_LEITOR = "
         "'x', "
         "CONTROLE_FLUXO_LEITOR = 'x'",
         br9600, dbEight, sbTwoStopBits, prSpace, fcHardware},
        {"nothing set",
         "BITS_SEGUNDOS_LEITOR = NULL, BITS_DADOS_LEITOR = NULL, BITS_PARADA_LEITOR = NULL, PARIDADE_LEITOR "
         "= NULL, "
         "CONTROLE_FLUXO_LEITOR = NULL",
         br9600, dbEight, sbTwoStopBits, prSpace, fcHardware},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // No WHERE is needed, as the fixture inserts a single station row.
        exec(std::string("UPDATE NOVRA_PCP.PARAMETRO_BALANCA SET ") + caso.colunas);
        TF_OrdemVendaLeituraEtiquetas& w = abre();
        const serial::TComPort& porta = *w.ComPortLeitor;
        EXPECT_EQ(porta.port(), "COM9");
        EXPECT_EQ(porta.baudRate(), caso.velocidade);
        EXPECT_EQ(porta.dataBits(), caso.dados);
        EXPECT_EQ(porta.stopBits(), caso.parada);
        EXPECT_EQ(porta.parity(), caso.paridade);
        EXPECT_EQ(porta.flowControl(), caso.fluxo);
        // The end of a code is the same in every case; it does not depend on the station's row.
        EXPECT_EQ(w.ComDataPacketLeitor->stopString(), "\r\n");
        ui::freeComponent(janela);
    }
    EXPECT_EQ(errors, ""); // the port that cannot open is ignored

    exec("UPDATE NOVRA_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = NULL");
    // The message comes up while the window is opening, so it has to be expected before abre() is
    // called.
    esperaMensagem();
    abre();
    script.verifyDone();
    EXPECT_EQ(mensagens, std::vector<std::string>{
                             "É necessário configurar a porta do Leitor\nnos \"Parâmetros de Produção\"!"});
}

TEST_F(LeituraEtiquetasTest, TheHiddenSaveCannotBeReachedByItsShortcut) {
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    EXPECT_FALSE(w.B_Novo->visible());
    EXPECT_FALSE(w.B_Grava->visible());
    // Without key preview the form does not receive keys ahead of the focused control, so a
    // shortcut handled at form level is not triggered.
    EXPECT_FALSE(w.keyPreview());
    w.sendKey('S', ui::Ctrl);
    EXPECT_EQ(errors, "");
    // After Ctrl+S the window is still open and no error was reported.
    EXPECT_TRUE(w.visible());
}

} // namespace
} // namespace leituratest
