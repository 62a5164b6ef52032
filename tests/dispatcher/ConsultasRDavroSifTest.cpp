// The dispatcher report's statements on a small invoice worked out by hand, and on the demo invoice.
#include "reports/dispatcher/ConsultasRDavroSif.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/rtl/FloatToStr.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using dispatcher::ConsultasRDavroSif;

// Invoice 1 (order 100 of company 1, CFR, commission 'G' at the order's 2 %) has containers 11
// (active, order 500 'F'), 12 (cancelled, order 501), 13 (returned), 15 (active, no order, no lines);
// invoice 2 has container 14. Companies 1 and 7 are the user's, 12 is not.
const std::vector<std::string> kLinhas = {
    "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, UF, CEP)"
    " VALUES (1, 'Alfa Carnes', 'Rua A 10', 'Centro', 'Lins', 'SP', '16400-000')",
    "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Beta Foods')",
    "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'Gama Ltda')",
    "INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 1)",
    "INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 7)",
    "INSERT INTO NOVRA_FIS.PAIS (ID_PAIS, DESCRICAO) VALUES (49, 'GERMANY')",
    "INSERT INTO NOVRA_FIS.PAIS (ID_PAIS, DESCRICAO) VALUES (86, 'CHINA')",
    "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ID_PAIS, FONE, FAX) VALUES (1, 'Kessel', 49, '111', "
    "'222')",
    "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ID_PAIS, FONE) VALUES (2, 'Harbin', 86, '333')",
    "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE)"
    " VALUES (10, 1, 'KESSEL', 'STR 1', 'ALT', 'HAMBURG')",
    "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE)"
    " VALUES (20, 2, 'HARBIN', 'RD 2', 'NAN', 'HARBIN')",
    "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (5, 'AGENTE SUL')",
    "INSERT INTO NOVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'DOLAR', 'US$')",
    "INSERT INTO NOVRA_VEN.INCOTERMS (ID_INCOTERMS, CODIGO_INCOTERMS) VALUES (1, 'FOB')",
    "INSERT INTO NOVRA_VEN.INCOTERMS (ID_INCOTERMS, CODIGO_INCOTERMS) VALUES (2, 'CFR')",
    "INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, CODIGO_FORMA_PAGAMENTO,"
    " DESCRICAO) VALUES (1, 'CAD', 'CASH')",
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CODIGO_CLIENTE,"
    " CODIGO_CONSIGNATARIO, CODIGO_NOTIFICADO, ENDERECO_NOTIFICADO, TIPO_CONSIGNATARIO, SHIPPER_BL, "
    "ID_INCOTERMS,"
    " ID_FORMA_PAGAMENTO_EXPORTACAO, CODIGO_AGENTE, TIPO_COMISSAO, PERCENTUAL_COMISSAO, DADOS_BANCO, "
    "CODIGO_MOEDA)"
    " VALUES (100, 1, 'CT-1', 10, 20, 10, 'OTHER ADDR', 'N', 'VIA AGENT', 2, 1, 5, 'G', 2, 'BANK X', 2)",
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CODIGO_MOEDA)"
    " VALUES (200, 1, 'CT-2', 2)",
    "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_EMPRESA_FATURAMENTO,"
    " TIPO_COMISSAO, PERCENTUAL_COMISSAO) VALUES (1, 'INV-1', 100, 1, 'G', 0)",
    "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, CODIGO_EMPRESA_FATURAMENTO)"
    " VALUES (2, 'INV-2', 200, 1)",
    "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
    "ADIANTAMENTO, VALOR)"
    " VALUES (1, 1, 1, 100)",
    "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
    "ADIANTAMENTO, VALOR)"
    " VALUES (2, 1, 1, 50.25)",
    "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
    "ADIANTAMENTO, VALOR)"
    " VALUES (3, 1, 0, 999)",
    "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
    "ADIANTAMENTO, VALOR)"
    " VALUES (4, 2, 1, 7)",
    "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 501, 'PROD "
    "ONE')",
    "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 502, 'PROD "
    "TWO')",
    "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, 503, 'PROD "
    "THREE')",
    "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (500, 1, 'F')",
    "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (501, 1, 'A')",
    "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, "
    "SITUACAO,"
    " FRETE_COMPANHIA, VALOR_SEGURO) VALUES (11, 1, 500, 'CONT-11', 'A', 1000, 50.5)",
    "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, "
    "SITUACAO,"
    " FRETE_COMPANHIA, VALOR_SEGURO) VALUES (12, 1, 501, 'CONT-12', 'C', 300, 20)",
    "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, SITUACAO, FRETE_COMPANHIA)"
    " VALUES (13, 1, 'CONT-13', 'D', 200)",
    "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, SITUACAO, FRETE_COMPANHIA,"
    " VALOR_SEGURO) VALUES (14, 2, 'CONT-14', 'A', 999, 9)",
    "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, SITUACAO)"
    " VALUES (15, 1, 'CONT-15', 'A')",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
    "TIPO_UNIDADE,"
    " QUANTIDADE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
    " VALUES (111, 11, 1, 'P', 1000, 40, 1000, 1040, 2.5)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
    "TIPO_UNIDADE,"
    " QUANTIDADE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
    " VALUES (112, 11, 2, 'U', 10, 10, 200, 210, 3.333)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
    "TIPO_UNIDADE,"
    " QUANTIDADE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
    " VALUES (121, 12, 1, 'P', 500, 20, 500, 520, 2)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
    "TIPO_UNIDADE,"
    " QUANTIDADE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
    " VALUES (131, 13, 2, 'U', 3, 3, 60, 63, 3)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
    "TIPO_UNIDADE,"
    " QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, VALOR) VALUES (141, 14, 1, 'P', 1, 9, 1)",
};

