// Sending purchase orders on the demo database: the list's selection with its checks and its key list
// of (year, number) pairs, the sending window's suppliers, e-mails queued with the order's PDF, the
// printed batch, the sent marks, and the order report's pages in both languages.
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaAcoes.h"
#include "export/purchases/U_OrdemCompraDiretaEnviar.h"
#include "tests/common/TempFolder.h"
#include "tests/export_purchases/JanelaCompraTeste.h"

#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/report/Output.h"
#include "platform/rtl/Error.h"
#include "platform/ui/ModalResult.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using exportsettings::TF_OrdemCompraDireta;
using exportsettings::TF_OrdemCompraDiretaEnviar;

// Fixture that puts four more orders next to those the demo data already holds, opens the order
// list or the sending window on them, and lets a test drive the window's handlers directly.
// Dialogs are answered from the script, whose boxes are queued before the call that raises them.
// Results are read back from the database or from the produced report's texts. The two windows are
// raw pointers that the fixture frees, so a test that opens a second window must free the first.
class OrdemCompraEnvio : public compratest::JanelaCompra {
protected:
    // The numbers cross so that year and number have to be matched as a pair. Filtering 2019/10
    // and 2020/11 by a list of years and a separate list of numbers would also return 2019/11 and
    // 2020/10.
    OrdemCompraEnvio() {
        // Four approved orders whose years and numbers cross: 2019/10 and 2020/11 of the e-mail
        // supplier, 2019/11 and 2020/10 of the printed one.
        for (const auto& [ano, numero, fornecedor] : std::vector<std::tuple<int, int, int>>{
                 {2019, 10, 8001}, {2020, 11, 8001}, {2019, 11, 8002}, {2020, 10, 8002}}) {
            // Holds both key columns as SQL text, for example "2019, 10", so one splice fills two
            // values in each INSERT below.
            const std::string chave = std::to_string(ano) + ", " + std::to_string(numero);
            // Each order starts approved, unsent and with a delivery forecast, so it passes the
            // list's checks until a test changes it. The issue date is in 2026 whatever the
            // order's year, inside the range abreLista searches.
            connection->execute(
                "INSERT INTO NOVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA, DATA_EMISSAO, APROVADO, "
                "ENVIADA, "
                "PREVISAO_ENTREGA, TIPO_FRETE, CODIGO_INDICE) VALUES (" +
                chave + ", 1, " + std::to_string(fornecedor) +
                ", 1, TO_DATE('01/12/2026','DD/MM/YYYY'), 'S', 0, TO_DATE('20/12/2026','DD/MM/YYYY'), "
                "'C', 1)");
            // The item id is year * 100 + number, so 2019/10 gives 201910 and 2020/11 gives
            // 202011. It stays unique while the order numbers are below 100. One item per order is
            // enough to pass the check that an order has items.
            connection->execute("INSERT INTO NOVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
                                "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
                                "VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (" +
                                std::to_string(ano * 100 + numero) + ", " + chave +
                                ", 601, 2, 'UN', 10, 20, 1)");
        }
        pasta = std::make_unique<testfiles::TempFolder>("orvalis-envio-");
    }
    // Frees the windows in the destructor body, while the temporary folder and the base class
    // members still exist; the sending window's callbacks capture this object. A pointer is null
    // when the test opened no such window or has already freed and cleared it.
    ~OrdemCompraEnvio() override {
        if (lista != nullptr) ui::freeComponent(lista);
        if (janela != nullptr) ui::freeComponent(janela);
    }

