// The advanced search's invoice hand-over: the list moves to the invoice's order before the order
// window's invoice window opens on that one invoice (read-only without the update right), and nothing
// opens under another order's header; "&Novo" and the single-invoice filter never outlive the call.
#include "tests/export_invoices/LocalizaInvoiceFixture.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/invoices/U_OrdemVendaLocalizaInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/ui/MessageBox.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheInvoice;
using orderstest::LocalizaInvoiceFixture;

class LocalizaInvoiceEntrega : public LocalizaInvoiceFixture {
protected:
    // The invoices and order 11 carry their agent, which the invoice window's opening asks for, and the
    // order its importer, which a new invoice asks for.
    LocalizaInvoiceEntrega() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 41, "
             "'Ativo', 1)");
        exec("INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
             "(301, 41, 'LINDQVIST')");
        // Without a WHERE clause this gives the agent to the fixture's invoices in one go; an
        // invoice inserted later, such as 907, has to bring its own.
        exec("UPDATE NOVRA_VEN.INVOICE SET CODIGO_AGENTE = 301");
        exec("INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 41, "
             "'Kessel')");
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 301, CODIGO_CLIENTE = 4 WHERE ID_ORDEM_VENDA "
             "= 11");
    }

    // The cast to a reference throws std::bad_cast when the list holds another kind of order
    // window, so a wrong installation fails at once.
    TF_OrdemVendaExportacaoDetalhe& ordem() {
        return dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(*lista->F_OrdemVendaExportacaoDetalhe.janela);
    }
    TF_OrdemVendaExportacaoDetalheInvoice& janelaInvoice() {
        return *ordem().F_OrdemVendaExportacaoDetalheInvoice;
    }
    // Replaces the whole rights table with one row for NOVRA. The text goes into the statement as
    // it stands, in the order NO_INSERT, NO_UPDATE, NO_DELETE, and 1 denies: "0, 1, 0" takes away
    // the update right alone.
    void direitos(const char* valores) {
        exec("DELETE FROM NOVRA.DIREITO_USUARIO");
        exec(
            std::string("INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES "
                        "('NOVRA', ") +
            valores + ")");
    }
    // The advanced search choosing the invoice `invoice` of order `ordemVenda` (company 1); `seguintes`
    // scripts what follows the locator.
    void escolheInvoice(int ordemVenda, int invoice, const std::function<void()>& seguintes) {
        // The two numbers are captured by copy. The list receives them exactly as given, so a test
        // can pair an invoice with an order it does not belong to.
        script.window("TF_LocalizadorTeste", [=, this](ui::TCustomForm& f) {
            localizador->escolha = {"Invoice", 1, ordemVenda, invoice, {}};
            f.setModalResult(ui::mrYes);
        });
        // Has to come after the locator's entry, because the warning or the invoice window appears
        // once the locator has answered mrYes.
        seguintes();
        lista->clickControl(*lista->B_LocalizaInvoice);
        script.verifyDone();
    }
};

