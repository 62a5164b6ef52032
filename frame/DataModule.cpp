// The data module's creation event.
#include "frame/DataModule.h"

#include "platform/ui/Application.h"

namespace frame {

void TDataModule::afterConstruction() {
    if (!OnCreate) return;
    if (ui::TApplication* app = application())
        app->dispatch(this, [this] { OnCreate(this); });
    else
        OnCreate(this);
}

} // namespace frame
