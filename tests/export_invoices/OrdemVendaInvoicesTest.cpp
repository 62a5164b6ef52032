// The invoice rows of the order window: the invoice statement's totals and lookups, a new invoice's
// defaults, the head-office numbering, the checks before a post, each change written at once (failing
// at each of its statements in turn), the refused and failing deletes, the totals kept in the row, the
// transport captions, the exchange check, the side panel and the keyboard expand and collapse.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/MemDataSet.h"
#include "platform/rtl/Error.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;
using Detalhe = TF_OrdemVendaExportacaoDetalhe;

// Seeds one database with orders, partners and three invoices, then drives the real order window
// against it. A test passes an action to naOrdem, which opens the window on an order, runs the
// action on the invoice tab and discards what is still open; the test then reads the stored rows
// back with valor. The seeded rows and any exec changes last for the whole test, so cases run in a
// loop build on one another unless they reset or delete what they touched. Failure tests arm the
// shared connection to fail at its nth statement.
class OrdemVendaInvoices : public OrdemVendaFixture {
protected:
    // Orders 11 and 21 are updated here, not inserted, so the base fixture has to have created
    // them first. Entity 1 is active and entity 2 is not; agent 602 and dispatcher 702 hang on
    // entity 2, which is what makes them inactive partners.
    OrdemVendaInvoices() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        for (
            const char* linha : {
                "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 1, "
                "'ATIVA', 1)",
                "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (2, 2, "
                "'INATIVA', 0)",
                "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 1, "
                "'Kessel')",
                "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
                "ID_TIPO_COMISSAO) VALUES (601, 1, 'AGENTE ATIVO', 1)",
                "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) "
                "VALUES "
                "(602, 2, 'AGENTE INATIVO')",
                "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
                "(701, "
                "1, 'DESPACHANTE')",
                "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
                "(702, "
                "2, 'DESPACHANTE INATIVO')",
                "INSERT INTO NOVRA_VEN.COMPANHIA_TRANSPORTE (ID_COMPANHIA_TRANSPORTE, DESCRICAO) VALUES (1, "
                "'MAERSK')",
                "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO) VALUES (1, 'SANTOS')",
                "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO) VALUES (2, 'ROTTERDAM')",
                "INSERT INTO NOVRA_VEN.SITUACAO_INVOICE (ID_SITUACAO_INVOICE, DESCRICAO) VALUES (1, "
                "'ABERTA')",
                "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 4, NUMERO_REFERENCIA_FRIGORIFICO = "
                "'REF-11', TIPO_COMISSAO = 'G', CODIGO_AGENTE = 601, PERCENTUAL_COMISSAO = 2, DADOS_BANCO = "
                "'BANCO X', CODIGO_DESPACHANTE = 701 WHERE ID_ORDEM_VENDA = 11",
                "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 4 WHERE ID_ORDEM_VENDA = 21",
                // What saving order 11 asks: a production company.
                "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, "
                "2, 1)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                "ID_ORDEM_VENDA, "
                "CODIGO_EMPRESA) VALUES (3, 11, 2)",
                "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET MASCARA_NUMERO_RE = ' 99/9999999-999', "
                "ULTIMO_NUMERO_INVOICE = 41 WHERE CODIGO_EMPRESA = 1",
                // 901: two containers, products sold by weight and by unit, a billed shipping order
                // with its output invoice.
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
                "ID_COMPANHIA_TRANSPORTE, PORTO_ORIGEM, PORTO_DESTINO, CODIGO_EMPRESA_FATURAMENTO, "
                "ID_SITUACAO_INVOICE, CODIGO_AGENTE, CODIGO_DESPACHANTE, TIPO_COMISSAO, PERCENTUAL_COMISSAO, "
                "VALOR_TAXA_CAMBIO) VALUES (901, '901/24', 11, 'M', 1, 1, 2, 1, 1, 601, 701, 'G', 2, 5)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO, SITUACAO, "
                "VALOR_FRETE) VALUES (1, 901, 100, 'F', 10.5)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO, SITUACAO, "
                "VALOR_FRETE) VALUES (2, 901, 200, 'A', 4.5)",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO, VALOR, VALOR_FRETE) VALUES (1, "
                "1, "
                "1, 'P', 10, 10.456, 2.5, 0.1)",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, QUANTIDADE_EXPEDIDO, VALOR, VALOR_FRETE) "
                "VALUES "
                "(2, 1, 1, 'U', 4, 3, 1.111, 0.2)",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR) VALUES (3, 2, 1, 'U', 2, 7.005)",
                "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SITUACAO) VALUES (100, 'F')",
                "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SITUACAO) VALUES (200, 'A')",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, VALOR_TOTAL) "
                "VALUES (1, 100, 250.1)",
                // 902: nothing but its number; road transport.
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
                "VALOR_TAXA_CAMBIO, TIPO_COMISSAO) VALUES (902, '902/24', 11, 'R', 3.3, 'G')",
                // 903: thirty lines of 0.1, which binary sums would not keep exact.
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
                "VALOR_TAXA_CAMBIO, TIPO_COMISSAO) VALUES (903, '903/24', 11, 'A', 1.1, 'G')",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (3, 903)",
            })
            exec(linha);
        // The ids run from 100 to 129, clear of products 1 to 3 above. All thirty go into
        // container 3 of invoice 903, so its sale value has to be exactly 3.
        for (int i = 0; i < 30; ++i)
            exec("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                 "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, QUANTIDADE_EXPEDIDO, VALOR) VALUES (" +
                 std::to_string(100 + i) + ", 3, 1, 'U', 1, 1, 0.1)");
    }
    // A test that stops early can leave a failure armed. It is cleared here because this
    // destructor runs before the base fixture's, whose own clean-up may still use the connection.
    ~OrdemVendaInvoices() override { conexao().clearStatementFailure(); }

    // Statement counts and armed failures belong to this connection, so the failure tests work
    // only as long as the window sends its statements through it.
    db::Connection& conexao() { return *connection; }

    // Runs `acao` in the detail window on order `id` with the invoice tab loaded, then leaves the
    // window dropping what the header did not save.
    void naOrdem(int id, const std::function<void(Detalhe&)>& acao, int empresa = 1) {
        // The list window is opened once and kept, since looped cases call this method many times
        // within one test.
        if (lista == nullptr) abre();
        // The order has to be in the filtered list for the Locate below to find it, so an order of
        // another company needs `empresa`: 4 for order 41, 2 for order 21.
        filtra(empresa, "A", "C");
        // A failed ASSERT returns from this method only. The calling test goes on, without its
        // action having run.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        // The handler is only registered here; it runs when the click on B_Altera below opens the
        // window. Expectations on the window therefore have to be inside `acao`, and checks of the
        // stored rows after naOrdem returns.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<Detalhe&>(f);
            d.PageControl1->selectTab(*d.TabInvoices);
            acao(d);
            // An action that has set a modal result is already closing the window, so the clean-up
            // and the exit click are skipped.
            if (d.modalResult() != ui::mrNone) return;
            // The invoice row is dropped first, then the header's open edit, then the header
            // changes already posted to its cache. With all three gone, the exit button finds
            // nothing left to save.
            d.Q_Invoice->Cancel();
            tabela().Cancel();
            tabela().CancelUpdates();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // The ASSERT leaves only this helper. If the invoice is missing, the action continues on
    // whatever row was current before.
    static void vaiPara(Detalhe& d, int idInvoice) {
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", idInvoice));
    }
    // Joins the field texts with "|". The separator is added only once the text is non-empty, so
    // the first field named must have a value for the later positions to line up. Numbers come out
    // with a decimal comma, such as "43,47".
    static std::string campos(const data::TDataSet& q, const std::vector<const char*>& nomes) {
        std::string texto;
        for (const char* nome : nomes)
            texto += (texto.empty() ? "" : "|") + q.FieldByName(nome).AsString();
        return texto;
    }
    // The reservation a case types: its name cut to the column's width.
    static std::string reserva(const char* caso) { return std::string(caso).substr(0, 30); }
    // A new invoice row with the defaults and the case's reservation typed, ready to post.
    static void novaInvoice(Detalhe& d, const char* caso) {
        // Insert fills in the defaults, so the reservation is typed after it. armazenada and apaga
        // find the row by that text, which means the names of cases within a test must differ in
        // their first 30 characters; "AutomaticInTheCallersTransaction" has 32 and loses its last
        // two.
        d.Q_Invoice->Insert();
        d.Q_Invoice->FieldByName("NUMERO_RESERVA").setAsString(reserva(caso));
    }
    // "number count" of the stored invoices with the case's reservation; "~" for none.
    std::string armazenada(const char* caso) {
        // Grouping by number gives no row at all when nothing is stored, where a plain count would
        // give 0. One invoice numbered 43 reads "43 1"; the same number stored twice would read
        // "43 2".
        return valor(
            "SELECT NUMERO_INVOICE || ' ' || COUNT(*) FROM NOVRA_VEN.INVOICE WHERE NUMERO_RESERVA = '" +
            reserva(caso) + "' GROUP BY NUMERO_INVOICE");
    }
    // Deletes straight in the database, past the window's checks. Cases need it to free the number
    // they used: two numbering cases both expect 43, and the second would skip it if the first
    // one's invoice were still there.
    void apaga(const char* caso) {
        exec("DELETE FROM NOVRA_VEN.INVOICE WHERE NUMERO_RESERVA = '" + reserva(caso) + "'");
    }
};