// A field as text: null as "~", numbers in shortest form with '.', whatever the workstation's settings.
std::string texto(const data::TField& field) {
    // Null is tested before the value is read, so an empty sum shows as "~" and can't be mistaken
    // for 0 or for empty text. The invoice cases rely on this: "~" for a missing CFR total and "0"
    // for missing freight are different results.
    if (field.IsNull()) return "~";
    const rtl::Variant value = field.Value();
    // Dates joined into text, names and codes held as text leave here unchanged; numbers go on to
    // the conversion below.
    if (!rtl::VarIsNumeric(value)) return field.AsString();
    // The same settings serve both steps, reading the value as a double and writing it back, so a
    // workstation that uses a decimal comma still gives "150.25" and the expected strings hold on
    // any machine.
    rtl::FormatSettings ponto;
    ponto.DecimalSeparator = '.';
    return rtl::FloatToStr(value.asDouble(ponto), ponto);
}

// The open query's rows, columns named "A|B" joined by '|', rows by ';'.
std::string linhas(data::TDataSet& query, const std::string& colunas) {
    // Splits the column list by hand. For "ADV|COMAG" the first bar is at 3, giving "ADV" and a
    // new start of 4; the second search finds no bar, gives "COMAG" and ends the loop. A list
    // without a bar gives one name.
    std::vector<std::string> nomes;
    for (std::size_t inicio = 0;;) {
        const auto barra = colunas.find('|', inicio);
        // For the last name barra is npos, so the length asked for is far too large; substr cuts
        // it at the end of the text. The push must come before the npos test, or the last column
        // would be lost.
        nomes.push_back(colunas.substr(inicio, barra - inicio));
        if (barra == std::string::npos) break;
        inicio = barra + 1;
    }
    std::string text;
    // First() rewinds the query, so a test can read the same open query twice with different
    // columns. The loop leaves it at Eof, and a query without rows gives an empty string.
    for (query.First(); !query.Eof(); query.Next()) {
        if (!text.empty()) text += ';';
        // The columns are looked up by name for each row, in the order the caller lists them,
        // which need not be the order of the statement's select list.
        for (std::size_t i = 0; i < nomes.size(); ++i)
            text += (i ? "|" : "") + texto(query.FieldByName(nomes[i]));
    }
    return text;
}

// Gives each test its own in-memory database, filled with kLinhas or the demo data, and one set of
// the report's queries. The helpers share a pattern: close the query, set its parameters, open it
// and return a reference to it. That reference is to the member of consultas, so a second call of
// the same helper changes what an earlier reference reads.
class ConsultasFixture : public ::testing::Test {
protected:
    // The default argument lets the test framework build the fixture without arguments;
    // DemoConsultas passes true instead. The two data sets are alternatives and are not loaded
    // together, so ids such as invoice 1 exist for certain only without the demo flag.
    explicit ConsultasFixture(bool demo = false) {
        // The routines go to the server before a connection opens on it. The server already exists
        // here, because the member initialisers run before the constructor's body.
        refdb::registerRoutines(*server);
        db::ConnectionOptions options;
        options.server = server;
        connection = db::Connection::openMemory(options);
        refdb::createSchema(*connection);
        if (demo)
            refdb::loadDemo(*connection);
        else
            run(kLinhas);
        // The database component is attached last, when the schema and rows are in place. The
        // queries in consultas are built without a connection, and the tests first open them after
        // this point.
        base.attach(*connection);
    }

