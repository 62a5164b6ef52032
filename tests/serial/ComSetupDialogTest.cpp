// The port's set-up dialog through the scripted driver: shown with the port's settings, confirmed,
// cancelled, a blank port refused.
#include "SerialFixture.h"

#include "platform/serial/ComSetupDialog.h"
#include "platform/serial/LineSpeed.h"

namespace {

using ComSetupDialog = serialtest::SerialFixture;
using serial::TComSetupDialog;

TComSetupDialog& comSetupDialogOf(ui::TCustomForm& form) {
    return dynamic_cast<TComSetupDialog&>(form);
}

TEST_F(ComSetupDialog, ConfirmedSettingsReachThePortWhichOpensAgainWithThem) {
    port->setParity(serial::TParityBits::prOdd);
    port->open();
    std::string shown;
    script.window("TComSetupDialog", [&](ui::TCustomForm& form) {
        TComSetupDialog& d = comSetupDialogOf(form);
        shown = d.cbPorta->text() + " " + d.cbVelocidade->text() + " " + d.cbBitsDados->text() + " " +
                d.cbBitsParada->text() + " " + d.cbParidade->text() + " " + d.cbControleFluxo->text();
        d.cbVelocidade->selectItem(static_cast<int>(serial::TBaudRate::br19200));
        d.cbBitsDados->selectItem(2);
        d.cbBitsParada->selectItem(2);
        d.cbParidade->selectItem(2);
        d.cbControleFluxo->selectItem(2);
        form.clickControl(*d.btnOK);
    });
    port->showSetupDialog();
    script.verifyDone();
    EXPECT_EQ(shown, line.slavePath + " 9600 8 1 Ímpar Hardware");
    EXPECT_EQ(port->baudRate(), serial::TBaudRate::br19200);
    EXPECT_EQ(port->dataBits(), serial::TDataBits::dbSeven);
    EXPECT_EQ(port->stopBits(), serial::TStopBits::sbTwoStopBits);
    EXPECT_EQ(port->parity(), serial::TParityBits::prEven);
    EXPECT_EQ(port->flowControl(), serial::TFlowControl::fcNone);
    ASSERT_TRUE(port->connected());
    EXPECT_EQ(serial::lineSpeed(line.slave), 19200u);
    EXPECT_EQ(line.settings().c_cflag & (CSTOPB | CRTSCTS), tcflag_t(CSTOPB));
    EXPECT_EQ(app.findComponent("ComSetupDialog"), nullptr) << "the dialog is freed after its run";
}

TEST_F(ComSetupDialog, CancelledChangesNothing) {
    script.window("TComSetupDialog", [&](ui::TCustomForm& form) {
        TComSetupDialog& d = comSetupDialogOf(form);
        d.cbPorta->setText("COM3");
        d.cbParidade->selectItem(3);
        form.clickControl(*d.btnCancelar);
    });
    port->showSetupDialog();
    script.verifyDone();
    EXPECT_EQ(port->port(), line.slavePath);
    EXPECT_EQ(port->parity(), serial::TParityBits::prNone);
    EXPECT_FALSE(port->connected());
}

TEST_F(ComSetupDialog, ABlankPortIsRefusedAndTheDialogStays) {
    script
        .window("TComSetupDialog",
                [&](ui::TCustomForm& form) {
                    TComSetupDialog& d = comSetupDialogOf(form);
                    d.cbPorta->setText("  ");
                    form.clickControl(*d.btnOK);
                })
        .box(ui::BoxKind::Warning, "Informe a porta serial.")
        .window("TComSetupDialog", [&](ui::TCustomForm& form) {
            TComSetupDialog& d = comSetupDialogOf(form);
            EXPECT_EQ(form.activeControl(), d.cbPorta);
            d.cbPorta->setText(" COM2 ");
            form.clickControl(*d.btnOK);
        });
    port->showSetupDialog();
    script.verifyDone();
    EXPECT_EQ(port->port(), "COM2");
}

} // namespace
