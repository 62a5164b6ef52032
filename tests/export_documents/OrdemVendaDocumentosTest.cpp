// The shipping documents window: what it lists and enables, its ticks and select all, the
// word-processor documents filled into new private files and opened in the editor the user's settings
// name, the e-mail sending from the first ticked invoice with its log, stored queries that only read,
// and the log row failing.
#include "tests/export_documents/OrdemVendaDocumentosFixture.h"

#include "platform/os/Programs.h"

#include <filesystem>

namespace {

using orderstest::OrdemVendaDocumentosFixture;
using orderstest::TF_OrdemVendaExportacaoDocumentos;

class OrdemVendaDocumentos : public OrdemVendaDocumentosFixture {};

TEST_F(OrdemVendaDocumentos, ListsOneRowPerGrantedModelWithTheInvoicesLatestLog) {
    exec(
        "INSERT INTO NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE, USUARIO, "
        "DATA_IMPRESSAO, FORMA_ENVIO) VALUES (1, 102, 'ANA', SYSDATE - 2, 'I')");
    exec(
        "INSERT INTO NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE, USUARIO, "
        "DATA_IMPRESSAO, FORMA_ENVIO) VALUES (2, 102, 'BIA', SYSDATE - 1, 'E')");
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        EXPECT_EQ(w.caption(), "Enviar Documentos");
        // A tick starts as 1 for an invoice without a log row and as 0 for one already sent, hence
        // EXP-102=0.
        EXPECT_EQ(invoices(w), "EXP-101=1 EXP-102=0 EXP-103=1");
        // Each entry reads folder/description, user, sending form, tick. EXP-101 has no log, so
        // user and form are empty and just their blanks remain.
        EXPECT_EQ(documentos(w), "Embarque/Packing List   1; Embarque/Carta   1; Bancários/Saque   1");
        EXPECT_TRUE(w.B_Enviar->enabled());
        EXPECT_TRUE(w.B_SelecionaTodos->enabled());
        EXPECT_EQ(w.ComboBox1->text(), "Impressora");
        ASSERT_EQ(w.cxGrid2DBTableView1->groupColumns().size(), 1u);
        EXPECT_EQ(w.cxGrid2DBTableView1->groupColumns()[0], w.cxGrid2DBTableView1PASTA);
        // Sent twice by two users: one row per model, from the latest log row.
        w.Q_Invoices->Next();
        // Moving the invoice cursor refills the document list: for EXP-102 the stored 'E' reads as
        // E-mail and the models start unticked.
        EXPECT_EQ(documentos(w), "Embarque/Packing List BIA E-mail 0; Embarque/Carta BIA E-mail 0; "
                                 "Bancários/Saque BIA E-mail 0");
        // The destination is one of the list's items: typed text is not taken.
        w.ComboBox1->setText("Fax");
        EXPECT_EQ(w.ComboBox1->text(), "Impressora");
        EXPECT_EQ(w.ComboBox1->style(), ui::TComboBoxStyle::csDropDownList);
    });
}

TEST_F(OrdemVendaDocumentos, ButtonsStayDisabledWhileEitherListIsEmpty) {
    struct Caso {
        const char* nome;
        const char* mudanca;
        bool habilitado;
    };
    // No case undoes its change, so each starts from the state the earlier ones left. The first
    // writes the value already there and changes nothing; a new enabled case has to come before
    // the second.
    const Caso casos[] = {
        {"invoices and models", "UPDATE NOVRA_VEN.INVOICE SET ID_ORDEM_VENDA = 11 WHERE ID_ORDEM_VENDA = 11",
         true},
        {"invoices without a model the user may see",
         "UPDATE NOVRA.GRUPO_DOCUMENTO_USUARIO SET USUARIO = 'OUTRO' WHERE ID_GRUPO_DOCUMENTO = 1", false},
        {"an order without invoices",
         "UPDATE NOVRA_VEN.INVOICE SET ID_ORDEM_VENDA = 14 WHERE ID_ORDEM_VENDA = 11", false},
    };
    for (const Caso& c : casos) {
        exec(c.mudanca);
        janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
            EXPECT_EQ(w.B_Enviar->enabled(), c.habilitado) << c.nome;
            EXPECT_EQ(w.B_SelecionaTodos->enabled(), c.habilitado) << c.nome;
            // Choosing another destination must not enable the button by itself; the lists alone
            // decide.
            w.ComboBox1->selectItem(1);
            EXPECT_EQ(w.B_Enviar->enabled(), c.habilitado) << c.nome;
        });
    }
}