    // Runs the statements in list order, which matters where one row refers to another, such as an
    // order item and its lots. An empty list does nothing, which is how a case asks for the
    // unchanged rows.
    void run(const std::vector<std::string>& statements) {
        for (const auto& statement : statements)
            connection->execute(statement);
    }

    // Both the invoice id and the company must match for a row to come back: invoice 1 with
    // company 1 gives one row, invoice 1 with company 7 none.
    data::TQuery& invoice(double id, double empresa) {
        auto& q = *consultas.Q_Invoice;
        q.Close();
        q.ParamByName("ID_INVOICE").setAsFloat(id);
        q.ParamByName("CODIGO_EMPRESA").setAsFloat(empresa);
        q.Open();
        return q;
    }
    // The Incoterm and the freight come from the caller and are not read from the invoice, so a
    // test can combine them freely with the same goods. For example, it can pass "FOB" for invoice
    // 1 although its order is CFR.
    data::TQuery& produtos(double id, const std::string& incoterms, double frete) {
        auto& q = *consultas.Q_ProdutosInvoice;
        q.Close();
        q.ParamByName("ID_INVOICE").setAsFloat(id);
        q.ParamByName("INCOTERMS").setAsString(incoterms);
        q.ParamByName("FRETE").setAsFloat(frete);
        q.Open();
        return q;
    }
    // Takes the invoice alone, with no company, so a caller that must keep companies apart has to
    // check the invoice first.
    data::TQuery& containers(double id) {
        auto& q = *consultas.Q_Container;
        q.Close();
        q.ParamByName("ID_INVOICE").setAsFloat(id);
        q.Open();
        return q;
    }
    data::TQuery& shippingDetails(double id, double empresa) {
        auto& q = *consultas.Q_RelatorioShippingDetails;
        q.Close();
        q.ParamByName("id_invoice").setAsFloat(id);
        q.ParamByName("codigo_empresa").setAsFloat(empresa);
        q.Open();
        return q;
    }
    // Takes an order number, not an invoice id: 500 is the order of container 11. The statement
    // changes rows and returns none, so it is run with ExecSQL where the other helpers call Open.
    void atualizaDatas(double pedido) {
        auto& q = *consultas.Q_Atualiza_Datas;
        q.Close();
        q.ParamByName("sequencial_pedido").setAsFloat(pedido);
        q.ExecSQL();
    }

    // The members are destroyed in reverse order of declaration, so the queries go first, then the
    // database component, the connection and this reference to the server. Keep that order, or a
    // query could outlive the connection it reads through.
    std::shared_ptr<db::Server> server = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection;
    data::TDatabase base{"Data_Base"};
    ConsultasRDavroSif consultas;
};

// A case: statements changing the fixture, then the columns and rows expected.
struct Caso {
    // Shown in the failure trace. The setup statements run inside a transaction that the test
    // rolls back, so a case may change or delete rows without touching the cases after it. The
    // expected text has the form that linhas builds.
    const char* name;
    std::vector<std::string> setup;
    std::string colunas;
    std::string esperado;
};

// Company 12 exists in EMPRESA but has no row in USUARIO_EMPRESA, so it is left out. The code is
// put before the name with two digits after a blank, so 1 becomes "( 01) ". The last check makes
// sure that the data source shows this very query.
TEST_F(ConsultasFixture, CompanyListHoldsTheUsersCompaniesWithTheirCodeInParentheses) {
    consultas.Q_Empresa->Open();
    EXPECT_EQ(linhas(*consultas.Q_Empresa, "CODIGO_EMPRESA|RAZAO_SOCIAL"),
              "1|( 01) Alfa Carnes;7|( 07) Beta Foods");
    EXPECT_EQ(consultas.DS_Empresa->DataSet(), consultas.Q_Empresa.get());
}

