// The container rows of the order window: the container and product statements with their lookups
// and transfers, a new container's defaults and checks, the freight apportionment, the products a
// warehouse container takes from its remittance, every write failing at each of its statements in
// turn, the released container's refused delete, the column states and the grid's look-ups.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/containers/ConsultasContainers.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/rtl/TextEdit.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using Detalhe = TF_OrdemVendaExportacaoDetalhe;

// The expected text ends with a space, as the window's own message does, so it has to stay exact.
// The defaults test also compares against it to pick the kind of message box.
const char* const kMensagemArmazem = "Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são "
                                     "obrigatórios! Verifique se todos estão preenchidos! ";

// Fixture for the container tests. It seeds one order with five containers in different states,
// and naOrdem drives the real detail window over them. Tests then compare what the datasets show
// with what the database stores, which is why most checks come in pairs.
class OrdemVendaContainers : public orderstest::OrdemVendaFixture {
protected:
    // The window class has to be registered and the search form created before any test opens the
    // order, because the grid's look-ups use the global F_PesquisaGlobal5. The destructor frees
    // that form again.
    OrdemVendaContainers() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        // One statement per string, run in order against the base rows of the parent fixture.
        // Entity 1 is active and entity 2 is not, so carrier 51 and supplier 71 pass the activity
        // checks while 52 and 72 are refused. Many expected values below are worked out from these
        // rows, so changing a number here means recalculating them.
        for (
            const char* linha : {
                "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 1, "
                "'A', 1)",
                "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (2, 2, "
                "'I', 0)",
                "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 1, "
                "'Kessel')",
                "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 4, TIPO_COMISSAO = 'S' WHERE "
                "ID_ORDEM_VENDA = 11",
                "INSERT INTO NOVRA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                " VALUES (51, 'RODO ATIVA', 1)",
                "INSERT INTO NOVRA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                " VALUES (52, 'RODO PARADA', 2)",
                "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (71, "
                "1, "
                "'FORN ATIVO')",
                "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (72, "
                "2, "
                "'FORN PARADO')",
                "INSERT INTO NOVRA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME) VALUES (3, 'ARMAZEM "
                "SUL')",
                "INSERT INTO NOVRA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME) VALUES (4, 'ARMAZEM "
                "NORTE')",
                "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, "
                "10, "
                "'CUPIM')",
                "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, "
                "20, "
                "'PICANHA')",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                "SEQUENCIAL_PRODUTO,"
                " TIPO_UNIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE) VALUES (1, 11, 1, 'P', 5, "
                "4, 1)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                "SEQUENCIAL_PRODUTO,"
                " TIPO_UNIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE) VALUES (2, 11, 2, 'U', 3, "
                "2.5, "
                "0.5)",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE,"
                " VALOR_TAXA_CAMBIO, TIPO_COMISSAO) VALUES (901, '901/24', 11, 'M', 5, 'S')",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE)"
                " VALUES (909, '909/24', 21, 'M')",
                // 1: released and billed, with every look-up; stuffed at warehouse 3 from remittance 30.
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM,"
                " ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_NOTA_REMESSA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, "
                "LACRE,"
                " SEQUENCIAL_PEDIDO, SITUACAO, SEQUENCIAL_TITULO_ADIANTAMENTO, TITULO_PAGAR_FRETE,"
                " CODIGO_FORNECEDOR_IND, VALOR_FRETE) VALUES (1, 901, 'C-1', 'T', 3, 30, 51, 'ABC1234', "
                "'L1', 100,"
                " 'F', 40, 41, 71, 10)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER) VALUES (2, "
                "901, "
                "'C-2')",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM,"
                " ID_ARMAZEM_EXPORTACAO) VALUES (3, 901, 'C-3', 'T', 3)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM,"
                " SITUACAO) VALUES (4, 901, 'C-4', 'T', 'C')",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM,"
                " SITUACAO) VALUES (5, 901, 'C-5', 'A', 'D')",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER) VALUES (99, "
                "909, "
                "'OUTRA')",
                "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO) "
                "VALUES (100,"
                " 1, 5)",
                "INSERT INTO NOVRA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_VEICULO, CODIGO_MOTORISTA,"
                " SEQUENCIAL_TRANSPORTADORA, PLACA_CARRETA) VALUES (5, 'XYZ9876', 8, 52, 'CAR0001')",
                "INSERT INTO NOVRA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME) VALUES (8, 'JOAO')",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) "
                "VALUES "
                "(11, 100, 100)",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) "
                "VALUES "
                "(12, 100, 101)",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) "
                "VALUES "
                "(13, 100, 100)",
                "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, "
                "100)",
                "INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES "
                "(1, 1)",
                "INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES "
                "(2, 1)",
                "INSERT INTO NOVRA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) "
                "VALUES "
                "(1, 100)",
                "INSERT INTO NOVRA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO,"
                " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 1, 110)",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, "
                "SITUACAO)"
                " VALUES (14, 110, 500, 'C')",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) "
                "VALUES "
                "(15, 110, 501)",
                "INSERT INTO NOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO,"
                " DATA_BAIXA) VALUES (40, 1, 'ADT-40', 45400)",
                "INSERT INTO NOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO,"
                " DATA_VENCIMENTO) VALUES (41, 1, 'FRT-41', 45410)",
                "INSERT INTO NOVRA_FIN.BAIXA_TITULO_PAGAR (SEQUENCIAL_BAIXA, SEQUENCIAL_TITULO_PAGAR, VALOR)"
                " VALUES (1, 40, 100.1)",
                "INSERT INTO NOVRA_FIN.BAIXA_TITULO_PAGAR (SEQUENCIAL_BAIXA, SEQUENCIAL_TITULO_PAGAR, VALOR)"
                " VALUES (2, 40, 0.2)",
                // Container 1: the billing company's 100 kg of which company 2 transferred 30.
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA,"
                " SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO,"
                " PESO_BRUTO_EXPEDIDO, QUANTIDADE_EXPEDIDO, VALOR, VALOR_UNITARIO_FOB,"
                " VALOR_DESCONTO_TRANSFERENCIA) VALUES (11, 1, 1, 1, 1, 'P', 90, 100, 110, 10, 5, 4, 0.5)",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA,"
                " SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO,"
                " PESO_BRUTO_EXPEDIDO, QUANTIDADE_EXPEDIDO, VALOR, VALOR_UNITARIO_FOB) VALUES (12, 1, 2, 2, "
                "1, 'P',"
                " 30, 30, 33, 3, 5, 4)",
                "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER,"
                " CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (1, 1, 2, 1)",
                // Container 4: a product stuffed without remittance.
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA,"
                " SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR) VALUES (41, 4, 1, 2, 'U', 8, 3)",
                // The order's remittances: to warehouse 3 (invoice 3000) and to warehouse 4 (invoice 4000).
                "INSERT INTO NOVRA_VEN.REMESSA_ARMAZENAGEM (ID_REMESSA_ARMAZENAGEM, ID_ORDEM_VENDA,"
                " SEQUENCIAL_PEDIDO, ID_ARMAZEM_EXPORTACAO, CODIGO_EMPRESA_ARMAZENAGEM) VALUES (1, 11, 300, "
                "3, 2)",
                "INSERT INTO NOVRA_VEN.REMESSA_ARMAZENAGEM (ID_REMESSA_ARMAZENAGEM, ID_ORDEM_VENDA,"
                " SEQUENCIAL_PEDIDO, ID_ARMAZEM_EXPORTACAO, CODIGO_EMPRESA_ARMAZENAGEM) VALUES (2, 11, 400, "
                "4, 2)",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA,"
                " CODIGO_CLIENTE, DATA_EMISSAO) VALUES (30, 300, 3000, 4, 45300)",
                "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA,"
                " CODIGO_CLIENTE, DATA_EMISSAO) VALUES (31, 400, 4000, 4, 45301)",
                "INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                "QUANTIDADE,"
                " PESO, TIPO_UNIDADE_MEDIDA) VALUES (30, 1, 10, 250, 'P')",
                "INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                "QUANTIDADE,"
                " PESO, TIPO_UNIDADE_MEDIDA) VALUES (30, 2, 40, 80, 'U')",
                "INSERT INTO NOVRA_VEN.REMESSA_ARMAZENAGEM_ITEM (ID_REMESSA_ARMAZENAGEM_ITEM,"
                " ID_REMESSA_ARMAZENAGEM, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 1, 1, 12)",
            })
            exec(linha);
    }
    // A failure still armed by a test that stopped early is cleared first, otherwise it could hit
    // a statement run while the list closes. The list window goes before the search form.
    ~OrdemVendaContainers() override {
        connection->clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Runs `acao` in the detail window on order 11 with the invoice tab loaded and invoice 901 current,
    // then leaves the window dropping what the header did not save.
    void naOrdem(const std::function<void(Detalhe&)>& acao) {
        // The list opens on the first call and is reused by later ones, so a test can enter the
        // order many times. The filter and the Locate run again each time because an earlier visit
        // may have left another row current.
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        // The handler is only queued here and runs when the click on B_Altera below opens the
        // window, so it has to be registered before that click. An assertion that fails inside it
        // leaves the handler, not the test.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<Detalhe&>(f);
            // Selecting the tab comes before the Locate because the invoice data is loaded with
            // the tab. With invoice 901 current, the container dataset shows the rows that the
            // tests work on.
            d.PageControl1->selectTab(*d.TabInvoices);
            EXPECT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 901));
            // Done before the action because posting a warehouse container writes its products
            // through this dataset.
            preparaItensJanela(d);
            acao(d);
            if (descartaFilhos)
                for (data::TQuery* q : {d.Q_ContainerProduto.get(), d.Q_Container.get(), d.Q_Invoice.get()}) {
                    // Cancel drops the row being typed and CancelUpdates the changes still cached.
                    // The order is products, containers, invoice, so a child is dropped before the
                    // row it hangs from.
                    q->Cancel();
                    q->CancelUpdates();
                }
            // The order header is always dropped, even when the children are left for the window
            // to deal with, so a test cannot change order 11 by accident.
            tabela().Cancel();
            tabela().CancelUpdates();
            f.clickControl(*d.B_Sair);
        });
        // The click returns after the window has closed, so the action has already run when the
        // checks below are reached. verifyDone then confirms that each scripted window and message
        // box really appeared.
        lista->clickControl(*lista->B_Altera);
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }

    // The container window's item dataset as its own step sets it up; a minimal one of the same
    // columns while that step has not given it a statement.
    void preparaItensJanela(Detalhe& d) {
        // Checks the statement text on every visit: when it is already set the method leaves the
        // dataset alone, so the real setup takes precedence over the one built here.
        data::TQuery& itens = *d.F_OrdemVendaExportacaoDetalheContainer->Q_ContainerProduto;
        if (!rtl::Trim(itens.SQL().Text()).empty()) return;
        // The outer join keeps a product row whose product is not found, and the id_container
        // parameter limits the rows to one container.
        itens.SQL().setText("SELECT CP.*, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,"
                            " DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE"
                            " FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.PRODUTO P"
                            " WHERE P.SEQUENCIAL_PRODUTO(+) = CP.SEQUENCIAL_PRODUTO AND CP.ID_CONTAINER = "
                            ":id_container");
        // With cached updates a posted row waits in memory until it is applied, and the update
        // object supplies the statement that writes it. Only the insert text is given, since the
        // tests just add rows through this dataset.
        itens.setCachedUpdates(true);
        itens.setUpdateObject(&updItens);
        updItens.InsertSQL().setText(exportorders::InsertContainerProdutoOrdem());
    }

    // Joins the fields' texts with bars so that one comparison covers many columns. Numbers come
    // out as the dataset formats them, with a decimal comma, for example 2,5. Values read by SQL
    // text show a point instead.
    std::string campos(const data::TDataSet& q, const std::vector<const char*>& nomes) {
        std::string texto;
        for (const char* nome : nomes)
            texto += (texto.empty() ? "" : "|") + q.FieldByName(nome).AsString();
        return texto;
    }
    // Each column's editable state and button, "E"/"R" then "+"/"-" for a button edit.
    static std::string estado(const ui::TcxGridDBColumn& c) {
        // A column without a button gives just the letter, so a plain editable column reads "E"
        // and a locked button column reads "R-". Only the first button, index 0, is looked at.
        std::string s = c.optionsEditing() ? "E" : "R";
        if (c.properties().kind() == ui::TcxEditorKind::ButtonEdit)
            s += c.properties().buttonEnabled(0) ? "+" : "-";
        return s;
    }
    // A new warehouse container on invoice 901 filled to pass the checks, remittance 30, ready to post.
    static void novoArmazem(Detalhe& d, const std::string& numero) {
        // Insert fills in the defaults first, so the values set afterwards replace them. The
        // stuffing type is given by its description, which the post turns into the letter T.
        // Carrier 51 belongs to the active entity. The row is left in insert state for the caller
        // to post.
        data::TQuery& c = *d.Q_Container;
        c.Insert();
        c.FieldByName("NUMERO_CONTAINER").setAsString(numero);
        c.FieldByName("DESC_TIPO_ESTUFAGEM").setAsString("Terceirizado");
        c.FieldByName("ID_ARMAZEM_EXPORTACAO").setAsInteger(3);
        c.FieldByName("SEQUENCIAL_TRANSPORTADORA").setAsInteger(51);
        c.FieldByName("PLACA_VEICULO").setAsString("AAA0001");
        c.FieldByName("LACRE").setAsString("SEAL");
        c.FieldByName("SEQUENCIAL_NOTA_REMESSA").setAsInteger(30);
    }
    // Runs `escrita` with a failure at its nth statement, for n = 1, 2, ... until it runs whole;
    // `depois` checks each failed run.
    void falhaEmCadaComando(const std::function<void(Detalhe&)>& prepara,
                            const std::function<void(Detalhe&)>& escrita,
                            const std::function<void(Detalhe&)>& depois) {
        // Starts true so the first run takes place. Each run opens the window afresh, and the
        // limit of 40 only stops a write that never completes.
        bool falhou = true;
        for (int n = 1; falhou && n < 40; ++n) {
            naOrdem([&](Detalhe& d) {
                prepara(d);
                // The count is taken after the preparation, so only the statements of the write
                // itself are numbered.
                const int antes = connection->statementsReceived();
                connection->failStatement(n);
                // The exception is swallowed because what matters is the state left behind, which
                // the caller's check examines. A failure that the window handles without throwing
                // is covered in the same way.
                try {
                    escrita(d);
                } catch (const std::exception&) {
                }
                // Disarmed before any check runs, as the checks and the retries send statements of
                // their own.
                connection->clearStatementFailure();
                // Tells whether statement n was reached. A write of 5 statements fails in runs 1
                // to 5; in run 6 only 5 are received, 5 >= 6 is false, and the loop ends. That
                // last run is a complete write, so its result stays stored after the loop.
                falhou = connection->statementsReceived() - antes >= n;
                if (!falhou) return;
                SCOPED_TRACE("failing statement " + std::to_string(n));
                depois(d);
            });
        }
        // Still true here means that the limit was reached without one whole run, so the test
        // fails instead of passing on partial coverage.
        EXPECT_FALSE(falhou);
    }

    // The dataset receives this object by address, so it lives in the fixture and outlasts the
    // action that uses it.
    data::TUpdateSQL updItens;
    // Leaving the window drops the rows still being typed (false: the window's close deals with them).
    bool descartaFilhos = true;
};

