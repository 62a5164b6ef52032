// Report models of the shipping documents window: read from the database with their queries (master
// and detail), parameters typed and defaulted or taken from the window's controls, every query run for
// the invoice of the loop; two models whose queries share names produced in one sending, each as its
// own PDF file; the preview for the printer.
#include "tests/export_documents/OrdemVendaDocumentosFixture.h"

#include "forms/base/U_Preview.h"

namespace {

using orderstest::OrdemVendaDocumentosFixture;
using orderstest::TF_OrdemVendaExportacaoDocumentos;

// Pipelines are named "rbpl_" plus the name of a query, so one text serves both models, whose
// queries are named alike. The title item names the master's pipeline itself; the detail item
// names none and goes with the report's, rbpl_ITENS.
const char* const kModeloRelatorio = "orvalis-report 1\n"
                                     "report \"Modelo\"\n"
                                     "  pipeline \"rbpl_ITENS\"\n"
                                     "  band title 10\n"
                                     "    item dbText\n"
                                     "      box 0 0 100 6\n"
                                     "      pipeline \"rbpl_INVOICE\"\n"
                                     "      field \"TITULO\"\n"
                                     "    end\n"
                                     "  end\n"
                                     "  band detail 6\n"
                                     "    item dbText\n"
                                     "      box 0 0 100 5\n"
                                     "      field \"LINHA\"\n"
                                     "    end\n"
                                     "  end\n"
                                     "end\n";

// The two models share the query names INVOICE and ITENS on purpose: a component left from one
// report would clash with the next or feed it the wrong rows, and the differing suffixes -A and -S
// would show it.
class OrdemVendaDocumentosRelatorio : public OrdemVendaDocumentosFixture {
protected:
    // Both report models read the invoice (query INVOICE) and a detail of it (query ITENS, from the
    // master's NUMERO_INVOICE); the packing list's title is a typed parameter with a default, its
    // destination the window's control ComboBox1.
    OrdemVendaDocumentosRelatorio() {
        // ID_QUERY_MASTER ties detail 12 to master 11 and detail 32 to 31. A detail yields its row
        // only if id_invoice reaches it too, because its WHERE rejects a null; for EXP-101 the
        // line is EXP-101-A. Query 13 is marked PESQUISA and holds a DELETE, so running it by
        // mistake would empty the invoices. Parameter EMISSAO is used by none of these queries.
        for (const char* linha : {
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                 "NOME, COMANDO_SQL) VALUES (11, 1, 'INVOICE', 'SELECT NUMERO_INVOICE, :TITULO TITULO, "
                 ":ComboBox1 DESTINO FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :id_invoice')",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                 "NOME, COMANDO_SQL, ID_QUERY_MASTER) VALUES (12, 1, 'ITENS', 'SELECT :NUMERO_INVOICE || "
                 "''-A'' "
                 "LINHA FROM DUAL WHERE :id_invoice IS NOT NULL', 11)",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                 "NOME, COMANDO_SQL, PESQUISA) VALUES (13, 1, 'BUSCA', 'DELETE FROM NOVRA_VEN.INVOICE', 1)",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, "
                 "ID_MODELO_DOCUMENTO, NOME, TIPO, PARAMETRO_INTERNO, VALOR_DEFAULT) VALUES (1, 1, 'TITULO', "
                 "'Caracter', 0, 'ROMANEIO')",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, "
                 "ID_MODELO_DOCUMENTO, NOME, TIPO, PARAMETRO_INTERNO, VALOR_DEFAULT) VALUES (2, 1, "
                 "'EMISSAO', "
                 "'Data', 1, '01/01/2000')",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                 "NOME, COMANDO_SQL) VALUES (31, 3, 'INVOICE', 'SELECT NUMERO_INVOICE, ''SAQUE'' TITULO "
                 "FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :id_invoice')",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                 "NOME, COMANDO_SQL, ID_QUERY_MASTER) VALUES (32, 3, 'ITENS', 'SELECT :NUMERO_INVOICE || "
                 "''-S'' "
                 "LINHA FROM DUAL WHERE :id_invoice IS NOT NULL', 31)",
             })
            exec(linha);
        const std::string modelo = kModeloRelatorio;
        guardaModelo(1, db::Bytes(modelo.begin(), modelo.end()));
        guardaModelo(3, db::Bytes(modelo.begin(), modelo.end()));
    }
};

TEST_F(OrdemVendaDocumentosRelatorio, TwoReportModelsOfOneSendingEachGetTheirOwnComponentsAndFile) {
    std::vector<std::string> vistos;
    // Runs while the e-mail dialog is open, in the middle of the sending, which is when the
    // report's components can be looked at. The window is reached as the dialog's owner; a cast to
    // the wrong type throws.
    const auto dialogo = [&](ui::TCustomForm& f) {
        auto& d = dynamic_cast<orderstest::TF_OrdemVendaExportacaoDocumentosEmail&>(f);
        auto& w = dynamic_cast<TF_OrdemVendaExportacaoDocumentos&>(*f.owner());
        anexos.push_back(d.arquivo);
        data::TQuery* invoice = w.consultaRelatorio("rbq_INVOICE");
        data::TQuery* itens = w.consultaRelatorio("rbq_ITENS");
        ASSERT_NE(invoice, nullptr);
        ASSERT_NE(itens, nullptr);
        // The query marked PESQUISA gets no component.
        EXPECT_EQ(w.consultaRelatorio("rbq_BUSCA"), nullptr);
        // The detail must hang on the source of the current report's master, not on one left from
        // the report before.
        EXPECT_EQ(itens->DataSource(), w.fonteRelatorio("rbds_INVOICE"));
        ASSERT_NE(w.pipelineRelatorio("rbpl_ITENS"), nullptr);
        // The component is found by its prefixed name, while the pipeline's own name is that of
        // the query.
        EXPECT_EQ(w.pipelineRelatorio("rbpl_ITENS")->name(), "ITENS");
        std::string visto = invoice->FieldByName("NUMERO_INVOICE").AsString() + " " +
                            invoice->FieldByName("TITULO").AsString() + " " +
                            itens->FieldByName("LINHA").AsString();
        // Only the packing list's query has DESTINO, so its presence tells the two models apart.
        // TITULO is a parameter there, typed from 'Caracter', and a plain literal in the other
        // model.
        if (data::TField* destino = invoice->FindField("DESTINO")) {
            visto += " " + destino->AsString();
            EXPECT_EQ(invoice->ParamByName("TITULO").DataType(), data::ftString);
        }
        vistos.push_back(visto);
        d.Enviou = true;
        d.setModalResult(ui::mrOk);
    };
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        // EXP-102 stays unticked. Two invoices by two models make the four dialogs queued below.
        marcaSo(w, *w.Q_Invoices, "NUMERO_INVOICE", {"EXP-101", "EXP-103"});
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Packing List", "Saque"});
        // Chooses sending by e-mail; the control's text also fills the parameter ComboBox1, which
        // is why DESTINO reads "E-mail" in the expected lines.
        w.ComboBox1->selectItem(1);
        for (int i = 0; i < 4; ++i)
            script.window("TF_OrdemVendaExportacaoDocumentosEmail", dialogo);
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
        // Nothing of the reports outlives the sending.
        EXPECT_EQ(w.consultaRelatorio("rbq_INVOICE"), nullptr);
        EXPECT_EQ(w.fonteRelatorio("rbds_ITENS"), nullptr);
        EXPECT_EQ(w.CurrentReport, nullptr);
    });
    // The invoices are the outer loop and the models the inner one. Each line carries the number
    // of its own invoice, which shows that master and detail were both run again for it.
    EXPECT_EQ(vistos,
              (std::vector<std::string>{"EXP-101 ROMANEIO EXP-101-A E-mail", "EXP-101 SAQUE EXP-101-S",
                                        "EXP-103 ROMANEIO EXP-103-A E-mail", "EXP-103 SAQUE EXP-103-S"}));
    // An ASSERT, since the indexes below need all four entries.
    ASSERT_EQ(anexos.size(), 4u);
    EXPECT_EQ(anexos[0], pastaArquivos() + "relatorio.pdf");
    // The fourth file has a number in its name, so reports of one sending do not overwrite each
    // other.
    EXPECT_EQ(anexos[3], pastaArquivos() + "relatorio (4).pdf");
    // A PDF file begins with these five characters; a missing file reads as empty and fails here
    // too.
    for (const std::string& anexo : anexos)
        EXPECT_EQ(orderstest::leArquivoDocumentos(anexo).substr(0, 5), "%PDF-") << anexo;
    // One row per document sent, with E for e-mail, in the order of the sending.
    EXPECT_EQ(logs(), "101 E NOVRA; 101 E NOVRA; 103 E NOVRA; 103 E NOVRA");
}