// Checks the address blocks and labels built inside the invoice statement. Lines within a block
// are parted by a carriage return alone, with no line feed, so a change to the usual pair would
// alter each of these texts.
TEST_F(ConsultasFixture, InvoiceTexts) {
    // Client 10 gives the name, street, district and city, and its entity 1 leads to the country
    // and the phones. With both numbers present they are joined as "111 - 222".
    const std::string importador = "KESSEL\rSTR 1  ALT\rHAMBURG\rGERMANY\r111 - 222";
    // Entity 2 has no fax, so the phone stands alone without a trailing " - ".
    const std::string consignatario = "HARBIN\rRD 2  NAN\rHARBIN\rCHINA\r333";
    const std::string embarcador = "Alfa Carnes\rRua A 10, Centro, Lins - SP, 16400-000";
    // The notify party is client 10 as well, but the order's own address replaces the whole block
    // below the name, country and phones included. The commission texts follow the order's type:
    // setting it to 'D' blanks both although the invoice still says 'G'. Their value is then one
    // blank, not null, hence " | ". The brand ZULU is missing from the last case because its
    // container 12 is cancelled.
    const std::vector<Caso> casos = {
        {"party with fax", {}, "IMPORTER", importador},
        {"party without fax, also on the BL",
         {},
         "CONSIGNEE|CONSIGNEE_BL",
         consignatario + "|" + consignatario},
        {"party with an address of the order's own", {}, "NOTIFY", "KESSEL\rOTHER ADDR"},
        {"consignee to order on the BL only",
         {"UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO_CONSIGNATARIO = 'O'"},
         "CONSIGNEE|CONSIGNEE_BL",
         consignatario + "|TO ORDER"},
        {"shipper and BL shipper", {}, "SHIPPER|SHIPPER_BL", embarcador + "|" + embarcador + "\rVIA AGENT"},
        {"graphic-account commission",
         {},
         "DADOS_COMISSAO_1|DADOS_COMISSAO_2",
         "Conta Gráfica - AGENTE SUL|BANK X"},
        {"other commission gives one blank",
         {"UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO_COMISSAO = 'D'"},
         "DADOS_COMISSAO_1|DADOS_COMISSAO_2",
         " | "},
        {"terms and the brand of the active containers",
         {"UPDATE NOVRA_VEN.CONTAINER SET MARCA = 'BETA' WHERE ID_CONTAINER = 15",
          "UPDATE NOVRA_VEN.CONTAINER SET MARCA = 'ALFA' WHERE ID_CONTAINER = 11",
          "UPDATE NOVRA_VEN.CONTAINER SET MARCA = 'ZULU' WHERE ID_CONTAINER = 12"},
         "INVOICE|CONTRACT|FORMA_PAGTO|COND_VENDA|CODIGO_INCOTERMS|MARCA_HC",
         "INV-1|CT-1|CAD - CASH|CFR|CFR|ALFA / BETA"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.name);
        // Each case starts from the rows of kLinhas: its changes live in this transaction and are
        // rolled back below. The checks are EXPECT and not ASSERT, so a mismatch does not leave
        // the function before the rollback.
        connection->startTransaction();
        run(caso.setup);
        EXPECT_EQ(linhas(invoice(1, 1), caso.colunas), caso.esperado);
        // The query is closed before the rollback, so no open result still holds rows of data that
        // is about to be undone.
        consultas.Q_Invoice->Close();
        connection->rollback();
    }
}

// Follows the money columns through each rule that can change them. The advances are 100 + 50.25 =
// 150.25: the 999 is not flagged as an advance and the 7 belongs to invoice 2. Insurance is
// reported but not taken off before the commission, while freight is.
TEST_F(ConsultasFixture, InvoiceSumsAndCommission) {
    const std::string colunas = "ADV|FREIGHT|VALOR_SEGURO|SOMA_TOTAL_FOB|TOTAL_CFR|PERCERT_COMAG|COMAG";
    // Freight 1000 + 300 + 200 and insurance 50.5 + 20 over every container; goods 2500 + 33.33 of
    // container 11 only; commission (2533.33 - 1500) x 2 / 100.
    const std::vector<Caso> casos = {
        {"every container's freight, the active ones' goods",
         {},
         colunas,
         "150.25|1500|70.5|~|2533.33|2|20.67"},
        {"weights round to cents before pricing",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET PESO_EXPEDIDO = 1000.004 WHERE ID_CONTAINER_PRODUTO = 111"},
         colunas,
         "150.25|1500|70.5|~|2533.33|2|20.67"},
        {"planned quantity when nothing was shipped",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET PESO_EXPEDIDO = NULL, QUANTIDADE = 800"
          " WHERE ID_CONTAINER_PRODUTO = 111"},
         colunas,
         "150.25|1500|70.5|~|2033.33|2|10.67"},
        {"the invoice's percentage before the order's",
         {"UPDATE NOVRA_VEN.INVOICE SET PERCENTUAL_COMISSAO = 4 WHERE ID_INVOICE = 1"},
         colunas,
         "150.25|1500|70.5|~|2533.33|4|41.33"},
        {"commission type D", {"UPDATE NOVRA_VEN.INVOICE SET TIPO_COMISSAO = 'D'"}, "COMAG", "20.67"},
        {"another commission type gives 0 whatever the percentage",
         {"UPDATE NOVRA_VEN.INVOICE SET TIPO_COMISSAO = 'X', PERCENTUAL_COMISSAO = 4"},
         "PERCERT_COMAG|COMAG",
         "4|0"},
        {"no percentage anywhere",
         {"UPDATE NOVRA_VEN.ORDEM_VENDA SET PERCENTUAL_COMISSAO = NULL"},
         "PERCERT_COMAG|COMAG",
         "0|0"},
        {"a line with a FOB unit value leaves the CFR total",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_UNITARIO_FOB = 3 WHERE ID_CONTAINER_PRODUTO = 112"},
         colunas,
         "150.25|1500|70.5|30|2500|2|20"},
        {"FOB incoterm gives no FOB sum",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_UNITARIO_FOB = 3 WHERE ID_CONTAINER_PRODUTO = 112",
          "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_INCOTERMS = 1"},
         "COND_VENDA|SOMA_TOTAL_FOB|TOTAL_CFR|COMAG",
         "FOB|~|2500|20"},
        {"every line at a FOB value: no CFR total, no commission",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_UNITARIO_FOB = 2 WHERE ID_CONTAINER_PRODUTO = 111",
          "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_UNITARIO_FOB = 3 WHERE ID_CONTAINER_PRODUTO = 112"},
         colunas,
         "150.25|1500|70.5|2030|~|2|~"},
        {"no containers and no advances",
         {"DELETE FROM NOVRA_VEN.CONTAINER WHERE ID_INVOICE = 1",
          "DELETE FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_INVOICE = 1"},
         colunas,
         "0|0|0|~|~|2|~"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.name);
        connection->startTransaction();
        run(caso.setup);
        // The whole row is compared as one string, so a case shows both the column it changes and
        // the ones that must stay as they were.
        EXPECT_EQ(linhas(invoice(1, 1), caso.colunas), caso.esperado);
        consultas.Q_Invoice->Close();
        connection->rollback();
    }
}