// Invoice 902 has no containers, company, ports or partners, and 903 has no partners either. Both
// must still be listed, with zeros and empty texts, which inner joins would not allow.
TEST_F(OrdemVendaInvoices, TheStatementGivesEachInvoiceItsTotalsAndLookupsWithOuterJoins) {
    naOrdem(11, [&](Detalhe& d) {
        const std::vector<const char*> nomes = {"ID_INVOICE",
                                                "VALOR_MOEDA_VENDA",
                                                "VALOR_MOEDA_NACIONAL",
                                                "VALOR_FRETE",
                                                "COMPANHIA_TRANSPORTE",
                                                "DESC_PORTO_ORIGEM",
                                                "DESC_PORTO_DESTINO",
                                                "DESC_MODO_TRANSPORTE",
                                                "RAZAO_SOCIAL_DESPACHANTE",
                                                "DESC_EMPRESA_FATURAMENTO",
                                                "DESCRICAO_SITUACAO",
                                                "RAZAO_SOCIAL"};
        // Walks the dataset to its end, so the cursor is no longer on a chosen invoice afterwards;
        // later steps have to locate their row again.
        auto linhas = [&] {
            std::vector<std::string> todas;
            for (d.Q_Invoice->First(); !d.Q_Invoice->Eof(); d.Q_Invoice->Next())
                todas.push_back(campos(*d.Q_Invoice, nomes));
            return todas;
        };
        // Weight cut to 10.45 x 2.5 = 26.13; 3 shipped x 1.111 = 3.33; nothing shipped: 2 ordered x
        // 7.005 = 14.01. Freight of the containers.
        EXPECT_EQ(linhas(),
                  (std::vector<std::string>{
                      "901|43,47|250,1|15|MAERSK|SANTOS|ROTTERDAM|Marítimo|DESPACHANTE|Alfa|ABERTA|AGENTE "
                      "ATIVO",
                      "902|0|0|0||||Rodoviário||||", "903|3|0|0||||Aéreo||||"}));
        // The footer adds the rounded row values: 43.47 + 0 + 3 = 46.47. The national value of 901
        // is the 250.1 of its output invoice, not the sale value times its rate of 5.
        EXPECT_EQ(d.DTVInvoice->footerSummaryValue(d.somaValorMoedaVenda).asDouble(), 46.47);
        // The parameter changes behind the open window. Running the tab's show handler makes the
        // window take it up, and the freight of 901 goes from 15, the sum of its containers, to
        // 1.8, the sum over its products.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 1 WHERE CODIGO_EMPRESA = 1");
        d.TabDadosShow(d.TabDados);
        vaiPara(d, 901);
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_FRETE").AsString(), "1,8"); // on each item: 1 + 0.8

        EXPECT_EQ(campos(*d.Q_Invoice, {"VALOR_FRETE", "VALOR_TAXA_CAMBIO", "PERCENTUAL_COMISSAO"}),
                  "1,8|5|2");
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_TAXA_CAMBIO").DisplayFormat(), ",0.0000");
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_PREVISTO").DisplayFormat(), ",0.00");
        // The stored mask starts with a blank, which is trimmed. The added ";0" is the mask part
        // that keeps the literal characters out of the field's value, so the slash and dash are
        // shown but not stored.
        EXPECT_EQ(d.Q_Invoice->FieldByName("NUMERO_RE").EditMask(), "99/9999999-999;0");
        EXPECT_EQ(d.Q_Invoice->FieldByName("NUMERO_SD").EditMask(), "");
    });
}

