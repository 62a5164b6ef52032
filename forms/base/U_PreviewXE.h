// The preview window of the purchase windows: the same window under another class.
#pragma once

#include "forms/base/U_Preview.h"

namespace forms {

class TCF_PreviewXE : public ui::Derive<"TCF_PreviewXE", TF_Preview> {
public:
    TCF_PreviewXE();
};

} // namespace forms
