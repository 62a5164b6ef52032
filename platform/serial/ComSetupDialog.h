// The serial port's own set-up dialog: port, speed, data bits, stop bits, parity and flow control,
// confirmed or cancelled.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"

namespace serial {

class TComPort;

class TComSetupDialog : public ui::Derive<"TComSetupDialog", ui::TForm> {
public:
    TComSetupDialog();

    ui::TLabel* lblPorta = ui::create<ui::TLabel>(*this, this, "lblPorta");
    ui::TComboBox* cbPorta = ui::create<ui::TComboBox>(*this, this, "cbPorta");
    ui::TLabel* lblVelocidade = ui::create<ui::TLabel>(*this, this, "lblVelocidade");
    ui::TComboBox* cbVelocidade = ui::create<ui::TComboBox>(*this, this, "cbVelocidade");
    ui::TLabel* lblBitsDados = ui::create<ui::TLabel>(*this, this, "lblBitsDados");
    ui::TComboBox* cbBitsDados = ui::create<ui::TComboBox>(*this, this, "cbBitsDados");
    ui::TLabel* lblBitsParada = ui::create<ui::TLabel>(*this, this, "lblBitsParada");
    ui::TComboBox* cbBitsParada = ui::create<ui::TComboBox>(*this, this, "cbBitsParada");
    ui::TLabel* lblParidade = ui::create<ui::TLabel>(*this, this, "lblParidade");
    ui::TComboBox* cbParidade = ui::create<ui::TComboBox>(*this, this, "cbParidade");
    ui::TLabel* lblControleFluxo = ui::create<ui::TLabel>(*this, this, "lblControleFluxo");
    ui::TComboBox* cbControleFluxo = ui::create<ui::TComboBox>(*this, this, "cbControleFluxo");
    ui::TButton* btnOK = ui::create<ui::TButton>(*this, this, "btnOK");
    ui::TButton* btnCancelar = ui::create<ui::TButton>(*this, this, "btnCancelar");

    // The controls take the port's settings.
    void load(const TComPort& port);
    // The port takes the controls' settings (the port name trimmed).
    void store(TComPort& port) const;

private:
    // A blank port is refused with a message and the dialog stays; otherwise it closes confirmed.
    void btnOKClick(ui::TComponent* sender);
};

// Shows the dialog for `port` modally (owned by the port's application when it has one); whether it
// was confirmed, the port then holding the new settings.
bool runComSetupDialog(TComPort& port);

} // namespace serial