// The detail levels hang on each other through their master views: products under containers,
// containers under invoices. An invoice row can only show its own containers if this chain is
// intact.
TEST_F(OrdemVendaInvoices, TheGridNestsContainersAndProductsUnderReadOnlyInvoiceColumns) {
    naOrdem(11, [&](Detalhe& d) {
        EXPECT_EQ(d.DTVInvoice->site(), d.cxGrid1);
        EXPECT_EQ(d.DTVContainer->masterView(), d.DTVInvoice);
        EXPECT_EQ(d.DTVContainerProduto->masterView(), d.DTVContainer);
        // The two value columns take the order's currency signs as captions when the window opens.
        std::string colunas;
        // The first ten columns are named by caption and the last two by field name, because the
        // captions of those two depend on the order's currencies. An editable column would add a
        // "*", so the expected text without one also proves that all twelve are read-only.
        for (int i = 0; i < d.DTVInvoice->columnCount(); ++i) {
            ui::TcxGridDBColumn* coluna = d.DTVInvoice->column(i);
            colunas += (i < 10 ? coluna->caption() : coluna->fieldName()) +
                       (coluna->optionsEditing() ? "*" : "") + ";";
        }
        EXPECT_EQ(colunas,
                  "Invoice;No. Reserva;Modo de Transporte;Navio;Dead Line;Número BL;Data BL;Expectativa "
                  "Saída;Expectativa Chegada;Frete;VALOR_MOEDA_VENDA;VALOR_MOEDA_NACIONAL;");
        // Record 0 is invoice 901, and its detail rows are its two containers.
        EXPECT_EQ(d.DTVContainer->detailRowsOf(0), (std::vector<int>{0, 1}));
    });
}

