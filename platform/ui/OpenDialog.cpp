// Running the file-open dialog.
#include "platform/ui/OpenDialog.h"

#include "platform/ui/Application.h"

namespace ui {

bool TOpenDialog::execute() {
    return requireApplication().modalDriver().openDialog(*this);
}

} // namespace ui