    // Opens the list and runs its search once. A test that changes an order's columns afterwards
    // has to call B_LocalizaClick again before the rows show the change.
    TF_OrdemCompraDireta& abreLista() {
        lista = ui::createForm<TF_OrdemCompraDireta>(app);
        lista->FormShow(lista);
        lista->edtDateInicial->setDate(rtl::encodeDate(2019, 1, 1));
        lista->edtDateFinal->setDate(rtl::encodeDate(2026, 12, 31));
        lista->B_LocalizaClick(nullptr);
        return *lista;
    }
    // Makes the given "year/number" the current row of the list, as the tick and send handlers
    // work on the current row. "2019/10" is split at the slash into 2019 and 10. Returns false
    // when the search did not bring that order, so callers assert on it.
    bool vai(const char* ordem) {
        const auto barra = std::string(ordem).find('/');
        return lista->MainTable->Locate(
            "ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA",
            std::vector<rtl::Variant>{std::stod(std::string(ordem).substr(0, barra)),
                                      std::stod(std::string(ordem).substr(barra + 1))});
    }
    // The selection ticked in the list: the orders whose SELECIONADO is 1, as "year/number".
    std::vector<std::string> marcadas() {
        // Walks the list's own dataset to its end, which moves the current row; call vai again
        // before a step that depends on it. The result is sorted as text, so expected values must
        // be written in that order and not in the grid's.
        std::vector<std::string> lidas;
        data::TDataSet& t = *lista->MainTable;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("SELECIONADO").AsInteger() == 1)
                lidas.push_back(t.FieldByName("ANO_ORDEM_COMPRA").AsString() + "/" +
                                t.FieldByName("NUMERO_ORDEM_COMPRA").AsString());
        std::sort(lidas.begin(), lidas.end());
        return lidas;
    }
    // The sending window on the orders given, as the list's send makes it (not shown).
    TF_OrdemCompraDiretaEnviar& abreEnvio(const std::vector<std::string>& ordens) {
        // Empties the key list first, so orders from an earlier call in the same test do not join
        // the new ones.
        frame::LimpaClausulaInXE(exportsettings::ChaveOrdensSelecionadas);
        for (const auto& ordem : ordens)
            frame::InsereClausulaInXE(exportsettings::ChaveOrdensSelecionadas, ordem);
        // Overwrites the pointer without freeing the old window. Callers that open more than one
        // must free the previous one first, or the destructor will no longer reach it.
        janela = ui::createForm<TF_OrdemCompraDiretaEnviar>(app, nullptr);
        // Sends the generated files to a subfolder of the test's temporary folder.
        janela->pastaArquivos = [this] { return os::PrivateFolder(pasta->path().string() + "/arquivos"); };
        // Takes the place of the preview dialog: it lays the batch out, records its page count and
        // returns whether the user printed it. The member imprime is read when the preview opens,
        // so setting it any time before b_EnviarClick is enough.
        janela->visualiza = [this](report::Report& r) {
            paginasImpressas = report::produce(r).pageCount();
            return imprime;
        };
        janela->FormShow(janela);
        janela->Q_FornecedorGrid->Close();
        janela->Q_FornecedorGrid->Open();
        return *janela;
    }
    // Reads the whole order table, not just the fixture's four, so an order of the demo data
    // marked as sent shows up too. Rows are joined by semicolons in text order.
    std::string enviadas() {
        return rows("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM NOVRA_MAT.ORDEM_COMPRA WHERE "
                    "ENVIADA = 1 ORDER BY 1");
    }
    // The outer join keeps a notification that has no attachment, with an empty file name.
    // Ordering by id gives the order in which they were queued.
    std::string fila() {
        return rows("SELECT N.CHAVE, N.DESTINATARIO, N.ASSUNTO, A.NOME_ARQUIVO FROM NOVRA.NOTIFICACAO N, "
                    "NOVRA.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO (+) = N.ID_NOTIFICACAO ORDER BY "
                    "N.ID_NOTIFICACAO");
    }

    // The first page of the order report of 2026/901 in `idioma`, one text per line.
    std::string paginaDa901(int idioma) {
        // The print list is separate from the selection list and is cleared here, so repeated
        // calls within a test each print 2026/901 alone.
        frame::LimpaClausulaInXE(exportsettings::ChaveOrdensImpressas);
        frame::InsereClausulaInXE(exportsettings::ChaveOrdensImpressas, "2026/901");
        janela = ui::createForm<TF_OrdemCompraDiretaEnviar>(app, nullptr);
        janela->abreRelatorio(exportsettings::ChaveOrdensImpressas, {});
        auto r = janela->relatorio(idioma);
        std::string pagina;
        // Each text ends with a line break, so a search for an expected string cannot match across
        // two neighbouring texts.
        for (const auto& linha : report::produce(r->ppReport1).texts(0))
            pagina += linha + "\n";
        // The report is released while the window that built it still exists.
        r.reset();
        ui::freeComponent(janela);
        // Cleared so that the destructor does not free the same window again.
        janela = nullptr;
        return pagina;
    }
    // Matches case-sensitive substrings: "1 - Entrega" is found in "1 - Entrega em horário
    // comercial". A text listed as absent must therefore not be part of anything the page may
    // legitimately print. The page is added to the failure message.
    static void confereTextos(const std::string& pagina, const std::vector<std::string>& presentes,
                              const std::vector<std::string>& ausentes) {
        for (const auto& texto : presentes)
            EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
        for (const auto& texto : ausentes)
            EXPECT_EQ(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
    }
    // Null until abreLista runs; vai and marcadas need it set.
    TF_OrdemCompraDireta* lista = nullptr;
    // Points at the window opened last. Code that frees it must either clear it or assign a new
    // window at once, because the destructor frees whatever is left here.
    TF_OrdemCompraDiretaEnviar* janela = nullptr;
    std::unique_ptr<testfiles::TempFolder> pasta;
    bool imprime = false;     // what the user does in the preview
    int paginasImpressas = 0; // pages of the previewed batch; 0 when none showed
};

TEST_F(OrdemCompraEnvio, ATickIsCheckedAndTheLastFailingCheckIsShown) {
    abreLista();
    // Order 2026/900 is pending already, so removing its forecast makes two checks fail for the
    // same tick.
    connection->execute(
        "UPDATE NOVRA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE NUMERO_ORDEM_COMPRA = 900");
    // Searches again so that the list's row carries the removed forecast.
    lista->B_LocalizaClick(nullptr);
    struct Case {
        const char* name;
        const char* ordem;
        const char* texto; // null: accepted
    };
    const Case cases[] = {
        {"pending without forecast shows the forecast text", "2026/900",
         "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por "
         "favor "
         "verifique."},
        {"approved with items", "2026/901", nullptr},
    };
    // 2026/900 fails on approval and on forecast, but the script holds a single box with the
    // forecast text. 2026/901 passes, so no box is queued for it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(vai(c.ordem));
        if (c.texto != nullptr) script.box(ui::BoxKind::Error, c.texto);
        // The validate handler returns true when the tick is accepted, which is expected exactly
        // when the case has no error text.
        EXPECT_EQ(lista->Acoes->cxGridPrincipalDBTVSELECIONADOPropertiesValidate(true), c.texto == nullptr);
        script.verifyDone();
    }
    // The list is not searched again after this delete, so the item check has to notice the
    // missing items by itself when the order is ticked.
    connection->execute(
        "DELETE FROM NOVRA_MAT.ITEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 902");
    ASSERT_TRUE(vai("2026/902"));
    script.box(ui::BoxKind::Error,
               "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. "
               "Por favor verifique.");
    EXPECT_FALSE(lista->Acoes->cxGridPrincipalDBTVSELECIONADOPropertiesValidate(true));
    // Of the three orders tried, just the accepted one is marked; a refused tick leaves
    // SELECIONADO as it was.
    EXPECT_EQ(marcadas(), std::vector<std::string>{"2026/901"});
}