// The defaults come from two places: commission, bank data for the commission, dispatcher and
// number from the order, and the transport from the invoice with the highest id, here 903.
TEST_F(OrdemVendaInvoices, ANewInvoiceTakesTheOrdersDefaultsAndTheLatestInvoicesTransport) {
    struct Case {
        const char* name;
        const char* sql;       // run before the insert
        const char* transport; // modo, company, ports, bank data, descriptions
        const char* numero;
    };
    // The cases build on one another and must keep this order. The first removes the company from
    // all invoices, and the new row then gets mode M with nothing copied, although 903 has mode A.
    // The second completes 903, and the third relies on that while switching the numbering. Ports
    // 2 and 1 are swapped against 901's, so ROTTERDAM comes before SANTOS.
    const Case cases[] = {
        {"LatestInvoiceLacksACompany", "UPDATE NOVRA_VEN.INVOICE SET ID_COMPANHIA_TRANSPORTE = NULL",
         "M|||||||||", "REF-11"},
        {"LatestInvoiceTransportIsCopied",
         "UPDATE NOVRA_VEN.INVOICE SET ID_COMPANHIA_TRANSPORTE = 1, PORTO_ORIGEM = 2, PORTO_DESTINO = 1, "
         "DADOS_BANCO = 'DB903', BANCO_CO_RESPONSAVEL = 'CO903' WHERE ID_INVOICE = 903",
         "A|1|2|1|DB903|CO903|Aéreo|MAERSK|ROTTERDAM|SANTOS", "REF-11"},
        {"AutomaticNumberingLeavesTheNumberEmpty",
         "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 1",
         "A|1|2|1|DB903|CO903|Aéreo|MAERSK|ROTTERDAM|SANTOS", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(c.sql);
        naOrdem(11, [&](Detalhe& d) {
            // Only Insert is called, without a post, so all the values below are set while the row
            // is being created.
            d.Q_Invoice->Insert();
            ASSERT_EQ(d.Q_Invoice->State(), data::dsInsert);
            // The order's DADOS_BANCO, "BANCO X", goes into DADOS_BANCO_COMISSAO. The invoice's
            // own DADOS_BANCO is copied from the latest invoice and is checked with the transport
            // fields.
            EXPECT_EQ(campos(*d.Q_Invoice, {"PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "DADOS_BANCO_COMISSAO",
                                            "ID_ORDEM_VENDA", "VALOR_TAXA_CAMBIO", "VALOR_MOEDA_VENDA",
                                            "VALOR_MOEDA_NACIONAL", "VALOR_FRETE", "TIPO_DECLARACAO_EXP",
                                            "CODIGO_EMPRESA_FATURAMENTO", "DESC_EMPRESA_FATURAMENTO",
                                            "CODIGO_DESPACHANTE", "NUMERO_INVOICE"}),
                      std::string("2|G|BANCO X|11|0|0|0|0|0|1|Alfa|701|") + c.numero);
            // The id is assigned at the insert, while an automatic number stays empty until the
            // post.
            EXPECT_FALSE(d.Q_Invoice->FieldByName("ID_INVOICE").IsNull());
            EXPECT_EQ(campos(*d.Q_Invoice,
                             {"MODO_TRANSPORTE", "ID_COMPANHIA_TRANSPORTE", "PORTO_ORIGEM", "PORTO_DESTINO",
                              "DADOS_BANCO", "BANCO_CO_RESPONSAVEL", "DESC_MODO_TRANSPORTE",
                              "COMPANHIA_TRANSPORTE", "DESC_PORTO_ORIGEM", "DESC_PORTO_DESTINO"}),
                      c.transport);
        });
    }
}

// The importer is the order's CODIGO_CLIENTE. The refusal comes at the insert, before there is a
// row to fill in.
TEST_F(OrdemVendaInvoices, AnOrderWithoutImporterRefusesTheInvoice) {
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = NULL WHERE ID_ORDEM_VENDA = 11");
    naOrdem(11, [&](Detalhe& d) {
        script.box(ui::BoxKind::Information, "É necessário informar o importador!");
        // The Abort leaves the dataset browsing with no half-made row. The window also moves from
        // the invoice tab, which naOrdem had selected, to TabDados.
        EXPECT_THROW(d.Q_Invoice->Insert(), rtl::Abort);
        EXPECT_EQ(d.Q_Invoice->State(), data::dsBrowse);
        EXPECT_EQ(d.PageControl1->activePage(), d.TabDados);
    });
}

// Posted outside any transaction: the change is written in one of its own.
TEST_F(OrdemVendaInvoices, AutomaticNumbersComeFromTheHeadOfficeCounterAndSkipTakenOnes) {
    struct Case {
        const char* name;
        const char* sql;
        int empresa;
        int ordem;
        const char* numero;
        const char* contadores; // head office's, branch's
    };
    const Case cases[] = {
        {"ManualKeepsThePlantReference",
         "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE "
         "= 0",
         1, 11, "REF-11", "41|7"},
        {"TakenNumberIsSkipped", "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 1",
         1, 11, "43", "43|7"},
        {"SuffixMakesOtherNumbers",
         "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 1, "
         "SUFIXO_NUMERACAO_INVOICE "
         "= 'A'",
         1, 11, "42/A", "42|7"},
        {"BranchUsesTheHeadOfficesCounter",
         "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = DECODE(CODIGO_EMPRESA, 4, "
         "1, "
         "0)",
         4, 41, "43", "43|7"},
    };
    // Invoice 800 belongs to order 12, yet its number counts as taken for order 11 too. With the
    // counter at 41, the first candidate is 42, which is taken, and the next is 43. With suffix A
    // the candidate is "42/A", which differs from "42" and is free.
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (800, '42', 12)");
    exec("INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 4)");
    // Company 4 becomes a branch of company 1 and gets a counter of its own at 7. That counter has
    // to stay at 7 when the branch numbers an invoice, since the raise goes to the head office's
    // row.
    exec("INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 4)");
    exec("INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, UTILIZA_INTEGRACAO_OSGT, "
         "ULTIMO_NUMERO_INVOICE) VALUES (4, 0, 7)");
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
         "CODIGO_CLIENTE, "
         "PAIS_DESTINO, TIPO_COMISSAO) VALUES (41, 4, 'filial', 'C', 4, 55, 'S')");
    exec(
        "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (801, 'F-1', 41)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the counters back to 7 for the branch and 41 for the other companies, and removes
        // the suffix, so a case does not start from the previous one's raises. The automatic
        // numbering flag is not reset here; the case's own statement sets it.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ULTIMO_NUMERO_INVOICE = DECODE(CODIGO_EMPRESA, 4, 7, "
             "41), "
             "SUFIXO_NUMERACAO_INVOICE = NULL");
        exec(c.sql);
        naOrdem(
            c.ordem,
            [&](Detalhe& d) {
                novaInvoice(d, c.name);
                d.Q_Invoice->Post();
                // Post alone has to write the row: no separate apply is called, and nothing may be
                // left waiting in the cache.
                EXPECT_FALSE(d.Q_Invoice->UpdatesPending());
                EXPECT_EQ(d.Q_Invoice->FieldByName("NUMERO_INVOICE").AsString(), c.numero);
            },
            c.empresa);
        EXPECT_EQ(armazenada(c.name), std::string(c.numero) + " 1");
        // Each MAX over a DECODE picks the counter of one company, which brings both into one
        // text. "43|7" means that the head office went through 42 and 43 and that the branch was
        // not touched.
        EXPECT_EQ(
            valor("SELECT NVL(TO_CHAR(MAX(DECODE(CODIGO_EMPRESA, 1, ULTIMO_NUMERO_INVOICE))), '~') || '|' "
                  "|| NVL(TO_CHAR(MAX(DECODE(CODIGO_EMPRESA, 4, ULTIMO_NUMERO_INVOICE))), '~') FROM "
                  "NOVRA_VEN.PARAMETRO_EXPORTACAO"),
            c.contadores);
        // Without this the stored number would still be taken in the next case, and the new row
        // would be the latest invoice of the order.
        apaga(c.name);
    }
}

