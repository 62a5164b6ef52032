// The serial port's set-up dialog.
#include "platform/serial/ComSetupDialog.h"

#include "platform/rtl/TextEdit.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/Application.h"

namespace serial {

namespace {

// Places one label and its combo box on a 30-pixel grid. Row 2 puts the combo at y 72 and the
// label at 76, which centres the 13-pixel label on the 21-pixel box. The row is also the tab
// order, so the buttons continue at 6.
void comSetupRow(ui::TLabel* label, ui::TComboBox* combo, std::string caption, int row,
                 std::vector<std::string> items,
                 ui::TComboBoxStyle style = ui::TComboBoxStyle::csDropDownList) {
    label->setCaption(std::move(caption));
    label->setBounds(12, 16 + row * 30, 110, 13);
    label->setFocusControl(combo);
    combo->setBounds(130, 12 + row * 30, 150, 21);
    combo->setStyle(style);
    combo->setItems(std::move(items));
    combo->setTabOrder(row);
}

} // namespace

TComSetupDialog::TComSetupDialog() {
    setName("ComSetupDialog");
    setCaption("Configuração da Porta Serial");
    setBorderStyle(ui::TBorderStyle::bsDialog);
    setPosition(ui::TPosition::poScreenCenter);
    setBounds(0, 0, 300, 250);
    // The list is built by walking the enumeration from 0 to br115200, so an item's index equals
    // its TBaudRate value. A rate added after br115200 would not be listed until this bound is
    // moved.
    std::vector<std::string> rates;
    for (int r = 0; r <= static_cast<int>(TBaudRate::br115200); ++r)
        rates.push_back(std::to_string(baudRateValue(static_cast<TBaudRate>(r))));
    // The port is the one row with an editable box, so that a device path can be typed as well as
    // a listed name picked.
    comSetupRow(lblPorta, cbPorta, "&Porta", 0, {"COM1", "COM2", "COM3", "COM4"},
                ui::TComboBoxStyle::csDropDown);
    comSetupRow(lblVelocidade, cbVelocidade, "&Velocidade (bits/s)", 1, std::move(rates));
    // The items of this row and the ones below must stand in the order of their enumerations,
    // because load and store convert between index and enumerator by a plain cast: "7" is index 2,
    // dbSeven.
    comSetupRow(lblBitsDados, cbBitsDados, "Bits de &dados", 2, {"5", "6", "7", "8"});
    comSetupRow(lblBitsParada, cbBitsParada, "Bits de p&arada", 3, {"1", "1,5", "2"});
    comSetupRow(lblParidade, cbParidade, "Pa&ridade", 4, {"Nenhum", "Ímpar", "Par", "Marca", "Espaço"});
    comSetupRow(lblControleFluxo, cbControleFluxo, "&Controle de fluxo", 5,
                {"Hardware", "Software", "Nenhum", "Personalizado"});
    btnOK->setCaption("&OK");
    btnOK->setDefault(true);
    btnOK->setBounds(124, 196, 75, 25);
    btnOK->setTabOrder(6);
    // Unlike the cancel button, this one gets no modal result here; btnOKClick sets it after
    // checking the port name.
    btnOK->OnClick = [this](ui::TComponent* sender) { btnOKClick(sender); };
    btnCancelar->setCaption("&Cancelar");
    btnCancelar->setCancel(true);
    btnCancelar->setModalResult(ui::mrCancel);
    btnCancelar->setBounds(205, 196, 75, 25);
    btnCancelar->setTabOrder(7);
    setActiveControl(cbPorta);
}

void TComSetupDialog::load(const TComPort& port) {
    cbPorta->setText(port.port());
    cbVelocidade->setItemIndex(static_cast<int>(port.baudRate()));
    cbBitsDados->setItemIndex(static_cast<int>(port.dataBits()));
    cbBitsParada->setItemIndex(static_cast<int>(port.stopBits()));
    cbParidade->setItemIndex(static_cast<int>(port.parity()));
    cbControleFluxo->setItemIndex(static_cast<int>(port.flowControl()));
}

// The counterpart of load, called by runComSetupDialog only after a confirmed dialog, so
// cancelling leaves the port as it was.
void TComSetupDialog::store(TComPort& port) const {
    port.setPort(rtl::Trim(cbPorta->text()));
    port.setBaudRate(static_cast<TBaudRate>(cbVelocidade->itemIndex()));
    port.setDataBits(static_cast<TDataBits>(cbBitsDados->itemIndex()));
    port.setStopBits(static_cast<TStopBits>(cbBitsParada->itemIndex()));
    port.setParity(static_cast<TParityBits>(cbParidade->itemIndex()));
    port.setFlowControl(static_cast<TFlowControl>(cbControleFluxo->itemIndex()));
}

void TComSetupDialog::btnOKClick(ui::TComponent*) {
    // The name is trimmed just as store trims it, so a name of blanks alone cannot reach the port
    // as an empty string.
    if (rtl::Trim(cbPorta->text()).empty()) {
        setModalResult(ui::mrNone);
        requireApplication().messageDlg("Informe a porta serial.", ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        cbPorta->setFocus();
        return;
    }
    setModalResult(ui::mrOk);
}

bool runComSetupDialog(TComPort& port) {
    ui::TApplication& app = port.requireApplication();
    TComSetupDialog* dialog = ui::createForm<TComSetupDialog>(app);
    // The guard frees the form on every way out, including an exception from showModal or store.
    // It holds a reference rather than a plain pointer, so a form already gone is not freed twice.
    struct FreeDialog {
        ui::ComponentRef<TComSetupDialog> dialog;
        ~FreeDialog() {
            if (dialog) ui::freeComponent(dialog.get());
        }
    } freeing{dialog};
    dialog->load(port);
    if (dialog->showModal() != ui::mrOk) return false;
    dialog->store(port);
    return true;
}

} // namespace serial