TEST_F(OrdemCompraEnvio, SelectAllClearAllAndInvertTouchOnlyEligibleOrders) {
    abreLista();
    ASSERT_TRUE(vai("2020/10"));
    lista->Acoes->b_SelecionarTodos->click();
    // The fixture's four orders plus two from the demo data, sorted as text to match what marcadas
    // returns.
    const std::vector<std::string> todas = {"2019/10", "2019/11",  "2020/10",
                                            "2020/11", "2026/901", "2026/902"};
    EXPECT_EQ(marcadas(), todas) << "the pending 2026/900 stays unticked";
    EXPECT_EQ(lista->MainTable->FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 10)
        << "the current row is kept";
    // Unticking 2019/11 leaves five of the six eligible orders ticked. Inverting then unticks
    // those five and ticks 2019/11 alone; 2026/900 was unticked too, but inversion skips it
    // because it is not eligible.
    ASSERT_TRUE(vai("2019/11"));
    lista->Acoes->cxGridPrincipalDBTVSELECIONADOPropertiesValidate(false);
    lista->Acoes->b_InverterSelecao->click();
    EXPECT_EQ(marcadas(), std::vector<std::string>{"2019/11"});
    lista->Acoes->b_DesmarcarTodos->click();
    EXPECT_TRUE(marcadas().empty());
    // The counter has to agree with the rows themselves after everything was unticked.
    EXPECT_EQ(lista->Acoes->QuantidadeSelecionada(), 0);
}

TEST_F(OrdemCompraEnvio, TheSelectedPairsAreTheOrdersTheSendingWindowReads) {
    abreLista();
    // Ticks one order of each year, both of the same supplier, and leaves the two crossing orders
    // unticked.
    for (const char* ordem : {"2019/10", "2020/11"}) {
        ASSERT_TRUE(vai(ordem));
        ASSERT_TRUE(lista->Acoes->cxGridPrincipalDBTVSELECIONADOPropertiesValidate(true));
    }
    lista->Acoes->CarregaOrdensSelecionadas();
    // The list stores one text row per order, with year and number together, which is what keeps
    // the pairs intact.
    EXPECT_EQ(rows("SELECT CARACTER FROM NOVRA.CLAUSULA_IN WHERE CHAVE = 20 ORDER BY 1"), "2019/10;2020/11");
    // The window is created directly and not through abreEnvio, which would clear the key list and
    // fill it itself. Here it must read what the list has just written.
    janela = ui::createForm<TF_OrdemCompraDiretaEnviar>(app, nullptr);
    janela->Q_FornecedorGrid->Open();
    std::vector<std::string> lidas;
    for (janela->Q_Fornecedor->First(); !janela->Q_Fornecedor->Eof(); janela->Q_Fornecedor->Next())
        lidas.push_back(janela->Q_Fornecedor->FieldByName("ORDEM_COMPRA_FORNECEDOR").AsString());
    EXPECT_EQ(lidas, (std::vector<std::string>{"2019/10", "2020/11"})) << "never 2019/11 nor 2020/10";
    // Both orders belong to supplier 8001, so the supplier grid groups them into a single row.
    EXPECT_EQ(janela->Q_FornecedorGrid->RecordCount(), 1);
}

TEST_F(OrdemCompraEnvio, TheSendButtonRefusesWithoutSelectionOrWhenTheCurrentRowLacksAForecast) {
    abreLista();
    // Nothing has been ticked yet, so the first click stops at the selection check. The handler
    // shows its box and then raises Abort, which ends the click before any window opens.
    script.box(ui::BoxKind::Error,
               "OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de "
               "Compra. Por favor verifique.");
    EXPECT_THROW(lista->Acoes->btnEnviarOrdemCompraClick(nullptr), rtl::Abort);
    connection->execute(
        "UPDATE NOVRA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE NUMERO_ORDEM_COMPRA = 900");
    lista->B_LocalizaClick(nullptr);
    // Ticking 2019/10 satisfies the selection check. The list is then moved to 2026/900, which is
    // not ticked, to show that the forecast check looks at the current row.
    ASSERT_TRUE(vai("2019/10"));
    lista->Acoes->cxGridPrincipalDBTVSELECIONADOPropertiesValidate(true);
    ASSERT_TRUE(vai("2026/900"));
    script.box(ui::BoxKind::Error,
               "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem "
               "de Compra. Por favor verifique.");
    EXPECT_THROW(lista->Acoes->btnEnviarOrdemCompraClick(nullptr), rtl::Abort);
    script.verifyDone();
}

