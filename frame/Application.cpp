// The library's application object.
#include "frame/Application.h"

#include "frame/UnattendedDriver.h"
#include "platform/rtl/Error.h"

#include <memory>

namespace frame {

namespace {

ui::TApplication* current = nullptr;

// Made before the application object and gone after it: the application's windows and the
// database module leave the session as they go.
data::Session librarySession;

// The driver outlives the application, whose windows may still show boxes as they go.
struct LibraryApplication {
    UnattendedDriver driver;
    ui::Owned<ui::TApplication> application{new ui::TApplication};
};
std::unique_ptr<LibraryApplication> library;

} // namespace

ui::TApplication& Application() {
    if (current == nullptr) throw rtl::Error("The library has no application object");
    return *current;
}

ui::TApplication* ApplicationOrNull() {
    return current;
}

void SetApplication(ui::TApplication* application) {
    current = application;
}

ui::TApplication& CreateLibraryApplication(const std::string& title) {
    if (!library) {
        library.reset(new LibraryApplication{UnattendedDriver("lib" + title)});
        library->application->setModalDriver(&library->driver);
        library->application->setTitle(title);
        library->application->setSession(&LibrarySession());
    }
    current = library->application.get();
    return *current;
}

data::Session& LibrarySession() {
    return librarySession;
}

LibraryEntry::LibraryEntry() : scope_(&LibrarySession()) {}

} // namespace frame
