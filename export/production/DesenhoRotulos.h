// Labels a window already has, made the labels of the controls beside them in its design.
#pragma once

#include "platform/ui/Graphics.h"

#include <initializer_list>
#include <utility>

namespace exportorders {

// Each label names its control (Alt with the label's letter focuses it) and reads right-aligned,
// ending just left of it, as the labels a design makes do; a label of a text shown only (no focus)
// names nothing.
inline void rotulaControles(std::initializer_list<std::pair<ui::TLabel*, ui::TWinControl*>> pares) {
    for (auto [rotulo, controle] : pares) {
        if (controle != nullptr) rotulo->setFocusControl(controle);
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    }
}

} // namespace exportorders