// The question depends on two things together: the commission has changed, and the invoice has a
// billed container. Invoice 901 has one and 902 does not, so each condition is also tried without
// the other.
TEST_F(OrdemVendaInvoices, ChangingTheCommissionOfABilledInvoiceAsksBeforeItIsStored) {
    struct Case {
        const char* name;
        int invoice;
        const char* campo;
        const char* valor;
        int resposta; // 0: no question
        const char* armazenado;
    };
    const Case cases[] = {
        {"ObservationOnly", 901, "OBSERVACAO", "nova", 0, "2|nova"},
        {"PercentWithoutBilledContainer", 902, "PERCENTUAL_COMISSAO", "3", 0, "3|~"},
        {"PercentOnBilledAnswerYes", 901, "PERCENTUAL_COMISSAO", "4", ui::mrYes, "4|~"},
        {"PercentOnBilledAnswerNo", 901, "PERCENTUAL_COMISSAO", "5", ui::mrNo, "2|~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets all the invoices, since a case answered with yes leaves its new percentage
        // stored.
        exec("UPDATE NOVRA_VEN.INVOICE SET OBSERVACAO = NULL, PERCENTUAL_COMISSAO = 2");
        naOrdem(11, [&](Detalhe& d) {
            vaiPara(d, c.invoice);
            d.Q_Invoice->Edit();
            d.Q_Invoice->FieldByName(c.campo).setAsString(c.valor);
            // The boxes are scripted before the post because they appear while it runs. A no
            // brings a second box, and the post then aborts.
            if (c.resposta != 0)
                script.box(ui::BoxKind::Confirmation, "Deseja calcular comissão?", c.resposta);
            if (c.resposta == ui::mrNo) {
                script.box(ui::BoxKind::Confirmation, "Operação cancelada pelo Usuário");
                EXPECT_THROW(d.Q_Invoice->Post(), rtl::Abort);
                // Unlike a refused partner, which leaves the row in edit, a no to this question
                // throws away the typed percentage and shows the stored 2 again.
                EXPECT_EQ(d.Q_Invoice->State(), data::dsBrowse); // the edit is cancelled
                EXPECT_EQ(d.Q_Invoice->FieldByName("PERCENTUAL_COMISSAO").AsString(), "2");
            } else {
                d.Q_Invoice->Post();
            }
        });
        // Read after the window has closed, so this is the stored row and not the dataset's copy.
        // "2|~" stands for an unchanged percentage and an empty observation.
        EXPECT_EQ(
            valor("SELECT PERCENTUAL_COMISSAO || '|' || NVL(OBSERVACAO, '~') FROM NOVRA_VEN.INVOICE WHERE "
                  "ID_INVOICE = " +
                  std::to_string(c.invoice)),
            c.armazenado);
    }
}

// Invoice 902 starts with neither agent nor dispatcher, so the code typed by the case is the only
// partner the post has to check.
TEST_F(OrdemVendaInvoices, AnInactiveOrUnknownPartnerStopsThePost) {
    struct Case {
        const char* name;
        const char* campo;
        const char* codigo;
        const char* erro; // empty: a conversion error, no box
    };
    const Case cases[] = {
        {"InactiveAgent", "CODIGO_AGENTE", "602",
         "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"InactiveDispatcher", "CODIGO_DESPACHANTE", "702",
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"UnknownAgent", "CODIGO_AGENTE", "999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        naOrdem(11, [&](Detalhe& d) {
            vaiPara(d, 902);
            d.Q_Invoice->Edit();
            d.Q_Invoice->FieldByName(c.campo).setAsString(c.codigo);
            // An inactive partner is found and refused with a box and an Abort. Code 999 has no
            // row at all, so the post fails with another exception and no box may be scripted.
            if (*c.erro != '\0') {
                script.box(ui::BoxKind::Error, c.erro);
                EXPECT_THROW(d.Q_Invoice->Post(), rtl::Abort);
            } else {
                EXPECT_ANY_THROW(d.Q_Invoice->Post());
            }
            // The row stays in edit with the typed code, so the user can correct it. naOrdem
            // cancels it afterwards, which gives the next case an untouched 902.
            EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);
            EXPECT_EQ(d.Q_Invoice->FieldByName(c.campo).AsString(), c.codigo);
        });
        EXPECT_EQ(
            valor("SELECT NVL(TO_CHAR(CODIGO_AGENTE), '~') || NVL(TO_CHAR(CODIGO_DESPACHANTE), '~') FROM "
                  "NOVRA_VEN.INVOICE WHERE ID_INVOICE = 902"),
            "~~");
    }
}