// An invoice of another company gives no row, not an error, both for the header and for the
// shipping details. The goods and container queries have no company parameter, so for them just
// the unknown id 0 is tried.
TEST_F(ConsultasFixture, NoInvoiceRowForAnotherCompanyOrAnUnknownId) {
    EXPECT_EQ(invoice(1, 7).RecordCount(), 0);
    EXPECT_EQ(invoice(0, 1).RecordCount(), 0);
    EXPECT_EQ(shippingDetails(1, 7).RecordCount(), 0);
    EXPECT_EQ(produtos(0, "", 0).RecordCount(), 0);
    EXPECT_EQ(containers(0).RecordCount(), 0);
}

// Checks how container lines are grouped into goods lines and how freight is taken off to reach a
// FOB total. Lines with the same product code and price are added up; a different price starts a
// new line.
TEST_F(ConsultasFixture, Goods) {
    // A separate case type, because here the Incoterm and the freight vary from case to case while
    // the columns stay fixed.
    struct Mercadoria {
        const char* name;
        std::vector<std::string> setup;
        std::string incoterms;
        double frete;
        std::string esperado;
    };
    // The second product as it looks without freight. The price is per 1000, so 3.333 shows as
    // 3333. The total counts units, 10 x 3.333 = 33.33, but the FOB total is worked out from the
    // net weight, 200 x 3333 / 1000 = 666.6, even for a unit line.
    const std::string produtoDois = "502|PROD TWO|10|200|210|3333|33.33|666.6";
    // Freight 120 over 1200 of net weight takes 100 off each price per 1000.
    const std::vector<Mercadoria> casos = {
        {"freight spread over the net weight, cancelled and returned containers left out",
         {},
         "CFR",
         120,
         "501|PROD ONE|40|1000|1040|2500|2500|2400;502|PROD TWO|10|200|210|3333|33.33|646.6"},
        {"FOB incoterm gives no FOB totals",
         {},
         "FOB",
         120,
         "501|PROD ONE|40|1000|1040|2500|2500|~;502|PROD TWO|10|200|210|3333|33.33|~"},
        {"one code and price merge under the greater description",
         {"INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
          " DESCRICAO_CLIENTE, TIPO_UNIDADE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
          " VALUES (113, 11, 1, 'ZETA CUT', 'P', 5, 100, 104, 2.5)"},
         "CFR",
         0,
         "501|ZETA CUT|45|1100|1144|2500|2750|2750;" + produtoDois},
        {"one code at two prices gives two lines",
         {"INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
          " DESCRICAO_CLIENTE, TIPO_UNIDADE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
          " VALUES (113, 15, 1, 'PROD ONE B', 'P', 5, 100, 104, 2.6)"},
         "CFR",
         0,
         "501|PROD ONE|40|1000|1040|2500|2500|2500;501|PROD ONE B|5|100|104|2600|260|260;" + produtoDois},
        {"a code without quantity is left out, its weight still spreads the freight",
         {"INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
          " TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, VALOR)"
          " VALUES (113, 11, 3, 'P', 50, 50, 52, 1)"},
         "CFR",
         125,
         "501|PROD ONE|40|1000|1040|2500|2500|2400;502|PROD TWO|10|200|210|3333|33.33|646.6"},
        {"the order item's shipped quantities come first",
         {"INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
          " QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO) VALUES (9001, 500, 1, 42, 1010, "
          "1050)",
          "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = 9001 WHERE ID_CONTAINER_PRODUTO = "
          "111"},
         "CFR",
         0,
         "501|PROD ONE|42|1010|1050|2500|2525|2525;" + produtoDois},
        {"unit lines fall back to the planned units",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET QUANTIDADE_EXPEDIDO = NULL, QUANTIDADE = 12"
          " WHERE ID_CONTAINER_PRODUTO = 112"},
         "CFR",
         0,
         "501|PROD ONE|40|1000|1040|2500|2500|2500;502|PROD TWO|12|200|210|3333|40|666.6"},
        {"weight lines fall back to the planned weight",
         {"UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET PESO_EXPEDIDO = NULL, PESO_BRUTO_EXPEDIDO = NULL, "
          "QUANTIDADE = 900"
          " WHERE ID_CONTAINER_PRODUTO = 111"},
         "CFR",
         0,
         "501|PROD ONE|40|900|900|2500|2250|2250;" + produtoDois},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.name);
        connection->startTransaction();
        run(caso.setup);
        // Rows are compared in the order the query returns them, by product code and, for one
        // code, 2500 before 2600. A change to the ordering fails here even if the amounts are
        // right.
        EXPECT_EQ(linhas(produtos(1, caso.incoterms, caso.frete),
                         "CODIGO_PRODUTO|DESCRICAO_PRODUTO|QUANTIDADE|PESO|PESO_BRUTO|VALOR|VALOR_TOTAL|"
                         "VALOR_TOTAL_FOB"),
                  caso.esperado);
        consultas.Q_ProdutosInvoice->Close();
        connection->rollback();
    }
}

