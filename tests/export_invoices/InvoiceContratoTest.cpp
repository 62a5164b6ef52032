// The invoice window's exchange-contract tab, in the real order window on a test order of a branch
// company: the permission, the grids and their defaults, the contract a posted row resolves to within
// the company group, the bank and contract lookups, the rate and national value of an application,
// the side panels through the movement window (its rights, its release and the grid's refresh), and
// every write of a grid row failed at each of its statements.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/exchange/U_MovimentoContratoCambio.h"
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Buttons.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheInvoice;
using orderstest::OrdemVendaFixture;
using ui::BoxKind;
using Modo = TF_OrdemVendaExportacaoDetalheInvoice::TModoMovimentoContrato;

// Fixture for the tests below. Windows and message boxes are answered by handlers queued on
// `script` before the click or call that raises them, so an expectation has to be registered first
// and the action performed second. Handlers run nested: the order window's handler queues the
// invoice window's, and that one runs the test's own lambda. Results are then read three ways:
// from the datasets, from the database through `movimentos` and `valor`, and from `errors`, which
// collects what reached the error handling.
class InvoiceContrato : public OrdemVendaFixture {
protected:
    // The literals here are the numbers the tests assert, so changing one means recomputing
    // expectations further down. Seen from company 4, contract 61 is its own, 62 belongs to its
    // head office, 64 to sister branch 2, and 63 to company 3, which has no FILIAL row. Contract
    // 64 is also the one under bank 2. These differences let each lookup test tell a wrong company
    // from a wrong bank.
    InvoiceContrato() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        // Company 4 is a branch of head office 1, as is company 2; company 3 stands apart.
        for (
            const char* linha : {
                "INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 4)",
                "INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES "
                "('NOVRA', 0, 0, "
                "0)",
                "INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 4)",
                "INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)",
                // The branch's default agent, which a new invoice takes at the window's opening.
                "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (45, 45, "
                "'Agente', 1)",
                "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) "
                "VALUES (305, 45, 'AGENTE FILIAL')",
                "INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, UTILIZA_INTEGRACAO_OSGT, "
                "PERMITE_VINC_CONTRATO_INVOICE, PERMITE_LIQ_CONTRATO_INVOICE, MASCARA_CONTRATO_CAMBIO, "
                "CODIGO_AGENTE_PADRAO) VALUES (4, 0, 1, 1, ' 999/99 ', 305)",
                "INSERT INTO NOVRA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
                "INSERT INTO NOVRA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (2, 'BANCO DOIS')",
                "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
                "CODIGO_BANCO, OPERACAO, MOEDA, VALOR_CAMBIO, VALOR) VALUES (61, 4, '100/24', 1, 'C', 2, "
                "5.25, 50000)",
                "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
                "CODIGO_BANCO, OPERACAO, MOEDA, VALOR_CAMBIO, VALOR) VALUES (62, 1, '200/24', 1, 'P', 2, "
                "5.1, 50000)",
                "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
                "CODIGO_BANCO, OPERACAO, MOEDA, VALOR_CAMBIO, VALOR) VALUES (63, 3, '300/24', 1, 'E', 2, 5, "
                "50000)",
                "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
                "CODIGO_BANCO, OPERACAO, MOEDA, VALOR_CAMBIO, VALOR) VALUES (64, 2, '400/24', 2, 'C', 2, "
                "4.9, 50000)",
                // The order's importer: a new invoice asks for one.
                "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 45, "
                "'Kessel')",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
                "PAIS_DESTINO, PERCENTUAL_COMISSAO, ID_CONTRATO_CAMBIO_PREFERENCIA, CODIGO_CLIENTE) "
                "VALUES (41, 4, 'filial', 'C', 55, 10, 61, 4)",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_AGENTE) "
                "VALUES (501, 'I-501', 41, 305)",
                "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, "
                "10, "
                "'CUPIM')",
                // 10000 of goods: 9000 net of the advance, 8100 after the commission, 5600 to apply.
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, FRETE_COMPANHIA) VALUES (511, "
                "501, 0)",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                "SEQUENCIAL_PRODUTO, "
                "QUANTIDADE, VALOR) VALUES (521, 511, 1, 10, 1000)",
                "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                "ID_CONTRATO_CAMBIO, "
                "ID_INVOICE, CODIGO_EMPRESA, DATA_CRIACAO, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) VALUES (701, "
                "61, "
                "501, 4, TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_DATE('01/03/2024', 'DD/MM/YYYY'), 1000, 1)",
                "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                "ID_CONTRATO_CAMBIO, "
                "ID_INVOICE, CODIGO_EMPRESA, DATA_CRIACAO, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) VALUES (702, "
                "62, "
                "501, 4, TO_DATE('05/03/2024 10:30', 'DD/MM/YYYY HH24:MI'), NULL, 2000, 0)",
                "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                "ID_CONTRATO_CAMBIO, "
                "ID_INVOICE, CODIGO_EMPRESA, DATA_CRIACAO, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, "
                "DATA_LIQUIDACAO) "
                "VALUES (703, 62, 501, 4, TO_DATE('02/03/2024', 'DD/MM/YYYY'), TO_DATE('02/03/2024', "
                "'DD/MM/YYYY'), 500, 0, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
            })
            exec(linha);
        // The search window is reached through a global pointer, which `escolhe` dereferences, so
        // it has to exist before a test opens a lookup. The destructor frees it again.
        app.createForm(forms::F_PesquisaGlobal5);
    }
    // Runs before the base fixture is torn down. Disarming the injected failure first keeps a test
    // that ended early from leaving it to strike a statement issued during the teardown.
    ~InvoiceContrato() override {
        conexao.clearStatementFailure();
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Runs `acao` in the invoice window shown through the detail base on invoice 501 of order 41 (a new
    // invoice with `nova`), after the opening's steps of this tab: both grids read for the invoice and
    // the permission applied, the tab chosen. The window is left without saving.
    void abreInvoice(const std::function<void(TF_OrdemVendaExportacaoDetalheInvoice&)>& acao,
                     bool nova = false) {
        // The list window is opened on the first call and reused if a test calls this again.
        if (lista == nullptr) abre();
        filtra(4, "A", "C");
        // A fatal assertion leaves just the function or lambda it stands in. Here it returns from
        // `abreInvoice` before any window is scripted, and the test body goes on after the call.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 41));
        // Registering the handler opens nothing. It runs when the click on the list's change
        // button at the end of this method brings up the order window.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            d.PageControl1->selectTab(*d.TabInvoices);
            ASSERT_TRUE(d.Q_Invoice->Active());
            TF_OrdemVendaExportacaoDetalheInvoice& inv = *d.F_OrdemVendaExportacaoDetalheInvoice;
            // Queued before NovoRegistro or AlteraRegistro is called, because those calls open the
            // invoice window and this handler has to be waiting by then. The captured references
            // stay valid since the handler runs while the order window's handler is still on the
            // stack.
            script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& janela) {
                // The order has no reference to start a new invoice's number from: the person types it.
                if (nova && inv.MainTable->FieldByName("NUMERO_INVOICE").IsNull())
                    inv.MainTable->FieldByName("NUMERO_INVOICE").setAsString("I-502");
                // The grids are read again before the permission is applied, and the tab is chosen
                // last, so `acao` starts with current rows, settled grid options and the contract
                // tab in front.
                inv.ReabreContratoCambio(*inv.Q_Adiantamento);
                inv.ReabreContratoCambio(*inv.Q_Aplicacao);
                inv.PermissaoContratoCambio();
                // The window opens on its first tab; the person turns to the contract tab.
                inv.PageControl1->selectTab(*inv.tabContratoCambio);
                acao(inv);
                // A test may leave a grid row half typed, for instance after checking a lookup.
                // Such a row is cancelled before the invoice's own record, so that leaving through
                // B_Sair finds no open edit to post or ask about.
                for (data::TQuery* q : {inv.Q_Adiantamento.get(), inv.Q_Aplicacao.get()})
                    if (q->State() != data::dsBrowse) q->Cancel();
                if (inv.MainTable->State() != data::dsBrowse) inv.MainTable->Cancel();
                janela.clickControl(*inv.B_Sair);
            });
            // Both branches go through the detail base with the order's invoice query. Changing
            // needs the query placed on invoice 501 first, while a new record needs no position.
            if (nova)
                inv.NovoRegistro(*d.Q_Invoice);
            else {
                ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 501));
                inv.AlteraRegistro(*d.Q_Invoice);
            }
            // Drops the edit state of the order itself before its window is left, so a test's
            // changes to the order's fields, such as the preferred contract number, are not
            // stored.
            tabela().Cancel();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        // Fails the test if a queued window or box did not appear, which catches a message that
        // was expected but not shown.
        script.verifyDone();
    }

    // The stored movements of the invoices: "key:contract:invoice:company:amount:advance" each.
    std::string movimentos() {
        // Ordering by key makes the text comparable as a whole. The untouched fixture reads
        // "701:61:501:4:1000:1 702:62:501:4:2000:0 703:62:501:4:500:0", so one comparison shows a
        // missing, added or altered movement at once.
        const db::Result r = connection->execute(
            "SELECT ID_MOVIMENTO_CONTRATO_CAMBIO || ':' || ID_CONTRATO_CAMBIO || ':' || ID_INVOICE || ':' || "
            "CODIGO_EMPRESA || ':' || VALOR || ':' || ADIANTAMENTO FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO "
            "ORDER BY ID_MOVIMENTO_CONTRATO_CAMBIO");
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : " ") + linha[0].asText();
        return texto;
    }
    // A new row of the kind with the bank, number and value typed into the dataset.
    static void novaLinha(data::TQuery& q, const rtl::Variant& banco, const char* numero, double valor) {
        // Append already fills the row's defaults, which for an advance include the bank and
        // number of the order's preferred contract. The assignments after it overwrite them, so
        // the caller's bank and number are what Post resolves.
        q.Append();
        q.FieldByName("CODIGO_BANCO").setValue(banco);
        q.FieldByName("NUMERO_CONTRATO").setAsString(numero);
        q.FieldByName("VALOR").setAsFloat(valor);
    }
    // Posts as the grid does: a refusal or an error reaches the application's handler.
    void posta(data::TQuery& q) {
        // Abort is the silent refusal: it adds nothing to `errors`, and the user has been told by
        // a message box instead. Other exceptions append their text. A test can therefore tell a
        // refused row, with empty `errors` and a scripted box, from a failed one.
        try {
            q.Post();
        } catch (const rtl::Abort&) {
        } catch (const std::exception& e) {
            errors += e.what();
        }
    }
    // Types into a cell of `visao` and accepts the text (the row stays in edit).
    static void digita(ui::TCustomForm& janela, ui::TcxGridDBTableView& visao, ui::TcxGridDBColumn& coluna,
                       const std::string& texto) {
        // The site needs the focus and the column has to be current before the keys are sent,
        // since the text goes to whichever cell is focused. Committing the editor moves the text
        // into the field and triggers the column's lookup without posting the row. Callers put
        // "\b" in front to erase what the cell holds.
        visao.site()->setFocus();
        visao.setFocusedColumn(&coluna);
        janela.typeText(texto);
        visao.core().commitEditor();
    }
    // Expects the search window and confirms the row whose first column reads `escolha`; `linhas` gets
    // the first column of every row listed and `sql` the statement.
    void escolhe(const std::string& escolha, std::string* linhas = nullptr, std::string* sql = nullptr) {
        // The chosen text is captured by value because the handler runs after this method has
        // returned. `linhas` and `sql` are captured as pointers, so the caller's strings must live
        // until the search window has closed.
        script.window("TF_PesquisaGlobal5", [this, escolha, linhas, sql](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            if (sql != nullptr) *sql = p.Query.SQL().Text();
            int linha = 0;
            int escolhida = -1;
            // The whole result is walked even after a match, so that `linhas` receives every row.
            // The first matching row wins, and its index counts from 0 in query order, which is
            // what clickCell takes.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                if (linhas != nullptr) *linhas += p.Query.Fields()[0].AsString() + ";";
                if (escolhida < 0 && p.Query.Fields()[0].AsString() == escolha) escolhida = linha;
            }
            // Without a match the handler stops here, before the click, and the message names the
            // value that was not listed.
            ASSERT_GE(escolhida, 0) << escolha;
            // The walk above left the query at its end, so the click is needed to make the wanted
            // row current before Return confirms it.
            p.DBGrid1->clickCell(escolhida, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }

    // The connection behind the application's own data module. Failures are armed on it, so the
    // count set by failStatement applies to the statements the windows send through it.
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
};

// The values run from granted through refused and back to granted, which proves that the panels
// and grids can be switched on again and not just off. Only exactly 1 grants: NULL and 2 count as
// no permission, the same as 0.
TEST_F(InvoiceContrato, ThePermissionShowsThePanelsAndLetsTheGridsInsertAndEdit) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        data::TQuery& parametros = *inv.ordem.Q_ParametroExportacao;
        for (const char* valor : {"1", "0", "NULL", "2", "1"}) {
            SCOPED_TRACE(valor);
            exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE = ") +
                 valor + " WHERE CODIGO_EMPRESA = 4");
            // The UPDATE goes straight to the database, so the parameter query still holds the old
            // row. Without closing and opening it, PermissaoContratoCambio would decide on the
            // previous value.
            parametros.Close();
            parametros.Open();
            inv.PermissaoContratoCambio();
            const bool vincula = std::string(valor) == "1";
            for (ui::TPanel* painel : {inv.pnlAdiantamentoContrato, inv.pnlAplicacoesContrato}) {
                EXPECT_EQ(painel->visible(), vincula);
                EXPECT_EQ(painel->enabled(), vincula);
            }
            for (ui::TcxGridDBTableView* visao : {inv.DTVAdiantamento, inv.DTVAplicacao}) {
                EXPECT_EQ(visao->optionsData().inserting, vincula);
                EXPECT_EQ(visao->optionsData().editing, vincula);
                // Deleting inside the grid stays off even with the permission granted. Removal
                // goes through the side panel's button, which can refuse a liquidated movement.
                EXPECT_FALSE(visao->optionsData().deleting);
                EXPECT_EQ(visao->optionsView().newItemRow, vincula);
                // The hint text is set whether or not the new item row is showing, so it is
                // checked for the refused values too.
                EXPECT_EQ(visao->optionsView().newItemRowInfoText,
                          "Clique aqui para incluir um novo Registro");
            }
        }
    });
    EXPECT_EQ(errors, "");
}