// Container 1 has a row behind each look-up and the others have almost none. The test therefore
// shows both that the values are right and that a missing related row does not drop the container
// from the list.
TEST_F(OrdemVendaContainers, TheContainerStatementGivesTheLookupsAndComputedColumnsWithOuterJoins) {
    naOrdem([&](Detalhe& d) {
        data::TQuery& c = *d.Q_Container;
        std::string ids;
        for (c.First(); !c.Eof(); c.Next())
            ids += c.FieldByName("ID_CONTAINER").AsString() + ",";
        EXPECT_EQ(ids, "1,2,3,4,5,"); // the other order's container is not listed; bare ones are
        ASSERT_TRUE(c.Locate("ID_CONTAINER", 1));
        // Invoices 100, 101 and 100 of shipping order 100 are listed once each, giving "100,101".
        // The 2 matches the two lot rows. Rebilled order 110 shows invoice 501 because 500 has
        // situation C. The settlements 100.1 and 0.2 add up to 100,3. The vehicle, driver and
        // second carrier come from packing list 5, not from the container's own columns.
        EXPECT_EQ(
            campos(c, {"NUMERO_NOTA", "INICIOU_EXPEDICAO", "DESCRICAO_ARMAZEM", "NOTA_SAIDA",
                       "RAZAO_SOCIAL_TRANSPORTADORA", "DESC_TIPO_ESTUFAGEM", "PLACA_VEICULO_CONTAINER",
                       "RAZAO_TRANSPORTADORA_CONTAINER", "MOTORISTA", "PLACA_CARRETA", "MODO_TRANSPORTE",
                       "NUMERO_TITULO", "DESCRICAO_SITUACAO", "RAZAO_FORNECEDOR_IND", "PEDIDO_REFATURAMENTO",
                       "NOTA_REFATURAMENTO", "VALOR_FECHAMENTO", "DESTACA_FRETE_SEGURO_NOTA"}),
            "100,101|2|ARMAZEM SUL|3000|RODO ATIVA|Armazem|XYZ9876|RODO PARADA|JOAO|CAR0001|M|FRT-41|"
            "Faturado|FORN ATIVO|110|501|100,3|0");
        // Dates are compared as day numbers to stay clear of the date format. 45400 is the
        // settlement date of advance title 40.
        EXPECT_EQ(c.FieldByName("DATA_FECHAMENTO").AsFloat(), 45400);
        // 45410 is the due date of freight title 41, a different title from the one behind the
        // closing date.
        EXPECT_EQ(c.FieldByName("DATA_VENCIMENTO").AsFloat(), 45410);
        // Containers 2 and 5 both read "Ambos", the first with no stuffing type at all and the
        // second with type A. An empty situation reads "Aberto", as container 2 shows.
        const std::pair<int, const char*> situacoes[] = {
            {2, "~|0|Ambos|Aberto"}, {4, "~|0|Armazem|Cancelado"}, {5, "~|0|Ambos|Devolvido"}};
        for (auto [id, esperado] : situacoes) {
            ASSERT_TRUE(c.Locate("ID_CONTAINER", id));
            // A null invoice number is written as "~" so that it cannot be mistaken for an empty
            // text or vanish from the front of the joined string.
            std::string nota =
                c.FieldByName("NUMERO_NOTA").IsNull() ? "~" : c.FieldByName("NUMERO_NOTA").AsString();
            EXPECT_EQ(nota + "|" +
                          campos(c, {"INICIOU_EXPEDICAO", "DESC_TIPO_ESTUFAGEM", "DESCRICAO_SITUACAO"}),
                      esperado)
                << id;
        }
        // The exchange rate keeps four decimals, the closing value two and the company freight
        // three. The names are in lower case here because field names are matched without regard
        // to case.
        EXPECT_EQ(c.FieldByName("valor_taxa_cambio").DisplayFormat(), ",0.0000");
        EXPECT_EQ(c.FieldByName("valor_fechamento").DisplayFormat(), ",0.00");
        EXPECT_EQ(c.FieldByName("frete_companhia").DisplayFormat(), ",0.000");
    });
}