// One window sends by e-mail to supplier 8001 and prints for supplier 8002. Each route marks its
// own orders, so the cases vary the two answers and compare the queue with the marks.
TEST_F(OrdemCompraEnvio, EMailsAreQueuedWithTheirOrdersPdfAndOnlyQueuedOrPrintedOrdersAreMarkedSent) {
    struct Case {
        const char* name;
        bool sim;             // the answer to the e-mail question
        bool imprime;         // the user prints the previewed batch
        const char* fila;     // the queued notifications
        const char* enviadas; // the orders marked sent
    };
    // Answering Yes queues 2019/10 and 2020/11 and marks them. Printing the batch marks 2019/11
    // and 2020/10. With Yes and no printing only the first pair is marked; with No and printing
    // only the second pair is, and the queue stays empty.
    const Case cases[] = {
        {"both e-mails queued, batch printed", true, true,
         "201910|vendas@serraazul.example;pedidos@serraazul.example|Ordem de compra 2019/10 - Frigorífico "
         "Tarvena "
         "Ltda|ORDEM_COMPRA.PDF;202011|vendas@serraazul.example;pedidos@serraazul.example|Ordem de compra "
         "2020/11 "
         "- Frigorífico Tarvena Ltda|ORDEM_COMPRA.PDF",
         "2019/10;2019/11;2020/10;2020/11"},
        {"preview only marks nothing printed", true, false,
         "201910|vendas@serraazul.example;pedidos@serraazul.example|Ordem de compra 2019/10 - Frigorífico "
         "Tarvena "
         "Ltda|ORDEM_COMPRA.PDF;202011|vendas@serraazul.example;pedidos@serraazul.example|Ordem de compra "
         "2020/11 "
         "- Frigorífico Tarvena Ltda|ORDEM_COMPRA.PDF",
         "2019/10;2020/11"},
        {"e-mail question answered No", false, true, "", "2019/11;2020/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty queue and no sent marks. Attachments are deleted before
        // the notifications they point to, so none is left without its parent.
        connection->execute("DELETE FROM NOVRA.NOTIFICACAO_ANEXO");
        connection->execute("DELETE FROM NOVRA.NOTIFICACAO");
        connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ENVIADA = 0");
        // The window of the previous case is freed here because abreEnvio overwrites the pointer.
        if (janela != nullptr) ui::freeComponent(janela);
        imprime = c.imprime;
        paginasImpressas = 0;
        TF_OrdemCompraDiretaEnviar& j = abreEnvio({"2019/10", "2020/11", "2019/11", "2020/10"});
        // The question is asked once for the whole batch, not once per supplier, so one scripted
        // answer covers both e-mail orders.
        script.box(ui::BoxKind::Confirmation,
                   "Deseja enviar o E-Mail para todos os fornecedores selecionados ?",
                   c.sim ? ui::mrYes : ui::mrNo);
        j.b_EnviarClick(nullptr);
        script.verifyDone();
        EXPECT_EQ(fila(), c.fila);
        EXPECT_EQ(enviadas(), c.enviadas);
        // The preview opens in all three cases with the two orders of supplier 8002, even when the
        // e-mails are declined or the user does not print.
        EXPECT_EQ(paginasImpressas, 2) << "one page per printed order";
    }
    const std::string pdf = pasta->path().string() + "/arquivos/ORDEM_COMPRA.PDF";
    EXPECT_GT(frame::TF_NotifyXE::TamanhoArquivoBytes(pdf), 0)
        << "the last order's PDF, in the private folder";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.NOTIFICACAO_ANEXO WHERE LENGTH(ANEXO) > 0"), "0")
        << "the last case queued nothing";
}

TEST_F(OrdemCompraEnvio, ARefusedOrFailedEMailLeavesItsOrderUnsent) {
    TF_OrdemCompraDiretaEnviar& j = abreEnvio({"2019/10", "2020/11"});
    // The failure hits the first attachment insert and not the second: two orders are sent, but
    // the script holds just one pair of error boxes.
    connection->failStatementContaining("INSERT INTO NOVRA.NOTIFICACAO_ANEXO");
    script.box(ui::BoxKind::Confirmation, "Deseja enviar o E-Mail para todos os fornecedores selecionados ?",
               ui::mrYes);
    // The two boxes come in this order, first the attachment's own error and then the general one
    // for the notification. Neither stops the batch, so the click returns normally.
    script.box(ui::BoxKind::Error,
               std::string("Erro ao gerar Anexo Notificação. Erro: ") + db::Connection::kInjectedFailure);
    script.box(ui::BoxKind::Error,
               "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.");
    j.b_EnviarClick(nullptr);
    connection->clearStatementFailure();
    script.verifyDone();
    EXPECT_EQ(enviadas(), "2020/11") << "the failing order is not marked; the next one is queued and marked";
    // No notification for 2019/10 remains either, although it was its attachment that failed, so
    // an e-mail without its PDF is not left in the queue.
    EXPECT_EQ(rows("SELECT CHAVE FROM NOVRA.NOTIFICACAO"), "202011");

    // Clears the mark that 2020/11 received above; otherwise the final check for no sent orders
    // could not hold.
    connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ENVIADA = 0");
    connection->execute("UPDATE NOVRA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = NULL");
    // Ends the life of the first window, so j must not be used from here on; the second window
    // gets its own name.
    ui::freeComponent(janela);
    TF_OrdemCompraDiretaEnviar& semRemetente = abreEnvio({"2019/10"});
    script.box(ui::BoxKind::Confirmation, "Deseja enviar o E-Mail para todos os fornecedores selecionados ?",
               ui::mrYes);
    script.box(
        ui::BoxKind::Error,
        "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.");
    // A missing sender raises Abort and ends the whole send, unlike the failed attachment above,
    // which lets the next order go on.
    EXPECT_THROW(semRemetente.b_EnviarClick(nullptr), rtl::Abort);
    EXPECT_EQ(enviadas(), "");
}

TEST_F(OrdemCompraEnvio, AnAttachmentAboveTheLimitIsLeftOutAfterAWarning) {
    // With a limit of 0 Mb any PDF is too large, so the test does not depend on the size of the
    // generated file.
    connection->execute("UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 0");
    TF_OrdemCompraDiretaEnviar& j = abreEnvio({"2019/10"});
    script.box(ui::BoxKind::Confirmation, "Deseja enviar o E-Mail para todos os fornecedores selecionados ?",
               ui::mrYes);
    // The warning separates its lines with a carriage return alone and names the order by its
    // number, 10, without the year.
    script.box(ui::BoxKind::Warning,
               "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0 Mb.\rOs Arquivos abaixo "
               "não serão anexados.\rArquivo: ORDEM_COMPRA.PDF Ordem Compra: 10");
    j.b_EnviarClick(nullptr);
    script.verifyDone();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.NOTIFICACAO_ANEXO"), "0");
    // The message body still has its attachment list, now empty, so the label is followed directly
    // by the full stop.
    EXPECT_NE(rows("SELECT MENSAGEM FROM NOVRA.NOTIFICACAO").find("Anexos: ."), std::string::npos);
    // The e-mail was queued without its PDF, and that is enough for the order to be marked as
    // sent.
    EXPECT_EQ(enviadas(), "2019/10");
}

TEST_F(OrdemCompraEnvio, ASupplierWhoseOrdersWereAllSentStartsUntickedAndSelectAllTicksEveryOrder) {
    connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1 WHERE CODIGO_FORNECEDOR = 8002");
    // Supplier 8001 now has one sent order, 2019/10, and one unsent, 2020/11, while all orders of
    // 8002 are sent. This separates a supplier with something left to send from one with nothing
    // left.
    connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1 WHERE ANO_ORDEM_COMPRA = 2019 AND "
                        "NUMERO_ORDEM_COMPRA = 10");
    TF_OrdemCompraDiretaEnviar& j = abreEnvio({"2019/10", "2020/11", "2019/11", "2020/10"});
    // Gives the ticks as "key=flag" pairs in dataset order. It leaves the dataset at its end, so a
    // row has to be located again before a handler that uses the current one.
    auto envios = [](data::TDataSet& d, const char* chave) {
        std::string texto;
        for (d.First(); !d.Eof(); d.Next())
            texto += (texto.empty() ? "" : ";") + d.FieldByName(chave).AsString() + "=" +
                     d.FieldByName("ENVIAR_ORDEM").AsString();
        return texto;
    };
    // One unsent order is enough for a supplier to start ticked, so 8001 is 1 and 8002 is 0. Each
    // order starts from its own mark: 2019/10 is 0 even though its supplier is ticked.
    EXPECT_EQ(envios(*j.Q_FornecedorGrid, "CODIGO_FORNECEDOR"), "8001=1;8002=0");
    EXPECT_EQ(envios(*j.Q_Fornecedor, "ORDEM_COMPRA_FORNECEDOR"), "2019/10=0;2020/11=1;2019/11=0;2020/10=0");
    // The tick handler applies to the current supplier row. Ticking 8002 sets both of its orders,
    // and 2019/10 of supplier 8001 stays at 0.
    j.Q_FornecedorGrid->Locate("CODIGO_FORNECEDOR", 8002);
    j.DBTVFornecedorENVIAR_ORDEMPropertiesValidate(true);
    EXPECT_EQ(envios(*j.Q_Fornecedor, "ORDEM_COMPRA_FORNECEDOR"), "2019/10=0;2020/11=1;2019/11=1;2020/10=1");
    // Selecting all also ticks 2019/10, which the supplier's own starting tick had left out, so an
    // order already sent can be sent again.
    j.b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(envios(*j.Q_Fornecedor, "ORDEM_COMPRA_FORNECEDOR"), "2019/10=1;2020/11=1;2019/11=1;2020/10=1");
    EXPECT_EQ(envios(*j.Q_FornecedorGrid, "CODIGO_FORNECEDOR"), "8001=1;8002=1");
    // 2026/902 belongs to supplier 8002 and was marked by the first UPDATE, although it is not in
    // this window. 2020/11 is missing because ticking it does not mark it as sent.
    EXPECT_EQ(enviadas(), "2019/10;2019/11;2020/10;2026/902") << "the grid's ticks are never written";
}

