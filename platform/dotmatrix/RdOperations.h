// The three print operations the print routines call on a component, under their own names.
#pragma once

#include "platform/dotmatrix/RDprint.h"

#include <cstdint>
#include <string_view>

namespace dotmatrix {

// Styled text; `style` is the 16-bit style set (higher bits are dropped). True when accepted.
bool RdImprimeTextoFormatado(TRDprint& component, int row, int column, std::string_view text, int style,
                             std::uint32_t colour);
// Plain text, with the component's default attributes. True when accepted.
bool RdImprimeTexto(TRDprint& component, int row, int column, std::string_view text, std::uint32_t colour);
// Ends the current page and starts the next; the new page number (0 when refused).
int RdNovaPagina(TRDprint& component);

} // namespace dotmatrix
