// Scaffolding of the print routines' tests: a database file with the tables the routines and the
// test's report statement read, the library's database module bound to it, a scripted application,
// a certificate window with its data sets on that database, and a job open on RDprint1.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "tests/common/TempFolder.h"
#include "tests/frame/FrameDatabase.h"

#include "platform/dotmatrix/PageGrid.h"
#include "platform/dotmatrix/PageText.h"
#include "platform/rtl/Utf8.h"

#include <string>
#include <vector>

namespace printingtest {

inline const std::vector<std::string>& tabelas() {
    static const std::vector<std::string> statements = {
        "CREATE TABLE NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA NUMBER(10), SEQUENCIAL_PEDIDO NUMBER(10))",
        "CREATE TABLE NOVRA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA NUMBER(10), SEQUENCIAL_PRODUTO "
        "NUMBER(10))",
        "CREATE TABLE NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO NUMBER(10), COMESTIVEL NUMBER(1))",
        "CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL VARCHAR2(60), "
        "SIF NUMBER(6))",
        "CREATE TABLE NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), CODIGO_EMPRESA NUMBER(4))",
        "CREATE TABLE NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO NUMBER(10), SEQUENCIAL_PEDIDO "
        "NUMBER(10), "
        "SEQUENCIAL_PRODUTO NUMBER(10))",
        "CREATE TABLE NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE NUMBER(10), SEQUENCIAL_ITEM_PEDIDO "
        "NUMBER(10))",
        "CREATE TABLE NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA NUMBER(10), ID_ITEM_PEDIDO_LOTE NUMBER(10), "
        "CODIGO_SIF VARCHAR2(10), TIPO_DOCUMENTO VARCHAR2(1), NUMERO_DOCUMENTO NUMBER(10), "
        "CONSTRAINT UK_LOTE_DOCUMENTO UNIQUE (ID_ITEM_PEDIDO_LOTE, TIPO_DOCUMENTO, NUMERO_DOCUMENTO))",
        "CREATE TABLE NOVRA.TESTE_AVULSA (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
        "VOLUME NUMBER(15,2), NATUREZA VARCHAR2(20))",
        "CREATE TABLE NOVRA.TESTE_RELATORIO (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
        "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
        "VARCHAR2(60), "
        "DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), PONTO_EMBARQUE VARCHAR2(60), "
        "MARCA VARCHAR2(30), ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF VARCHAR2(10), PLACA_VEICULO "
        "VARCHAR2(10), "
        "NUMERO_LACRE VARCHAR2(20))",
    };
    return statements;
}

// A database file with the frame's tables (its company table replaced by one with the plant number)
// and the print routines' tables, removed with its journal files.
// The rows of one page of a component's open job, 1-based (an empty text for a blank row), at least
// `minimo` of them.
inline std::vector<std::string> linhasPagina(const dotmatrix::TRDprint& componente, int numero,
                                             std::size_t minimo = 0) {
    const std::string texto = dotmatrix::pageText(dotmatrix::renderPage(*componente.job(), numero));
    std::vector<std::string> linhas{"", ""};
    for (char c : texto) {
        if (c == '\n')
            linhas.emplace_back();
        else
            linhas.back() += c;
    }
    if (linhas.size() < minimo) linhas.resize(minimo);
    return linhas;
}

class PrintDatabase {
public:
    PrintDatabase() {
        frametest::registerRoutines();
        auto connection = db::Connection::open(path_);
        for (const auto& statement : frametest::schema())
            if (statement.rfind("CREATE TABLE NOVRA_FIS.EMPRESA ", 0) != 0) connection->execute(statement);
        for (const auto& statement : tabelas())
            connection->execute(statement);
    }
    PrintDatabase(const PrintDatabase&) = delete;
    PrintDatabase& operator=(const PrintDatabase&) = delete;
    const std::string& path() const { return path_; }

private:
    testfiles::TempFolder folder_{"orvalis-printing-"};
    std::string path_ = folder_.file("printing.db");
};

struct PrintFixture : ::testing::Test {
    PrintDatabase file;
    std::unique_ptr<db::Connection> host = db::Connection::open(file.path());
    ui::TApplication app;
    ui::ScriptedDriver script;
    host::TF_CertificadoInspecao* janela = nullptr;

