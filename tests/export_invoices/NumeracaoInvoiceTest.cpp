// The automatic invoice number under two stations: each station's candidate is the value its own raise
// of the head-office counter produced, also when the other station raises between its raise and its
// look-up of the taken numbers.
#include "export/invoices/NumeracaoInvoice.h"
#include "tests/common/TempFolder.h"

#include "platform/data/Database.h"
#include "platform/data/sqlite/Connection.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class NumeracaoInvoice : public testing::Test {
protected:
    NumeracaoInvoice() {
        refdb::registerRoutines(*server);
        db::ConnectionOptions options;
        options.server = server;
        auto criador = db::Connection::open(pasta.file("ordens.db"), options);
        refdb::createSchema(*criador);
        for (const char* linha :
             {"INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Alfa')",
              "INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, ULTIMO_NUMERO_INVOICE) VALUES (1, "
              "41)",
              "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (1, '44', "
              "1)"})
            criador->execute(linha);
        criador.reset();
        for (int i = 0; i < 2; ++i) {
            conexoes[i] = db::Connection::open(pasta.file("ordens.db"), options);
            bancos[i] = std::make_unique<data::TDatabase>("Estacao" + std::to_string(i + 1));
            bancos[i]->attach(*conexoes[i]);
        }
    }
    ~NumeracaoInvoice() override {
        for (auto& c : conexoes)
            c->setStatementObserver(nullptr);
    }
    // Station `i` stores an invoice under `numero`, as its save would.
    void grava(int i, const std::string& numero) {
        db::Params p{{"ID", db::Value(static_cast<double>(100 + i))}, {"NUMERO", db::Value(numero)}};
        conexoes[i]->execute("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) "
                             "VALUES (:ID, :NUMERO, 1)",
                             p);
    }
    std::string contador() {
        return conexoes[0]
            ->execute(
                "SELECT ULTIMO_NUMERO_INVOICE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 1")
            .rows.at(0)
            .at(0)
            .asText();
    }

    testfiles::TempFolder pasta{"numeracao-invoice-"};
    std::shared_ptr<db::Server> server = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> conexoes[2];
    std::unique_ptr<data::TDatabase> bancos[2];
};

TEST_F(NumeracaoInvoice, TwoInterleavedStationsNeverGetTheSameNumber) {
    std::string segunda;
    // The second station numbers and stores its invoice while the first is between its raise and its
    // look-up.
    conexoes[0]->setStatementObserver([&](const std::string& texto, const db::Params&) {
        if (!segunda.empty() || texto.find("NUMERO_INVOICE = :numero_invoice") == std::string::npos) return;
        segunda = exportorders::ProximoNumeroInvoice(*bancos[1], 1);
        grava(1, segunda);
    });
    const std::string primeira = exportorders::ProximoNumeroInvoice(*bancos[0], 1);
    grava(0, primeira);
    EXPECT_EQ(primeira, "42");
    EXPECT_EQ(segunda, "43");
    // Both raises are final; the next number skips the taken 44.
    conexoes[0]->setStatementObserver(nullptr);
    EXPECT_EQ(exportorders::ProximoNumeroInvoice(*bancos[0], 1), "45");
    EXPECT_EQ(contador(), "45");
}

TEST_F(NumeracaoInvoice, AHeadOfficeWithoutParameterRowIsAnErrorOfTheCounter) {
    EXPECT_ANY_THROW(exportorders::ProximoNumeroInvoice(*bancos[0], 9));
    EXPECT_EQ(contador(), "41");
}

} // namespace