// Containers 1 and 4 both have products, but only container 1 has a shipping order. Its two rows
// share one product: row 11 belongs to the billing company and row 12 to the company that
// transferred part of it.
TEST_F(OrdemVendaContainers, TheProductStatementNetsTheTransfersAndListsOnlyReleasedContainers) {
    naOrdem([&](Detalhe& d) {
        data::TQuery& p = *d.Q_ContainerProduto;
        EXPECT_EQ(p.RecordCount(), 2); // container 4 has no shipping order
        ASSERT_TRUE(p.Locate("ID_CONTAINER_PRODUTO", 11));
        // Row 11 is shown net of row 12: weight 100 - 30 = 70, gross 110 - 33 = 77, quantity 10 -
        // 3 = 7. Type P is priced by weight, so 70 x 5 = 350 and 70 x 4 = 280. With the 0.5
        // transfer discount these become 70 x 4.5 = 315 and 70 x 3.5 = 245. The dispatch criterion
        // belongs to company 2, hence "Não".
        EXPECT_EQ(campos(p, {"TIPO_EXPEDICAO", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "QUANTIDADE_EXPEDIDO",
                             "DESCRICAO_TIPO_UNIDADE", "CRITERIOS", "VALOR_TOTAL", "VALOR_TOTAL_FOB",
                             "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB_TRANSFERENCIA",
                             "DESCRICAO_PRODUTO", "ID_ORDEM_VENDA"}),
                  "FATURAMENTO|70|77|7|Peso|Não|350|280|315|245|CUPIM|11");
        ASSERT_TRUE(p.Locate("ID_CONTAINER_PRODUTO", 12));
        // The transferring company's row keeps its full weight, 30 x 5 = 150, and finds its
        // criterion, so it reads "Sim".
        EXPECT_EQ(campos(p, {"TIPO_EXPEDICAO", "PESO_EXPEDIDO", "CRITERIOS", "VALOR_TOTAL"}),
                  "TRANSFERENCIA|30|Sim|150");
        EXPECT_EQ(p.FieldByName("peso_expedido").DisplayFormat(), ",0.000");
    });
}