    PrintFixture() {
        app.setModalDriver(&script);
        frame::SetApplication(&app);
        frame::CreateDataModule(app, frame::DataModule_Library, "/nonexistent/");
        frame::DataModule_Library->Database1().attach(*host);
        janela = ui::createForm<host::TF_CertificadoInspecao>(app);
        data::TDatabase& banco = frame::Database1();
        janela->Q_RelatorioFrig->setDatabase(&banco);
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_RELATORIO ORDER BY ORDEM");
        janela->Q_SIF->setDatabase(&banco);
        janela->Q_SIF->SQL().Add("SELECT 1234 SIF FROM DUAL");
        janela->Q_Pedidos->setDatabase(&banco);
        janela->Q_Pedidos->SQL().Add(
            "SELECT 1 SEQUENCIAL_PEDIDO, 'x' OBSERVACAO_CERTIFICADO FROM DUAL WHERE 1 = 0");
        janela->RDprint1->Abrir();
    }
    ~PrintFixture() override {
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }

    void exec(const std::string& sql, db::Params params = {}) { host->execute(sql, params); }
    std::string rows(const std::string& sql, db::Params params = {}) {
        return frametest::render(host->execute(sql, params));
    }

    // A product on an invoice of the order (edible or not).
    void produtoNaNota(int pedido, int produto, int comestivel) {
        exec("INSERT INTO NOVRA_MAT.NOTA_SAIDA VALUES (:N, :P)",
             {{"N", db::Value(pedido * 10)}, {"P", db::Value(pedido)}});
        exec("INSERT INTO NOVRA_VEN.ITEM_SAIDA_PRODUTO VALUES (:N, :PR)",
             {{"N", db::Value(pedido * 10)}, {"PR", db::Value(produto)}});
        exec("INSERT INTO NOVRA_VEN.PRODUTO VALUES (:PR, :C)",
             {{"PR", db::Value(produto)}, {"C", db::Value(comestivel)}});
    }
    void pedidoSelecionado(int pedido) {
        exec("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :P)", {{"P", db::Value(pedido)}});
    }
    void linhaRelatorio(int ordem, const std::string& descricao, double peso, double quantidade,
                        const std::string& consignatario = "CLIENTE UM",
                        const std::string& destino = "PORTO - SC") {
        exec("INSERT INTO NOVRA.TESTE_RELATORIO (ORDEM, DESCRICAO, PESO, QUANTIDADE, NATUREZA_VOLUME, NOTAS, "
             "CONSIGNATARIO, DESTINO, REMETENTE, EMBARCADOR, PONTO_EMBARQUE, MARCA, ESTABELECIMENTO_ORIGEM, "
             "SIF, "
             "PLACA_VEICULO, NUMERO_LACRE) VALUES (:O, :D, :PE, :Q, 'CAIXAS', '101/102', :C, :DE, 'FRIGO', "
             "'FRIGO EMB', 'CHAPECO - SC', 'BOI', NULL, '1234', 'ABC1234', 'L-77')",
             {{"O", db::Value(ordem)},
              {"D", db::Value(descricao)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"C", db::Value(consignatario)},
              {"DE", db::Value(destino)}});
    }
    void abreRelatorio() {
        janela->Q_RelatorioFrig->Open();
        janela->Q_Pedidos->Open();
    }

    // The rows of one page of the open job, 1-based (an empty text for a blank row).
    std::vector<std::string> pagina(int numero) const { return linhasPagina(*janela->RDprint1, numero); }
};

// A text placed at a 1-based column of a blank row.
inline std::string em(int coluna, const std::string& texto) {
    return std::string(static_cast<std::size_t>(coluna - 1), ' ') + texto;
}

// A row of texts at their 1-based columns (counted in characters), the blanks between them filled in.
inline std::string linha(const std::vector<std::pair<int, std::string>>& partes) {
    std::string texto;
    for (const auto& [coluna, parte] : partes) {
        texto =
            rtl::utf8::padRight(rtl::utf8::copy(texto, 1, coluna - 1), static_cast<std::size_t>(coluna - 1));
        texto += parte;
    }
    return texto;
}

} // namespace printingtest
