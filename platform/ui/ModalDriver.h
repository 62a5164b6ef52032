// The one place every modal run goes through: modal forms, message boxes and file dialogs. Tests
// script it; an interactive front end can take its place.
#pragma once

#include "platform/ui/MessageBox.h"

#include <stdexcept>
#include <string>

namespace ui {

class TCustomForm;
class TOpenDialog;

// A failure of the driver itself (an unexpected box or window, a run that never ends). It is not an
// error of the system: the application's handler never takes it, it reaches the test.
class ScriptFailure : public std::logic_error {
public:
    explicit ScriptFailure(const std::string& message) : std::logic_error(message) {}
};

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    // The modal loop of a form already shown: returns once form.modalEnded() is true, or raises.
    virtual void runModal(TCustomForm& form) = 0;
    // The pressed button's answer (one of the request's).
    virtual int messageBox(const MessageBoxRequest& box) = 0;
    // True with the dialog's file name set, false when cancelled.
    virtual bool openDialog(TOpenDialog& dialog) = 0;
};

// The driver an application has until one is set: nobody can answer, so every modal run fails
// with a description of what was to be shown (a window that ends as it shows needs no answer).
class NoModalDriver final : public ModalDriver {
public:
    void runModal(TCustomForm& form) override;
    int messageBox(const MessageBoxRequest& box) override;
    bool openDialog(TOpenDialog& dialog) override;
};

} // namespace ui