// All the cases run in one window, each on a new row that is either refused and cancelled or
// posted. Each case fills just enough to get past the other checks, so the message shows which
// check refused it.
TEST_F(OrdemVendaContainers, ANewContainerTakesItsDefaultsAndEachCheckRefusesInItsOrder) {
    // A null message means that the post has to succeed. The type is checked in both outcomes,
    // because the description has been turned into its letter before the checks refuse anything.
    struct Case {
        const char* name;
        std::function<void(data::TQuery&)> preenche;
        const char* mensagem; // nullptr: posted
        const char* tipo;     // the stuffing type after the post's first step
    };
    const Case cases[] = {
        {"local clears the warehouse data",
         [](data::TQuery& c) {
             // The type stays at its default, Local, so the post has to empty everything set here.
             // The stored row is then expected to read "L|0|0|-|M".
             c.FieldByName("ID_ARMAZEM_EXPORTACAO").setAsInteger(3);
             c.FieldByName("NOTA_SAIDA").setAsInteger(3000);
             c.FieldByName("SEQUENCIAL_TRANSPORTADORA").setAsInteger(51);
             c.FieldByName("PLACA_VEICULO").setAsString("P1");
         },
         nullptr, "L"},
        {"warehouse without seal",
         [](data::TQuery& c) {
             // Everything the warehouse type requires is present except the seal, so one missing
             // field is enough for the refusal.
             c.FieldByName("DESC_TIPO_ESTUFAGEM").setAsString("Terceirizado");
             c.FieldByName("ID_ARMAZEM_EXPORTACAO").setAsInteger(3);
             c.FieldByName("SEQUENCIAL_TRANSPORTADORA").setAsInteger(51);
             c.FieldByName("PLACA_VEICULO").setAsString("P1");
         },
         kMensagemArmazem, "T"},
        {"warehouse without anything",
         [](data::TQuery& c) { c.FieldByName("DESC_TIPO_ESTUFAGEM").setAsString("Armazem"); },
         kMensagemArmazem, "T"},
        {"both needs nothing",
         [](data::TQuery& c) { c.FieldByName("DESC_TIPO_ESTUFAGEM").setAsString("Ambos"); }, nullptr, "A"},
        {"indirect export without supplier",
         [](data::TQuery& c) { c.FieldByName("EXPORTACAO_INDIRETA").setAsInteger(1); },
         "Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, "
         "verifique! ",
         "L"},
        {"inactive carrier",
         [](data::TQuery& c) {
             // "Ambos" is used because it asks for no warehouse data and, unlike Local, keeps the
             // carrier, so carrier 52 reaches the activity check. Its entity is the inactive one.
             c.FieldByName("DESC_TIPO_ESTUFAGEM").setAsString("Ambos");
             c.FieldByName("SEQUENCIAL_TRANSPORTADORA").setAsInteger(52);
         },
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
         "A"},
        {"inactive supplier",
         [](data::TQuery& c) {
             // The indirect export flag comes with a supplier, so the check for a missing supplier
             // passes and the one for an inactive supplier is reached.
             c.FieldByName("EXPORTACAO_INDIRETA").setAsInteger(1);
             c.FieldByName("CODIGO_FORNECEDOR_IND").setAsInteger(72);
         },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         "L"},
        {"negotiated exchange without rate",
         [](data::TQuery& c) { c.FieldByName("CAMBIO").setAsString("N"); },
         "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, "
         "verifique!",
         "L"},
    };
    naOrdem([&](Detalhe& d) {
        data::TQuery& c = *d.Q_Container;
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            c.Insert();
            // The defaults are read right after the insert, before the case changes anything. The
            // text in the description column agrees with its letter from the start.
            EXPECT_EQ(campos(c, {"ID_INVOICE", "TIPO_ESTUFAGEM", "DESC_TIPO_ESTUFAGEM", "CAMBIO",
                                 "VALOR_FRETE", "VALOR_SEGURO", "EXPORTACAO_INDIRETA", "INICIOU_EXPEDICAO"}),
                      "901|L|Local|M|0|0|0|0");
            const std::string id = c.FieldByName("ID_CONTAINER").AsString();
            // The id is given at insert, before the post, so the case can look for its row in the
            // database even when the post is refused. New ids start at 5001, clear of the seeded
            // ones, and other tests rely on that to find new rows.
            EXPECT_GE(c.FieldByName("ID_CONTAINER").AsInteger(), 5001);
            c.FieldByName("NUMERO_CONTAINER").setAsString("N");
            k.preenche(c);
            if (k.mensagem != nullptr) {
                // The box has to be scripted before the post that shows it. The warehouse message,
                // the inactive ones and the one starting with E, for indirect export, are errors;
                // that leaves the negotiated exchange as the only warning.
                script.box(k.mensagem == std::string(kMensagemArmazem) || k.mensagem[0] == 'E' ||
                                   std::string(k.mensagem).find("inativad") != std::string::npos
                               ? ui::BoxKind::Error
                               : ui::BoxKind::Warning,
                           k.mensagem);
                // The exception is what stops the post. The row stays in insert state with the
                // typed values kept, so the user can correct it and post again.
                EXPECT_THROW(c.Post(), std::exception);
                EXPECT_EQ(c.State(), data::dsInsert);
                EXPECT_EQ(c.FieldByName("NUMERO_CONTAINER").AsString(), "N");
                EXPECT_EQ(c.FieldByName("TIPO_ESTUFAGEM").AsString(), k.tipo);
                // Looks the row up by its own id, so the seeded containers and those posted by
                // earlier cases do not count.
                EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = " + id), "0");
                // The refused row is dropped so that the next case's insert starts from a clean
                // row.
                c.Cancel();
                continue;
            }
            c.Post();
            // NVL gives each empty column a visible mark, 0 for ids and "-" for the plate. Both
            // posted cases end without warehouse data: the first had it cleared and the other
            // never had it.
            EXPECT_EQ(
                valor("SELECT TIPO_ESTUFAGEM || '|' || NVL(ID_ARMAZEM_EXPORTACAO, 0) || '|' ||"
                      " NVL(SEQUENCIAL_TRANSPORTADORA, 0) || '|' || NVL(PLACA_VEICULO, '-') || '|' || CAMBIO"
                      " FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = " +
                      id),
                std::string(k.tipo) + "|0|0|-|M");
            // The post has to write the row to the database at once and not leave it waiting in
            // the cache.
            EXPECT_FALSE(c.UpdatesPending());
        }
    });
}