// Movement 701 is the single advance, and 702 and 703 are the applications, so this test pins how
// each grid filters by ADIANTAMENTO as well as the computed columns. Movement 702 has no movement
// date and was created at 10:30, which also shows that the time of day is dropped from the
// substitute date.
TEST_F(InvoiceContrato, TheGridsShowTheInvoicesAdvancesAndApplicationsWithTheirSums) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        data::TQuery& a = *inv.Q_Adiantamento;
        data::TQuery& p = *inv.Q_Aplicacao;
        ASSERT_EQ(a.RecordCount(), 1);
        EXPECT_EQ(a.FieldByName("NUMERO_CONTRATO").AsString(), "100/24");
        EXPECT_EQ(a.FieldByName("NOME_BANCO").AsString(), "BANCO UM");
        // The mask comes from the branch's parameter ' 999/99 '. The expected text has lost the
        // leading blank, keeps the trailing one and ends in ";0".
        EXPECT_EQ(a.FieldByName("NUMERO_CONTRATO").EditMask(), "999/99 ;0");
        EXPECT_EQ(a.FieldByName("VALOR").DisplayFormat(), ",0.00");
        EXPECT_EQ(inv.DTVAdiantamento->footerSummaryValue(inv.somaAdiantamento).asDouble(), 1000);
        ASSERT_EQ(p.RecordCount(), 2);
        ASSERT_TRUE(p.Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 702));
        // No movement date: the creation day stands in.
        EXPECT_EQ(p.FieldByName("DATA_MOVIMENTO").AsDateTime(), rtl::encodeDate(2024, 3, 5));
        EXPECT_EQ(p.FieldByName("VALOR_TAXA").AsFloat(), 5.1);
        // 2000 at contract 62's rate of 5.1 gives 10200.
        EXPECT_EQ(p.FieldByName("VALOR_REAIS").AsFloat(), 10200);
        EXPECT_EQ(p.FieldByName("VALOR_TAXA").DisplayFormat(), ",0.0000");
        EXPECT_EQ(p.FieldByName("VALOR_REAIS").DisplayFormat(), ",0.00");
        // The smallest and largest dates span both applications, not the current row: 2 March
        // comes from 703 and 5 March from 702's creation day. The substitute date therefore counts
        // toward the range as well.
        EXPECT_EQ(p.FieldByName("MENOR_DATA_MOVIMENTO").AsDateTime(), rtl::encodeDate(2024, 3, 2));
        EXPECT_EQ(p.FieldByName("MAIOR_DATA_MOVIMENTO").AsDateTime(), rtl::encodeDate(2024, 3, 5));
        EXPECT_EQ(inv.DTVAplicacao->footerSummaryValue(inv.somaAplicacao).asDouble(), 2500);
        // 702 gives 2000 x 5.1 = 10200 and 703 gives 500 x 5.1 = 2550, together 12750. The amounts
        // before conversion add up to 2000 + 500 = 2500.
        EXPECT_EQ(inv.DTVAplicacao->footerSummaryValue(inv.somaAplicacaoReais).asDouble(), 12750);
        // The bank's name and the national value are derived, from the bank code and from amount
        // times rate, so their columns refuse typing.
        EXPECT_EQ(inv.DTVAplicacaoNOME_BANCO->canModify(), false);
        EXPECT_EQ(inv.DTVAplicacaoVALOR_REAIS->canModify(), false);
        EXPECT_EQ(inv.DTVAdiantamentoOBSERVACAO->properties().maxLength(), 1000);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(InvoiceContrato, ANewAdvanceStartsOnThePreferredContractAndAnApplicationWithoutBank) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        // The order prefers contract 61, that is number 100/24 at bank 1. A preference made of
        // blanks counts as none and leaves bank and number empty. The last case puts the real
        // preference back, so its empty bank shows that applications ignore the preference and not
        // that it was missing.
        const struct {
            const char* name;
            bool adiantamento;
            const char* preferido; // typed over the order's preferred number; nullptr keeps it
            const char* banco;
            const char* nome;
            const char* numero;
        } cases[] = {
            {"advance", true, nullptr, "1", "BANCO UM", "100/24"},
            {"advance, blank preference", true, "   ", "", "", ""},
            {"application", false, nullptr, "", "", ""},
        };
        data::TDataSet& ordem = *inv.ordem.MainTable;
        // Kept because the blank case overwrites the field, and the cases after it need the
        // order's own number again.
        const std::string original = ordem.FieldByName("NUMERO_CONTRATO_PREFERENCIA").AsString();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ordem.FieldByName("NUMERO_CONTRATO_PREFERENCIA")
                .setAsString(c.preferido ? c.preferido : original);
            data::TQuery& q = c.adiantamento ? *inv.Q_Adiantamento : *inv.Q_Aplicacao;
            q.Append();
            // The key is handed out on Append, before anything is posted, which lets other tests
            // read it from the unsaved row and look the movement up later.
            EXPECT_GE(q.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsInteger(), 1);
            EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 4);
            EXPECT_EQ(q.FieldByName("ADIANTAMENTO").AsInteger(), c.adiantamento ? 1 : 0);
            EXPECT_EQ(q.FieldByName("ID_INVOICE").AsInteger(), 501);
            EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 0);
            EXPECT_TRUE(q.FieldByName("DATA_MOVIMENTO").IsNull());
            EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsString(), c.banco);
            EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), c.nome);
            EXPECT_EQ(q.FieldByName("NUMERO_CONTRATO").AsString(), c.numero);
            // Each case starts from a fresh row. Cancelling also keeps the empty defaults from
            // being posted, since posting would try to resolve a contract from them.
            q.Cancel();
        }
    });
    EXPECT_EQ(errors, "");
}

