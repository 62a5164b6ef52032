// The order window's purchase tab on the demo order 801 (its purchase order 2026/900; 2026/901 and
// 2026/902 linked to no order): the list with its status, the purchase windows acting on the chosen
// row, and linking and unlinking informed purchase orders.
#include "tests/export_production/ProducaoFixture.h"

#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "frame/Global_Library.h"
#include "platform/ui/ModalResult.h"

#include <string>
#include <vector>

namespace {

using producaotest::ProducaoFixture;
using producaotest::TF_OrdemVendaExportacaoDetalhe;

// Drives the real order window on order 801 and compares what its purchase tab shows with what the
// tables hold. A test prepares rows with SQL, opens the window through abreOrdem and works inside
// the callback, where compras reads the tab and vinculos reads the links from the table. Windows
// and boxes are scripted before the click that opens them, because the click returns only once
// they are answered. Error texts gather in the shared errors string, and frame::Global_Library
// holds the purchase connection from conexaoCompra until the action that releases it.
class OrdemCompraAba : public ProducaoFixture {
protected:
    OrdemCompraAba() : ProducaoFixture(true) {
        exportsettings::InstalaOrdemCompraDiretaDetalhe();
        // A newer purchase order of the order.
        exec(
            "INSERT INTO NOVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, "
            "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_ORDEM_VENDA, ORIGEM, DATA_EMISSAO, WORKFLOW, VALOR_TOTAL) "
            "VALUES (2026, 951, '2026/951', 1, 8001, 801, 'C', TO_DATE('03/06/2026', 'DD/MM/YYYY'), 0, "
            "1234.5)");
    }
    ~OrdemCompraAba() override {
        // The factory is a global, so it is emptied here; otherwise a later test in the same
        // process would start with this one's detail window installed.
        exportsettings::FabricaDetalheOrdemCompra() = nullptr;
        // Covers a test that stops between conexaoCompra and the click that would have released
        // the connection.
        frame::LiberaGlobalLibrary();
    }
    // The purchase connection on the test's connection, as the list window's constructor finds it.
    void conexaoCompra() {
        // Has to be repeated before the next purchase action, because an action leaves
        // Global_Library null. Attaching to the test's own connection lets the purchase windows
        // work on the rows the test has prepared.
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app);
        modulo->DBXConnection().attach(*connection);
        frame::Global_Library = modulo;
    }
    // Purchase orders informed (1) or made here (0); the order then is a purchase-backed export, whose
    // window shows the purchase tab either way.
    void informa(int valor) {
        // Called before abreOrdem, so that the window opens with the parameter and the order type
        // already in place.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = " + std::to_string(valor) +
             " WHERE CODIGO_EMPRESA = 1");
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'IC' WHERE ID_ORDEM_VENDA = 801");
    }
    static void abaCompra(TF_OrdemVendaExportacaoDetalhe& d) {
        // A failed ASSERT returns from this helper only, not from the calling test, and it
        // compiles only in a function returning void.
        ASSERT_TRUE(d.tabOrdemCompra->tabVisible());
        d.PageControl1->selectTab(*d.tabOrdemCompra);
    }
    // The tab's rows as "year/number status".
    static std::string compras(TF_OrdemVendaExportacaoDetalhe& d) {
        // Walks the tab's own dataset to its end, so the chosen row is lost: a test has to Locate
        // its row again before it clicks a button that acts on it. The rows come in the query's
        // order, which makes the returned text a check of the sorting too.
        data::TQuery& q = *d.Q_OrdemCompra;
        std::string texto;
        for (q.First(); !q.Eof(); q.Next())
            texto += (texto.empty() ? "" : ";") + q.FieldByName("NUMERO_ORDEM").AsString() + " " +
                     q.FieldByName("SITUACAO_COMPRA").AsString();
        return texto;
    }
    static void releCompras(TF_OrdemVendaExportacaoDetalhe& d) {
        // Rows changed through exec are not seen by the open dataset until it is opened again.
        // Reopening also drops the position, so a Locate follows.
        d.Q_OrdemCompra->Close();
        d.Q_OrdemCompra->Open();
    }
    std::string vinculos() {
        // Reads the table rather than the tab, so it also shows rows of other orders and rows of
        // none: "901>-" is an unlinked purchase order and "962>802" belongs to order 802.
        return linhas("SELECT NUMERO_ORDEM_COMPRA || '>' || NVL(TO_CHAR(ID_ORDEM_VENDA), '-') FROM "
                      "NOVRA_MAT.ORDEM_COMPRA ORDER BY NUMERO_ORDEM_COMPRA");
    }
    // The search over unlinked purchase orders: its titles go to `visto`; the row of `numero` is chosen.
    void escolhe(std::string& visto, int numero) {
        // Only registers the answer; it runs when a later click opens the search. That is why
        // `numero` is captured by value, while the string behind `visto` has to live in the caller
        // until that click is over.
        script.window("TF_PesquisaGlobal5", [&visto, numero](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            for (const std::string& titulo : p.ComboBox1->items())
                visto += titulo + ";";
            // Counts the rows before the wanted one, since the grid is clicked by row index from
            // 0. Field 1 is the purchase order's number, the second title in the list. Walking the
            // query alone chooses nothing for the user: the cell click and Enter do.
            int linha = 0;
            for (p.Query.First(); !p.Query.Eof() && p.Query.Fields()[1].AsInteger() != numero; p.Query.Next())
                ++linha;
            p.DBGrid1->clickCell(linha, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
};

TEST_F(OrdemCompraAba, ListsTheOrdersPurchaseOrdersNewestFirstReadOnly) {
    abreOrdem(801, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        ASSERT_TRUE(d.Q_OrdemCompra->Active());
        // 951, issued on 03/06/2026 by the constructor's INSERT, has to stand above 900.
        EXPECT_EQ(compras(d), "2026/951 Baixadas;2026/900 Baixadas");
        // An editable column would add "*" to its title, so the one comparison checks the titles,
        // their order and that none of the eleven can be edited.
        std::string colunas;
        for (int i = 0; i < d.cxgOrdemCompraTB->columnCount(); ++i)
            colunas += d.cxgOrdemCompraTB->column(i)->caption() +
                       (d.cxgOrdemCompraTB->column(i)->optionsEditing() ? "*;" : ";");
        EXPECT_EQ(colunas, "Ano;Número;Documento;Redespacho;Emissão;Usuário;Situação;Previsão Entrega;Local "
                           "Entrega;Frete;Valor Total;");
        EXPECT_FALSE(d.cxgOrdemCompraTB->optionsData().editing);
        // compras has left the dataset at its end. Row 951 is used because the constructor fixes
        // its values: no category, origin 'C' and a total of 1234.5.
        ASSERT_TRUE(d.Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 951));
        data::TQuery& q = *d.Q_OrdemCompra;
        EXPECT_EQ(q.FieldByName("CODIGO_CATEGORIA").AsString(), "EXP"); // category 2 when none
        EXPECT_EQ(q.FieldByName("ORIGEM_DESCRICAO").AsString(), "Cadastro");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayText(), "1.234,50");
        // Compares just the first four characters, the code and the dash, so the company's name is
        // free to change.
        EXPECT_EQ(q.FieldByName("DESCRICAO_EMPRESA").AsString().substr(0, 4), "1 - ");
    });
    EXPECT_EQ(errors, "");
}