// Both parameters have to be on for the freight to be spread. The cases turn on both, then one at
// a time, and the latter two have to leave the freight untouched.
TEST_F(OrdemVendaContainers, TheFreightIsSpreadOnlyWithApportionmentOnAndValuesOnTheFobBasis) {
    struct Case {
        int ativa, fob;
        const char* fretes; // the two products' freight after the post
    };
    // The freight of 130 over 100 + 30 = 130 kg gives 1 for each kilogram. The weights are the
    // stored net ones: the gross 143 kg, or row 11 netted to 70, would give another figure. "~"
    // stands for null.
    const Case cases[] = {{1, 1, "1|1"}, {1, 0, "~|~"}, {0, 1, "~|~"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.ativa) + std::to_string(k.fob));
        // The first case stores freight values in the same database, so they are emptied before
        // each case. Otherwise the later cases would find the 1s left over.
        exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_FRETE = NULL");
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = " +
             std::to_string(k.ativa) + ", UTILIZA_VALOR_BASE_FOB = " + std::to_string(k.fob) +
             " WHERE CODIGO_EMPRESA = 1");
        naOrdem([&](Detalhe& d) {
            ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 1));
            // Changing the company freight and posting the container is all the user does; the
            // post itself spreads the value over the products.
            d.Q_Container->Edit();
            d.Q_Container->FieldByName("FRETE_COMPANHIA").setAsFloat(130); // over 100 kg + 30 kg
            d.Q_Container->Post();
        });
        EXPECT_EQ(
            valor("SELECT NVL(TO_CHAR(MIN(VALOR_FRETE)), '~') || '|' || NVL(TO_CHAR(MAX(VALOR_FRETE)), '~')"
                  " FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 1"),
            k.fretes);
    }
}

// The products are copied at the first post only, and the invoice totals follow from them. The
// second half posts the same container again to show that nothing is added twice.
TEST_F(OrdemVendaContainers, AWarehouseContainerTakesItsRemittanceProductsOnceAndTheInvoiceItsTotals) {
    naOrdem([&](Detalhe& d) {
        // Kept from before the post, because the check further down only needs the total to have
        // changed, not a particular figure.
        const std::string total = d.Q_Invoice->FieldByName("VALOR_MOEDA_VENDA").AsString();
        novoArmazem(d, "NOVO");
        d.Q_Container->Post();
        const std::string id = d.Q_Container->FieldByName("ID_CONTAINER").AsString();
        const std::string produtos =
            "SELECT WM_CONCAT(CODIGO_EMPRESA || ':' || SEQUENCIAL_PRODUTO || ':' ||"
            " NVL(TO_CHAR(QUANTIDADE), '~') || ':' || QUANTIDADE_EXPEDIDO || ':' ||"
            " PESO_EXPEDIDO || ':' || VALOR || ':' || VALOR_UNITARIO_FOB || ':' ||"
            " SEQUENCIA_EMBARQUE) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " +
            id;
        // Company 2 is the remittance's storage company. For product 1, quantity 12 comes from the
        // remittance item, 10 and 250 from invoice 30, and prices 5 and 4 from the order item.
        // Product 2 has no remittance item, so its quantity is null, shown as "~", while 40 and 80
        // still come from the invoice.
        EXPECT_EQ(valor(produtos), "2:1:12:10:250:5:4:1,2:2:~:40:80:3:2.5:1");
        // The container window's dataset holds the same two rows, and the next check shows that
        // none of them is still waiting to be written.
        EXPECT_EQ(d.F_OrdemVendaExportacaoDetalheContainer->Q_ContainerProduto->RecordCount(), 2);
        EXPECT_FALSE(d.F_OrdemVendaExportacaoDetalheContainer->Q_ContainerProduto->UpdatesPending());
        EXPECT_NE(d.Q_Invoice->FieldByName("VALOR_MOEDA_VENDA").AsString(), total); // recomputed
        // The recomputed totals are already written with the container, so cancelling the invoice
        // on the way out does not lose them.
        EXPECT_FALSE(d.Q_Invoice->UpdatesPending());
        // A plain edit of a container that already has its products: the seal has to be saved and
        // the product count has to stay at 2.
        d.Q_Container->Edit();
        d.Q_Container->FieldByName("LACRE").setAsString("SEAL-2");
        d.Q_Container->Post();
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " + id), "2");
        EXPECT_EQ(valor("SELECT LACRE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = " + id), "SEAL-2");
    });
}

