// Scaffolding of the Morvit and Quandel certificate tests: the shipment tables their report statement
// reads (in place of the print fixture's short ones), a report table for the host's statement of
// Morvit, one load with its vehicle, a job open on a wide RDprint2, and fixed clocks.
#pragma once

#include "platform/data/sqlite/Server.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <string>
#include <vector>

namespace printingtest {

// Prepares everything a certificate of this layout reads before it prints: the constructor
// rebuilds the tables, seeds the companies, clients and one load, points the host's queries at
// them and opens a job. A test then adds rows with linhaMorvit, or with pedido followed by nota,
// prints, and reads the result back through paginas, pagina, area and linhaContinua. The tables
// and the server's clock sit outside the object, so the steps of the constructor depend on their
// order and the destructor has to undo the clock.
class MorvitFixture : public PrintFixture {
protected:
    MorvitFixture() {
        // The engine's stand-in names the vehicle by its code.
        db::Server::shared()->addRoutine(
            {"NOVRA_FRO.DESCRICAO_EQUIPAMENTO",
             [](db::RoutineCall& call) { return db::Value("TRUCK " + call.args.at(0).asText()); }, false, 1,
             1});
        // A date is a whole number of days, so adding 0.5 means noon. The server is shared between
        // tests, which is why the destructor takes this setting back.
        db::Server::shared()->setFixedTime(rtl::encodeDate(2026, 9, 14) + 0.5);
        // These five names already exist from the base fixture with fewer columns, so they have to
        // go before the CREATE statements below can reuse them. The other tables created below are
        // new names and need no drop.
        for (const char* tabela : {"NOVRA_MAT.NOTA_SAIDA", "NOVRA_VEN.ITEM_SAIDA_PRODUTO",
                                   "NOVRA_VEN.PRODUTO", "NOVRA_FIS.EMPRESA", "NOVRA_VEN.PEDIDO"})
            exec(std::string("DROP TABLE ") + tabela);
        // The INSERT statements of this fixture name no columns, so they depend on the column
        // order given here. A column added or moved here means changing each INSERT into that
        // table.
        for (const char* ddl : {
                 "CREATE TABLE NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA NUMBER(10), SEQUENCIAL_PEDIDO "
                 "NUMBER(10), NOTA_SAIDA NUMBER(10), CODIGO_CLIENTE NUMBER(10), CODIGO_EMPRESA NUMBER(4), "
                 "SEQUENCIAL_ROMANEIO NUMBER(10), SITUACAO VARCHAR2(1), MARCA VARCHAR2(30), DATA_EMISSAO "
                 "DATE)",
                 "CREATE TABLE NOVRA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA NUMBER(10), "
                 "SEQUENCIAL_PRODUTO "
                 "NUMBER(10), QUANTIDADE NUMBER(15,3), PESO NUMBER(15,3))",
                 "CREATE TABLE NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO NUMBER(10), CODIGO_PRODUTO NUMBER(10), "
                 "DESCRICAO_CERTIFICADO VARCHAR2(100), DESCRICAO_FATURAMENTO VARCHAR2(100), ESPECIE_VOLUME "
                 "VARCHAR2(20), SIF NUMBER(6))",
                 "CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL "
                 "VARCHAR2(60), "
                 "ENDERECO VARCHAR2(60), NUMERO VARCHAR2(10), CIDADE VARCHAR2(40), UF VARCHAR2(2), "
                 "ESTABELECIMENTO_ORIGEM VARCHAR2(60))",
                 "CREATE TABLE NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), CODIGO_EMPRESA NUMBER(4), "
                 "SEQUENCIAL_ROMANEIO NUMBER(10), OBSERVACAO_CERTIFICADO VARCHAR2(400))",
                 "CREATE TABLE NOVRA_FIN.CLIENTE (CODIGO_CLIENTE NUMBER(10), RAZAO_SOCIAL VARCHAR2(60), "
                 "ENDERECO VARCHAR2(60), NUMERO VARCHAR2(10), CIDADE VARCHAR2(40), UF VARCHAR2(2))",
                 "CREATE TABLE NOVRA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO NUMBER(10), CODIGO_VEICULO "
                 "NUMBER(10), "
                 "PLACA_VEICULO VARCHAR2(10), NUMERO_LACRE VARCHAR2(20), DATA_SAIDA DATE)",
                 "CREATE TABLE NOVRA_VEN.COMPOSICAO_CERTIFICADO (SEQUENCIAL_PRODUTO NUMBER(10), DESCRICAO "
                 "VARCHAR2(100), QUANTIDADE NUMBER(15,3), PERCENTUAL NUMBER(7,3))",
                 "CREATE TABLE NOVRA.TESTE_MORVIT (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO "
                 "NUMBER(15,3), "
                 "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
                 "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
                 "MEIO_TRANSPORTE VARCHAR2(120), NUMERO_LACRE VARCHAR2(20))",
             })
            exec(ddl);
        exec("INSERT INTO NOVRA_FIS.EMPRESA VALUES (1, 'FRIGO NORTE', 'RUA A', '10', 'CHAPECO', 'SC', NULL)");
        // Company 3 has no street or number, which gives an address with empty parts to print,
        // while company 1 has a complete one.
        exec("INSERT INTO NOVRA_FIS.EMPRESA VALUES (3, 'VELQUERIA ALIMENTOS', NULL, NULL, 'XAXIM', 'SC', "
             "NULL)");
        exec("INSERT INTO NOVRA_FIN.CLIENTE VALUES (1, 'CLIENTE UM', 'AV B', '5', 'PORTO', 'SC')");
        // A second client lets a test pass cliente = 2 to nota, so that one load carries invoices
        // of two consignees.
        exec("INSERT INTO NOVRA_FIN.CLIENTE VALUES (2, 'CLIENTE DOIS', 'AV C', '6', 'LAGES', 'SC')");
        // The departure time is 0.75 of a day, 18:00, six hours after the server's fixed noon. It
        // is bound as a parameter, so no date format enters the statement.
        exec("INSERT INTO NOVRA_VEN.ROMANEIO VALUES (1, 7, 'ABC1234', 'L-77', :S)",
             {{"S", db::Value(rtl::encodeDate(2026, 9, 14) + 0.75)}});

        // Add appends to the statement, so the host's own text is cleared first. The query is not
        // opened here, because its rows are inserted later by the test.
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_MORVIT ORDER BY ORDEM");
        janela->Q_Empresa->setDatabase(&frame::Database1());
        // A constant row, independent of the EMPRESA table. Its name, FRIGO NORTE LTDA, differs
        // from the FRIGO NORTE stored for company 1, so a printed name shows which of the two
        // sources was read.
        janela->Q_Empresa->SQL().Add(
            "SELECT 'CHAPECO - SC' CIDADE, 'FRIGO NORTE LTDA' NOME_EMPRESA FROM DUAL");
        janela->Q_Empresa->Open();
        janela->Q_Pedidos->SQL().Clear();
        janela->Q_Pedidos->SQL().Add("SELECT SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO FROM NOVRA_VEN.PEDIDO "
                                     "ORDER BY SEQUENCIAL_PEDIDO");
        // The continuation mark that linhaContinua looks for ends at column 134, so it fits within
        // 136 columns. The width is set before novoJob opens the job.
        janela->RDprint2->setTamanhoQteColunas(136);
        // The count is set by hand and pedido does not raise it, so a test with more orders has to
        // set it as well.
        janela->QuantidadePedidos = 1;
        novoJob();
    }
    // Without this the fixed time would stay on the shared server and reach the tests that run
    // afterwards.
    ~MorvitFixture() override { db::Server::shared()->setFixedTime(std::nullopt); }