// The first rule that holds, from the purchase order's flags, its items' receiving, its deliveries and
// the purchase processes.
TEST_F(OrdemCompraAba, TheStatusIsTheFirstRuleThatHolds) {
    struct Case {
        const char* name;
        const char* flags; // SET list of ORDEM_COMPRA 2026/900
        // An SQL expression set on the items of purchase order 900: "QUANTIDADE" receives them in
        // full, "QUANTIDADE - 1" leaves one unit short and "NULL" receives nothing.
        const char* recebida;
        bool entregue;
        // Adds a process row that names no purchase order, so what counts is whether the table has
        // a row.
        bool processo;
        const char* expected;
    };
    // Puts the flags back to a known state before a case sets its own. It runs as a separate
    // UPDATE because a case may name the same column again, and one SET list cannot hold a column
    // twice.
    const char* limpa =
        "DATA_BAIXA = NULL, ENVIADA = 0, APROVADO = NULL, WORKFLOW = 0, PREVISAO_ENTREGA = NULL";
    // Neighbouring cases differ in little, to pin the order of the rules. A closed purchase order
    // is "Baixadas" while item 1 has received 0, but "Recebimento Integral" once its items are
    // complete, so full receipt is tested before closing. A forecast of yesterday is late and one
    // of today still waits. With WORKFLOW = 0 the process row alone turns "Baixadas" into
    // "Pendente", and a null WORKFLOW matches neither 0 nor 1 and falls through to "Baixadas".
    const std::vector<Case> cases = {
        {"ClosedWithAnItemNotReceived", "DATA_BAIXA = SYSDATE, ENVIADA = 1",
         "DECODE(ID_ITEM_COMPRA, 1, 0, 50)", true, true, "Baixadas"},
        {"ClosedAllReceived", "DATA_BAIXA = SYSDATE, ENVIADA = 1", "QUANTIDADE", false, false,
         "Recebimento Integral"},
        {"OpenAllReceived", "ENVIADA = 1", "QUANTIDADE", true, false, "Recebimento Integral"},
        {"PartlyReceivedWithDelivery", "ENVIADA = 1", "QUANTIDADE - 1", true, false, "Recebimento Parcial"},
        {"LateWithoutDelivery", "ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) - 1", "NULL", false, false,
         "Recebimento em Atraso"},
        {"DueToday", "ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE)", "NULL", false, false,
         "Aguardando Recebimento"},
        {"Refused", "APROVADO = 'N'", "NULL", false, true, "Reprovado"},
        {"ApprovedNotSent", "APROVADO = 'S'", "NULL", false, true, "Aprovado"},
        {"InWorkflow", "WORKFLOW = 1", "NULL", false, true, "Liberado Aprovação"},
        {"PendingWithProcesses", "WORKFLOW = 0", "NULL", false, true, "Pendente"},
        {"NoProcesses", "WORKFLOW = 0", "NULL", false, false, "Baixadas"},
        {"NoWorkflow", "WORKFLOW = NULL", "NULL", false, true, "Baixadas"},
    };
    abreOrdem(801, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            exec(std::string("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ") + limpa +
                 " WHERE NUMERO_ORDEM_COMPRA = 900");
            exec(std::string("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ") + c.flags +
                 " WHERE NUMERO_ORDEM_COMPRA = 900");
            exec(std::string("UPDATE NOVRA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = ") + c.recebida +
                 " WHERE NUMERO_ORDEM_COMPRA = 900");
            // Deliveries and processes are emptied for each case, or a row from an earlier case
            // would decide this one's status.
            exec("DELETE FROM NOVRA_MAT.ORDEM_COMPRA_ENTREGUE");
            exec("DELETE FROM NOVRA_MAT.PROCESSO_COMPRA");
            if (c.entregue)
                exec("INSERT INTO NOVRA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, "
                     "ANO_ORDEM_COMPRA, "
                     "NUMERO_ORDEM_COMPRA) VALUES (1, 2026, 900)");
            if (c.processo) exec("INSERT INTO NOVRA_MAT.PROCESSO_COMPRA (ID_PROCESSO_COMPRA) VALUES (1)");
            releCompras(d);
            // The reopened list starts on 951, whose status no case touches.
            ASSERT_TRUE(d.Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 900));
            EXPECT_EQ(d.Q_OrdemCompra->FieldByName("SITUACAO_COMPRA").AsString(), c.expected);
        }
    });
    EXPECT_EQ(errors, "");
}