TEST_F(OrdemCompraEnvio, TheSupplierGridTicksAndSetsTheFormOfEveryOrderOfItsSupplier) {
    // Makes supplier 8002 start unticked, so that a click on its box has a visible effect on its
    // orders.
    connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1 WHERE CODIGO_FORNECEDOR = 8002");
    TF_OrdemCompraDiretaEnviar& j = abreEnvio({"2019/10", "2020/11", "2019/11", "2020/10"});
    ui::TcxGridDBTableView& grade = *j.DBTVFornecedor;
    std::string titulos;
    for (int i = 0; i < grade.columnCount(); ++i) {
        titulos += (i ? "," : "") + grade.column(i)->caption();
        // The first two columns, code and supplier name, are read-only; the sending form and the
        // tick can be edited.
        EXPECT_EQ(grade.column(i)->optionsEditing(), i >= 2) << i;
    }
    EXPECT_EQ(titulos, "Código,Fornecedor,Formato Envio,Enviar");
    EXPECT_TRUE(grade.optionsView().footer);
    // Reads one field of every order in the window. The values come as the two orders of 8001
    // followed by the two of 8002.
    auto pedidos = [&j](const char* campo) {
        std::string texto;
        for (j.Q_Fornecedor->First(); !j.Q_Fornecedor->Eof(); j.Q_Fornecedor->Next())
            texto += (texto.empty() ? "" : ";") + j.Q_Fornecedor->FieldByName(campo).AsString();
        return texto;
    };
    EXPECT_EQ(pedidos("ENVIAR_ORDEM"), "1;1;0;0");
    j.show();
    // Arguments are row and column, both from zero, so this is the second supplier and the fourth
    // column. The click toggles the box and carries the new value to both of its orders.
    j.cxGridFornecedor->clickCell(1, 3); // 8002's box
    EXPECT_EQ(pedidos("ENVIAR_ORDEM"), "1;1;1;1");
    j.cxGridFornecedor->clickCell(0, 2); // 8001's form
    EXPECT_EQ(grade.dropDown(), (std::vector<std::string>{"Impresso", "E-Mail", "Web"}));
    // Picks "Impresso" for supplier 8001. The orders of 8002 already had that form, so all four
    // read the same afterwards.
    grade.chooseItem(0);
    EXPECT_EQ(pedidos("FORMA_ENVIO"), "Impresso;Impresso;Impresso;Impresso");
    j.cxGridFornecedor->clickCell(0, 3); // 8001 unticked
    EXPECT_EQ(pedidos("ENVIAR_ORDEM"), "0;0;1;1");
}

