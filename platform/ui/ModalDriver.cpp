// The driver that answers nothing: every modal run that needs a person fails, naming what was shown.
#include "platform/ui/ModalDriver.h"

#include "platform/ui/Describe.h"
#include "platform/ui/Form.h"
#include "platform/ui/OpenDialog.h"

namespace ui {

void NoModalDriver::runModal(TCustomForm& form) {
    if (form.modalEnded()) return; // ended as it showed
    throw ScriptFailure("no modal driver to run the window:\n" + describeForm(form));
}

int NoModalDriver::messageBox(const MessageBoxRequest& box) {
    throw ScriptFailure("no modal driver to answer the message box " + box.describe());
}

bool NoModalDriver::openDialog(TOpenDialog& dialog) {
    throw ScriptFailure("no modal driver to answer the open dialog " + quoteText(dialog.title()));
}

} // namespace ui