TEST_F(InvoiceContrato, APostedRowTakesItsContractFromTheCompanyGroupAndIsStoredAtOnce) {
    // A row is resolved by bank, number and company group together. Contract 61 is found as 100/24
    // under bank 1 but refused under bank 2, and 63 is refused because company 3 is outside the
    // group although bank and number match. `taxa` and `reais` are compared for applications
    // alone, so the advances carry 0 there.
    const struct {
        const char* name;
        bool adiantamento;
        int banco;
        const char* numero;
        double valor;
        const char* guardado; // the value as stored
        int contrato;         // 0: refused
        double taxa;
        double reais;
    } cases[] = {
        {"the order company's own", true, 1, "100/24", 300, "300", 61, 0, 0},
        {"the head office's", true, 1, "200/24", 300, "300", 62, 0, 0},
        {"a sister branch's", true, 2, "400/24", 300, "300", 64, 0, 0},
        {"a company outside the group", true, 1, "300/24", 300, "", 0, 0, 0},
        {"the number under another bank", true, 2, "100/24", 300, "", 0, 0, 0},
        {"an application at 5.25", false, 1, "100/24", 1000, "1000", 61, 5.25, 5250},
        // The binary product is 6296.255999999999.
        {"an application whose binary product drifts", false, 1, "200/24", 1234.56, "1234.56", 62, 5.1,
         6296.256},
        {"an application outside the group", false, 1, "300/24", 1000, "", 0, 0, 0},
    };
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            data::TQuery& q = c.adiantamento ? *inv.Q_Adiantamento : *inv.Q_Aplicacao;
            const std::string antes = movimentos();
            novaLinha(q, c.banco, c.numero, c.valor);
            const int id = q.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsInteger();
            // The box is queued for the refused cases alone. A refusal that came without its
            // message would leave it unanswered and fail verifyDone.
            if (c.contrato == 0) script.box(BoxKind::Error, "Contrato Câmbio inexistente !");
            posta(q);
            // Holds for refused rows too: the refusal arrives as Abort, which `posta` swallows,
            // and its message went to the box.
            EXPECT_EQ(errors, "");
            if (c.contrato == 0) {
                EXPECT_EQ(q.State(), data::dsInsert) << "the row stays for correcting";
                EXPECT_EQ(q.FieldByName("NUMERO_CONTRATO").AsString(), c.numero);
                EXPECT_EQ(movimentos(), antes);
                // The refused row is still in insert state, so it has to be dropped before the
                // next case appends its own.
                q.Cancel();
                continue;
            }
            EXPECT_EQ(q.State(), data::dsBrowse);
            // Nothing is left in the update cache: the post itself has written the row to the
            // database, and the query below reads it back from there.
            EXPECT_FALSE(q.UpdatesPending());
            EXPECT_EQ(
                valor("SELECT ID_CONTRATO_CAMBIO || ':' || ID_INVOICE || ':' || CODIGO_EMPRESA || ':' || "
                      "ADIANTAMENTO || ':' || VALOR FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE "
                      "ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                      std::to_string(id)),
                std::to_string(c.contrato) + ":501:4:" + (c.adiantamento ? "1" : "0") + ":" + c.guardado);
            if (!c.adiantamento) {
                // Before the reopening these come from the window's own calculation, for example
                // 1000 x 5.25 = 5250. The amount has to be rounded there, or 1234.56 x 5.1 would
                // miss 6296.256 in this exact comparison.
                EXPECT_EQ(q.FieldByName("VALOR_TAXA").AsFloat(), c.taxa);
                EXPECT_EQ(q.FieldByName("VALOR_REAIS").AsFloat(), c.reais);
                inv.ReabreContratoCambio(q); // the database's own product agrees
                ASSERT_TRUE(q.Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", id));
                EXPECT_EQ(q.FieldByName("VALOR_REAIS").AsFloat(), c.reais);
            }
        }
        // Posting a movement of an existing invoice must not save or close the invoice's own
        // record, whose pending changes remain the user's to keep or discard.
        EXPECT_EQ(inv.MainTable->State(), data::dsEdit) << "the invoice itself is not saved";
    });
    script.verifyDone();
}

