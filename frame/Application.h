// The library's application object: the one the library's start-up makes (or a test's), reached by
// the frame's routines that show message boxes or make windows.
#pragma once

#include "platform/data/Database.h"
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

// The library's own database session (each library that links the frame has its own): the start-up
// application's handlers run in it, and so does everything inside a LibraryEntry.
data::Session& LibrarySession();

// Held by each export for its call, and by the start-up: the library's database objects register in
// the library's session and its queries find the library's own "Data_Base".
class LibraryEntry {
public:
    LibraryEntry();

private:
    data::Session::Scope scope_;
};

// Frees the object a global names after emptying the global, as the library's shutdown does.
template <class T> void FreeGlobal(T*& global) {
    T* object = global;
    global = nullptr;
    if (object != nullptr) ui::freeComponent(object);
}

} // namespace frame
