// The invoice window's expense and history tabs on the real order window: the realized expenses and
// the summary by account, the forecast and history actions with their record windows, the account and
// situation lookups, the integration lock, and the saves and deletes failed at each statement.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "platform/data/Database.h"
#include "platform/rtl/Error.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheInvoice;
using exportorders::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;
using exportorders::TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
using orderstest::OrdemVendaFixture;
using Invoice = TF_OrdemVendaExportacaoDetalheInvoice;
using Previsao = TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;
using Historico = TF_OrdemVendaExportacaoDetalheInvoiceHistorico;

// 16/03/2024 12:00, the server's clock in these tests.
constexpr double kAgora = 45367.5;

// Seeds one data set and lets the tests act on the invoice window from inside the open order
// window. A test queues the windows and message boxes it expects on script, hands its steps to
// naInvoice, triggers a button or grid event, and then compares the stored rows, read as one text
// by previsoes or historicos, with a literal. The dataset shows what the window holds and the
// statements show what was stored, so many tests check both.
class InvoiceDespesas : public OrdemVendaFixture {
protected:
    // The order window is installed and the clock fixed before any test body runs. The search
    // window is created here because escolhe reads it through its global pointer, which the
    // destructor frees again.
    InvoiceDespesas() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        // With the clock held still, the creation and change stamps can be compared exactly with
        // kAgora: the whole part is the day and .5 is noon.
        server->setFixedTime(kAgora);
        // The rows go in as listed, so invoices, accounts and suppliers are stored before the
        // costs, links and forecasts that name them.
        for (const char* linha : linhasDespesas())
            exec(linha);
        app.createForm(forms::F_PesquisaGlobal5);
    }
    // A failed ASSERT can leave a test before its own clearStatementFailure, so an armed failure
    // is disarmed here too.
    ~InvoiceDespesas() override {
        conexao().clearStatementFailure();
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Invoice 5 of order 11 and invoice 6 of order 13 share entry invoice 100 (costs 300 in account 41
    // and 90 in 42); invoice 5 forecasts 100 in 41, 45 in 42 and 70 in 43, and has one history entry.
    // Accounts of company 1 under "4": 41, 42, 43 active leaves, 44 inactive; 45 belongs to company 4,
    // 46 to company 2.
    static std::vector<const char*> linhasDespesas() {
        // Keys and account numbers differ: account 41 has key 2001, 42 has 2002 and 43 has 2003.
        // The classifications run in another order than the numbers (42 is 4.1, 43 is 4.2, 41 is
        // 4.3), so a list sorted by classification can be told from one sorted by account.
        // Changing a cost or a link here changes the shares that several tests expect.
        return {
            // Both invoices carry their agent: the window's opening asks for one.
            "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 41, "
            "'Ativo', 1)",
            "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL)"
            " VALUES (301, 41, 'LINDQVIST')",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_AGENTE) "
            "VALUES (5, 'I-5', 11, 301)",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_AGENTE) "
            "VALUES (6, 'I-6', 13, 301)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2000, 1, '4', 'Despesas', '4', NULL, 1)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2001, 1, '41', 'Frete', '4.3', 2000, 1)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2002, 1, '42', 'Armazenagem', '4.1', 2000, 1)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2003, 1, '43', 'Despachante', '4.2', 2000, 1)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2004, 1, '44', 'Antiga', '4.4', 2000, 0)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2005, 4, '45', 'Seguro', '4.5', NULL, 1)",
            "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "CLASSIFICACAO, CODIGO_CONTA_PAI, ATIVA) VALUES (2006, 2, '46', 'Outra', '4.6', NULL, 1)",
            "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (70, 'Transportes "
            "Lima')",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "CODIGO_FORNECEDOR, DATA_ENTRADA) VALUES (100, 1, 5501, 70, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_CONTA_CONTABIL, "
            "VALOR) "
            "VALUES (100, 2001, 300)",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_CONTA_CONTABIL, "
            "VALOR) "
            "VALUES (100, 2002, 90)",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (100, "
            "5)",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (100, "
            "6)",
            "INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
            "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, DATA_PREVISAO, VALOR) VALUES (901, 5, 1, 2001, "
            "TO_DATE('01/04/2024', 'DD/MM/YYYY'), 100)",
            "INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
            "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, DATA_PREVISAO, VALOR) VALUES (902, 5, 1, 2002, "
            "TO_DATE('02/04/2024', 'DD/MM/YYYY'), 45)",
            "INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
            "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, DATA_PREVISAO, VALOR) VALUES (903, 5, 1, 2003, "
            "TO_DATE('03/04/2024', 'DD/MM/YYYY'), 70)",
            "INSERT INTO NOVRA_VEN.SITUACAO_INVOICE (ID_SITUACAO_INVOICE, DESCRICAO) VALUES (1, 'Em "
            "produção')",
            "INSERT INTO NOVRA_VEN.SITUACAO_INVOICE (ID_SITUACAO_INVOICE, DESCRICAO) VALUES (2, 'Embarcada')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_HISTORICO (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO, "
            "DATA, "
            "ID_SITUACAO_INVOICE) VALUES (801, 5, 'Reserva confirmada', TO_DATE('05/03/2024', 'DD/MM/YYYY'), "
            "1)",
        };
    }

    // The connection behind the application's own Database1. Statement failures are armed on it,
    // so they strike the statements that the windows send.
    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` on the invoice window of order 11 with invoice 5 current in the order window's
    // invoices and the tabs' queries open (as the invoice window's opening leaves them), then leaves
    // the order window without saving.
    void naInvoice(const std::function<void(Invoice&)>& acao) {
        // The handler is queued before B_Altera is clicked, because the order window opens as a
        // result of that click and the handler has to be waiting for it. All of `acao` therefore
        // runs while the order window is open, and verifyDone at the end shows that every queued
        // window and box was used. The invoice window itself is not shown here; its form already
        // exists inside the order window.
        abre();
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 5));
            Invoice& inv = *d.F_OrdemVendaExportacaoDetalheInvoice;
            for (data::TQuery* q : {inv.Q_DespesasPrevisao.get(), inv.Q_NotasDespesa.get(),
                                    inv.Q_Despesas.get(), inv.Q_OrdemVendaHistorico.get()})
                inv.AbreConsultaDespesas(*q);
            acao(inv);
            // The order's record is taken out of edit before B_Sair is clicked, so that leaving
            // finds no change of the order to deal with. What an action stored by itself remains
            // in the tables.
            tabela().Cancel();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // Lets the order's company integrate and forbid (0) or permit (1) changing its invoices.
    void integra(int permiteEditar) {
        // Changes the parameters of company 1, the company of the seeded forecasts. Call it before
        // naInvoice, so that the setting is in place when the windows open.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_OSGT = 1, "
             "OSGT_PERMITE_EDITAR_INVOICE = " +
             std::to_string(permiteEditar) + " WHERE CODIGO_EMPRESA = 1");
    }
    // Rows of a statement, columns joined by '|', rows by ';' (null as ~).
    std::string linhas(const std::string& sql) {
        // No rows give an empty text, which is how the tests recognise an emptied table. Two rows
        // of three columns read like 901|2001|100;902|2002|45. The statement needs an ORDER BY if
        // the result is to be compared with a literal.
        const db::Result r = connection->execute(sql);
        std::string texto;
        for (const auto& row : r.rows) {
            if (!texto.empty()) texto += ";";
            for (std::size_t i = 0; i < row.size(); ++i)
                texto += (i ? "|" : "") + (row[i].isNull() ? std::string("~") : row[i].asText());
        }
        return texto;
    }
    // Reads the table and not the dataset, so a change that is merely cached does not appear. The
    // order by key keeps the text stable, and the second column is the account's key, not its
    // number.
    std::string previsoes() {
        return linhas("SELECT ID_INVOICE_DESPESA_PREVISAO, CODIGO_CONTA_CONTABIL, VALOR FROM "
                      "NOVRA_VEN.INVOICE_DESPESA_PREVISAO ORDER BY 1");
    }
    // The stored history of all invoices in key order. New entries get low keys here, so they come
    // before the seeded 801.
    std::string historicos() {
        return linhas("SELECT ID_ORDEM_VENDA_HISTORICO, DESCRICAO, ID_SITUACAO_INVOICE FROM "
                      "NOVRA_VEN.ORDEM_VENDA_HISTORICO ORDER BY 1");
    }
    // The rows of a dataset: the named fields' texts joined by '|', rows by ';'; the cursor ends first.
    static std::string dados(data::TDataSet& d, const std::vector<const char*>& campos) {
        // Reads the dataset, so it also shows looked-up and summary fields such as DIFERENCA. It
        // moves the cursor: a caller that needs a certain record afterwards has to locate it
        // again.
        std::string texto;
        for (d.First(); !d.Eof(); d.Next()) {
            if (!texto.empty()) texto += ";";
            for (std::size_t i = 0; i < campos.size(); ++i)
                texto += (i ? "|" : "") + d.FieldByName(campos[i]).AsString();
        }
        d.First();
        return texto;
    }
    // Expects the search window and confirms the row whose first column reads `escolha`; the column
    // titles and the offered first columns are kept.
    void escolhe(const std::string& escolha) {
        // This queues the handler and returns; the handler runs later, when some action opens the
        // search window. That is why `escolha` is captured by value: the caller's string may be
        // gone by then. Read `titulos` and `oferecidos` after that action, not straight after this
        // call.
        script.window("TF_PesquisaGlobal5", [this, escolha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            titulos.clear();
            for (const std::string& titulo : p.ComboBox1->items())
                titulos += titulo + ";";
            oferecidos.clear();
            // `linha` counts the query's rows from 0 in the order they are offered, and the same
            // number is then used as the grid row to click. For the choice 43 among 42,43,41 the
            // row is 1.
            int linha = 0, achada = -1;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                oferecidos += (oferecidos.empty() ? "" : ",") + p.Query.Fields()[0].AsString();
                if (p.Query.Fields()[0].AsString() == escolha) achada = linha;
            }
            // -1 means that the wanted row was not offered. The check stops the handler before a
            // click on a row that does not exist.
            ASSERT_GE(achada, 0) << escolha;
            // The click makes the row current and Enter confirms it, so the two cannot change
            // places.
            p.DBGrid1->clickCell(achada, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    // No record window of either kind is left in the invoice window.
    static bool semJanelas(const Invoice& inv) {
        // Looks in two places, because releasing a record window has two effects: it leaves the
        // invoice window's components, and its global pointer goes back to null. A window freed
        // without resetting the pointer would still fail the second test.
        for (ui::TComponent* c : inv.components())
            if (dynamic_cast<Previsao*>(c) != nullptr || dynamic_cast<Historico*>(c) != nullptr) return false;
        return exportorders::F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao == nullptr &&
               exportorders::F_OrdemVendaExportacaoDetalheInvoiceHistorico == nullptr;
    }

    // The search window's column titles from the last escolhe handler, each followed by ';', as in
    // Código;Descrição; for the situations.
    std::string titulos;
    // The first column of all rows offered to the last escolhe handler, joined by ',' in the order
    // offered. The order is part of what the tests compare.
    std::string oferecidos;
};

// The apportioning routine: the account's cost of the entry invoice shared equally by its invoices.
TEST_F(InvoiceDespesas, TheApportioningSharesTheEntryInvoicesCostAmongItsInvoices) {
    // Entry invoice 101 costs 100 in account 41 and gets three invoices, an amount that does not
    // divide evenly. Entry invoice 100 keeps its two.
    exec("INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
         "CODIGO_FORNECEDOR) VALUES (101, 1, 5502, 70)");
    exec("INSERT INTO NOVRA_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_CONTA_CONTABIL, VALOR) "
         "VALUES (101, 2001, 100)");
    // Invoices 5 and 6 exist already; invoice 7 has to be stored first and is linked after this
    // loop. It is linked to 101 and not to 100, which also serves the InvoiceNotLinked case.
    for (int invoice : {5, 6})
        exec(
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (101, " +
            std::to_string(invoice) + ")");
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (7, 'I-7', 13)");
    exec("INSERT INTO NOVRA_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (101, 7)");
    // The shares are 300 / 2 = 150, 90 / 2 = 45 and 100 / 3 = 33.33 after rounding. The ~ stands
    // for null: an invoice without a link, an account without a cost and a null argument give
    // null, not zero.
    const struct {
        const char* name;
        const char* argumentos; // invoice, account, entry invoice
        const char* esperado;
    } cases[] = {
        {"HalfOfTheAccountsCost", "5, 2001, 100", "150"}, {"OtherAccount", "6, 2002, 100", "45"},
        {"ThirdsRoundToCents", "5, 2001, 101", "33.33"},  {"InvoiceNotLinked", "7, 2001, 100", "~"},
        {"NoCostInTheAccount", "5, 2003, 100", "~"},      {"NullArgument", "NULL, 2001, 100", "~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are pasted into the statement as text, which lets one case pass a literal
        // NULL.
        EXPECT_EQ(valor(std::string("SELECT NOVRA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(") + c.argumentos +
                        ") FROM DUAL"),
                  c.esperado);
    }
}

// An entry invoice with two cost accounts gives two realized rows, one in each account's group; the
// summary sets them against the forecasts, and only the negative difference is red.
TEST_F(InvoiceDespesas, RealizedExpensesAndTheSummaryByAccount) {
    // The realized rows carry invoice 5's share and not the whole cost: half of 300 is 150 and
    // half of 90 is 45, because invoice 6 is linked to the same entry invoice.
    naInvoice([&](Invoice& inv) {
        EXPECT_EQ(dados(*inv.Q_NotasDespesa, {"CONTA_CONTABIL", "NOTA_ENTRADA", "RAZAO_SOCIAL", "VALOR"}),
                  "41 - Frete|5501|Transportes Lima|150;42 - Armazenagem|5501|Transportes Lima|45");
        EXPECT_EQ(inv.cxGrid5DBTableView1->groups().size(), 2u);
        // The footer is checked twice, as the value 150 + 45 = 195 and as the text shown, with a
        // decimal comma and two places. A wrong format would pass the first check and fail the
        // second.
        EXPECT_EQ(inv.cxGrid5DBTableView1->footerSummaryValue(inv.somaNotasDespesa).asString(), "195");
        EXPECT_EQ(inv.cxGrid5DBTableView1->footerSummaryText(inv.somaNotasDespesa), "195,00");
        EXPECT_FALSE(inv.cxGrid5DBTableView1CONTA_CONTABIL->visible());

        // The difference is forecast less realized: 100 - 150 = -50, 45 - 45 = 0 and 70 - 0 = 70.
        // Account 43 has a forecast and no cost, and still gets its row with 0 realized.
        EXPECT_EQ(dados(*inv.Q_Despesas, {"CONTA_CONTABIL", "PREVISTO", "REALIZADO", "DIFERENCA"}),
                  "41 - Frete|100|150|-50;42 - Armazenagem|45|45|0;43 - Despachante|70|0|70");
        ui::TcxGridDBTableView& resumo = *inv.cxGridDBResumoDespesas;
        EXPECT_EQ(resumo.groups().size(), 3u);
        // 100 + 45 + 70 = 215 forecast and 150 + 45 = 195 realized; the differences -50, 0 and 70
        // add up to the same 20 as 215 - 195.
        EXPECT_EQ(resumo.footerSummaryValue(inv.somaPrevisto).asString(), "215");
        EXPECT_EQ(resumo.footerSummaryValue(inv.somaRealizado).asString(), "195");
        EXPECT_EQ(resumo.footerSummaryValue(inv.somaDiferenca).asString(), "20");
        // cellStyle wants a column position, so the position is found by comparing column
        // pointers. The test then holds even if the columns are arranged in another order.
        int coluna = -1;
        for (int i = 0; i < resumo.columnCount(); ++i)
            if (resumo.column(i) == inv.cxGridDBResumoDespesasDIFERENCA) coluna = i;
        ASSERT_GE(coluna, 0);
        // Rows 0, 1 and 2 hold -50, 0 and 70. The zero row marks the boundary: a rule of "not
        // positive" in place of "negative" would turn it red.
        EXPECT_EQ(resumo.cellStyle(0, coluna).textColor, ui::clRed);
        EXPECT_NE(resumo.cellStyle(1, coluna).textColor, ui::clRed) << "zero";
        EXPECT_NE(resumo.cellStyle(2, coluna).textColor, ui::clRed) << "positive";

        EXPECT_EQ(
            dados(*inv.Q_DespesasPrevisao, {"CONTA", "DESCRICAO_CONTA_CONTABIL", "RAZAO_SOCIAL", "VALOR"}),
            "41|Frete|Alfa|100;42|Armazenagem|Alfa|45;43|Despachante|Alfa|70");
        EXPECT_EQ(inv.grdDespesasPrevisaoDBTableView1->footerSummaryText(inv.somaDespesasPrevisao), "215,00");
        // The column's text is that of the current record. It is 100,00 because dados has put the
        // cursor back on the first forecast, 901.
        EXPECT_EQ(inv.grdDespesasPrevisaoDBTableView1VALOR->displayText(), "100,00");
        // Neither editing nor inserting is possible in the grid itself, so a forecast changes
        // through its record window, with the lookup and stamps that belong to it.
        EXPECT_FALSE(inv.grdDespesasPrevisaoDBTableView1->optionsData().editing);
        EXPECT_FALSE(inv.grdDespesasPrevisaoDBTableView1->optionsData().inserting);
        EXPECT_EQ(dados(*inv.Q_OrdemVendaHistorico, {"DESCRICAO", "DESCRICAO_SITUACAO"}),
                  "Reserva confirmada|Em produção");
    });
    EXPECT_EQ(errors, "");
}

// "Inclui Item": the forecast gets its key, company, invoice and creation stamps; a typed account is
// looked up; the save stores it and the list is read again; the window is gone.
TEST_F(InvoiceDespesas, ANewForecastIsStoredThroughItsWindow) {
    naInvoice([&](Invoice& inv) {
        // The window opens during the button's handler further down, so these steps are queued
        // first and run in the middle of that call.
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", [&](ui::TCustomForm& f) {
            auto& p = dynamic_cast<Previsao&>(f);
            data::TQuery& q = *inv.Q_DespesasPrevisao;
            EXPECT_EQ(q.State(), data::dsInsert);
            EXPECT_EQ(f.caption(), "Detalhe Invoice Despesas Previsão");
            // The seeded forecasts have keys from 901 up, so the generated key 1 does not collide
            // with them.
            EXPECT_EQ(q.FieldByName("ID_INVOICE_DESPESA_PREVISAO").AsString(), "1");
            EXPECT_EQ(q.FieldByName("ID_INVOICE").AsString(), "5");
            EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsString(), "1");
            EXPECT_EQ(p.dbtEmpresa->caption(), "( 01) Alfa");
            EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO").AsString(), "NOVRA");
            EXPECT_DOUBLE_EQ(q.FieldByName("DATA_CRIACAO").AsFloat(), kAgora);
            // Moving the focus on to the value is what triggers the account lookup. Typing 43
            // alone would leave the account's key unset; leaving the edit turns it into 2003 and
            // fills the description.
            p.edtContaContabil->setFocus();
            f.typeText("43");
            p.edtValor->setFocus();
            EXPECT_EQ(q.FieldByName("CODIGO_CONTA_CONTABIL").AsString(), "2003");
            EXPECT_EQ(p.edtDescricaoContaContabil->text(), "Despachante");
            // The value is typed with a decimal comma; the stored value below reads 12.5.
            f.typeText("12,5");
            f.clickControl(*p.B_Grava);
        });
        inv.btnInserirDespesasPrevisaoClick(inv.btnInserirDespesasPrevisao);
        EXPECT_TRUE(semJanelas(inv));
        // Three seeded forecasts and the new one. With no updates pending, the row in the list is
        // a stored row and not a cached one.
        EXPECT_EQ(inv.Q_DespesasPrevisao->RecordCount(), 4);
        EXPECT_FALSE(inv.Q_DespesasPrevisao->UpdatesPending());
    });
    // Read after the order window was left without saving, which shows that the forecast's save
    // does not depend on a save of the order.
    EXPECT_EQ(linhas("SELECT CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR, USUARIO_CRIACAO FROM "
                     "NOVRA_VEN.INVOICE_DESPESA_PREVISAO WHERE ID_INVOICE_DESPESA_PREVISAO = 1"),
              "1|2003|12.5|NOVRA");
    EXPECT_EQ(errors, "");
}

// Leaving the account edit: only an active account without children of the forecast's company or of
// its head office is taken; anything else clears the account; outside an edit nothing changes.
TEST_F(InvoiceDespesas, TheAccountLookupTakesActiveLeafAccountsOfTheCompanyOrItsHeadOffice) {
    // Makes company 4 the head office of company 1. Account 45 becomes usable through this row,
    // while account 46 of company 2 has no such link.
    exec("INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (4, 1)");
    // A lone | means that both the key and the description were cleared. The current forecast
    // starts with account 2001, so a lookup that left the old account in place would show.
    const struct {
        const char* name;
        const char* conta;
        const char* esperado; // CODIGO_CONTA_CONTABIL|DESCRICAO_CONTA_CONTABIL
    } cases[] = {
        {"ActiveLeafOfTheCompany", "42", "2002|Armazenagem"},
        {"OfTheHeadOffice", "45", "2005|Seguro"},
        {"Inactive", "44", "|"},
        {"HasChildren", "4", "|"},
        {"OfAnotherCompany", "46", "|"},
        {"Unknown", "99", "|"},
        {"Empty", "", "|"},
    };
    naInvoice([&](Invoice& inv) {
        data::TQuery& q = *inv.Q_DespesasPrevisao;
        // The window is created without being shown, so its exit handler can be called directly
        // for each case. It has to be freed by hand at the end.
        auto* janela = ui::createForm<Previsao>(inv, *inv.DS_DespesasPrevisao);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Every case starts from a fresh edit and ends in Cancel, so no case sees the account
            // set by the one before and nothing is posted.
            q.Edit();
            q.FieldByName("CONTA").setValue(std::string(c.conta));
            janela->edtContaContabilExit(janela->edtContaContabil);
            EXPECT_EQ(q.FieldByName("CODIGO_CONTA_CONTABIL").AsString() + "|" +
                          q.FieldByName("DESCRICAO_CONTA_CONTABIL").AsString(),
                      c.esperado);
            q.Cancel();
        }
        SCOPED_TRACE("NotEditing");
        // The dataset is in browse state here. The handler must neither clear the account nor put
        // the dataset into edit merely because the focus left the field.
        janela->edtContaContabilExit(janela->edtContaContabil);
        EXPECT_EQ(q.FieldByName("CODIGO_CONTA_CONTABIL").AsString(), "2001");
        EXPECT_EQ(q.State(), data::dsBrowse);
        ui::freeComponent(janela);
    });
    EXPECT_EQ(errors, "");
}

// The account search offers the same accounts, by classification; the choice is looked up and saved.
TEST_F(InvoiceDespesas, TheAccountSearchOffersTheUsableAccountsAndTakesTheChoice) {
    naInvoice([&](Invoice& inv) {
        data::TQuery& q = *inv.Q_DespesasPrevisao;
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", [&](ui::TCustomForm& f) {
            auto& p = dynamic_cast<Previsao&>(f);
            // The choice is queued inside the forecast window's handler, just before the click
            // that opens the search over it.
            escolhe("43");
            f.clickControl(*p.btnContaContabil);
            EXPECT_EQ(titulos, "Conta;Classificação;Descrição;");
            // The order follows the classifications 4.1, 4.2 and 4.3. Account 44 is inactive, 4
            // has children, and 45 and 46 belong to other companies; this test adds no head office
            // link, so 45 stays out.
            EXPECT_EQ(oferecidos, "42,43,41");
            EXPECT_EQ(q.FieldByName("CONTA").AsString(), "43");
            EXPECT_EQ(q.FieldByName("CODIGO_CONTA_CONTABIL").AsString(), "2003");
            EXPECT_EQ(f.activeControl(), p.edtContaContabil);
            f.clickControl(*p.B_Grava);
        });
        // A double click on the grid opens the current forecast, 901, for change. The save moves
        // it from account 2001 to 2003 and leaves its value at 100.
        inv.grdDespesasPrevisaoDBTableView1->OnDblClick(inv.grdDespesasPrevisaoDBTableView1);
    });
    EXPECT_EQ(previsoes(), "901|2003|100;902|2002|45;903|2003|70");
    EXPECT_EQ(errors, "");
}

// Changing and deleting forecasts, and the edge cases of empty lists and the integration lock.
TEST_F(InvoiceDespesas, ForecastActionsOnEmptyListsAndUnderTheIntegrationLock) {
    // Integration on, editing not permitted: any button shows the current forecast locked.
    integra(0);
    // The three buttons share one click handler, which tells them apart by the sender passed to
    // it. Under the lock they all lead to the same view of forecast 901, even the insert button,
    // which would otherwise start a new record.
    naInvoice([&](Invoice& inv) {
        for (ui::TSpeedButton* botao : {inv.btnInserirDespesasPrevisao, inv.btnAlterarDespesasPrevisao,
                                        inv.btnExcluirDespesasPrevisao}) {
            SCOPED_TRACE(botao->caption());
            script.window("TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", [&](ui::TCustomForm& f) {
                auto& p = dynamic_cast<Previsao&>(f);
                EXPECT_EQ(inv.Q_DespesasPrevisao->State(), data::dsEdit);
                EXPECT_EQ(inv.Q_DespesasPrevisao->FieldByName("ID_INVOICE_DESPESA_PREVISAO").AsString(),
                          "901");
                // The menu items are checked beside the buttons, since they are a second way to
                // the same new and save actions.
                for (bool ligado :
                     {p.B_Novo->enabled(), p.B_Grava->enabled(), p.Novo1->enabled(), p.Grava1->enabled(),
                      p.edtDataPrevisao->enabled(), p.edtContaContabil->enabled(),
                      p.btnContaContabil->enabled(), p.edtValor->enabled()})
                    EXPECT_FALSE(ligado);
                EXPECT_EQ(p.edtDescricaoContaContabil->fontColor(), ui::clBtnFace);
                f.clickControl(*p.B_Sair);
            });
            inv.btnInserirDespesasPrevisaoClick(botao);
            // Verified in each round, so that a window queued for one button cannot be used up by
            // the next and hide that the first opened nothing.
            script.verifyDone();
            EXPECT_TRUE(semJanelas(inv));
        }
        EXPECT_EQ(previsoes(), "901|2001|100;902|2002|45;903|2003|70");
        // On an empty list nothing shows, whatever the button.
        exec("DELETE FROM NOVRA_VEN.INVOICE_DESPESA_PREVISAO");
        // The rows were deleted by a statement behind the query's back, so it has to be opened
        // again before it is empty. No window is queued for the click that follows: under the lock
        // there is no current forecast to show.
        inv.AbreConsultaDespesas(*inv.Q_DespesasPrevisao);
        inv.btnInserirDespesasPrevisaoClick(inv.btnInserirDespesasPrevisao);
        EXPECT_TRUE(semJanelas(inv));
    });
    // Without the lock: "Altera Item" and "Exclui Item" on an empty list do nothing; the delete asks.
    integra(1);
    // The first part emptied the table, so the delete needs a new row. The order window is then
    // opened again with editing permitted.
    exec("INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
         "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (904, 5, 1, 2001, 10)");
    naInvoice([&](Invoice& inv) {
        // Answering no must leave the row stored; the same click answered with yes removes it.
        // Both answers are needed to show that the delete depends on the question.
        script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        inv.btnInserirDespesasPrevisaoClick(inv.btnExcluirDespesasPrevisao);
        EXPECT_EQ(previsoes(), "904|2001|10");
        script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        inv.btnInserirDespesasPrevisaoClick(inv.btnExcluirDespesasPrevisao);
        EXPECT_EQ(previsoes(), "");
        EXPECT_TRUE(inv.Q_DespesasPrevisao->IsEmpty());
        // Neither a window nor a box is queued here: with no current forecast the change opens
        // nothing and the delete does not ask.
        for (ui::TSpeedButton* botao : {inv.btnAlterarDespesasPrevisao, inv.btnExcluirDespesasPrevisao})
            inv.btnInserirDespesasPrevisaoClick(botao);
        EXPECT_TRUE(semJanelas(inv));
    });
    EXPECT_EQ(errors, "");
}

// A failing action still releases the window and reads the list again; the error reaches the caller.
TEST_F(InvoiceDespesas, AFailingForecastActionStillReleasesTheWindowAndRereadsTheList) {
    naInvoice([&](Invoice& inv) {
        // This row is stored after the list was read, so the list holds three rows until it is
        // read again. The count of 4 at the end is the proof that the failing action still reread
        // it.
        exec("INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
             "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (905, 5, 1, 2002, 1)");
        // The error is thrown while the record window is open, which is the point where both the
        // release and the rereading could be skipped.
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao",
                      [&](ui::TCustomForm&) { throw rtl::Error("falhou"); });
        EXPECT_THROW(inv.btnInserirDespesasPrevisaoClick(inv.btnAlterarDespesasPrevisao), rtl::Error);
        EXPECT_TRUE(semJanelas(inv));
        EXPECT_EQ(inv.Q_DespesasPrevisao->RecordCount(), 4);
    });
}

// The forecast save and delete fail at each of their statements in turn: nothing is stored, the typed
// values stay, the retry stores them.
TEST_F(InvoiceDespesas, ForecastSaveAndDeleteFailAtEachStatement) {
    // The save is exercised in the open window, whose handler is queued first; the record 902 is
    // located just before the click that opens it.
    naInvoice([&](Invoice& inv) {
        data::TQuery& q = *inv.Q_DespesasPrevisao;
        const std::string antes = previsoes();
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", [&](ui::TCustomForm& f) {
            auto& p = dynamic_cast<Previsao&>(f);
            p.edtValor->setFocus();
            // Selecting the old text makes the typing replace it; otherwise 77 would be added to
            // the 45.
            p.edtValor->selectAll();
            f.typeText("77");
            // The number is the position of the failing statement counted from the moment of
            // arming, so it is armed again right before each click. Both rounds fail, which shows
            // that this save sends at least two statements.
            for (int passo = 1; passo <= 2; ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                // Cleared in each round, so the comparison below sees the message of this failure
                // alone.
                errors.clear();
                conexao().failStatement(passo);
                f.clickControl(*p.B_Grava);
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                EXPECT_EQ(previsoes(), antes);
                // An open transaction here would hold half a save and get in the way of the next
                // try. The dataset must also still be in edit with the typed 77, or the retry
                // would have nothing to store.
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(f.visible());
                EXPECT_TRUE(forms::EmEdicao(q));
                EXPECT_EQ(q.FieldByName("VALOR").AsString(), "77");
            }
            conexao().clearStatementFailure();
            errors.clear();
            f.clickControl(*p.B_Grava);
        });
        ASSERT_TRUE(q.Locate("ID_INVOICE_DESPESA_PREVISAO", 902));
        inv.btnInserirDespesasPrevisaoClick(inv.btnAlterarDespesasPrevisao);
        EXPECT_EQ(previsoes(), "901|2001|100;902|2002|77;903|2003|70");
        EXPECT_EQ(errors, "");

        // A failed delete reaches the caller as an exception, whereas the failed save above was
        // reported in `errors`. The row must be back in the list (3 records), and it is located
        // again in each round because the cursor may have moved.
        for (int passo = 1; passo <= 2; ++passo) {
            SCOPED_TRACE("delete failing at statement " + std::to_string(passo));
            ASSERT_TRUE(q.Locate("ID_INVOICE_DESPESA_PREVISAO", 903));
            script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            conexao().failStatement(passo);
            EXPECT_THROW(inv.btnInserirDespesasPrevisaoClick(inv.btnExcluirDespesasPrevisao), std::exception);
            conexao().clearStatementFailure();
            EXPECT_EQ(previsoes(), "901|2001|100;902|2002|77;903|2003|70");
            EXPECT_EQ(q.RecordCount(), 3);
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        }
        ASSERT_TRUE(q.Locate("ID_INVOICE_DESPESA_PREVISAO", 903));
        // With no failure armed the same delete goes through, so the earlier rounds failed because
        // of the injected failure alone.
        script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        inv.btnInserirDespesasPrevisaoClick(inv.btnExcluirDespesasPrevisao);
        EXPECT_EQ(previsoes(), "901|2001|100;902|2002|77");
        EXPECT_TRUE(semJanelas(inv));
    });
    EXPECT_EQ(errors, "");
}

// Outside a save of its own a posted forecast is written at once; a failed write keeps the change
// cached and the row in the list, and the next post writes it.
TEST_F(InvoiceDespesas, APostOutsideASaveIsWrittenAtOnceAndAFailedWriteKeepsTheRow) {
    naInvoice([&](Invoice& inv) {
        data::TQuery& q = *inv.Q_DespesasPrevisao;
        ASSERT_TRUE(q.Locate("ID_INVOICE_DESPESA_PREVISAO", 903));
        // The second round edits a row whose first change is still cached, so it also covers a
        // repeated failure on the same record.
        for (int passo = 1; passo <= 2; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            q.Edit();
            q.FieldByName("VALOR").setAsFloat(71);
            // Armed after the edit and right before Post, so that the count starts at the
            // statements of the write.
            conexao().failStatement(passo);
            EXPECT_THROW(q.Post(), std::exception);
            conexao().clearStatementFailure();
            EXPECT_EQ(previsoes(), "901|2001|100;902|2002|45;903|2003|70");
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            // The table still holds 70 while the dataset keeps 71 as a pending change. Losing it
            // here would drop the user's value without a trace.
            EXPECT_TRUE(q.UpdatesPending());
            EXPECT_EQ(q.FieldByName("VALOR").AsString(), "71");
        }
        q.Edit();
        // A value other than 71 shows that the later post stores the latest value and clears the
        // pending change with it.
        q.FieldByName("VALOR").setAsFloat(72);
        q.Post();
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_EQ(previsoes(), "901|2001|100;902|2002|45;903|2003|72");
    });
    EXPECT_EQ(errors, "");
}

// History: a new entry gets its stamps, needs a situation, and is stored by its window's save; a
// change stamps the change; the situation is looked up and searched.
TEST_F(InvoiceDespesas, HistoryEntriesNeedASituationAndCarryTheirStamps) {
    // The first part adds an entry and the second changes the seeded one; both go through the same
    // record window, and the query's state tells which it is.
    naInvoice([&](Invoice& inv) {
        data::TQuery& q = *inv.Q_OrdemVendaHistorico;
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceHistorico", [&](ui::TCustomForm& f) {
            auto& h = dynamic_cast<Historico&>(f);
            EXPECT_EQ(f.caption(), "Histórico");
            EXPECT_EQ(q.State(), data::dsInsert);
            EXPECT_EQ(q.FieldByName("ID_ORDEM_VENDA_HISTORICO").AsString(), "1");
            EXPECT_EQ(q.FieldByName("ID_INVOICE").AsString(), "5");
            EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO").AsString(), "NOVRA");
            EXPECT_DOUBLE_EQ(q.FieldByName("DATA_CRIACAO").AsFloat(), kAgora);
            EXPECT_EQ(h.memDescricao->maxLength(), 256);
            h.memDescricao->setFocus();
            f.typeText("Navio atrasado");
            // The warning is queued before the save is clicked, since it appears during that
            // click. No situation has been given yet, so the save stops there with the window
            // still open.
            script.box(ui::BoxKind::Warning, "É obrigatório informar a situação da Invoice!", std::nullopt,
                       "");
            f.clickControl(*h.B_Grava);
            // The focus lands on the situation, and the F3 below relies on that: the key goes to
            // the control that has the focus.
            EXPECT_EQ(f.activeControl(), h.dbSituacao);
            EXPECT_TRUE(f.visible());
            // F3 opens the search; the choice is looked up.
            escolhe("2");
            f.sendKey(ui::VK_F3);
            EXPECT_EQ(titulos, "Código;Descrição;");
            EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO").AsString(), "Embarcada");
            f.clickControl(*h.B_Grava);
        });
        inv.b_Add_DocumentoClick(inv.b_Add_Documento);
        EXPECT_TRUE(semJanelas(inv));
        EXPECT_EQ(historicos(), "1|Navio atrasado|2;801|Reserva confirmada|1");

        // A change: typed situation looked up on leaving the edit; the change is stamped.
        ASSERT_TRUE(q.Locate("ID_ORDEM_VENDA_HISTORICO", 801));
        // The change stamps are there as soon as the window opens, before anything is typed or
        // saved.
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceHistorico", [&](ui::TCustomForm& f) {
            auto& h = dynamic_cast<Historico&>(f);
            EXPECT_EQ(q.FieldByName("USUARIO_ALTERACAO").AsString(), "NOVRA");
            EXPECT_DOUBLE_EQ(q.FieldByName("DATA_ALTERACAO").AsFloat(), kAgora);
            h.dbSituacao->setFocus();
            h.dbSituacao->selectAll();
            // There is no situation 9 among the seeded rows. Leaving the edit has to empty the
            // description, or the old one would stand beside an unknown code.
            f.typeText("9");
            h.memDescricao->setFocus();
            EXPECT_TRUE(q.FieldByName("DESCRICAO_SITUACAO").IsNull()) << "unknown situation";
            h.dbSituacao->setFocus();
            h.dbSituacao->selectAll();
            f.typeText("2");
            f.clickControl(*h.B_Grava);
        });
        // A double click opens the current entry, 801. Its situation goes from 1 to 2 and the text
        // stays as it was.
        inv.DBTVHistoricoInvoice->OnDblClick(inv.DBTVHistoricoInvoice);
        EXPECT_EQ(historicos(), "1|Navio atrasado|2;801|Reserva confirmada|2");
        EXPECT_EQ(linhas("SELECT USUARIO_ALTERACAO FROM NOVRA_VEN.ORDEM_VENDA_HISTORICO WHERE "
                         "ID_ORDEM_VENDA_HISTORICO = 801"),
                  "NOVRA");
    });
    EXPECT_EQ(errors, "");
}

// Under the integration lock "Altera Item" shows the entry with everything that changes it disabled.
TEST_F(InvoiceDespesas, TheIntegrationLockShowsAHistoryEntryForViewing) {
    integra(0);
    naInvoice([&](Invoice& inv) {
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceHistorico", [&](ui::TCustomForm& f) {
            auto& h = dynamic_cast<Historico&>(f);
            // The two popup menus are included because their commands could otherwise change the
            // entry with the buttons disabled.
            for (bool ligado : {h.edtData->enabled(), h.dbSituacao->enabled(), h.btnSituacao->enabled(),
                                h.memDescricao->enabled(), h.B_Novo->enabled(), h.B_Grava->enabled(),
                                h.PopupMenu1->items().enabled(), h.PopupMenu2->items().enabled()})
                EXPECT_FALSE(ligado);
            f.clickControl(*h.B_Sair);
        });
        // The action is started from the menu item here, not from the button, so the menu's path
        // is covered as well.
        inv.AlterarHistorico->click();
        EXPECT_TRUE(semJanelas(inv));
    });
    EXPECT_EQ(historicos(), "801|Reserva confirmada|1");
    EXPECT_EQ(errors, "");
}

// The history save and delete fail at each of their statements in turn.
TEST_F(InvoiceDespesas, HistorySaveAndDeleteFailAtEachStatement) {
    naInvoice([&](Invoice& inv) {
        data::TQuery& q = *inv.Q_OrdemVendaHistorico;
        script.window("TF_OrdemVendaExportacaoDetalheInvoiceHistorico", [&](ui::TCustomForm& f) {
            auto& h = dynamic_cast<Historico&>(f);
            h.memDescricao->setFocus();
            f.typeText("Documentos enviados");
            // The situation is set in the field directly. Without it the save would stop at the
            // required-situation warning and the armed statement would not be reached.
            q.FieldByName("ID_SITUACAO_INVOICE").setAsInteger(2);
            // After each failed try the entry is still a new one in edit with its text, so the
            // next click repeats the insert.
            for (int passo = 1; passo <= 2; ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                errors.clear();
                conexao().failStatement(passo);
                f.clickControl(*h.B_Grava);
                EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                EXPECT_EQ(historicos(), "801|Reserva confirmada|1");
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(f.visible());
                EXPECT_TRUE(forms::EmEdicao(q));
                EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Documentos enviados");
                EXPECT_TRUE(q.FieldByName("DATA_ALTERACAO").IsNull()) << "a new entry is not a change";
            }
            conexao().clearStatementFailure();
            errors.clear();
            f.clickControl(*h.B_Grava);
        });
        inv.NovoHistorico->click();
        // One new row with key 1 after two failed tries and a good one: the failures left no
        // partial or duplicate entry behind.
        EXPECT_EQ(historicos(), "1|Documentos enviados|2;801|Reserva confirmada|1");
        EXPECT_EQ(errors, "");

        // The add button's handler also serves the delete, told by the sender. Each round answers
        // the question with yes, so that the failure strikes the delete itself; both entries must
        // then be stored and listed.
        for (int passo = 1; passo <= 2; ++passo) {
            SCOPED_TRACE("delete failing at statement " + std::to_string(passo));
            ASSERT_TRUE(q.Locate("ID_ORDEM_VENDA_HISTORICO", 801));
            script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            conexao().failStatement(passo);
            EXPECT_THROW(inv.b_Add_DocumentoClick(inv.b_exl_Documento), std::exception);
            conexao().clearStatementFailure();
            EXPECT_EQ(historicos(), "1|Documentos enviados|2;801|Reserva confirmada|1");
            EXPECT_EQ(q.RecordCount(), 2);
        }
        ASSERT_TRUE(q.Locate("ID_ORDEM_VENDA_HISTORICO", 801));
        script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        // The final delete goes through the menu item, with no failure armed, and takes out 801
        // alone.
        inv.ExcluirHistorico->click();
        EXPECT_EQ(historicos(), "1|Documentos enviados|2");
        EXPECT_TRUE(semJanelas(inv));
    });
    EXPECT_EQ(errors, "");
}

// The history menu's "&Sair" closes the invoice window itself.
TEST_F(InvoiceDespesas, TheHistoryMenusLeaveClosesTheInvoiceWindow) {
    // Here the invoice window is really shown, unlike in the other tests. AlteraRegistro opens it
    // on the invoice put into edit just before, and the queued handler runs while it is open.
    naInvoice([&](Invoice& inv) {
        script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            EXPECT_TRUE(f.visible());
            inv.SairHistorico->click();
        });
        inv.ordem.Q_Invoice->Edit();
        inv.AlteraRegistro(*inv.ordem.Q_Invoice);
        // AlteraRegistro returns once the window has closed, so the window must be hidden here.
        // That the handler ran at all is confirmed by verifyDone in naInvoice.
        EXPECT_FALSE(inv.visible());
    });
    EXPECT_EQ(errors, "");
}

} // namespace