// One application row is carried through the whole test, so the steps depend on their order: no
// bank, a typed bank, an unknown bank, a searched bank, and then the contract under that bank.
TEST_F(InvoiceContrato, BanksAndContractsAreSearchedOrTypedWithTheirKeysBound) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        ui::TCustomForm& janela = inv;
        data::TQuery& p = *inv.Q_Aplicacao;
        p.Append();
        // The contract search needs a bank first.
        script.box(BoxKind::Warning, "Informe o Banco do Contrato de Câmbio!", std::nullopt, "Atenção");
        inv.DTVAplicacao->site()->setFocus();
        inv.DTVAplicacao->setFocusedColumn(inv.DTVAplicacaoNUMERO_CONTRATO);
        // The appended application has no default bank, so the search gives its warning and stops
        // with Abort. Here the exception comes straight out of the click, since no handler such as
        // `posta` stands between. The number must still be empty afterwards.
        EXPECT_THROW(inv.DTVAplicacao->clickEditButton(), rtl::Abort);
        EXPECT_TRUE(p.FieldByName("NUMERO_CONTRATO").IsNull());

        digita(janela, *inv.DTVAplicacao, *inv.DTVAplicacaoCODIGO_BANCO, "2");
        EXPECT_EQ(p.FieldByName("NOME_BANCO").AsString(), "BANCO DOIS");
        // The backspace erases the 2 typed before, leaving 9, which is no bank in the fixture. The
        // name must be cleared, or the row would show BANCO DOIS beside an unknown code.
        digita(janela, *inv.DTVAplicacao, *inv.DTVAplicacaoCODIGO_BANCO, "\b9");
        EXPECT_TRUE(p.FieldByName("NOME_BANCO").IsNull());
        escolhe("1");
        inv.DTVAplicacao->setFocusedColumn(inv.DTVAplicacaoCODIGO_BANCO);
        inv.DTVAplicacao->clickEditButton();
        EXPECT_EQ(p.FieldByName("CODIGO_BANCO").AsInteger(), 1);
        EXPECT_EQ(p.FieldByName("NOME_BANCO").AsString(), "BANCO UM");

        // F3 in the contract column: the group of company 4 under bank 1, values bound.
        std::string linhas;
        std::string sql;
        escolhe("200/24", &linhas, &sql);
        inv.DTVAplicacao->setFocusedColumn(inv.DTVAplicacaoNUMERO_CONTRATO);
        janela.sendKey(ui::VK_F3);
        // Bank 1 and the group of company 4 leave contracts 61 and 62. 300/24 drops out for its
        // company and 400/24 for its bank.
        EXPECT_EQ(linhas, "100/24;200/24;");
        // The company's number must not appear in the text of the statement. The check looks for
        // the digit 4 anywhere, so another literal containing a 4 would fail it as well.
        EXPECT_EQ(sql.find('4'), std::string::npos) << sql;
        EXPECT_EQ(p.FieldByName("NUMERO_CONTRATO").AsString(), "200/24");
        EXPECT_EQ(p.FieldByName("VALOR_TAXA").AsFloat(), 5.1);

        // A typed number: the company's and its sister branches' contracts, not the head office's.
        const struct {
            const char* numero;
            double taxa;
            const char* nome;
        } tipos[] = {{"400/24", 4.9, "BANCO DOIS"},
                     {"200/24", 0, ""},
                     {"999/99", 0, ""},
                     {"100/24", 5.25, "BANCO UM"}};
        for (const auto& t : tipos) {
            SCOPED_TRACE(t.numero);
            // Twenty backspaces are more than the cell can hold here, so the old number is gone
            // before the new one is typed.
            digita(janela, *inv.DTVAplicacao, *inv.DTVAplicacaoNUMERO_CONTRATO,
                   std::string(20, '\b') + t.numero);
            EXPECT_EQ(p.FieldByName("NUMERO_CONTRATO").AsString(), t.numero);
            EXPECT_EQ(p.FieldByName("VALOR_TAXA").AsFloat(), t.taxa);
            EXPECT_EQ(p.FieldByName("NOME_BANCO").AsString(), t.nome);
        }
        digita(janela, *inv.DTVAplicacao, *inv.DTVAplicacaoVALOR, std::string(20, '\b') + "200");
        EXPECT_EQ(p.FieldByName("VALOR").AsFloat(), 200);
        // 200 x 5.25 = 1050, recomputed as soon as the value is accepted and before the row is
        // posted.
        EXPECT_EQ(p.FieldByName("VALOR_REAIS").AsFloat(), 1050);

        // The advances' bank search writes the bank of the row.
        data::TQuery& a = *inv.Q_Adiantamento;
        escolhe("2");
        inv.DTVAdiantamento->site()->setFocus();
        inv.DTVAdiantamento->setFocusedColumn(inv.DTVAdiantamentoCODIGO_BANCO);
        janela.sendKey(ui::VK_F3);
        // The chosen bank is written into the existing movement 701, so the search has to put the
        // row into edit by itself. The edit is left open, and `abreInvoice` cancels it.
        EXPECT_EQ(a.State(), data::dsEdit);
        EXPECT_EQ(a.FieldByName("CODIGO_BANCO").AsInteger(), 2);
        EXPECT_EQ(a.FieldByName("NOME_BANCO").AsString(), "BANCO DOIS");
    });
    script.verifyDone();
}