TEST_F(LocalizaInvoiceEntrega, OpensTheInvoiceUnderItsOwnOrderOrSaysWhyNothingOpens) {
    struct Case {
        const char* name;
        int ordem;
        int invoice;
        const char* direitos; // NO_INSERT, NO_UPDATE, NO_DELETE
        const char* aviso;    // nullptr: the invoice window opens
        bool somenteLeitura;
        const char* erro; // raised inside the invoice window
    };
    // The refusals come in two kinds: orders 13 and 12 are missing from the list, while invoices
    // 904 and 999 are paired with the listed order 11, which does not own them. 904 belongs to
    // order 12, and 999 has no row at all.
    const std::vector<Case> cases = {
        {"ListedOrder", 11, 902, "0, 0, 0", nullptr, false, ""},
        {"OrderMadeSinceTheReload", 17, 907, "0, 0, 0", nullptr, false, ""},
        {"InvoiceWindowFails", 11, 901, "0, 0, 0", nullptr, false, "invoice window failed"},
        {"OrderOfTheOtherCategory", 13, 905, "0, 0, 0",
         "A Ordem de Venda 13 da Invoice não está na lista com a empresa, a situação e a categoria "
         "escolhidas.",
         false, ""},
        {"ClosedOrderNotListed", 12, 904, "0, 0, 0",
         "A Ordem de Venda 12 da Invoice não está na lista com a empresa, a situação e a categoria "
         "escolhidas.",
         false, ""},
        {"InvoiceOfAnotherOrder", 11, 904, "0, 0, 0", "A Invoice não pertence mais à Ordem de Venda 11.",
         false, ""},
        {"InvoiceGone", 11, 999, "0, 0, 0", "A Invoice não pertence mais à Ordem de Venda 11.", false, ""},
        // Last: the read-only mode keeps the window's buttons until its next new record.
        {"WithoutTheUpdateRight", 11, 903, "0, 1, 0", nullptr, true, ""},
    };
    abre();
    // The cases share one open list and one order window, so whatever a case leaves behind would
    // show in the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        direitos(c.direitos);
        if (c.ordem == 17) {
            // Made while the list showed: the list holds it only after a reload.
            exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CATEGORIA) VALUES (17, "
                 "1, 'C')");
            exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_AGENTE) "
                 "VALUES (907, 'N-907', 17, 301)");
        }
        // Starts each case on the list's last row instead of where the previous case left the
        // cursor, so the order read later comes from this hand-over.
        tabela().Last();
        // Stays empty unless the invoice window's handler runs, which is how a refused case shows
        // that nothing opened.
        std::string vista;
        escolheInvoice(c.ordem, c.invoice, [&] {
            if (c.aviso != nullptr) {
                script.box(ui::BoxKind::Warning, c.aviso, std::nullopt, ".:: Advertência ::.");
                return;
            }
            // Capturing by reference is sound here because the handler runs during the click
            // inside escolheInvoice, before the case's locals end.
            script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
                TF_OrdemVendaExportacaoDetalheInvoice& j = janelaInvoice();
                EXPECT_EQ(&f, &j);
                data::TQuery& q = *ordem().Q_Invoice;
                EXPECT_EQ(j.MainTable, &q);
                // The list's header is the invoice's order; the invoice is the one row, in edit.
                vista = tabela().FieldByName("ID_ORDEM_VENDA").AsString() + ":" +
                        std::to_string(q.RecordCount()) + ":" + q.FieldByName("ID_INVOICE").AsString();
                // The row is in edit even without the update right; in that case the difference
                // lies in B_Grava, which is disabled.
                EXPECT_EQ(q.State(), data::dsEdit);
                // New is disabled for the length of this call even when the user may insert, since
                // the window was opened for one chosen invoice.
                EXPECT_FALSE(j.B_Novo->enabled());
                EXPECT_EQ(j.B_Grava->enabled(), !c.somenteLeitura);
                EXPECT_TRUE(j.B_Sair->enabled());
                // Thrown before the exit button is clicked, so the window ends by an exception.
                // The checks after the call then prove that the clean-up does not depend on a
                // normal close.
                if (*c.erro != '\0') throw rtl::Error(c.erro);
                f.clickControl(*j.B_Sair);
            });
        });
        // For the first case the text is "11:1:902": order 11 is the list's current row, the query
        // holds one record, and that record is invoice 902.
        EXPECT_EQ(vista,
                  c.aviso != nullptr ? "" : std::to_string(c.ordem) + ":1:" + std::to_string(c.invoice));
        // These checks run after refusals and after the raised error too: New is enabled, the
        // id_invoice parameter is null again, so the query is no longer held to one invoice, and
        // no edit is left pending.
        EXPECT_TRUE(janelaInvoice().B_Novo->enabled());
        EXPECT_TRUE(ordem().Q_Invoice->ParamByName("id_invoice").Value().isNull());
        EXPECT_NE(ordem().Q_Invoice->State(), data::dsEdit);
        // The error raised in the handler ends up in errors, and the other cases expect it to be
        // empty.
        EXPECT_EQ(errors, c.erro);
    }
}

