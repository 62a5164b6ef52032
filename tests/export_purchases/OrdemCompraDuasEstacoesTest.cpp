// Two stations on one purchase order: the second stores another remark while the first has the order
// open; the first's save of its own remark is refused, what it typed kept, nothing of it stored.
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "platform/data/RowCheck.h"

#include <string>

namespace {

using ordemcompratest::JanelaOrdemCompra;

class OrdemCompraDuasEstacoes : private refdbtest::RefDbWindows::OnFile, public JanelaOrdemCompra {
protected:
    std::unique_ptr<db::Connection> segunda = otherStation();
    std::string observacao() {
        return valor("SELECT OBSERVACAO FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900");
    }
};

TEST_F(OrdemCompraDuasEstacoes, TheFirstStationsSaveIsRefused) {
    abre();
    segunda->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET OBSERVACAO = 'da segunda estação' WHERE "
                     "NUMERO_ORDEM_COMPRA = 900");
    cabecalho("OBSERVACAO").setAsString("da primeira estação");
    detalhe->clickControl(*detalhe->B_Grava);
    EXPECT_NE(errors.find(data::kRowChangedMessage), std::string::npos) << errors;
    EXPECT_EQ(observacao(), "da segunda estação");
    EXPECT_EQ(cabecalho("OBSERVACAO").AsString(), "da primeira estação");
    EXPECT_FALSE(frame::DBXConnection().InTransaction());
}

} // namespace