TEST_F(InvoiceContrato, ThePanelsRefuseWithoutBalanceALiquidatedDeleteAndDoNothingOnAnEmptyGrid) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        // 10000 - 1000 advanced, less 10% of commission, less 8100 applied: exactly nothing left.
        exec("UPDATE NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO SET VALOR = 7600 WHERE ID_MOVIMENTO_CONTRATO_CAMBIO "
             "= 702");
        // The UPDATE bypassed the window, so the grid is reopened to bring rows and balance up to
        // date. With 7600 + 500 = 8100 applied, the balance is exactly 0, the boundary that must
        // already be refused.
        inv.ReabreContratoCambio(*inv.Q_Aplicacao);
        for (ui::TButton* b : {inv.btnIncluirAdiantamentoContrato, inv.btnIncluirAplicacoesContrato}) {
            script.box(BoxKind::Error, "Operação não permitida! A Invoice não possui Saldo.");
            inv.clickControl(*b);
        }
        // 703 is the movement that carries a DATA_LIQUIDACAO. The refusal comes before a
        // confirmation is asked, as no such box is scripted.
        ASSERT_TRUE(inv.Q_Aplicacao->Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 703));
        script.box(BoxKind::Error,
                   "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.");
        inv.clickControl(*inv.btnExcluirAplicacoesContrato);

        // Removes 701, the invoice's single advance, so that the advances grid is empty. The two
        // clicks after it have no window or box scripted and must simply return.
        exec("DELETE FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ADIANTAMENTO = 1");
        inv.ReabreContratoCambio(*inv.Q_Adiantamento);
        inv.clickControl(*inv.btnAlteraAdiantamentoContrato);
        inv.clickControl(*inv.btnExcluirAdiantamentoContrato);
    });
    EXPECT_EQ(errors, "");
    // 702 shows the 7600 set above and 703 is untouched. Only the advance deleted by the test
    // itself is gone, so none of the refused clicks wrote anything.
    EXPECT_EQ(movimentos(), "702:62:501:4:7600:0 703:62:501:4:500:0");
}