TEST_F(LocalizaInvoiceEntrega, AReadOnlyHandOverGivesNewBackEnabledToTheNextNewInvoice) {
    direitos("0, 1, 0");
    abre();
    escolheInvoice(11, 902, [&] {
        script.window("TF_OrdemVendaExportacaoDetalheInvoice",
                      [&](ui::TCustomForm& f) { f.clickControl(*janelaInvoice().B_Sair); });
    });
    // The next opening for a new invoice gives back what the read-only mode took.
    direitos("0, 0, 0");
    // Starts as false, so the test also fails if the window never opens.
    bool novo = false;
    script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
        novo = janelaInvoice().B_Novo->enabled();
        // Drops the new record before leaving, so the window does not close with an unsaved row.
        ordem().Q_Invoice->Cancel();
        f.clickControl(*janelaInvoice().B_Sair);
    });
    // Opens the window directly for a new record, without the locator, on the same window object
    // the read-only call used.
    janelaInvoice().NovoRegistro(*ordem().Q_Invoice);
    script.verifyDone();
    EXPECT_TRUE(novo);
    EXPECT_EQ(errors, "");
}

class LocalizaInvoiceDemo : public orderstest::OrdemVendaFixture {
protected:
    LocalizaInvoiceDemo() : OrdemVendaFixture(true) {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        exportorders::InstalaOrdemVendaLocalizaInvoice();
    }
    // Declared before preferencias, which takes its path from it; destruction runs in reverse, so
    // the override ends before the folder goes.
    testfiles::TempFolder pasta{"localiza-demo-"};
    os::PreferencesFileOverride preferencias{(pasta.path() / "preferencias.ini").string()};
};

TEST_F(LocalizaInvoiceDemo, TheDemoInvoiceIsFoundByItsNumberAndOpensUnderItsOrder) {
    abre();
    tabela().Last();
    std::string achada;
    std::string vista;
    // Origin and window are left as they open. The store is new and holds no value, so both stand
    // at the invoice.
    script.window("TF_OrdemVendaLocalizaInvoice", [&](ui::TCustomForm& f) {
        auto& l = dynamic_cast<exportorders::TF_OrdemVendaLocalizaInvoice&>(f);
        f.clickControl(*l.cbCampo);
        // The item is found by its caption, so the test does not depend on its position in the
        // box.
        for (std::size_t i = 0; i < l.cbCampo->items().size(); ++i)
            if (l.cbCampo->items()[i] == "N° Invoice") l.cbCampo->selectItem(static_cast<int>(i));
        f.clickControl(*l.edtConteudo);
        // Typed in lower case although the stored number is EX-2024/017, so the match must ignore
        // case.
        f.typeText("ex-2024");
        // The two captions are spelled with different signs, "N°" and "Nº", and the field lookup
        // needs each as written.
        achada = l.Q_Pesquisa->FieldByName("N° Invoice").AsString() + " " +
                 l.Q_Pesquisa->FieldByName("Nº Proforma").AsString();
        f.clickControl(*l.B_Confirma);
    });
    // Scripted before the click as well; it runs after the locator's confirmation, when the list
    // has already moved to order 801.
    script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
        auto& j = dynamic_cast<TF_OrdemVendaExportacaoDetalheInvoice&>(f);
        vista = tabela().FieldByName("ID_ORDEM_VENDA").AsString() + " " +
                j.MainTable->FieldByName("NUMERO_INVOICE").AsString();
        f.clickControl(*j.B_Sair);
    });
    lista->clickControl(*lista->B_LocalizaInvoice);
    script.verifyDone();
    EXPECT_EQ(achada, "EX-2024/017 PF-56");
    EXPECT_EQ(vista, "801 EX-2024/017");
    EXPECT_EQ(errors, "");
}

} // namespace
