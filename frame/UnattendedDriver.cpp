// The unattended modal driver.
#include "frame/UnattendedDriver.h"

#include "platform/ui/Form.h"

#include <iostream>

namespace frame {

void UnattendedDriver::runModal(ui::TCustomForm& form) {
    throw ui::ScriptFailure(library_ + ": the window " + form.displayName() +
                            " cannot run: nobody drives it");
}

int UnattendedDriver::messageBox(const ui::MessageBoxRequest& box) {
    std::cerr << library_ << ": " << box.describe() << '\n';
    return box.defaultResult();
}

bool UnattendedDriver::openDialog(ui::TOpenDialog&) {
    throw ui::ScriptFailure(library_ + ": a file dialog cannot run: nobody drives it");
}

} // namespace frame