TEST_F(OrdemVendaDocumentos, SelectAllTicksTheDocumentsUntilTheInvoiceGridIsClicked) {
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        // An empty set of names unticks every row, so the ticks seen later come from the button.
        marcaSo(w, *w.Q_Invoices, "NUMERO_INVOICE", {});
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {});
        w.clickControl(*w.B_SelecionaTodos);
        EXPECT_EQ(invoices(w), "EXP-101=0 EXP-102=0 EXP-103=0");
        EXPECT_EQ(documentos(w), "Embarque/Packing List   1; Embarque/Carta   1; Bancários/Saque   1");
        w.cxGrid1->clickCell(1, 0);
        // Grid holds the name of the view clicked last, and the next select all follows it.
        EXPECT_EQ(w.Grid, "cxGrid1DBTableView1");
        w.clickControl(*w.B_SelecionaTodos);
        EXPECT_EQ(invoices(w), "EXP-101=1 EXP-102=1 EXP-103=1");
        EXPECT_EQ(w.Q_Invoices->RecNo(), 1);
        EXPECT_FALSE(w.executando);
    });
}

TEST_F(OrdemVendaDocumentos, PrintingFillsANewPrivateFileAndWaitsOnTheConfiguredEditor) {
    configuraEditor(editor);
    // Created before the next line because an ofstream makes a file but not its folder.
    os::PrivateFolder{pastaArquivos()};
    // The occupied name forces numbering: the two letters below become carta (2).odt and carta
    // (3).odt.
    std::ofstream(pastaArquivos() + "carta.odt") << "de antes";
    // Declared outside the window's lambda so its recorded calls can still be read after the
    // window has closed.
    os::ProgramRecorder programas;
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        marcaSo(w, *w.Q_Invoices, "NUMERO_INVOICE", {"EXP-101", "EXP-103"});
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Carta"});
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
        // Sent invoices are unticked after the lists reopen.
        EXPECT_EQ(invoices(w), "EXP-101=0 EXP-102=1 EXP-103=0");
    });
    EXPECT_EQ(logs(), "101 I NOVRA; 103 I NOVRA");
    EXPECT_EQ(orderstest::leArquivoDocumentos(pastaArquivos() + "carta.odt"), "de antes");
    ASSERT_EQ(programas.calls().size(), 2u);
    const std::string primeiro = pastaArquivos() + "carta (2).odt";
    const std::string segundo = pastaArquivos() + "carta (3).odt";
    EXPECT_EQ(programas.calls()[0].argv, (std::vector<std::string>{editor, primeiro}));
    EXPECT_EQ(programas.calls()[1].argv, (std::vector<std::string>{editor, segundo}));
    EXPECT_TRUE(programas.calls()[0].waited);
    // Markers with a matching column are filled in; the SEM_COLUNA marker matches none and stays
    // as text, read here in its XML-escaped form.
    EXPECT_EQ(orderstest::textoOdtDocumentos(orderstest::leArquivoDocumentos(primeiro)),
              "Invoice EXP-101 da ordem 11\nEXP-101 / EXP-101\n&lt;&lt;SEM_COLUNA&gt;&gt; fica\n");
    // 27 characters are exactly the length of the expected text: 15 for "Invoice EXP-103" and 12
    // for " da ordem 11".
    EXPECT_EQ(orderstest::textoOdtDocumentos(orderstest::leArquivoDocumentos(segundo)).substr(0, 27),
              "Invoice EXP-103 da ordem 11");
}

TEST_F(OrdemVendaDocumentos, AMissingEditorIsAskedForAndKeptOrTheSendingEndsSilently) {
    os::ProgramRecorder programas;
    // One window serves three attempts in a row, with no editor configured: cancelled, a wrong
    // file, then a real program.
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        marcaSo(w, *w.Q_Invoices, "NUMERO_INVOICE", {"EXP-101"});
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Carta"});
        // Cancelled: nothing starts, nothing is logged, nothing shows.
        script.cancelOpenFile();
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(logs(), "");
        EXPECT_FALSE(w.executando);
        EXPECT_EQ(w.OpenDialog2->title(), "Localize o programa Word para abrir o arquivo");
        EXPECT_EQ(w.OpenDialog2->filter(), "*.exe");
        EXPECT_EQ(w.OpenDialog2->fileName(), "WINWORD.EXE");
        // A file that is no program is refused with a message, and not remembered.
        script.openFile(pastaArquivos() + "carta.odt");
        w.clickControl(*w.B_Enviar);
        EXPECT_NE(errors.find("não é um programa que possa ser executado"), std::string::npos) << errors;
        errors.clear();
        script.openFile(editor);
        w.clickControl(*w.B_Enviar);
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(logs(), "101 I NOVRA");
    ASSERT_EQ(programas.calls().size(), 1u);
    EXPECT_EQ(programas.calls()[0].argv[0], editor);
    EXPECT_NE(orderstest::leArquivoDocumentos(arquivoAbre()).find("WinWord=" + editor), std::string::npos);
}

