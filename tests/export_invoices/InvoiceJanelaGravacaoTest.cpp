// The invoice window's lookups (typed codes and searches with the transport mode and the company
// permission as bound values), its courier dispatches written at once, its save and its leaving, each
// write failed by the database at each of its statements in turn, and the generated orders.
#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "platform/data/Field.h"
#include "platform/ui/Keys.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using invoicetest::InvoiceJanelaFixture;
using invoicetest::TF_OrdemVendaExportacaoDetalhe;
using invoicetest::TF_OrdemVendaExportacaoDetalheInvoice;
using ui::BoxKind;

class InvoiceJanelaGravacao : public InvoiceJanelaFixture {
protected:
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
    ~InvoiceJanelaGravacao() override { conexao.clearStatementFailure(); }

    // The first column of each row the search shows; the row reading `escolha` is confirmed.
    void pesquisa(std::string& visto, const std::string& escolha) {
        script.window("TF_PesquisaGlobal5", [&visto, escolha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            int linha = 0;
            int achada = -1;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                visto += " " + p.Query.Fields()[0].AsString();
                if (p.Query.Fields()[0].AsString() == escolha) achada = linha;
            }
            p.DBGrid1->clickCell(achada, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
};

// Codes typed and left: the names they fill, and the refusals that keep the focus in the edit.
TEST_F(InvoiceJanelaGravacao, TypedCodesFillTheirNamesOrAreRefused) {
    const std::string inativo = " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    struct Case {
        const char* name;
        const char* edit;
        const char* texto;
        const char* campo; // the name field
        const char* nome;  // its value afterwards ("" null)
        std::optional<std::pair<BoxKind, std::string>> caixa;
    };
    const std::vector<Case> cases = {
        {"CompanyOfTheMode", "edtCompanhia", "1", "COMPANHIA_TRANSPORTE", "NORDMAR", std::nullopt},
        {"CompanyOfAnotherMode", "edtCompanhia", "2", "COMPANHIA_TRANSPORTE", "", std::nullopt},
        {"PortOfTheMode", "edtPortoDestino", "3", "DESC_PORTO_DESTINO", "HAMBURG", std::nullopt},
        {"PortOfAnotherMode", "edtPortoOrigem", "2", "DESC_PORTO_ORIGEM", "", std::nullopt},
        {"Dispatcher", "edtDespachante", "71", "RAZAO_SOCIAL_DESPACHANTE", "DESPACHA", std::nullopt},
        {"InactiveDispatcher", "edtDespachante", "72", "RAZAO_SOCIAL_DESPACHANTE", "FECHADA",
         std::pair{BoxKind::Error, "Atenção! Esse Despachante" + inativo}},
        {"PermittedBillingCompany", "DBEdit10", "2", "DESC_EMPRESA_FATURAMENTO", "Beta", std::nullopt},
        {"BillingCompanyWithoutPermission", "DBEdit10", "4", "DESC_EMPRESA_FATURAMENTO", "",
         std::pair{BoxKind::Error, std::string("Usuário sem permissão para a Empresa de Faturamento 4!")}},
        {"UnknownBillingCompany", "DBEdit10", "99", "DESC_EMPRESA_FATURAMENTO", "", std::nullopt},
        {"InactiveAgent", "edtAgente", "302", "RAZAO_SOCIAL", "PARADO",
         std::pair{BoxKind::Error, "Atenção! Esse Comag" + inativo}},
    };
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto* edit = dynamic_cast<ui::TDBEdit*>(w.findComponent(c.edit));
            ASSERT_NE(edit, nullptr);
            const bool comissao = edit->parent() == w.TabSheet2;
            w.PageControl1->selectTab(comissao ? *w.TabSheet2 : *w.TabSheet1);
            if (c.caixa) script.box(c.caixa->first, c.caixa->second);
            digita(w, *edit, comissao ? *w.DBEditPercentInvoice : *w.edtNumeroReserva, c.texto);
            EXPECT_EQ(d.Q_Invoice->FieldByName(c.campo).AsString(), c.nome);
            EXPECT_EQ(w.activeControl() == edit, c.caixa.has_value());
            // The person then erases the refused code, so that leaving the edit asks nothing more.
            if (c.caixa) {
                edit->selectAll();
                digita(w, *edit, comissao ? *w.DBEditPercentInvoice : *w.edtNumeroReserva, "");
            }
            script.verifyDone();
        }
    });
    EXPECT_EQ(errors, "");
}