// Containers 12 ('C') and 13 ('D') are dropped. Container 15 has neither an order nor lines and is
// still listed, so a join that required either of them would lose it.
TEST_F(ConsultasFixture, ContainersLeaveCancelledAndReturnedOnesOut) {
    EXPECT_EQ(linhas(containers(1), "ID_CONTAINER|NUMERO_CONTAINER"), "11|CONT-11;15|CONT-15");
}

// Covers the texts worked out per container. Container 15 stays in the expected rows with its
// nulls, which shows that a change to container 11 or to the orders does not spill over to it.
TEST_F(ConsultasFixture, ContainerColumns) {
    // Builds one assignment with an explicit date mask, so that the setup does not depend on the
    // session's date format.
    const auto data = [](const char* coluna, const char* dia) {
        return std::string(coluna) + " = TO_DATE('" + dia + "', 'DD/MM/YYYY')";
    };
    const std::string c11 = " WHERE ID_CONTAINER = 11";
    // A final date counts just when it is later than the first: 01/03 and 03/03 are joined, 10/03
    // with 09/03 gives "10/03/2024", and a final date without a first one gives null. The notes
    // are inserted as 5001 then 5000 and expected as "5000/5001", so their order must come from
    // the query. For container 15 the missing insurance shows as 0, but the missing freight stays
    // null.
    const std::vector<Caso> casos = {
        {"a later final date joins both, an equal or missing one gives the first alone",
         {"UPDATE NOVRA_VEN.CONTAINER SET " + data("DATA_ABATE", "01/03/2024") + ", " +
          data("DATA_ABATE_FINAL", "03/03/2024") + ", " + data("DATA_PRODUCAO", "05/03/2024") + ", " +
          data("DATA_PRODUCAO_FINAL", "05/03/2024") + ", " + data("DATA_VALIDADE", "05/03/2026") + c11},
         "DATA_ABATE|DATA_PRODUCAO|DATA_VALIDADE",
         "01/03/2024 - 03/03/2024|05/03/2024|05/03/2026;~|~|~"},
        {"an earlier final date gives the first alone, no first date no text",
         {"UPDATE NOVRA_VEN.CONTAINER SET " + data("DATA_ABATE", "10/03/2024") + ", " +
          data("DATA_ABATE_FINAL", "09/03/2024") + ", " + data("DATA_PRODUCAO_FINAL", "05/03/2024") + c11},
         "DATA_ABATE|DATA_PRODUCAO|DATA_VALIDADE",
         "10/03/2024|~|~;~|~|~"},
        {"the order's notes, the certificate, the order and its situation",
         {"INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (5001, 500)",
          "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (5000, 500)",
          "UPDATE NOVRA_VEN.CONTAINER SET CERTIFICADO_SANITARIO = 'HC-77'" + c11},
         "NF|HC|VALOR_SEGURO|FREIGHT|SEQUENCIAL_PEDIDO|DESC_SITUACAO",
         "5000/5001|HC-77|50.5|1000|500|Faturado;~|~|0|~|~|~"},
        {"approved", {"UPDATE NOVRA_VEN.PEDIDO SET SITUACAO = 'A'"}, "DESC_SITUACAO", "Aprovado;~"},
        {"cancelled", {"UPDATE NOVRA_VEN.PEDIDO SET SITUACAO = 'C'"}, "DESC_SITUACAO", "Cancelado;~"},
        {"pending", {"UPDATE NOVRA_VEN.PEDIDO SET SITUACAO = 'E'"}, "DESC_SITUACAO", "Pendente;~"},
        {"another situation", {"UPDATE NOVRA_VEN.PEDIDO SET SITUACAO = 'X'"}, "DESC_SITUACAO", "~;~"},
    };
    // The last cases change the situation of both orders, yet one text changes: order 501 belongs
    // to cancelled container 12, which is not listed. An unknown letter such as 'X' gives null,
    // not the letter itself.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.name);
        connection->startTransaction();
        run(caso.setup);
        EXPECT_EQ(linhas(containers(1), caso.colunas), caso.esperado);
        consultas.Q_Container->Close();
        connection->rollback();
    }
}

