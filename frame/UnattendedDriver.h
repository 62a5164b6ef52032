// The modal driver a library has until its host gives it one (as at load, when the start-up may
// show the default error box): nobody answers, so a box is written to the standard error with its
// default button as the answer, and a modal window or file dialog, which cannot end unattended,
// fails with a ui::ScriptFailure.
#pragma once

#include "platform/ui/ModalDriver.h"

#include <string>

namespace frame {

class UnattendedDriver final : public ui::ModalDriver {
public:
    // `library` names the library in the lines written ("libOrvalis").
    explicit UnattendedDriver(std::string library) : library_(std::move(library)) {}

    void runModal(ui::TCustomForm& form) override;
    int messageBox(const ui::MessageBoxRequest& box) override;
    bool openDialog(ui::TOpenDialog& dialog) override;

private:
    std::string library_;
};

} // namespace frame
