// The oldest search window's global.
#include "forms/base/U_PesquisaGlobal.h"

namespace forms {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

} // namespace forms