TEST_F(InvoiceContrato, TheMovementWindowAddsChangesAndDeletesAMovementOfTheInvoiceAndIsReleased) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        // New advance: the invoice's key and kind come from this window; the grid shows it at once.
        script.window("TF_MovimentoContratoCambioDetalhe", [&](ui::TCustomForm& f) {
            // This `lista` is the movement list window and hides the fixture's member of the same
            // name. It is created just to carry the detail window: it belongs to the invoice
            // window, is never shown here, and receives the invoice, the kind and the company
            // before the detail opens.
            auto& lista = *exportsettings::F_MovimentoContratoCambio;
            EXPECT_TRUE(lista.CadastroInvoice);
            EXPECT_EQ(lista.vId_Invoice, 501);
            EXPECT_EQ(lista.vAdiantamentoInvoice, 1);
            EXPECT_TRUE(lista.vPermitirLiquidar);
            EXPECT_EQ(lista.EmpresaSelecionada().asInteger(), 4);
            EXPECT_EQ(lista.owner(), &inv);
            EXPECT_FALSE(lista.visible());
            lista.MainTable->FieldByName("ID_CONTRATO_CAMBIO").setAsInteger(61);
            lista.MainTable->FieldByName("VALOR").setAsFloat(700);
            f.clickControl(*lista.F_MovimentoContratoCambioDetalhe->B_Grava);
        });
        inv.clickControl(*inv.btnIncluirAdiantamentoContrato);
        // The global pointer must be null again after every use, since the next button click
        // creates its own list and the tests read the window through this pointer.
        EXPECT_EQ(exportsettings::F_MovimentoContratoCambio, nullptr) << "released";
        EXPECT_EQ(inv.Q_Adiantamento->RecordCount(), 2);

        // Change of the current advance: the list holds that movement only, of any company, over the
        // grid's period.
        ASSERT_TRUE(inv.Q_Adiantamento->Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 701));
        script.window("TF_MovimentoContratoCambioDetalhe", [&](ui::TCustomForm& f) {
            auto& lista = *exportsettings::F_MovimentoContratoCambio;
            EXPECT_EQ(lista.MainTable->RecordCount(), 1);
            EXPECT_EQ(lista.MainTable->FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsInteger(), 701);
            EXPECT_EQ(lista.MainTable->ParamByName("CODIGO_EMPRESA").AsInteger(), 0);
            EXPECT_EQ(lista.cxDateEdit1->date(), rtl::encodeDate(2024, 3, 1));
            lista.MainTable->FieldByName("VALOR").setAsFloat(900);
            f.clickControl(*lista.F_MovimentoContratoCambioDetalhe->B_Grava);
        });
        inv.clickControl(*inv.btnAlteraAdiantamentoContrato);
        ASSERT_TRUE(inv.Q_Adiantamento->Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 701));
        // The value was changed through the list's own dataset. Seeing 900 here means the grid was
        // read again after the window closed, not merely left as it was.
        EXPECT_EQ(inv.Q_Adiantamento->FieldByName("VALOR").AsFloat(), 900) << "read again";

        ASSERT_TRUE(inv.Q_Aplicacao->Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 702));
        // 702 is not liquidated, so the deletion gets as far as the question, and answering yes
        // leaves 703 as the remaining application.
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        inv.clickControl(*inv.btnExcluirAplicacoesContrato);
        EXPECT_EQ(inv.Q_Aplicacao->RecordCount(), 1);
        EXPECT_EQ(exportsettings::F_MovimentoContratoCambio, nullptr);
    });
    EXPECT_EQ(errors, "");
    // The new advance has key 1001 and therefore sorts last, 701 holds the changed 900, and 702 is
    // gone.
    EXPECT_EQ(movimentos(), "701:61:501:4:900:1 703:62:501:4:500:0 1001:61:501:4:700:1");
}

