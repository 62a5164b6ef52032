// The older search window's global.
#include "forms/base/U_PesquisaGlobal2.h"

namespace forms {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

} // namespace forms
