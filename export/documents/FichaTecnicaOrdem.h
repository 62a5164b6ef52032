// The technical sheet as the order windows drive it: the export layout of a product, with the
// order's product keys in key 1 of the key-list buffer.
#pragma once

#include "platform/rtl/Variant.h"

#include <functional>

namespace exportorders {

// Empties key 1, makes the sheet window for this run, types product `codigo` (0 when none) into it and
// runs its lookup, runs `preencheChaves` (it fills key 1), ticks the export layout alone and previews
// it (prints it when `visualiza` is false). The window is released afterwards, also when a step
// refuses or fails; the sheet's own refusals (an unknown product, none) are its silent aborts.
void ExecutaFichaTecnicaExportacao(const rtl::Variant& codigo, bool visualiza,
                                   const std::function<void()>& preencheChaves = {});

} // namespace exportorders
