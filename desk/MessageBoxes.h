// Message boxes and file dialogs on the screen: the model's request shown as a real box or dialog,
// the person's answer handed back.
#pragma once

#include "platform/ui/MessageBox.h"

#include <functional>

class QMessageBox;
class QFileDialog;

namespace ui {
class TOpenDialog;
}

namespace desk {

// Shows the box (caption, text, icon, buttons, the default one) in its own loop and returns the
// pressed button's answer; closing the box answers as its Cancel, No or only button does.
// `shown` sees the box just before its loop starts.
int showMessageBox(const ui::MessageBoxRequest& request, const std::function<void(QMessageBox&)>& shown);

// The framework's "Text|*.txt|All|*.*" as Qt's "Text (*.txt);;All (*.*)".
QString qtFileFilter(const std::string& filter);

// Runs the file dialog with the model dialog's title, folder, filter and file; true with the chosen
// file set in it, false when cancelled.
bool showOpenDialog(ui::TOpenDialog& dialog, const std::function<void(QFileDialog&)>& shown);

} // namespace desk