// The searches list what their rules allow: the transport mode and the permitted companies bound.
TEST_F(InvoiceJanelaGravacao, SearchesListTheModesRowsAndThePermittedCompanies) {
    exec("UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'A'");
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        std::string companhias, portos, empresas;
        pesquisa(companhias, "2");
        w.clickControl(*w.btnCompanhia);
        pesquisa(portos, "2");
        w.clickControl(*w.btnPortoDestino);
        pesquisa(empresas, "3");
        w.clickControl(*w.SpeedButton4);
        EXPECT_EQ(companhias, " 2");
        EXPECT_EQ(portos, " 2");
        EXPECT_EQ(empresas, " 1 2 3");
        EXPECT_EQ(d.Q_Invoice->FieldByName("COMPANHIA_TRANSPORTE").AsString(), "AEROCARGA");
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_PORTO_DESTINO").AsString(), "GUARULHOS");
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_EMPRESA_FATURAMENTO").AsString(), "Gama");
        script.verifyDone();
    });
    EXPECT_EQ(errors, "");
}

// "Inclui Item" saves the invoice being edited first; each dispatch is then written at once. A write
// failed at any of its statements stores nothing, keeps the typed values in edit, and posting again
// stores them.
TEST_F(InvoiceJanelaGravacao, CourierDispatchesAreWrittenAtOnceAndSurviveAFailedWrite) {
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& envio = *w.Q_InvoiceEnvioBanco;
        w.PageControl1->selectTab(*w.tabEnvioDocumentos);
        EXPECT_TRUE(envio.Active());
        d.Q_Invoice->FieldByName("NUMERO_RESERVA").setAsString("RES-1");
        int falhas = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            w.clickControl(*w.b_adiciona);
            ASSERT_EQ(envio.State(), data::dsInsert);
            EXPECT_EQ(envio.FieldByName("ID_INVOICE").AsInteger(), 5);
            const std::string courier = "DHL-" + std::to_string(n);
            envio.FieldByName("NUMERO_COURRIER").setAsString(courier);
            const std::string antes = valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO");
            conexao.failStatement(n);
            try {
                envio.Post();
            } catch (const std::exception&) {
                ++falhas;
                EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO"), antes);
                EXPECT_EQ(envio.State(), data::dsEdit);
                EXPECT_EQ(envio.FieldByName("NUMERO_COURRIER").AsString(), courier);
                conexao.clearStatementFailure();
                envio.Post();
                EXPECT_EQ(
                    valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO WHERE NUMERO_COURRIER = '" +
                          courier + "' AND ID_INVOICE = 5"),
                    "1");
                continue;
            }
            conexao.clearStatementFailure();
            break;
        }
        EXPECT_GE(falhas, 1);
        EXPECT_EQ(valor("SELECT NUMERO_RESERVA FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 5"), "RES-1");
        EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);

        // Deleting: No keeps the row; a failed delete brings it back; Yes deletes it.
        const std::string total = valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO");
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        w.clickControl(*w.b_exclui);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO"), total);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        conexao.failStatement(1);
        EXPECT_THROW(w.b_excluiClick(w.b_exclui), std::exception);
        conexao.clearStatementFailure();
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO"), total);
        EXPECT_EQ(std::to_string(envio.RecordCount()), total);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        w.clickControl(*w.b_exclui);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(std::to_string(envio.RecordCount() + 1), total);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO"),
                  std::to_string(envio.RecordCount()));
        script.verifyDone();
    });
    EXPECT_EQ(errors, "");
}

// "&Grava" failed at each statement of the save: the window stays with the typed value in edit and
// nothing stored; pressing it again stores the value and closes the window.
TEST_F(InvoiceJanelaGravacao, TheSaveFailedAtEachStatementKeepsTheValueAndTheRetryStoresIt) {
    int falhas = 0;
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        const std::string reserva = "RES-" + std::to_string(n);
        bool falhou = false;
        abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
            digita(w, *w.edtNumeroReserva, *w.edtNavio, reserva);
            conexao.failStatement(n);
            w.clickControl(*w.B_Grava);
            conexao.clearStatementFailure();
            if (errors.empty()) return;
            falhou = true;
            errors.clear();
            EXPECT_EQ(w.modalResult(), 0);
            EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);
            EXPECT_EQ(d.Q_Invoice->FieldByName("NUMERO_RESERVA").AsString(), reserva);
            EXPECT_NE(valor("SELECT NUMERO_RESERVA FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 5"), reserva);
            w.clickControl(*w.B_Grava);
            EXPECT_NE(w.modalResult(), 0);
        });
        EXPECT_EQ(valor("SELECT NUMERO_RESERVA FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 5"), reserva);
        if (!falhou) break;
        ++falhas;
    }
    EXPECT_GE(falhas, 1);
    EXPECT_EQ(errors, "");
}

