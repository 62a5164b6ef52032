// The windows' own labels in their designs: each names its control and stands right-aligned before it.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Graphics.h"

#include <initializer_list>
#include <utility>

namespace exportorders {

inline void rotulosNomeiam(std::initializer_list<std::pair<ui::TLabel*, ui::TWinControl*>> rotulos) {
    for (auto [rotulo, controle] : rotulos) {
        rotulo->setFocusControl(controle);
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    }
}

} // namespace exportorders