// The purchase windows act on the row chosen on the tab, not on the newest one; each action's list
// window and purchase connection are released after it.
TEST_F(OrdemCompraAba, ChangeAndDeleteActOnTheChosenPurchaseOrder) {
    informa(0);
    abreOrdem(801, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        abaCompra(d);
        // 900 is the older of the two rows, so an action that took the first row would open or
        // delete 951 and fail the checks below.
        ASSERT_TRUE(d.Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 900));
        conexaoCompra();
        std::string aberta;
        // The handler runs while the detail window is open, so it copies the field values out and
        // leaves through the window's own exit button; the comparison waits until the click has
        // returned.
        script.window("TF_OrdemCompraDiretaDetalhe", [&aberta](ui::TCustomForm& f) {
            auto& detalhe = static_cast<exportsettings::TF_OrdemCompraDiretaDetalhe&>(f);
            aberta = detalhe.MainTable->FieldByName("NUMERO_ORDEM").AsString() + " " +
                     detalhe.MainTable->FieldByName("ID_ORDEM_VENDA").AsString();
            detalhe.B_Sair->click();
        });
        d.clickControl(*d.b_AlteraOrdemCompra);
        EXPECT_EQ(aberta, "2026/900 801");
        EXPECT_EQ(frame::Global_Library, nullptr);

        ASSERT_TRUE(d.Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 900));
        conexaoCompra();
        script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        d.clickControl(*d.B_ExcluirOrdemCompra);
        // No releCompras comes before this, so the deletion itself has to bring the tab up to
        // date.
        EXPECT_EQ(compras(d), "2026/951 Baixadas");
        EXPECT_EQ(linhas("SELECT NUMERO_ORDEM_COMPRA FROM NOVRA_MAT.ORDEM_COMPRA WHERE ID_ORDEM_VENDA = 801"),
                  "951");
        EXPECT_EQ(frame::Global_Library, nullptr);

        // A new purchase order is of this order.
        conexaoCompra();
        script.window("TF_OrdemCompraDiretaDetalhe", [&aberta](ui::TCustomForm& f) {
            auto& detalhe = static_cast<exportsettings::TF_OrdemCompraDiretaDetalhe&>(f);
            aberta = detalhe.MainTable->FieldByName("ORIGEM").AsString() + " " +
                     detalhe.MainTable->FieldByName("ID_ORDEM_VENDA").AsString();
            // The new record is cancelled before the exit, so the window closes with no insert
            // pending and no purchase order is stored.
            detalhe.MainTable->Cancel();
            detalhe.B_Sair->click();
        });
        d.clickControl(*d.b_IncluirOrdemCompra);
        EXPECT_EQ(aberta, "O 801");
        EXPECT_EQ(frame::Global_Library, nullptr);
    });
    EXPECT_EQ(errors, "");
}