// The container, its products and the invoice totals have to be stored together or not at all,
// whichever statement fails. The typed row has to survive the failure so that a second post can
// finish the work.
TEST_F(OrdemVendaContainers, AContainerPostFailingAtAnyStatementStoresNothingAndTheRetryStoresAll) {
    // Apportionment is turned on so that the statements it adds to the post are among those made
    // to fail.
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = 1, UTILIZA_VALOR_BASE_FOB "
         "= 1"
         " WHERE CODIGO_EMPRESA = 1");
    // Gives each run its own container number, F-1, F-2 and so on, so a row found in the database
    // can only come from the current run. The lambda reads the counter by reference and follows
    // each increase.
    int caso = 0;
    auto numero = [&caso] { return "F-" + std::to_string(caso); };
    falhaEmCadaComando(
        [&](Detalhe& d) {
            ++caso;
            novoArmazem(d, numero());
        },
        [](Detalhe& d) { d.Q_Container->Post(); },
        [&](Detalhe& d) {
            // These two counts cover both tables: a container without its products, or products
            // without their container, would mean a half-finished write.
            EXPECT_EQ(
                valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE NUMERO_CONTAINER = '" + numero() + "'"),
                "0");
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER >= 5001"),
                      "0");
            // The failed row is still open for typing and keeps its number, which lets the next
            // post work without entering anything again.
            EXPECT_TRUE(forms::EmEdicao(*d.Q_Container));
            EXPECT_EQ(d.Q_Container->FieldByName("NUMERO_CONTAINER").AsString(), numero());
            // The retry happens in the same window with the failure disarmed. Exactly two products
            // show that the failed attempt left no copies behind to be stored along with the new
            // ones.
            d.Q_Container->Post();
            const std::string id = d.Q_Container->FieldByName("ID_CONTAINER").AsString();
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " + id),
                      "2");
            // The retry's rows are removed, products before the container, because the next run
            // expects no product under any id from 5001 up.
            exec("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " + id);
            exec("DELETE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = " + id);
        });
}

// Container 1 has a shipping order and is refused before anything is deleted. Container 2 has
// none, so its delete goes ahead and is made to fail at each statement in turn.
TEST_F(OrdemVendaContainers, AContainerDeleteFailingAtAnyStatementKeepsTheRowAndAReleasedOneIsRefused) {
    naOrdem([&](Detalhe& d) {
        // The refusal is checked in the window and in the database, since a row dropped from one
        // but kept in the other would mislead the user.
        ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 1));
        script.box(ui::BoxKind::Warning,
                   "Container liberado para expedição/faturamento não pode ser excluído! "
                   "Desfaça a liberação antes de excluí-lo.");
        EXPECT_THROW(d.Q_Container->Delete(), std::exception);
        EXPECT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 1));
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 1"), "1");
    });
    falhaEmCadaComando(
        [](Detalhe& d) { ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 2)); },
        [](Detalhe& d) { d.Q_Container->Delete(); },
        [&](Detalhe& d) {
            // Stored and shown alike: a failure of the refresh after the delete's commit
            // leaves it deleted in both.
            const bool guardado =
                valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 2") == "1";
            // Locate returns whether the row is shown, so comparing it with the stored state
            // accepts either outcome as long as both agree.
            EXPECT_EQ(d.Q_Container->Locate("ID_CONTAINER", 2), guardado);
            // No delete may stay in the cache, where a later apply would carry it out
            // unexpectedly.
            EXPECT_FALSE(d.Q_Container->UpdatesPending());
            // When the delete was committed before the failure, the row is put back so that the
            // next run has a container 2 to delete.
            if (!guardado) exec("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (2, 901)");
        });
    // The last run has no failure and is not followed by the check that puts the row back, so the
    // container is gone for good.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 2"), "0");
}

// The first part stores a typed product under failure at each statement. The second part shows
// that an edit finds its row by the item's id, not by container, company and product.
TEST_F(OrdemVendaContainers, AProductTypedInTheGridIsStoredAtPostByItsOwnIdFailingAtAnyStatement) {
    int caso = 0;
    falhaEmCadaComando(
        [&](Detalhe& d) {
            // The run number doubles as the quantity, so the value stored by a retry can be told
            // from that of another run.
            ++caso;
            ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 1));
            data::TQuery& p = *d.Q_ContainerProduto;
            // Only the company, product and quantity are typed. The row is added while container 1
            // is current, and the checks look for it under that container.
            p.Append();
            p.FieldByName("CODIGO_EMPRESA").setAsInteger(1);
            p.FieldByName("SEQUENCIAL_PRODUTO").setAsInteger(2);
            p.FieldByName("QUANTIDADE").setAsFloat(caso);
        },
        [](Detalhe& d) { d.Q_ContainerProduto->Post(); },
        [&](Detalhe& d) {
            // Product 2 is not among container 1's seeded rows, so any row found here would come
            // from the failed post.
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE SEQUENCIAL_PRODUTO = 2"
                            " AND ID_CONTAINER = 1"),
                      "0");
            EXPECT_TRUE(forms::EmEdicao(*d.Q_ContainerProduto));
            EXPECT_EQ(d.Q_ContainerProduto->FieldByName("QUANTIDADE").AsInteger(), caso);
            d.Q_ContainerProduto->Post();
            // The text ends with a bare bar, as in "3|", because the shipping sequence of a
            // product typed by hand is null and adds nothing to the joined text.
            EXPECT_EQ(valor("SELECT QUANTIDADE || '|' || SEQUENCIA_EMBARQUE FROM NOVRA_VEN.CONTAINER_PRODUTO"
                            " WHERE SEQUENCIAL_PRODUTO = 2 AND ID_CONTAINER = 1"),
                      std::to_string(caso) + "|");
            // Takes away the row that the retry stored, so the next run's count starts from 0
            // again.
            exec("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE SEQUENCIAL_PRODUTO = 2 AND ID_CONTAINER = 1");
        });
    // The last, complete run stores its row without going through the check above, so that row is
    // removed here before the second part.
    exec("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE SEQUENCIAL_PRODUTO = 2 AND ID_CONTAINER = 1");
    // An edit touches that item only, though another of the same container, company and product exists.
    exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET CODIGO_EMPRESA = 1 WHERE ID_CONTAINER_PRODUTO = 12");
    // Rows 11 and 12 now have the same container, company and product and differ only in their id,
    // so an update by those three columns would change both.
    naOrdem([&](Detalhe& d) {
        ASSERT_TRUE(d.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", 12));
        d.Q_ContainerProduto->Edit();
        d.Q_ContainerProduto->FieldByName("QUANTIDADE").setAsFloat(31);
        d.Q_ContainerProduto->Post();
    });
    // Row 11 keeps quantity 90 and row 12 goes from 30 to 31. Both keep their shipping sequence,
    // so the edit left that column alone too.
    EXPECT_EQ(valor("SELECT WM_CONCAT(ID_CONTAINER_PRODUTO || ':' || QUANTIDADE || ':' || SEQUENCIA_EMBARQUE)"
                    " FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 1"),
              "11:90:1,12:31:2");
}