// The invoice window's save runs the base save: its transaction, the post (numbering, checks and the
// write at once), the commit. Each statement fails in turn: nothing stays stored, the typed row stays,
// and the retry stores it once.
TEST_F(OrdemVendaInvoices, EachStatementOfAnInvoicesSaveFailsInTurnAndTheRetryStoresIt) {
    struct Case {
        const char* name;
        bool automatica;
        bool transacaoDoChamador;
    };
    const Case cases[] = {
        {"ManualInTheCallersTransaction", false, true},
        {"AutomaticInTheCallersTransaction", true, true},
        {"AutomaticInItsOwnTransaction", true, false},
    };
    for (const Case& c : cases) {
        exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = ") +
             (c.automatica ? "1" : "0"));
        // The failure moves on by one statement in each round. When the save needs fewer than n
        // statements, the armed failure is never reached, the save succeeds and the loop ends. The
        // limit of 40 only stops a loop that would not end by itself.
        bool falhou = true;
        for (int n = 1; falhou && n < 40; ++n) {
            SCOPED_TRACE(std::string(c.name) + " failing statement " + std::to_string(n));
            naOrdem(11, [&](Detalhe& d) {
                novaInvoice(d, c.name);
                // An active agent gives the partner check a code to look up during the save.
                d.Q_Invoice->FieldByName("CODIGO_AGENTE").setAsString("601");
                // Both ways end in the same Post. GravaRegistro wraps it in the caller's
                // transaction, while a bare Post has to open and finish its own.
                auto grava = [&] {
                    if (c.transacaoDoChamador)
                        forms::GravaRegistro(*d.Q_Invoice, forms::Aplicacao::PrimeiroErro, {});
                    else
                        d.Q_Invoice->Post();
                };
                // The count is taken right before arming, so that statement n is the nth of the
                // save and not one sent while opening the window or creating the row.
                const int antes = conexao().statementsReceived();
                conexao().failStatement(n);
                // The exception is swallowed because it does not decide the outcome: the statement
                // count below tells whether the nth statement was reached.
                try {
                    grava();
                } catch (const std::exception&) {
                }
                conexao().clearStatementFailure();
                falhou = conexao().statementsReceived() - antes >= n;
                // Here the save went through, so there is nothing to retry. The checks after
                // naOrdem cover this round as well.
                if (!falhou) return;
                // Read on the same connection, so a row left behind by an incomplete rollback
                // would show up here.
                EXPECT_EQ(armazenada(c.name), "~");
                EXPECT_TRUE(forms::EmEdicao(*d.Q_Invoice));
                EXPECT_EQ(d.Q_Invoice->FieldByName("NUMERO_RESERVA").AsString(), reserva(c.name));
                // The retry uses the same row without typing it again, which works only if the
                // failed save left its values and its edit state alone.
                grava();
                EXPECT_FALSE(d.Q_Invoice->UpdatesPending());
            });
            // Only the ending " 1" is checked, because the counter moves on from round to round
            // and the automatic number with it. The size is tested first: for "~", size() - 2
            // would wrap round to a huge position and compare would throw.
            const std::string gravada = armazenada(c.name);
            EXPECT_TRUE(gravada.size() > 2 && gravada.compare(gravada.size() - 2, 2, " 1") == 0) << gravada;
            // A manual number is the order's REF-11, an automatic one comes from the counter and
            // has no REF in it, so the two sides must agree.
            EXPECT_EQ(armazenada(c.name).find("REF") == std::string::npos, c.automatica);
            apaga(c.name);
        }
        // Fails if the loop stopped at its limit while statements were still failing, in which
        // case the end of the save would be untested.
        EXPECT_FALSE(falhou);
    }
}

// The user is asked first, and the containers are looked at only after a yes. The refusal leaves
// 901 as the current row with no deletion waiting.
TEST_F(OrdemVendaInvoices, AnInvoiceWithContainersIsNotDeleted) {
    naOrdem(11, [&](Detalhe& d) {
        vaiPara(d, 901);
        script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        script.box(ui::BoxKind::Warning,
                   "Invoice possui containers vinculados e não pode ser excluída! Exclua os "
                   "containers antes de excluir a invoice.");
        EXPECT_THROW(d.b_excluiClick(d.b_exclui), rtl::Abort);
        EXPECT_EQ(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), 901);
        EXPECT_FALSE(d.Q_Invoice->UpdatesPending());
    });
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 901"), "1");
}

// Works like the save test, with n moving on until the delete gets through. A failed round must
// leave 902 stored, since the next round deletes the same invoice; the first complete round
// removes it and ends the loop.
TEST_F(OrdemVendaInvoices, EachStatementOfADeleteFailsInTurnAndTheRowComesBack) {
    bool falhou = true;
    for (int n = 1; falhou && n < 10; ++n) {
        SCOPED_TRACE("failing statement " + std::to_string(n));
        naOrdem(11, [&](Detalhe& d) {
            vaiPara(d, 902);
            script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            const int antes = conexao().statementsReceived();
            conexao().failStatement(n);
            try {
                d.b_excluiClick(d.b_exclui);
            } catch (const std::exception&) {
            }
            conexao().clearStatementFailure();
            // Reaching the nth statement is what counts as a failure, whether or not an exception
            // came out of the click handler.
            falhou = conexao().statementsReceived() - antes >= n;
            if (!falhou) return;
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 902"), "1");
            // The row has to be back in the dataset as well, and not marked as deleted, or a later
            // apply would repeat the delete.
            EXPECT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 902));
            EXPECT_FALSE(d.Q_Invoice->UpdatesPending());
        });
    }
    EXPECT_FALSE(falhou);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 902"), "0");
}