// "&Sair" writes the row first without the integration; under it the base close asks instead.
TEST_F(InvoiceJanelaGravacao, LeavingWritesTheRowOnlyWithoutTheIntegration) {
    struct Case {
        double osgt;
        const char* armazenado;
    };
    for (const Case& c : {Case{0, "SAIR"}, Case{1, "~"}}) {
        SCOPED_TRACE(c.osgt);
        exec("UPDATE NOVRA_VEN.INVOICE SET NUMERO_RESERVA = NULL");
        abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
            w.Parametro_OSGT = c.osgt;
            digita(w, *w.edtNumeroReserva, *w.edtNavio, "SAIR");
            if (c.osgt != 0)
                script.box(BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
            w.clickControl(*w.B_Sair);
            EXPECT_NE(w.modalResult(), 0);
        });
        EXPECT_EQ(valor("SELECT NUMERO_RESERVA FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 5"), c.armazenado);
    }
    EXPECT_EQ(errors, "");
}

// The generated orders: the invoice's container items with their order and item, and the items of
// the order a container is linked to; read once per showing, grouped by container, list and order.
TEST_F(InvoiceJanelaGravacao, GeneratedOrdersComeFromItemsAndLinkedContainersGrouped) {
    for (const char* linha : {
             "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
             "DATA_EMISSAO,"
             " CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (70, 1, 500, TO_DATE('02/03/2024', "
             "'DD/MM/YYYY'), 4, 301)",
             "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
             "DATA_EMISSAO)"
             " VALUES (71, 2, 501, TO_DATE('01/03/2024', 'DD/MM/YYYY'))",
             "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO,"
             " QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, TIPO_UNIDADE_MEDIDA) VALUES (700, 70, 1, "
             "100, 90,"
             " 1234.5, 'KG')",
             "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO,"
             " QUANTIDADE) VALUES (710, 71, 1, 5)",
             "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO,"
             " QUANTIDADE) VALUES (711, 71, 1, 6)",
             "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = 700, CODIGO_EMPRESA = 3",
             "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, SEQUENCIAL_PEDIDO)"
             " VALUES (8, 5, 'CONT-8', 71)",
             "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA)"
             " VALUES (1, 70, 4455)",
         })
        exec(linha);
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery& q = *w.Q_PedidosGerados;
        EXPECT_FALSE(q.Active());
        w.PageControl1->selectTab(*w.tabPedidosGerados);
        ASSERT_TRUE(q.Active());
        std::string linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas += q.FieldByName("NUMERO_CONTAINER").AsString() + "/" +
                      q.FieldByName("SEQUENCIAL_PEDIDO").AsString() + "/" +
                      q.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsString() + "/" +
                      q.FieldByName("CODIGO_EMPRESA").AsString() + "/" +
                      q.FieldByName("NOTA_SAIDA").AsString() + "/" +
                      q.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").AsString() + " ";
        // By order date: the linked container's order (1 March) before the item's order (2 March).
        EXPECT_EQ(linhas, "CONT-8/71/710/2// CONT-8/71/711/2// CONT-7/70/700/3/4455/LINDQVIST ");
        EXPECT_EQ(w.cxGridPedidosGeradosDBBandedTableView1->groupColumns().size(), 3u);
        EXPECT_FALSE(w.cxGridPedidosGeradosDBBandedTableView1->optionsData().editing);
        // Read once per showing: a row added since is not shown until the next one.
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO)"
             " VALUES (712, 71, 1)");
        w.PageControl1->selectTab(*w.TabSheet1);
        w.PageControl1->selectTab(*w.tabPedidosGerados);
        EXPECT_EQ(q.RecordCount(), 3);
    });
    EXPECT_EQ(errors, "");
}

} // namespace