// The product is never posted by the test. Leaving the window is what has to store it.
TEST_F(OrdemVendaContainers, AProductRowStillBeingTypedIsStoredWhenTheWindowCloses) {
    naOrdem([&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 1));
        data::TQuery& p = *d.Q_ContainerProduto;
        p.Append();
        p.FieldByName("CODIGO_EMPRESA").setAsInteger(1);
        p.FieldByName("SEQUENCIAL_PRODUTO").setAsInteger(2);
        p.FieldByName("QUANTIDADE").setAsFloat(7);
        // Tells naOrdem not to cancel the children on the way out; otherwise the typed row would
        // be dropped before the close could save it.
        descartaFilhos = false;
    });
    // Read after the window has closed, so the 7 can only have been stored by the close.
    EXPECT_EQ(valor("SELECT QUANTIDADE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 1 AND"
                    " SEQUENCIAL_PRODUTO = 2"),
              "7");
}

// Unlike the container's delete, each failed run has to leave the row in place, both stored and
// shown. No run needs to put it back, because row 12 is still there for the next one.
TEST_F(OrdemVendaContainers, AProductDeleteFailingAtAnyStatementBringsTheRowBack) {
    falhaEmCadaComando(
        [](Detalhe& d) { ASSERT_TRUE(d.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", 12)); },
        [](Detalhe& d) { d.Q_ContainerProduto->Delete(); },
        [&](Detalhe& d) {
            // The database is checked first and the dataset after it, so a row that comes back
            // only on screen is not enough.
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE "
                            "ID_CONTAINER_PRODUTO = 12"),
                      "1");
            EXPECT_TRUE(d.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", 12));
        });
    // The final run deletes row 12 and must leave row 11 of the same container and product
    // untouched.
    EXPECT_EQ(
        valor(
            "SELECT WM_CONCAT(ID_CONTAINER_PRODUTO) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 1"),
        "11");
}

// Scrolling to a container decides which columns may be edited. The cases cover a billed
// container, one with no type, the warehouse type with and without products, and type A.
TEST_F(OrdemVendaContainers, EachContainerSetsItsColumnsAndButtonsByTypeProductsAndOutputInvoice) {
    struct Case {
        int id;
        // date, warehouse, remittance, carrier, plate, stuffed units, stuffed weight, product, value,
        // delete button
        const char* estados;
    };
    // Each text has nine column states and the delete button's sign. In the first, "R|E+" means a
    // locked date and an open warehouse column with its button on, and the final "-" a delete
    // button switched off.
    const Case cases[] = {
        {1, "R|E+|E+|E+|E|R|R|R-|R|-"}, // billed: locked product data, remittance present
        {2, "E|R-|R-|R-|R|R|R|E+|E|+"}, // no type: warehouse columns locked
        {3, "E|E+|E+|E+|E|R|R|E+|E|+"}, // warehouse without products
        {4, "E|E+|R-|E+|E|E|E|E+|E|+"}, // warehouse with products, no remittance
        {5, "E|R-|R-|R-|R|R|R|E+|E|+"}, // both: locked when scrolled to
    };
    naOrdem([&](Detalhe& d) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.id);
            // Both stuffed columns start locked in every case, so an E in the result comes from
            // the current container and not from the one before. Only container 4 opens them.
            d.DTVContainerProdutoQUANTIDADE_EXPEDIDO->setOptionsEditing(false);
            d.DTVContainerProdutoPESO_EXPEDIDO->setOptionsEditing(false);
            ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", k.id));
            // The handler is called directly so that the states belong to the container just
            // located.
            d.Q_ContainerAfterScroll(*d.Q_Container);
            std::string texto;
            // The order has to match the texts in the table. The plate, quantity, weight, date and
            // value columns have no button, so they add a letter without a sign.
            for (ui::TcxGridDBColumn* c :
                 {d.DTVContainerDATA_CARREGAMENTO, d.DTVContainerID_ARMAZEM_EXPORTACAO,
                  d.DTVContainerNOTA_SAIDA, d.DTVContainerSEQUENCIAL_TRANSPORTADORA,
                  d.DTVContainerPLACA_VEICULO, d.DTVContainerProdutoQUANTIDADE_EXPEDIDO,
                  d.DTVContainerProdutoPESO_EXPEDIDO, d.DTVContainerProdutoCODIGO_PRODUTO,
                  d.DTVContainerProdutoVALOR})
                texto += estado(*c) + "|";
            texto += d.b_exclui->enabled() ? "+" : "-";
            EXPECT_EQ(texto, k.estados);
        }
        // Choosing the warehouse type in the grid opens a container of type 'A'.
        d.Q_Container->Edit();
        // Container 5 is still current after the loop. Setting the description alone is not
        // enough: the column's change handler, called next, turns it into the letter T and unlocks
        // the columns without waiting for a post.
        d.Q_Container->FieldByName("DESC_TIPO_ESTUFAGEM").setAsString("Terceirizado");
        d.DTVContainerTIPO_ESTUFAGEMPropertiesChange(*d.DTVContainerTIPO_ESTUFAGEM);
        EXPECT_EQ(d.Q_Container->FieldByName("TIPO_ESTUFAGEM").AsString(), "T");
        // These three read "R-" for this container in the table above, so the change of type alone
        // opened them.
        for (ui::TcxGridDBColumn* c : {d.DTVContainerID_ARMAZEM_EXPORTACAO, d.DTVContainerNOTA_SAIDA,
                                       d.DTVContainerSEQUENCIAL_TRANSPORTADORA})
            EXPECT_EQ(estado(*c), "E+") << c->name();
    });
}

