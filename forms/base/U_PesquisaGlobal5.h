// The search window of every window on Database1 ("Data_Base"): made once at load, reused by every
// lookup button.
#pragma once

#include "forms/base/PesquisaGlobal.h"

namespace forms {

class TF_PesquisaGlobal5 : public ui::Derive<"TF_PesquisaGlobal5", TPesquisaGlobal> {
public:
    TF_PesquisaGlobal5();

    // The statement's query, on "Data_Base".
    data::TQuery& Query;
};

// The library's search window (made by the start-up, emptied by the shutdown).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace forms
