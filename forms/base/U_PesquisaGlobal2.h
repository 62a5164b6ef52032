// The older search window of the dispatcher report's library: made at load and freed at shutdown;
// nothing opens it.
#pragma once

#include "platform/ui/Form.h"

namespace forms {

class TF_PesquisaGlobal2 : public ui::Derive<"TF_PesquisaGlobal2", ui::TForm> {
public:
    TF_PesquisaGlobal2() {
        setName("F_PesquisaGlobal2");
        setCaption("Pesquisa");
    }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace forms