// A purchase connection that cannot be opened reaches the error window; nothing is left open.
TEST_F(OrdemCompraAba, AFailingPurchaseConnectionReachesTheErrorWindow) {
    informa(0);
    abreOrdem(801, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        abaCompra(d);
        // conexaoCompra is not called here, so the click has to open a purchase connection by
        // itself, and that fails. Neither the connection module nor the list window may remain
        // afterwards.
        d.clickControl(*d.b_IncluirOrdemCompra);
        EXPECT_NE(errors, "");
        EXPECT_EQ(frame::Global_Library, nullptr);
        EXPECT_EQ(exportsettings::F_OrdemCompraDireta, nullptr);
    });
}

// Informed purchase orders: linking takes every unlinked purchase order of the chosen document and
// none of another order's; unlinking frees only this order's. Each UPDATE failed stores nothing and
// the retry stores it.
TEST_F(OrdemCompraAba, LinkAndUnlinkTouchOnlyUnlinkedRowsAndThisOrdersRows) {
    informa(1);
    // 961 repeats document 2026/901 and is unlinked, so choosing 901 has to take it along.
    exec("INSERT INTO NOVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, "
         "CODIGO_EMPRESA, "
         "CODIGO_FORNECEDOR, DATA_EMISSAO) VALUES (2026, 961, '2026/901', 1, 8001, TO_DATE('04/06/2026', "
         "'DD/MM/YYYY'))");
    // 962 carries the same document but belongs to order 802, so neither linking nor unlinking may
    // touch it.
    exec("INSERT INTO NOVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, "
         "CODIGO_EMPRESA, "
         "CODIGO_FORNECEDOR, ID_ORDEM_VENDA, DATA_EMISSAO) VALUES (2026, 962, '2026/901', 1, 8001, 802, "
         "TO_DATE('04/06/2026', 'DD/MM/YYYY'))");
    // Between the two strings only 901 and 961 change, from "-" to 801. 902 is unlinked too but is
    // another document, and it stays free.
    const std::string antes = "900>801;901>-;902>-;951>801;961>-;962>802";
    const std::string vinculadas = "900>801;901>801;902>-;951>801;961>801;962>802";
    abreOrdem(801, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        abaCompra(d);
        EXPECT_FALSE(d.b_AlteraOrdemCompra->visible());
        std::string visto;
        // The failure strikes once: the retry below succeeds without anything being reset.
        connection->failStatementContaining("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA");
        escolhe(visto, 901);
        d.clickControl(*d.b_IncluirOrdemCompra);
        EXPECT_NE(errors.find(db::Connection::kInjectedFailure), std::string::npos);
        EXPECT_EQ(vinculos(), antes);
        errors.clear();
        // escolhe appends to `visto`, so without this the titles would be there twice after the
        // retry.
        visto.clear();
        escolhe(visto, 901);
        d.clickControl(*d.b_IncluirOrdemCompra);
        EXPECT_EQ(visto, "Ano;Número O.C;Data Emissão;Fornecedor;Razão Social;Cidade;UF;Data Entrega;Valor "
                         "Total;Número Ordem;");
        EXPECT_EQ(vinculos(), vinculadas);
        // The first 2026/901 is row 961, issued a day after 951, and the second is row 901; their
        // statuses differ because each row has its own flags.
        EXPECT_EQ(compras(d), "2026/901 Baixadas;2026/951 Baixadas;2026/901 Aprovado;2026/900 Baixadas");

        ASSERT_TRUE(d.Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 901));
        connection->failStatementContaining("UPDATE NOVRA_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA");
        d.clickControl(*d.B_ExcluirOrdemCompra);
        EXPECT_NE(errors.find(db::Connection::kInjectedFailure), std::string::npos);
        EXPECT_EQ(vinculos(), vinculadas);
        errors.clear();
        // The failed unlinking is not trusted to have kept the position, so the row is chosen
        // again.
        ASSERT_TRUE(d.Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 901));
        d.clickControl(*d.B_ExcluirOrdemCompra);
        // Unlinking the one chosen row, 901, frees 961 as well, since it goes by document and
        // order; 962 keeps 802.
        EXPECT_EQ(vinculos(), "900>801;901>-;902>-;951>801;961>-;962>802");
        EXPECT_EQ(compras(d), "2026/951 Baixadas;2026/900 Baixadas");
    });
    EXPECT_EQ(errors, "");
}

} // namespace