TEST_F(OrdemVendaDocumentosRelatorio, PrintingPreviewsTheReportAndLogsIt) {
    // ComboBox1 is left as the window opens it, and the click then leads to the preview instead of
    // the e-mail dialog.
    janela(11, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        marcaSo(w, *w.Q_Invoices, "NUMERO_INVOICE", {"EXP-102"});
        marcaSo(w, *w.Q_Documentos, "DESCRICAO", {"Packing List"});
        script.window("TF_Preview", [](ui::TCustomForm& f) {
            auto& previa = dynamic_cast<forms::TF_Preview&>(f);
            EXPECT_EQ(previa.owner()->name(), "F_OrdemVendaExportacaoDocumentos");
            // Leaves the preview by its own button, so that the modal call returns and the sending
            // can finish.
            previa.clickControl(*previa.B_Sair);
        });
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
    });
    EXPECT_EQ(logs(), "102 I NOVRA");
    // The report goes straight to the preview, with no PDF file written on the way.
    EXPECT_FALSE(std::filesystem::exists(pastaArquivos() + "relatorio.pdf"));
}

class OrdemVendaDocumentosDemo : public OrdemVendaDocumentosFixture {
protected:
    // Passing true skips the hand-made rows, so the test sees only the demo data.
    OrdemVendaDocumentosDemo() : OrdemVendaDocumentosFixture(true) {}
};