TEST_F(InvoiceContrato, WithoutTheInsertOrDeleteRightTheMovementWindowRefusesAndIsStillReleased) {
    const struct {
        const char* name;
        const char* direito;
        Modo modo;
        const char* aviso;
    } cases[] = {
        {"new without the insert right", "NO_INSERT", Modo::Novo,
         "Você não tem permissão para incluir registros."},
        {"delete without the delete right", "NO_DELETE", Modo::Exclui,
         "Você não tem permissão para excluir registros."},
    };
    // The method is called directly instead of through the buttons, so that the Abort ending each
    // refusal can be checked. Releasing the list and reopening the grid must therefore happen on
    // the exception path as well.
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Both rights are restored before one is taken away, so each refusal is caused by the
            // right under test and not by one left denied from the case before.
            exec("UPDATE NOVRA.DIREITO_USUARIO SET NO_INSERT = 0, NO_DELETE = 0");
            exec(std::string("UPDATE NOVRA.DIREITO_USUARIO SET ") + c.direito + " = 1");
            ASSERT_TRUE(inv.Q_Aplicacao->Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 702));
            // Writes a note behind the grid's back. The grid can show it only if it was read again
            // after the refusal, which is how the reopening is detected.
            exec("UPDATE NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO SET OBSERVACAO = 'lida de novo' WHERE "
                 "ID_MOVIMENTO_CONTRATO_CAMBIO = 702");
            script.box(BoxKind::Warning, c.aviso);
            EXPECT_THROW(inv.AbreMovimentoContratoCambio(c.modo, false), rtl::Abort);
            EXPECT_EQ(exportsettings::F_MovimentoContratoCambio, nullptr) << "released";
            ASSERT_TRUE(inv.Q_Aplicacao->Active());
            ASSERT_TRUE(inv.Q_Aplicacao->Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 702));
            EXPECT_EQ(inv.Q_Aplicacao->FieldByName("OBSERVACAO").AsString(), "lida de novo") << "reopened";
            exec("UPDATE NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO SET OBSERVACAO = NULL");
        }
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(movimentos(), "701:61:501:4:1000:1 702:62:501:4:2000:0 703:62:501:4:500:0");
}

