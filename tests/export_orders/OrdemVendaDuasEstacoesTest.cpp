// Two stations on one order: the second changes and saves a field while the first has the order open;
// the first's save is refused instead of writing the second's field back with its old value.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/RowCheck.h"
#include "platform/ui/Buttons.h"

#include <functional>
#include <string>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;

// OnFile stands first in the base list, so it is constructed before the fixture and destroyed
// after it.
class OrdemVendaDuasEstacoes : private refdbtest::RefDbWindows::OnFile, public OrdemVendaFixture {
protected:
    OrdemVendaDuasEstacoes() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        exec("INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, 1, "
             "1)");
    }
    // Opens the list on the first call only. The window script is queued before the click because
    // that click opens the detail window and runs acao inside it; verifyDone then checks that the
    // script was used up.
    void abreOrdem21(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        filtra(2, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 21));
        script.window("TF_OrdemVendaExportacaoDetalhe",
                      [&](ui::TCustomForm& f) { acao(dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f)); });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    static void digita(TF_OrdemVendaExportacaoDetalhe& d, const std::string& texto) {
        d.DBEdit1->setFocus();
        // Selecting everything first makes the typed text replace the stored description instead
        // of being added to it.
        d.DBEdit1->selectAll();
        d.typeText(texto);
    }
    std::string armazenado() {
        return valor(
            "SELECT DESCRICAO || '|' || SHIPPING_MARKS FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 21");
    }
    // Initialised after the bases but before the constructor body, so this connection already
    // exists when the test starts.
    std::unique_ptr<db::Connection> segunda = otherStation();
};

TEST_F(OrdemVendaDuasEstacoes, TheFirstStationsSaveIsRefusedAndKeepsWhatWasTyped) {
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET SHIPPING_MARKS = 'marcas 1' WHERE ID_ORDEM_VENDA = 21");
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        // Runs after the window has read 'marcas 1', so the stored row no longer matches what this
        // station loaded. Only DESCRICAO is typed below, yet the save must still be refused.
        segunda->execute(
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET SHIPPING_MARKS = 'marcas 2' WHERE ID_ORDEM_VENDA = 21");
        digita(d, "da primeira");
        d.clickControl(*d.B_Grava);
        EXPECT_EQ(errors, data::kRowChangedMessage);
        // Cleared so that the second opening can expect no error at all.
        errors.clear();
        EXPECT_EQ(armazenado(), "integrada|marcas 2") << "nothing of the first station's save";
        EXPECT_TRUE(d.visible());
        ASSERT_NE(d.MainTable, nullptr);
        EXPECT_TRUE(forms::EmEdicao(*d.MainTable));
        EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO").AsString(), "da primeira");
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        // The refused edit is still pending; both calls drop it before the window is left.
        d.MainTable->Cancel();
        d.MainTable->CancelUpdates();
        d.clickControl(*d.B_Sair);
    });
    // Opened again, the order shows the second station's change, and the first's save goes through.
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.MainTable->FieldByName("SHIPPING_MARKS").AsString(), "marcas 2");
        digita(d, "da primeira");
        d.clickControl(*d.B_Grava);
        EXPECT_EQ(errors, "");
        // The window may or may not still be open after a successful save, so it is left only if
        // visible.
        if (d.visible()) d.clickControl(*d.B_Sair);
    });
    EXPECT_EQ(armazenado(), "da primeira|marcas 2");
}

} // namespace
