// The frame's process-wide objects (the application, the library's database module, the search window,
// the purchase connection module) and the database session of one benchmark's windows: each keeps its
// own and enters them before it runs, so the benchmarks of several files share one process as the two
// plug-in libraries share the host's.
#pragma once

#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/Global_Library.h"
#include "platform/data/Database.h"

namespace bench {

class FrameGlobals {
public:
    // While alive, `session` is current and the remembered objects are the process's.
    class Entry {
    public:
        Entry(const FrameGlobals& globals, data::Session& session) : scope_(&session) { globals.install(); }

    private:
        data::Session::Scope scope_;
    };

    // Remembers the objects the process holds now (after the windows made them).
    void capture() {
        application_ = frame::ApplicationOrNull();
        module_ = frame::DataModule_Library;
        search_ = forms::F_PesquisaGlobal5;
        purchase_ = frame::Global_Library;
    }
    // Makes the remembered objects the process's again.
    void install() const {
        frame::SetApplication(application_);
        frame::DataModule_Library = module_;
        forms::F_PesquisaGlobal5 = search_;
        frame::Global_Library = purchase_;
    }

private:
    ui::TApplication* application_ = nullptr;
    frame::TDataModule_Library* module_ = nullptr;
    forms::TF_PesquisaGlobal5* search_ = nullptr;
    frame::TGlobal_Library* purchase_ = nullptr;
};

} // namespace bench
