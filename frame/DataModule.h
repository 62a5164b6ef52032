// A data module: a container of non-visual components with a creation event, whose error goes to the
// application's error handling, as the framework's does.
#pragma once

#include "platform/ui/Component.h"

#include <utility>

namespace frame {

class TDataModule : public ui::Derive<"TDataModule", ui::TComponent> {
public:
    ui::TNotifyEvent OnCreate;

    // Runs OnCreate; called once by whoever made the module (see CreateDataModule).
    void afterConstruction();
};

// Makes a data module of class T owned by `owner`, stores it in `global` and runs its creation event.
template <class T, class... Args> T* CreateDataModule(ui::TComponent& owner, T*& global, Args&&... args) {
    T* module = ui::make<T>(owner, std::forward<Args>(args)...);
    global = module;
    module->afterConstruction();
    return module;
}

} // namespace frame