TEST_F(OrdemVendaDocumentosDemo, TheDemoOrdersPackingListAndLetterAreProducedForItsInvoice) {
    janela(801, [&](TF_OrdemVendaExportacaoDocumentos& w) {
        // The order's single invoice is already ticked when the window opens, so the test ticks
        // nothing itself.
        EXPECT_EQ(invoices(w), "EX-2024/017=1");
        w.ComboBox1->selectItem(1);
        // One dialog for the packing list and one for the letter, both reported as not sent.
        emailDialogo(false);
        emailDialogo(false);
        w.clickControl(*w.B_Enviar);
        EXPECT_EQ(errors, "");
    });
    // Both files are produced and handed to the dialog before it is known whether the e-mail goes
    // out, so the attachments are there even though nothing was sent.
    ASSERT_EQ(anexos.size(), 2u);
    EXPECT_EQ(anexos[0], pastaArquivos() + "relatorio.pdf");
    EXPECT_EQ(orderstest::leArquivoDocumentos(anexos[0]).substr(0, 5), "%PDF-");
    EXPECT_EQ(anexos[1], pastaArquivos() + "carta-embarque.odt");
    const std::string carta = orderstest::textoOdtDocumentos(orderstest::leArquivoDocumentos(anexos[1]));
    // The values must stand in the paragraph in place of the marks; on failure the letter's whole
    // text is printed.
    EXPECT_NE(carta.find("Invoice EX-2024/017 da ordem CT-2024/118."), std::string::npos) << carta;
    EXPECT_NE(carta.find("Navio MV NORDMAR AURORA, reserva NDM-BK-558120."), std::string::npos) << carta;
    // Neither dialog reported a sending, so no row is logged.
    EXPECT_EQ(logs(), "");
}

} // namespace