    // Closes the current job before opening the next, so a test that prints several cases counts
    // and reads the pages of the latest one from page 1.
    void novoJob() {
        janela->RDprint2->Fechar();
        janela->RDprint2->Abrir();
    }

    // A row of the host's report statement (Morvit).
    void linhaMorvit(int ordem, const std::string& descricao, double peso, double quantidade,
                     const std::string& remetente = "FRIGO") {
        // Only the order, description, weight, quantity and sender vary; the remaining columns are
        // the same on each row. ORDEM is the sort key of the statement set in the constructor, so
        // rows print by that number and not by insertion order.
        exec("INSERT INTO NOVRA.TESTE_MORVIT VALUES (:O, :D, :PE, :Q, 'CAIXAS', '555', 'CLIENTE UM', "
             "'PORTO - SC', :R, 'FRIGO EMB', 'TRUCK PLACA: ABC1234', 'L-77')",
             {{"O", db::Value(ordem)},
              {"D", db::Value(descricao)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"R", db::Value(remetente)}});
    }

    // An order of company 1 on load 1.
    void pedido(int sequencial, const std::string& observacao = "") {
        // An empty observation is stored as NULL rather than as an empty text.
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (:P, 1, 1, :O)",
             {{"P", db::Value(sequencial)}, {"O", observacao.empty() ? db::Value() : db::Value(observacao)}});
    }
    // An invoice of the order with `itens` products, each product n of quantity n and weight 10 * n.
    void nota(int pedido, int numero, int itens, const std::string& situacao = "G", int cliente = 1) {
        // The key is ten times the invoice number: invoice 5 gets key 50. A routine that mixes up
        // the two columns therefore finds no items or prints a visibly different number.
        exec("INSERT INTO NOVRA_MAT.NOTA_SAIDA VALUES (:S, :P, :N, :C, 1, 1, :SI, 'BOI', :E)",
             {{"S", db::Value(numero * 10)},
              {"P", db::Value(pedido)},
              {"N", db::Value(numero)},
              {"C", db::Value(cliente)},
              {"SI", db::Value(situacao)},
              {"E", db::Value(rtl::encodeDate(2026, 9, 1))}});
        for (int i = 1; i <= itens; ++i) {
            // Item 3 of invoice 5 becomes product 503. The numbers stay distinct between invoices
            // up to 100 items each; item 101 of invoice 5 would be 601, the first product of
            // invoice 6.
            const int produto = numero * 100 + i;
            exec("INSERT INTO NOVRA_VEN.PRODUTO VALUES (:PR, :PR, :D, NULL, 'CX', 1234)",
                 {{"PR", db::Value(produto)}, {"D", db::Value("ITEM " + std::to_string(produto))}});
            // Items join the invoice by its key, not its number. With three items the quantities
            // 1, 2 and 3 add up to 6 and the weights 10, 20 and 30 to 60.
            exec("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO VALUES (:S, :PR, :Q, :PE)",
                 {{"S", db::Value(numero * 10)},
                  {"PR", db::Value(produto)},
                  {"Q", db::Value(i)},
                  {"PE", db::Value(10.0 * i)}});
        }
    }