// The recomputed values are put into the current row without posting it. One statement is sent for
// the reading, and the row must look neither edited nor pending afterwards.
TEST_F(OrdemVendaInvoices, TotalsAreRecomputedFromTheContainersInDecimalWithoutAWrite) {
    struct Case {
        const char* name;
        int invoice;
        int fob;
        const char* totais; // venda, nacional, frete
    };
    // These totals use ordered quantities and no rounding per line, so they differ from the
    // list's: 10 x 2.5 + 4 x 1.111 + 2 x 7.005 = 43.454, against 43.47 there. Invoice 903 has no
    // output invoice, so its national value is the sale value times the rate; the list shows 0 for
    // it.
    const Case cases[] = {
        // Output invoice total as the national value.
        {"OutputInvoice", 901, 0, "43,454|250,1|15"},
        {"FreightOnItems", 901, 1, "43,454|250,1|1,8"},
        {"NoContainers", 902, 0, "0|0|0"},
        // 30 x 0.1 is 3 and 3 x 1.1 is 3.3, where binary doubles drift.
        {"SaleTimesRate", 903, 0, "3|3,3|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = " + std::to_string(c.fob));
        naOrdem(11, [&](Detalhe& d) {
            vaiPara(d, c.invoice);
            const int antes = conexao().statementsReceived();
            d.RecalculaTotalInvoice();
            // The single statement is the read of the totals. A second one would mean that the row
            // had been written.
            EXPECT_EQ(conexao().statementsReceived() - antes, 1);
            EXPECT_EQ(campos(*d.Q_Invoice, {"VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE"}),
                      c.totais);
            EXPECT_EQ(d.Q_Invoice->State(), data::dsBrowse);
            EXPECT_FALSE(d.Q_Invoice->UpdatesPending());
            // An edit keeps them; the totals do not count as a change of the row.
            d.Q_Invoice->Edit();
            EXPECT_EQ(campos(*d.Q_Invoice, {"VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE"}),
                      c.totais);
            EXPECT_FALSE(d.Q_Invoice->Modified());
            // Recomputing during an edit must neither post nor cancel it, since the user may still
            // be typing in the row.
            d.RecalculaTotalInvoice();
            EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);
            d.Q_Invoice->Cancel();
        });
    }
}

TEST_F(OrdemVendaInvoices, TransportCaptionsFollowTheCurrentInvoicesMode) {
    // Mode X is none of the modes that have captions of their own.
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE) VALUES "
         "(904, '904/24', 11, 'X')");
    struct Case {
        int invoice;
        const char* captions; // navio, BL, data BL, dead line visible
    };
    // The order matters. 904 comes straight after the road invoice 902 and keeps its captions, and
    // 903 comes last to show that the dead line column returns after being hidden.
    const Case cases[] = {
        {901, "Navio|Número BL|Data BL|1"},
        {902, "No. Veículo|Número Doc. Transporte|Data Doc. Transporte|0"},
        {904, "No. Veículo|Número Doc. Transporte|Data Doc. Transporte|0"}, // other: unchanged
        {903, "No. Vôo|Número AWB|Data AWB|1"},
    };
    // All cases share one window, because the captions carried over from the previous row are part
    // of what is checked.
    naOrdem(11, [&](Detalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.invoice);
            vaiPara(d, c.invoice);
            EXPECT_EQ(d.DTVInvoiceNOME_NAVIO->caption() + "|" + d.DTVInvoiceNUMERO_BL->caption() + "|" +
                          d.DTVInvoiceDATA_BL->caption() + "|" +
                          (d.DTVInvoiceDEAD_LINE_CARGA->visible() ? "1" : "0"),
                      c.captions);
            // Captions of different lengths must not change the column's width.
            EXPECT_EQ(d.DTVInvoiceNOME_NAVIO->width(), 110);
        }
    });
}

TEST_F(OrdemVendaInvoices, ANegotiatedExchangeNeedsDateAndRate) {
    struct Case {
        const char* name;
        const char* cambio;
        bool data;
        double taxa;
        bool recusa;
    };
    const Case cases[] = {
        {"NegotiatedWithoutDate", "N", false, 5, true},
        {"NegotiatedWithZeroRate", "N", true, 0, true},
        {"NegotiatedComplete", "N", true, 5, false},
        {"MarketWithoutAnything", "M", false, 0, false},
    };
    naOrdem(11, [&](Detalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // validaCambio is given any dataset with these three fields, so a small one in memory
            // is enough. It is built anew for each case and holds a single record, which is
            // therefore the current one.
            data::TMemDataSet container{"Q_Container"};
            container.FieldDefs().Add("CAMBIO", data::ftString, 1);
            container.FieldDefs().Add("DATA_TAXA_CAMBIO", data::ftDateTime);
            container.FieldDefs().Add("VALOR_TAXA_CAMBIO", data::ftFloat);
            container.CreateDataSet();
            // 45000.0 is a date as a day count; only whether it is null matters here. A rate of
            // zero is refused just like a missing date.
            container.AppendRecord(
                {rtl::Variant(c.cambio), c.data ? rtl::Variant(45000.0) : rtl::Null(), rtl::Variant(c.taxa)});
            // Accepted cases script no box, so none may appear. The market case passes with
            // neither date nor rate, because only "N" demands them.
            if (!c.recusa) {
                EXPECT_NO_THROW(d.validaCambio(container));
                continue;
            }
            script.box(ui::BoxKind::Warning,
                       "Atenção!  Para câmbio negociado é obrigatório informar a data e o "
                       "valor do câmbio! Por favor, verifique!");
            EXPECT_THROW(d.validaCambio(container), rtl::Abort);
        }
    });
}