// Walks through the grid's look-ups as a user would: warehouse, remittance, carrier and plate on
// container 3, then company and product on a new row of container 1. Each step starts from the
// values left by the one before, so their order matters.
TEST_F(OrdemVendaContainers, TheGridLooksUpWarehouseRemittanceCarrierCompanyAndProduct) {
    // Container 1's shipping order counts as billed through these invoices. Without them its
    // product columns are open, which the steps at the end need.
    exec("DELETE FROM NOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 100"); // product data open
    naOrdem([&](Detalhe& d) {
        data::TQuery& c = *d.Q_Container;
        ASSERT_TRUE(c.Locate("ID_CONTAINER", 3));
        d.Q_ContainerAfterScroll(c);
        // A search shows the rows and returns the chosen one's column; `escolha` empty cancels.
        auto pesquisa = [&](const std::string& escolha, std::string& visto) {
            // Queues the answer for the next search window, so it has to be called before the
            // click that opens the search. The choice is copied because the handler runs after
            // this call returns, while the values seen go out by reference.
            script.window("TF_PesquisaGlobal5", [&visto, escolha](ui::TCustomForm& f) {
                auto& p = *forms::F_PesquisaGlobal5;
                visto.clear();
                int linha = 0, escolhida = -1;
                // Goes through all the rows found, noting the first column of each and the
                // position of the wanted one. The position is needed because the grid is clicked
                // by row number.
                for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                    visto += p.Query.Fields()[0].AsString() + ";";
                    if (p.Query.Fields()[0].AsString() == escolha) escolhida = linha;
                }
                // An empty choice matches no row, so the search is left with Escape, as a user
                // would cancel it.
                if (escolhida < 0) {
                    f.sendKey(ui::VK_ESCAPE);
                    return;
                }
                // The click makes the row current and Enter accepts it, so the test uses the same
                // path as the keyboard and mouse.
                p.DBGrid1->clickCell(escolhida, 0);
                f.sendKey(ui::VK_RETURN);
            });
        };
        std::string visto;
        pesquisa("", visto);
        // Both warehouses are offered whatever the container holds. The search is cancelled, and
        // the dataset must not even enter edit state.
        d.DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick(*d.DTVContainerID_ARMAZEM_EXPORTACAO, 0);
        EXPECT_EQ(visto, "3;4;");
        EXPECT_EQ(c.State(), data::dsBrowse); // cancelled: nothing changes
        pesquisa("4", visto);                 // F3 on the warehouse column clicks its button
        // The key handler acts on the focused column, so the focus is set first. F3 then has to
        // open the same search as the column's button.
        d.DTVContainer->setFocusedColumn(d.DTVContainerID_ARMAZEM_EXPORTACAO);
        ui::Key f3 = ui::VK_F3;
        d.DTVContainer->OnKeyDown(d.DTVContainer, f3, {});
        // The choice brings both the id and the name, so the grid shows the new warehouse before
        // the row is posted.
        EXPECT_EQ(campos(c, {"ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM"}), "4|ARMAZEM NORTE");
        // Back to warehouse 3, because the remittance search depends on it: warehouse 4 would
        // offer invoice 4000 and not 3000.
        c.FieldByName("ID_ARMAZEM_EXPORTACAO").setAsInteger(3);
        // Only the order's remittances to the container's warehouse, both bound.
        pesquisa("3000", visto);
        d.DTVContainerNOTA_SAIDAPropertiesButtonClick(*d.DTVContainerNOTA_SAIDA, 0);
        // The order has two remittances, but 4000 went to warehouse 4 and is left out.
        EXPECT_EQ(visto, "3000;");
        // The key 30 and the visible number 3000 are set together, and clearing the cell below has
        // to empty both, so the container never keeps a hidden remittance.
        EXPECT_EQ(campos(c, {"SEQUENCIAL_NOTA_REMESSA", "NOTA_SAIDA"}), "30|3000");
        rtl::Variant texto("");
        std::string erro;
        bool falha = false;
        d.DTVContainerNOTA_SAIDAPropertiesValidate(*d.DTVContainerNOTA_SAIDA, texto, erro, falha);
        EXPECT_TRUE(c.FieldByName("SEQUENCIAL_NOTA_REMESSA").IsNull() &&
                    c.FieldByName("NOTA_SAIDA").IsNull());

        // An inactive carrier is refused as soon as it is typed, with the same message as at the
        // post. Carrier 51 is accepted next and its name filled in.
        texto = rtl::Variant("52");
        script.box(ui::BoxKind::Error, "Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                                       "Verificar o Cadastro de Entidades! ");
        EXPECT_THROW(d.DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(
                         *d.DTVContainerSEQUENCIAL_TRANSPORTADORA, texto, erro, falha),
                     std::exception);
        texto = rtl::Variant("51");
        d.DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(*d.DTVContainerSEQUENCIAL_TRANSPORTADORA,
                                                                  texto, erro, falha);
        EXPECT_EQ(c.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "RODO ATIVA");
        // Written through the column as typed text, so the column's own conversion to capitals
        // applies. Setting the field directly would not show it.
        d.DTVContainerPLACA_VEICULO->writeText(c.FieldByName("PLACA_VEICULO"), "abc1d23");
        EXPECT_EQ(c.FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
        // Drops everything changed on container 3, so moving to container 1 does not try to post
        // it.
        c.Cancel();

        ASSERT_TRUE(c.Locate("ID_CONTAINER", 1));
        d.Q_ContainerAfterScroll(c);
        data::TQuery& p = *d.Q_ContainerProduto;
        p.Append();
        // Company 9 does not exist, so the validation shows its warning and throws. The row stays
        // open and company 2 is then accepted on it.
        texto = rtl::Variant("9");
        script.box(ui::BoxKind::Warning,
                   "Empresa informada não foi localizada!\rInforme uma empresa válida.");
        EXPECT_THROW(d.DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(
                         *d.DTVContainerProdutoCODIGO_EMPRESA, texto, erro, falha),
                     std::exception);
        texto = rtl::Variant("2");
        d.DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(*d.DTVContainerProdutoCODIGO_EMPRESA, texto,
                                                              erro, falha);
        // The list offers the products of the order's items, 10 and 20, and the second is chosen.
        pesquisa("20", visto);
        d.DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick(*d.DTVContainerProdutoCODIGO_PRODUTO, 0);
        EXPECT_EQ(visto, "10;20;"); // the order's products
        // Everything comes from order item 2: unit type U, price 3, FOB 2,5 and freight 0,5. The
        // description "Unidade" follows the type, so it has to change together with it.
        EXPECT_EQ(campos(p, {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE",
                             "VALOR", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "DESCRICAO_TIPO_UNIDADE"}),
                  "20|PICANHA|2|U|3|2,5|0,5|Unidade");
        // Choosing the product also opens the list of the order's prices for it. Product 2 has a
        // single order item, which gives price 3 with a count of 1.
        ASSERT_TRUE(d.Q_LocalizaItem->Active());
        EXPECT_EQ(campos(*d.Q_LocalizaItem, {"VALOR", "QTDE"}), "3|1");
        // The pop-up loads its list when it is about to open, so the handler has to run before
        // Q_LocalizaProduto is read.
        d.DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(*d.DTVContainerProdutoVALOR_UNITARIO_FOB);
        EXPECT_EQ(
            campos(*d.Q_LocalizaProduto, {"VALOR_UNITARIO_FOB", "VALOR_FRETE", "VALOR_UNITARIO", "QTDE"}),
            "2,5|0,5|3|1");
        // The product row was only needed for the look-ups and is dropped without being stored.
        p.Cancel();
    });
}

} // namespace