    int paginas() const { return janela->RDprint2->job()->pageCount(); }

    // The rows of one page of RDprint2's job, 1-based, padded to 40 rows.
    std::vector<std::string> pagina(int numero) const {
        // The result is indexed by row number, which is how area and linhaContinua read it.
        return printingtest::linhasPagina(*janela->RDprint2, numero, 40);
    }

    // The item rows 11 to 22 of a page as the first character at column 9 of each ('.' for none).
    std::string area(int numero) const {
        // The result has twelve characters, row 11 first. If rows 11 and 12 hold A and B at column
        // 9 and the others are blank there, it is "AB..........".
        const auto p = pagina(numero);
        std::string letras;
        for (int row = 11; row <= 22; ++row) {
            const std::string& t = p[static_cast<std::size_t>(row)];
            // Column 9 is index 8. The length is tested first because a row can be shorter than
            // that.
            letras += t.size() > 8 && t[8] != ' ' ? t[8] : '.';
        }
        return letras;
    }

    // The row holding "CONTINUA..." at column 124, 0 for none.
    int linhaContinua(int numero) const {
        const auto p = pagina(numero);
        for (int row = 1; row < 40; ++row) {
            const std::string& t = p[static_cast<std::size_t>(row)];
            // Column 124 is index 123 and the mark has 11 characters, so a row needs 134 of them.
            // The length test comes first because compare throws when the start lies beyond the
            // end of the text.
            if (t.size() >= 134 && t.compare(123, 11, "CONTINUA...") == 0) return row;
        }
        return 0;
    }

    // This clock stands in March and the server's in September, so a printed date tells which of
    // the two was read.
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
