// Two stations on one container: the second stores another seal while the first has the container
// open; the first's save is refused, its typed value kept, nothing of it stored.
#include "tests/export_containers/ContainerJanelaFixture.h"

#include "platform/data/Field.h"
#include "platform/data/RowCheck.h"

#include <string>

namespace {

using containertest::ContainerJanelaFixture;
using containertest::TF_OrdemVendaExportacaoDetalhe;
using containertest::TF_OrdemVendaExportacaoDetalheContainer;

class ContainerDuasEstacoes : private refdbtest::RefDbWindows::OnFile, public ContainerJanelaFixture {
protected:
    std::unique_ptr<db::Connection> segunda = otherStation();
    std::string lacre() { return valor("SELECT LACRE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"); }
};

TEST_F(ContainerDuasEstacoes, TheFirstStationsSaveIsRefused) {
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        segunda->execute("UPDATE NOVRA_VEN.CONTAINER SET LACRE = 'DA-SEGUNDA' WHERE ID_CONTAINER = 7");
        d.Q_Container->FieldByName("LACRE").setAsString("DA-PRIMEIRA");
        w.clickControl(*w.B_Grava);
        EXPECT_EQ(errors, data::kRowChangedMessage);
        errors.clear();
        EXPECT_EQ(w.modalResult(), 0);
        EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
        EXPECT_EQ(d.Q_Container->FieldByName("LACRE").AsString(), "DA-PRIMEIRA");
        EXPECT_EQ(lacre(), "DA-SEGUNDA");
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        d.Q_Container->Cancel();
        d.Q_Container->CancelUpdates();
    });
    EXPECT_EQ(lacre(), "DA-SEGUNDA");
}

} // namespace
