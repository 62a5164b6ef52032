// The window runner of every window export: modal runs checked against the server's clock, modeless
// windows shown and left alive.
#pragma once

#include "platform/ui/Form.h"

namespace frame {

// Reads the server's clock (DataHoraServidor) and then the local one, in both modes. Modal: when they
// are more than 0.125 day apart (exactly 0.125 passes) a warning box "Data/hora do servidor é muito
// diferente do computador local." with an OK button shows and the window is not; otherwise the window
// runs modally; either way it is freed afterwards (also when its run raises). Modeless: the window is
// shown and stays alive. Errors reach the caller.
void ExibeFormulario(ui::TCustomForm* formulario, bool modal);

} // namespace frame