TEST_F(InvoiceContrato, EachStatementOfAGridRowsWriteFailedKeepsTheRowAndARetryStoresIt) {
    abreInvoice([&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
        data::TQuery& a = *inv.Q_Adiantamento;
        int falhas = 0;
        // Each pass makes a later statement fail, and the loop ends on the first pass that gets
        // through without an error. If a post sent three statements, passes 1 to 3 would fail and
        // pass 4 would succeed, leaving `falhas` at 3. New statements in the write are covered
        // without changing the loop.
        for (int passo = 1;; ++passo) {
            SCOPED_TRACE("failing post statement " + std::to_string(passo));
            errors.clear();
            novaLinha(a, 1, "200/24", 250);
            const std::string id = a.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsString();
            const std::string armazenado = "SELECT COUNT(*) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE "
                                           "ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                                           id;
            // Armed after the row is filled, so the statements that Append needs for its key and
            // defaults are not counted. It is disarmed before the checks, because their own
            // queries could otherwise meet the failure.
            conexao.failStatement(passo);
            posta(a);
            conexao.clearStatementFailure();
            if (errors.empty()) {
                EXPECT_EQ(valor(armazenado), "1");
                break;
            }
            ++falhas;
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(valor(armazenado), "0") << "nothing half stored";
            // A transaction left open after the failure would swallow the retry's work or block
            // it, so the rollback has to have happened by the time the error is reported.
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_NE(a.State(), data::dsBrowse) << "the row stays for a retry";
            EXPECT_EQ(a.FieldByName("NUMERO_CONTRATO").AsString(), "200/24");
            EXPECT_EQ(a.FieldByName("VALOR").AsFloat(), 250);
            errors.clear();
            // The same row is posted again without retyping. This works only if the failed attempt
            // kept its state, its values and its key.
            posta(a);
            EXPECT_EQ(errors, "");
            EXPECT_EQ(valor(armazenado), "1") << "the retry stores it";
            EXPECT_FALSE(a.UpdatesPending());
            // Takes the retried row out again and rereads the grid, so that each pass starts from
            // the same data and the statement count stays comparable.
            exec("DELETE FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                 id);
            inv.ReabreContratoCambio(a);
        }
        EXPECT_GE(falhas, 3) << "the contract lookup, the insert and the commit";

        falhas = 0;
        for (int passo = 1;; ++passo) {
            SCOPED_TRACE("failing delete statement " + std::to_string(passo));
            errors.clear();
            // Every failed pass must bring 701 back into the dataset, or this would not find it in
            // the next one. Delete is called directly here, so the exception is caught on the
            // spot.
            ASSERT_TRUE(a.Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 701));
            conexao.failStatement(passo);
            try {
                a.Delete();
            } catch (const std::exception& e) {
                errors += e.what();
            }
            conexao.clearStatementFailure();
            const std::string restante = valor("SELECT COUNT(*) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO "
                                               "WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 701");
            if (errors.empty()) {
                EXPECT_EQ(restante, "0");
                EXPECT_FALSE(a.UpdatesPending());
                break;
            }
            ++falhas;
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(restante, "1");
            EXPECT_TRUE(a.Locate("ID_MOVIMENTO_CONTRATO_CAMBIO", 701)) << "the row comes back";
            // The failed deletion must not stay queued in the update cache, where a later post
            // would carry it out unasked.
            EXPECT_FALSE(a.UpdatesPending());
        }
        EXPECT_GE(falhas, 2) << "the delete and the commit";

        // A stored row whose totals cannot be re-read is stored all the same; with the totals closed
        // no stale balance lets another movement in.
        errors.clear();
        novaLinha(a, 1, "200/24", 250);
        // Picks the failing statement by its text instead of its position, so the row's own write
        // goes through and the rereading of the totals is what breaks.
        conexao.failStatementContaining("VALOR_SALDO");
        posta(a);
        conexao.clearStatementFailure();
        EXPECT_EQ(errors, "");
        EXPECT_EQ(a.State(), data::dsBrowse);
        EXPECT_FALSE(a.UpdatesPending());
        // The refusal comes although money is left. Two advances of 250 are stored by now, so
        // 10000 - 500 = 9500, less 10% is 8550, less 2500 applied leaves 6050. With the totals
        // closed the balance is unknown and is treated as none.
        script.box(BoxKind::Error, "Operação não permitida! A Invoice não possui Saldo.");
        inv.clickControl(*inv.btnIncluirAdiantamentoContrato);
    });
}

// A movement needs its invoice's key, and an invoice still in insert state has no stored row yet.
// Posting the grid row therefore has to store the invoice first and the movement after it.
TEST_F(InvoiceContrato, PostingARowOfANewInvoiceStoresTheInvoiceFirst) {
    abreInvoice(
        [&](TF_OrdemVendaExportacaoDetalheInvoice& inv) {
            ASSERT_EQ(inv.MainTable->State(), data::dsInsert);
            data::TQuery& a = *inv.Q_Adiantamento;
            EXPECT_TRUE(a.IsEmpty());
            novaLinha(a, 1, "100/24", 400);
            posta(a);
            EXPECT_EQ(errors, "");
            const std::string invoice = inv.MainTable->FieldByName("ID_INVOICE").AsString();
            EXPECT_EQ(valor("SELECT ID_ORDEM_VENDA FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = " + invoice),
                      "41");
            // The invoice was saved in passing, but the user is still working in its window, so
            // the record returns to edit state for the remaining fields.
            EXPECT_EQ(inv.MainTable->State(), data::dsEdit) << "put back into edit";
            // 501 is the one other invoice with an advance, so excluding it leaves the movement
            // just posted. It must carry the new invoice's key and contract 61, found from bank 1
            // and 100/24.
            EXPECT_EQ(
                valor(
                    "SELECT ID_INVOICE || ':' || ID_CONTRATO_CAMBIO FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO "
                    "WHERE ADIANTAMENTO = 1 AND ID_INVOICE <> 501"),
                invoice + ":61");
        },
        true);
}

} // namespace