// Unlike the invoice sums, this list takes in cancelled container 12 and returned container 13, so
// its total is 3542.33 where TOTAL_CFR is 2533.33. The totals are worked out for the whole invoice
// and repeated on each row; the balance is 3542.33 - 150.25 = 3392.08. Container 15 has no lines
// and so gives no row.
TEST_F(ConsultasFixture, ShippingDetailsListEveryContainersLinesWithTheInvoiceTotals) {
    // Totals 2500 + 33.33 + 1000 + 9; advances 150.25.
    EXPECT_EQ(linhas(shippingDetails(1, 1),
                     "NUMCONTAINER|CODE|PRODUCT|CARTONS|NETWEIGHT|UNITPRICE|TOTAL|MOEDA|"
                     "ADVANCED|TOTAL_INVOICE|BALLANCED"),
              "CONT-11|501|PROD ONE|40|1000|2500|2500|US$|150.25|3542.33|3392.08;"
              "CONT-11|502|PROD TWO|10|200|3333|33.33|US$|150.25|3542.33|3392.08;"
              "CONT-12|501|PROD ONE|20|500|2000|1000|US$|150.25|3542.33|3392.08;"
              "CONT-13|502|PROD TWO|3|60|3000|9|US$|150.25|3542.33|3392.08");
}

// The refresh takes the earliest and latest lot dates over all items of an order and writes them
// to its containers where a date is missing.
TEST_F(ConsultasFixture, DateRefreshFillsTheOrdersContainersThatLackDates) {
    // The later lot is inserted first and sits on the second item, so taking the first lot found
    // would give the wrong range. Order 501 has a lot of its own, to show that orders are not
    // mixed. Container 16 has a production date but no validity, the half-filled case.
    run({"INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (9001, 500)",
         "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (9002, 500)",
         "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (9101, 501)",
         "INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, DATA_PRODUCAO,"
         " DATA_VALIDADE) VALUES (1, 9002, TO_DATE('05/04/2024', 'DD/MM/YYYY'), TO_DATE('05/04/2026', "
         "'DD/MM/YYYY'))",
         "INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, DATA_PRODUCAO,"
         " DATA_VALIDADE) VALUES (2, 9001, TO_DATE('02/04/2024', 'DD/MM/YYYY'), TO_DATE('02/04/2026', "
         "'DD/MM/YYYY'))",
         "INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, DATA_PRODUCAO,"
         " DATA_VALIDADE) VALUES (3, 9101, TO_DATE('01/01/2024', 'DD/MM/YYYY'), TO_DATE('01/01/2025', "
         "'DD/MM/YYYY'))",
         "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO, SITUACAO, "
         "DATA_PRODUCAO)"
         " VALUES (16, 1, 500, 'A', TO_DATE('01/04/2024', 'DD/MM/YYYY'))"});
    // Fixes the state before the refresh, so that the dates seen afterwards can come from nowhere
    // else.
    EXPECT_EQ(linhas(containers(1), "ID_CONTAINER|DATA_PRODUCAO|DATA_VALIDADE"),
              "11|~|~;15|~|~;16|01/04/2024|~");

    atualizaDatas(500);

    // Container 11 had neither date and gets both ranges. Container 16 keeps its own 01/04/2024
    // without a final date, and just its validity is filled, so the two kinds of date are decided
    // separately. Container 15 has no order and stays empty.
    EXPECT_EQ(linhas(containers(1), "ID_CONTAINER|DATA_PRODUCAO|DATA_VALIDADE"),
              "11|02/04/2024 - 05/04/2024|02/04/2026 - 05/04/2026;15|~|~;"
              "16|01/04/2024|02/04/2026 - 05/04/2026");
    // Container 12 is cancelled and so does not appear in containers(1); the table has to be read
    // directly. A count of 1 means that the row is still there and that the three dates are null.
    const auto outros = connection->execute(
        "SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 12 AND DATA_PRODUCAO IS NULL"
        " AND DATA_VALIDADE IS NULL AND DATA_PRODUCAO_FINAL IS NULL");
    EXPECT_EQ(outros.rows.at(0).at(0).asInteger(), 1) << "another order's container keeps no dates";
}

