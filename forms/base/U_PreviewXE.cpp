// The preview window of the purchase windows.
#include "forms/base/U_PreviewXE.h"

namespace forms {

TCF_PreviewXE::TCF_PreviewXE() {
    setName("CF_PreviewXE");
}

} // namespace forms
