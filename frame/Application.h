// The library's application object: the one the library's start-up makes (or a test's), reached by
// the frame's routines that show message boxes or make windows.
#pragma once

#include "platform/ui/Application.h"

#include <string>

namespace frame {

// Raises rtl::Error when no application object is set.
ui::TApplication& Application();
ui::TApplication* ApplicationOrNull();
// Not owned; nothing clears it (a test sets it for its lifetime).
void SetApplication(ui::TApplication* application);

// The start-up's application object, titled like the library ("Orvalis"), made once and kept until
// the library is unloaded (its owned windows go with it then). Until the host gives it a modal
// driver, boxes are answered unattended (written to the standard error).
ui::TApplication& CreateLibraryApplication(const std::string& title);

// Frees the object a global names after emptying the global, as the library's shutdown does.
template <class T> void FreeGlobal(T*& global) {
    T* object = global;
    global = nullptr;
    if (object != nullptr) ui::freeComponent(object);
}

} // namespace frame