TEST_F(OrdemCompraEnvio, NoSupplierTickedIsRefused) {
    TF_OrdemCompraDiretaEnviar& j = abreEnvio({"2019/10"});
    // The window holds one supplier, so unticking it leaves nothing to send. Only the error is
    // scripted, so the refusal must come before the question about the e-mail.
    j.DBTVFornecedorENVIAR_ORDEMPropertiesValidate(false);
    script.box(ui::BoxKind::Error,
               "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
    EXPECT_THROW(j.b_EnviarClick(nullptr), rtl::Abort);
    EXPECT_EQ(enviadas(), "");
}

TEST_F(OrdemCompraEnvio, TheOrderReportPrintsEachOrderOnItsPageInEitherLanguage) {
    struct Case {
        int idioma;
        std::vector<std::string> presentes;
        std::vector<std::string> ausentes;
    };
    // Language 1 prints Portuguese labels and language 2 Spanish ones. Each case also lists labels
    // of the other language as absent, so a label left untranslated is caught.
    const Case cases[] = {
        {1,
         {"Faturar para:", "Ordem de Compra Nº", "2026/901", "1 - EMBALAGENS SERRA AZUL LTDA",
          "CAIXA PAPELÃO 20 KG", "FITA ADESIVA 48 MM", "Sub Total:", "1.100,00", "TOTAL:", "1.200,00",
          "28 Dia(s)", "02/07/2026", "TOLVARIN Software", "I.E.:"},
         {"Proveedor:"}},
        {2, {"Facturar a:", "Orden de Compra N º", "Proveedor:", "Descuentos:", "Total:"}, {"I.E.:", "Cep:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idioma);
        const std::string arquivo = pasta->file("ordens.pdf");
        // The PDF route takes the pairs as an argument. The same two orders are then printed
        // through the window and its key list, where the texts can be read.
        exportsettings::GravaOrdensCompraPdf({{2026, 901}, {2026, 902}}, arquivo, c.idioma);
        EXPECT_GT(frame::TF_NotifyXE::TamanhoArquivoBytes(arquivo), 0);
        frame::InsereClausulaInXE(exportsettings::ChaveOrdensImpressas, "2026/901");
        frame::InsereClausulaInXE(exportsettings::ChaveOrdensImpressas, "2026/902");
        janela = ui::createForm<TF_OrdemCompraDiretaEnviar>(app, nullptr);
        janela->abreRelatorio(exportsettings::ChaveOrdensImpressas, {});
        auto r = janela->relatorio(c.idioma);
        const report::Document documento = report::produce(r->ppReport1);
        // Each order fits on one page, so two orders give two pages and page 0 holds 2026/901
        // alone.
        ASSERT_EQ(documento.pageCount(), 2);
        std::string pagina;
        for (const auto& linha : documento.texts(0))
            pagina += linha + "\n";
        for (const auto& texto : c.presentes)
            EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
        for (const auto& texto : c.ausentes)
            EXPECT_EQ(pagina.find(texto), std::string::npos) << texto;
        ui::freeComponent(janela);
        janela = nullptr;
        // Empties the list so that the next language does not print these orders a second time.
        frame::LimpaClausulaInXE(exportsettings::ChaveOrdensImpressas);
    }
}

} // namespace

namespace {

TEST_F(OrdemCompraEnvio, TheOrderReportShowsTheInstallmentsAsChosenTheApproverTheBuyerAndMaskedTaxNumbers) {
    // The mask turns the 14 stored digits into 11.222.333/0001-44.
    connection->execute("UPDATE NOVRA.CONFIG_NOVRA SET MASCARA_CNPJ = '99.999.999/9999-99;0;_'");
    // The approver and the approval time come from the order's items, the buyer from the user who
    // created the order. Two different users are set so that mixing them up would show.
    connection->execute("UPDATE NOVRA_MAT.ITEM_COMPRA SET USUARIO = 'VENDAS', DATA_APROVADO = "
                        "TO_DATE('03/06/2026 14:30', 'DD/MM/YYYY HH24:MI') WHERE NUMERO_ORDEM_COMPRA = 901");
    connection->execute(
        "UPDATE NOVRA_MAT.ORDEM_COMPRA SET USUARIO_CRIACAO = 'CONSULTA' WHERE NUMERO_ORDEM_COMPRA = 901");
    // The two settings work together: imprime chooses due dates (D) or days (P) for the
    // installments, and formato 1 replaces the installment table with the payment condition's
    // text.
    struct Case {
        const char* imprime;
        int formato;
        std::vector<std::string> presentes;
        std::vector<std::string> ausentes;
    };
    // The first two cases differ in D and P alone, so the due date 02/07/2026 gives way to the
    // days column. The third has D again, but with formato 1 neither the date nor the installment
    // values are printed, just "30 DIAS".
    const Case cases[] = {
        {"D", 0, {"Data Vencimento", "02/07/2026", "Valor Parcela"}, {"Dias Vencimento", "30 DIAS"}},
        {"P", 0, {"Dias Vencimento", "Valor Parcela"}, {"Data Vencimento", "02/07/2026"}},
        {"D", 1, {"Forma Pagamento", "30 DIAS"}, {"Data Vencimento", "Valor Parcela", "02/07/2026"}},
    };
    // These texts must appear whatever the installment settings are: both users by full name and
    // the masked tax number.
    const std::vector<std::string> sempre = {
        "Aprovado eletronicamente por:", "Ana Souza (VENDAS) - 03/06/2026 14:30",
        "Comprador(a):", "Carlos Lima", "11.222.333/0001-44"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.imprime) + std::to_string(c.formato));
        connection->execute("UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET IMPRIME_PRAZO_PGTO_OC = '" +
                            std::string(c.imprime) +
                            "', FORMATO_CONDICAO_PAGAMENTO = " + std::to_string(c.formato));
        // Each pass starts from an empty print list, otherwise 2026/901 would be added again for
        // every case.
        frame::LimpaClausulaInXE(exportsettings::ChaveOrdensImpressas);
        frame::InsereClausulaInXE(exportsettings::ChaveOrdensImpressas, "2026/901");
        janela = ui::createForm<TF_OrdemCompraDiretaEnviar>(app, nullptr);
        janela->abreRelatorio(exportsettings::ChaveOrdensImpressas, {});
        auto r = janela->relatorio(1);
        EXPECT_NE(r->ppImageLogo->picture, nullptr) << "the company's logo";
        std::string pagina;
        for (const auto& linha : report::produce(r->ppReport1).texts(0))
            pagina += linha + "\n";
        for (const auto& texto : c.presentes)
            EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
        for (const auto& texto : sempre)
            EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
        for (const auto& texto : c.ausentes)
            EXPECT_EQ(pagina.find(texto), std::string::npos) << texto;
        r.reset();
        ui::freeComponent(janela);
        janela = nullptr;
    }
}

} // namespace