// The same helpers over the demo data. A class of its own is needed because the choice of data is
// made in the fixture's constructor.
class DemoConsultas : public ConsultasFixture {
protected:
    DemoConsultas() : ConsultasFixture(true) {}
};

// Runs the report's queries over one larger invoice, in which the figures of different queries
// must agree with each other.
TEST_F(DemoConsultas, TheDemoInvoiceGivesAFullReport) {
    consultas.Q_Empresa->Open();
    EXPECT_EQ(linhas(*consultas.Q_Empresa, "RAZAO_SOCIAL"),
              "( 01) Frigorífico Tarvena Ltda;( 02) Frigorífico Tarvena Ltda - Filial Ribeirão");

    // A reference to the invoice query, which stays open for the two checks that follow. The
    // commission is (215729.07 - 10000) x 2.5 / 100 = 5143.23, the same rule as on the small
    // invoice.
    auto& cabecalho = invoice(901, 1);
    EXPECT_EQ(linhas(cabecalho,
                     "INVOICE|COND_VENDA|ADV|FREIGHT|VALOR_SEGURO|TOTAL_CFR|PERCERT_COMAG|COMAG|MARCA_HC"),
              "EX-2024/017|CFR|25000|10000|505.75|215729.07|2.5|5143.23|TARVENA");
    // linhas has run the query to its end by now, so this read depends on the last row staying
    // current at Eof.
    EXPECT_EQ(cabecalho.FieldByName("CONSIGNEE").AsString(),
              "CARNES D'OURO COMERCIO LDA\rRUA DO PORTO 220, ARMAZEM 4\r4450-718 MATOSINHOS\rPORTUGAL");

    // The three totals, 106748.5 + 25511.73 + 83468.84, add up to the 215729.07 of TOTAL_CFR
    // above. Code 1031 appears twice because it was sold at two prices.
    EXPECT_EQ(linhas(produtos(901, "CFR", 10000),
                     "CODIGO_PRODUTO|DESCRICAO_PRODUTO|QUANTIDADE|PESO|VALOR|VALOR_TOTAL"),
              "1031|FROZEN BEEF HUMP|1100|22010|4850|106748.5;"
              "1031|FROZEN BEEF HUMP - PREMIUM|250|5002.3|5100|25511.73;"
              "1032|FROZEN BEEF RUMP|800|16051.7|5200|83468.84");

    const std::string colunas = "ID_CONTAINER|NF|DATA_PRODUCAO|DATA_VALIDADE|DESC_SITUACAO";
    // Container 1002 starts without dates and 1003 with both ranges, so the refresh below has one
    // row to fill and one to leave alone.
    EXPECT_EQ(
        linhas(containers(901), colunas),
        "1002|7010/7011|~|~|Faturado;1003|7020|01/04/2024 - 06/04/2024|01/04/2026 - 06/04/2026|Aprovado");
    // Nothing is rolled back after this update; the database belongs to this test alone.
    atualizaDatas(701);
    EXPECT_EQ(linhas(containers(901), colunas),
              "1002|7010/7011|02/04/2024 - 05/04/2024|02/04/2026 - 05/04/2026|Faturado;"
              "1003|7020|01/04/2024 - 06/04/2024|01/04/2026 - 06/04/2026|Aprovado");

    auto& detalhes = shippingDetails(901, 1);
    EXPECT_EQ(detalhes.RecordCount(), 6);
    // The first 19 characters are the first row, "257349.87|232349.87"; the totals are the same on
    // each row, so one is enough. The difference between them is the advance of 25000.
    EXPECT_EQ(linhas(detalhes, "TOTAL_INVOICE|BALLANCED").substr(0, 19), "257349.87|232349.87");
}

} // namespace