TEST_F(OrdemVendaDocumentos, EmailStartsAtTheFirstTickedInvoiceAndLogsOnlyWhatWasSent) {
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        // The cursor is moved to EXP-102, yet the sending must still begin with EXP-101, the first
        // ticked one.
        w.Q_Invoices->Next();
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Carta"});
        w.ComboBox1->selectItem(1);
        // Answers for EXP-101, EXP-102 and EXP-103 in turn: the second e-mail is not sent.
        emailDialogo(true);
        emailDialogo(false);
        emailDialogo(true);
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
    });
    // Three attachments although one mail was dropped: the document is filled before the dialog is
    // answered.
    ASSERT_EQ(anexos.size(), 3u);
    EXPECT_EQ(anexos[0], pastaArquivos() + "carta.odt");
    EXPECT_EQ(anexos[1], pastaArquivos() + "carta (2).odt");
    EXPECT_EQ(anexos[2], pastaArquivos() + "carta (3).odt");
    EXPECT_EQ(orderstest::textoOdtDocumentos(orderstest::leArquivoDocumentos(anexos[1])).substr(0, 15),
              "Invoice EXP-102");
    // 102 has no row because its dialog returned false, and that did not stop 103 from going out.
    EXPECT_EQ(logs(), "101 E NOVRA; 103 E NOVRA");
}

TEST_F(OrdemVendaDocumentos, AStoredQueryMustBeOneSelect) {
    struct Caso {
        const char* nome;
        const char* comando;
        const char* mensagem;
    };
    // The message tells the cases apart: DELETE and BEGIN are read but are no SELECT, while the
    // text after the semicolon makes the second case unreadable. For the last one, naming
    // id_invoice is enough.
    const Caso casos[] = {
        {"a statement that writes", "DELETE FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :id_invoice",
         "A consulta do modelo \"Carta\" deve ser um único comando SELECT."},
        {"a second statement",
         "SELECT NUMERO_INVOICE FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :id_invoice; "
         "DELETE FROM NOVRA_VEN.INVOICE",
         "A consulta do modelo \"Carta\" não pode ser lida"},
        {"a block", "BEGIN DELETE FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :id_invoice; END;",
         "A consulta do modelo \"Carta\" deve ser um único comando SELECT."},
        {"no id_invoice", "SELECT NUMERO_INVOICE FROM NOVRA_VEN.INVOICE", "id_invoice"},
    };
    // With an editor configured, no question for a program can stand in for the error under test.
    configuraEditor(editor);
    os::ProgramRecorder programas;
    for (const Caso& c : casos) {
        consultaDoModelo(21, c.comando);
        errors.clear();
        janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
            marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Carta"});
            w.clickControl(*w.B_Enviar);
            EXPECT_FALSE(w.executando) << c.nome;
        });
        EXPECT_NE(errors.find(c.mensagem), std::string::npos) << c.nome << ": " << errors;
        // Three invoices before and after: the count shows that none of the DELETE texts ran.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 11"), "3") << c.nome;
        EXPECT_EQ(logs(), "") << c.nome;
    }
    EXPECT_TRUE(programas.calls().empty());
}

TEST_F(OrdemVendaDocumentos, ALogRowThatFailsEndsTheSendingAndARetryLogsIt) {
    configuraEditor(editor);
    os::ProgramRecorder programas;
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        // EXP-102 is ticked too, so that a sending which went on after the first failure would
        // show in the log.
        marcaSo(w, *w.Q_Invoices, "NUMERO_INVOICE", {"EXP-101", "EXP-102"});
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Carta"});
        // The first log row fails: nothing is logged, the ticks stay for a retry.
        conexao().failStatementContaining("INTO NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE");
        w.clickControl(*w.B_Enviar);
        EXPECT_NE(errors.find("ORA-03113"), std::string::npos) << errors;
        EXPECT_EQ(logs(), "");
        EXPECT_EQ(invoices(w), "EXP-101=1 EXP-102=1 EXP-103=0");
        EXPECT_FALSE(w.executando);
        errors.clear();
        // Nothing clears the injected failure before this press, yet the sending succeeds: it
        // applies to one statement and is then spent.
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
    });
    // One row per invoice: the failed attempt left nothing behind that the retry would double.
    EXPECT_EQ(logs(), "101 I NOVRA; 102 I NOVRA");
}

} // namespace