namespace {

// Under each item of the printed order its purchase requests: the account by the chart of accounts and
// the stock kind, the observation line only for a request that has one, none for another order, and
// none at all in the companies of country 5860.
TEST_F(OrdemCompraEnvio, TheOrderReportListsEachItemsPurchaseRequests) {
    // Request 5 has an observation and stock kind 1, request 6 has neither. Request 7 is for the
    // same material as request 5 but for order 2026/999, so a match by material alone would print
    // it. The material group gets two accounts, 3101 on the group itself and 4101 for company 1,
    // to show which source is used.
    for (const char* linha : {
             "INSERT INTO NOVRA_MAT.REQUISICAO_COMPRA (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_EMPRESA, "
             "CODIGO_OBJETO_CUSTO, EMPENHO, TIPO_ESTOQUE, SOLICITANTE, OBSERVACAO) VALUES (2026, 5, 1, 1, "
             "777, "
             "1, 'Marta Reis', 'Urgente para o embarque')",
             "INSERT INTO NOVRA_MAT.REQUISICAO_COMPRA (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_EMPRESA, "
             "CODIGO_OBJETO_CUSTO, EMPENHO, TIPO_ESTOQUE, SOLICITANTE) VALUES (2026, 6, 1, 2, 888, 0, 'João "
             "Prado')",
             "INSERT INTO NOVRA_MAT.REQUISICAO_COMPRA (ANO_REQUISICAO, NUMERO_REQUISICAO, CODIGO_EMPRESA, "
             "CODIGO_OBJETO_CUSTO, EMPENHO, TIPO_ESTOQUE, SOLICITANTE) VALUES (2026, 7, 1, 2, 999, 0, 'Outra "
             "Ordem')",
             "INSERT INTO NOVRA_MAT.ITEM_REQUISICAO_COMPRA (ANO_REQUISICAO, NUMERO_REQUISICAO, "
             "CODIGO_MATERIAL, "
             "QUANTIDADE, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (2026, 5, 501, 40, 2026, 901)",
             "INSERT INTO NOVRA_MAT.ITEM_REQUISICAO_COMPRA (ANO_REQUISICAO, NUMERO_REQUISICAO, "
             "CODIGO_MATERIAL, "
             "QUANTIDADE, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (2026, 6, 502, 12, 2026, 901)",
             "INSERT INTO NOVRA_MAT.ITEM_REQUISICAO_COMPRA (ANO_REQUISICAO, NUMERO_REQUISICAO, "
             "CODIGO_MATERIAL, "
             "QUANTIDADE, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (2026, 7, 501, 99, 2026, 999)",
             "UPDATE NOVRA_MAT.GRUPO SET CONTA_CONTABIL = 3101 WHERE CODIGO_FAMILIA = 10 AND CODIGO_GRUPO = "
             "1",
             "INSERT INTO NOVRA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_EMPRESA, CODIGO_FAMILIA, CODIGO_GRUPO, "
             "CONTA_CONTABIL) VALUES (1, 10, 1, 4101)",
         })
        connection->execute(linha);
    struct Case {
        const char* name;
        // Adjustments are not undone between cases, so each one builds on those before it and the
        // order of the cases matters.
        const char* ajuste; // run before printing
        int idioma;
        std::vector<std::string> presentes;
        std::vector<std::string> ausentes;
        int observacoes; // "Observação:" lines: the order's and one per request with an observation
    };
    // With the unified chart, request 5 shows the group's account 3101 in place of its commitment
    // 777, while request 6, of stock kind 0, keeps 888. Turning on group accounts by company
    // changes 3101 to 4101. Request 5 then moves to company 2, for which no account is inserted,
    // and still prints 4101. With the unified chart off, both requests go back to 777 and 888.
    const Case cases[] = {
        {"UnifiedChartGroupAccount",
         "UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = 1",
         1,
         {"Solicitação:", "2026 / 5", "40,00", "1 - Exportação", "Conta Contábil:", "3101", "Marta Reis",
          "Urgente para o embarque", "2026 / 6", "12,00", "2 - Logística", "888", "João Prado"},
         {"2026 / 7", "Outra Ordem", "Empenho:", "777", "4101"},
         2},
        {"CompanyGroupAccount",
         "UPDATE NOVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_GRUPO_CONTAS = 1",
         1,
         {"Conta Contábil:", "4101", "888"},
         {"3101", "777"},
         2},
        {"HeadOfficeGroupAccount",
         "BEGIN UPDATE NOVRA_MAT.REQUISICAO_COMPRA SET CODIGO_EMPRESA = 2 WHERE NUMERO_REQUISICAO = 5; "
         "INSERT INTO NOVRA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, UTILIZA_GRUPO_CONTAS) VALUES (2, 1); "
         "END;",
         1,
         {"Conta Contábil:", "4101"},
         {"3101"},
         2},
        {"CommitmentsOnly",
         "UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = 0",
         1,
         {"Empenho:", "777", "888"},
         {"Conta Contábil:", "3101", "4101"},
         2},
        {"Spanish",
         "UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = 0",
         2,
         {"Solicitud:", "Cantidad:", "Compromiso:", "Observación:", "Marta Reis"},
         {"Solicitação:", "Empenho:"},
         2},
        {"CountryWithoutRequests",
         "UPDATE NOVRA.CONFIG_NOVRA SET CODIGO_PAIS_EMPRESA = 5860",
         1,
         {"CAIXA PAPELÃO 20 KG", "FITA ADESIVA 48 MM"},
         {"Solicitação:", "Marta Reis", "Urgente para o embarque"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection->execute(c.ajuste);
        const std::string pagina = paginaDa901(c.idioma);
        confereTextos(pagina, c.presentes, c.ausentes);
        int observacoes = 0;
        // The stem "Observa" counts both the Portuguese and the Spanish label. Two are expected
        // when requests are printed, the order's own and that of request 5; request 6 has no
        // observation and must not add a label.
        for (auto at = pagina.find("Observa"); at != std::string::npos; at = pagina.find("Observa", at + 1))
            ++observacoes;
        EXPECT_EQ(observacoes, c.observacoes) << pagina;
    }
}

} // namespace

namespace {

// Under the totals: the special authorities' conditions of supply when one of the order's item families
// has them, else the company's when an authority prints them, each with the signature area; with
// neither, the approvers and the buyer.
TEST_F(OrdemCompraEnvio, TheOrderReportClosesWithTheConditionsOfSupplyOrTheSignatures) {
    // Company 1 gets three conditions, and special authority 50, for family 10 and group 1, is
    // linked to the third alone. The number of conditions on the page therefore tells which of the
    // two sources was used.
    for (const char* linha : {
             "INSERT INTO NOVRA_MAT.CONDICAO_FORNECIMENTO (CODIGO_EMPRESA, CODIGO_CONDICAO, DESCRICAO) "
             "VALUES (1, "
             "1, 'Entrega em horário comercial')",
             "INSERT INTO NOVRA_MAT.CONDICAO_FORNECIMENTO (CODIGO_EMPRESA, CODIGO_CONDICAO, DESCRICAO) "
             "VALUES (1, "
             "2, 'Nota fiscal com o número da ordem')",
             "INSERT INTO NOVRA_MAT.CONDICAO_FORNECIMENTO (CODIGO_EMPRESA, CODIGO_CONDICAO, DESCRICAO) "
             "VALUES (1, "
             "3, 'Paletes retornáveis')",
             "INSERT INTO NOVRA_MAT.ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_FAMILIA, "
             "CODIGO_GRUPO, "
             "CODIGO_EMPRESA, VALOR_LIMITE) VALUES (50, 10, 1, 1, 100000)",
             "INSERT INTO NOVRA_MAT.ALCADA_ESPECIAL_CONDICAO (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_CONDICAO) "
             "VALUES "
             "(50, 3)",
         })
        connection->execute(linha);
    const std::vector<std::string> condicoes = {"Gerente", "Data", "Aprovação"};
    // The approver and buyer lines appear only when no conditions are printed, so the same list is
    // expected in the first case and ruled out in others.
    const std::vector<std::string> assinaturas = {"Aprovado eletronicamente por:", "Comprador(a):"};
    struct Case {
        const char* name;
        // The changes add up from case to case: the company's printing, turned on in the second
        // case, is still on in the later ones.
        const char* ajuste; // run before printing
        int idioma;
        std::vector<std::string> presentes;
        std::vector<std::string> ausentes;
    };
    // The third case has both sources enabled and prints condition 3 alone, so the special
    // authority takes precedence over the company. Moving that authority to family 20, which the
    // order's items do not have, brings all three company conditions back.
    const Case cases[] = {
        {"NoAuthorityPrintsThem",
         "UPDATE NOVRA_MAT.ALCADA SET IMPRIME_CONDICOES = 0",
         1,
         assinaturas,
         {"LER COM ATENÇÃO", "1 - Entrega", "3 - Paletes", "Gerente"}},
        {"TheCompanys",
         "UPDATE NOVRA_MAT.ALCADA SET IMPRIME_CONDICOES = 1",
         1,
         {"LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO", "1 - Entrega em horário comercial",
          "2 - Nota fiscal com o número da ordem", "3 - Paletes retornáveis", "Gerente", "Data", "Aprovação"},
         assinaturas},
        {"TheSpecialAuthoritys",
         "UPDATE NOVRA_MAT.ALCADA_ESPECIAL SET IMPRIME_CONDICOES = 1",
         1,
         {"LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO", "3 - Paletes retornáveis", "Gerente"},
         {"1 - Entrega", "2 - Nota fiscal", "Aprovado eletronicamente por:"}},
        {"ASpecialAuthorityOfAnotherFamily",
         "UPDATE NOVRA_MAT.ALCADA_ESPECIAL SET CODIGO_FAMILIA = 20",
         1,
         {"1 - Entrega em horário comercial", "3 - Paletes retornáveis", "Gerente"},
         assinaturas},
        {"Spanish",
         "UPDATE NOVRA_MAT.ALCADA_ESPECIAL SET CODIGO_FAMILIA = 20",
         2,
         {"LEA CON ATENCION TODOS LOS TÉRMINOS Y CONDICIONES DE LA OFERTA", "1 - Entrega", "Fecha",
          "Aprobación"},
         {"LER COM ATENÇÃO", "Aprobado electrónicamente por:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Applied on top of the earlier changes, before the page is produced, because the window
        // reads these settings when it prints.
        connection->execute(c.ajuste);
        const std::string pagina = paginaDa901(c.idioma);
        confereTextos(pagina, c.presentes, c.ausentes);
    }
}

} // namespace
