// Two stations on one invoice: the second stores another booking number while the first has the
// invoice open; the first's save is refused, its typed value kept, nothing of it stored.
#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "platform/data/Field.h"
#include "platform/data/RowCheck.h"

#include <string>

namespace {

using invoicetest::InvoiceJanelaFixture;
using invoicetest::TF_OrdemVendaExportacaoDetalhe;
using invoicetest::TF_OrdemVendaExportacaoDetalheInvoice;

class InvoiceDuasEstacoes : private refdbtest::RefDbWindows::OnFile, public InvoiceJanelaFixture {
protected:
    std::unique_ptr<db::Connection> segunda = otherStation();
    std::string reserva() {
        return valor("SELECT NUMERO_RESERVA FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 5");
    }
};

TEST_F(InvoiceDuasEstacoes, TheFirstStationsSaveIsRefused) {
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        segunda->execute("UPDATE NOVRA_VEN.INVOICE SET NUMERO_RESERVA = 'DA-SEGUNDA' WHERE ID_INVOICE = 5");
        digita(w, *w.edtNumeroReserva, *w.edtNavio, "DA-PRIMEIRA");
        w.clickControl(*w.B_Grava);
        EXPECT_EQ(errors, data::kRowChangedMessage);
        errors.clear();
        EXPECT_EQ(w.modalResult(), 0);
        EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);
        EXPECT_EQ(d.Q_Invoice->FieldByName("NUMERO_RESERVA").AsString(), "DA-PRIMEIRA");
        EXPECT_EQ(reserva(), "DA-SEGUNDA");
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        d.Q_Invoice->Cancel();
        d.Q_Invoice->CancelUpdates();
    });
    EXPECT_EQ(reserva(), "DA-SEGUNDA");
}

} // namespace