TEST_F(OrdemVendaInvoices, ArrowKeysExpandAndCollapseTheRecordLastAboutToBeFocused) {
    naOrdem(11, [&](Detalhe& d) {
        // The handlers are called directly, without moving the focus. OnCanFocusRecord keeps the
        // record index, and the key handler later works on the kept index, not on the grid's
        // focused row.
        bool permite = true;
        auto tecla = [&](ui::TcxGridDBTableView& visao, ui::Key k) {
            visao.OnKeyDown(&visao, k, ui::NoShift);
        };
        d.DTVInvoice->OnCanFocusRecord(*d.DTVInvoice, 0, permite);
        tecla(*d.DTVInvoice, ui::VK_RIGHT);
        EXPECT_TRUE(d.DTVInvoice->recordExpanded(0));
        // The container level is expanded as well, so that the collapse at the end has an open
        // child to close.
        d.DTVContainer->OnCanFocusRecord(*d.DTVContainer, 0, permite);
        tecla(*d.DTVContainer, ui::VK_RIGHT);
        EXPECT_TRUE(d.DTVContainer->recordExpanded(0));
        // The product view shares the invoice view's handler: the record kept is now the product's.
        d.DTVProduto->OnCanFocusRecord(*d.DTVProduto, 5, permite);
        // The kept index is now 5, and the invoice view has only records 0 to 2. The left arrow
        // finds nothing to collapse, and invoice 0 stays open.
        tecla(*d.DTVInvoice, ui::VK_LEFT);
        EXPECT_TRUE(d.DTVInvoice->recordExpanded(0));
        // So does the discount view, whose tab is wired after the invoice rows.
        d.DTVInvoice->OnCanFocusRecord(*d.DTVInvoice, 0, permite);
        // The index was set back to 0 just before, so only the discount view's handler can have
        // replaced it, with 3, which is again past the last invoice.
        d.DTV_Desconto->OnCanFocusRecord(*d.DTV_Desconto, 3, permite);
        tecla(*d.DTVInvoice, ui::VK_LEFT);
        EXPECT_TRUE(d.DTVInvoice->recordExpanded(0));
        d.DTVInvoice->OnCanFocusRecord(*d.DTVInvoice, 0, permite);
        tecla(*d.DTVInvoice, ui::VK_LEFT);
        EXPECT_FALSE(d.DTVInvoice->recordExpanded(0));
        EXPECT_FALSE(d.DTVContainer->recordExpanded(0)); // with its children
        // The handlers only note the record; they do not veto the focus change.
        EXPECT_TRUE(permite);
    });
}

TEST_F(OrdemVendaInvoices, TheSidePanelOpensTheWindowOfTheFocusedLevel) {
    naOrdem(11, [&](Detalhe& d) {
        std::vector<std::string> aberturas;
        // Replaces the opening of the container window with a note of what was asked for, so the
        // test needs no window for that level.
        d.AbreJanelaContainer = [&](const Detalhe::TAberturaContainer& a) {
            aberturas.push_back(std::string(a.novo ? "novo" : "altera") + (a.integracao ? " integra" : ""));
        };
        script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            EXPECT_EQ(d.Q_Invoice->State(), data::dsInsert);
            f.setModalResult(ui::mrCancel);
        });
        // The defaults already count as changes, so cancelling a new invoice brings this question.
        // Answering no drops the inserted row, and the dataset is browsing again.
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
        d.Adiciona1Invoice->click();
        EXPECT_EQ(d.Q_Invoice->State(), data::dsBrowse);
        vaiPara(d, 902);
        script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            EXPECT_EQ(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), 902);
            EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);
            f.setModalResult(ui::mrCancel);
        });
        // 902 has no agent: the opening gave it the order's, a change the cancel asks about.
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
        d.Modifica1Invoice->click();
        // The same two buttons now act on containers, because they go by the grid's focused view.
        d.cxGrid1->setFocusedView(d.DTVContainer);
        d.b_adiciona->click();
        d.b_modifica->click();
        EXPECT_EQ(aberturas, (std::vector<std::string>{"novo", "altera"}));

        // The agent is cleared only in the open header and is not stored; naOrdem cancels it at
        // the end.
        tabela().FieldByName("CODIGO_AGENTE").Clear();
        script.box(ui::BoxKind::Information,
                   "Para inserir uma Invoice é necessário informar um Agente na Ordem de "
                   "Venda para calcular comissão.");
        // The container level still has the focus, yet the message is about the invoice: the agent
        // is checked before the level is chosen.
        EXPECT_THROW(d.b_adicionaClick(d.b_adiciona), rtl::Abort);
    });
}

// Order 21 belongs to company 2, whose parameter row forbids editing invoices. The window must
// still open for viewing, with new, save and the first tab disabled.
TEST_F(OrdemVendaInvoices, UnderTheIntegrationTheInvoiceWindowOpensWithItsEditingLocked) {
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OSGT_PERMITE_EDITAR_INVOICE = 0, "
         "OSGT_PERMITE_EDITAR_CONTRATO = 1 WHERE CODIGO_EMPRESA = 2");
    // The invoice already has an agent, so opening it does not fill one in. The row stays
    // unchanged, and the cancel below brings no question to script.
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_AGENTE) VALUES "
         "(921, 'I-21', 21, 601)");
    naOrdem(
        21,
        [&](Detalhe& d) {
            script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
                auto& janela = dynamic_cast<exportorders::TF_OrdemVendaExportacaoDetalheInvoice&>(f);
                EXPECT_EQ(janela.Parametro_OSGT, 1);
                EXPECT_FALSE(janela.B_Novo->enabled());
                EXPECT_FALSE(janela.Grava1->enabled());
                EXPECT_FALSE(janela.TabSheet1->enabled());
                f.setModalResult(ui::mrCancel);
            });
            d.b_modificaClick(d.b_modifica);
        },
        2);
}

} // namespace
