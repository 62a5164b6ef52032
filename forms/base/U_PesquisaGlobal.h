// The oldest search window of the dispatcher report's library: made at load and freed at shutdown;
// nothing opens it.
#pragma once

#include "platform/ui/Form.h"

namespace forms {

class TF_PesquisaGlobal : public ui::Derive<"TF_PesquisaGlobal", ui::TForm> {
public:
    TF_PesquisaGlobal() {
        setName("F_PesquisaGlobal");
        setCaption("Pesquisa");
    }
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace forms
