// The print operations, forwarded to the component.
#include "platform/dotmatrix/RdOperations.h"

namespace dotmatrix {

bool RdImprimeTextoFormatado(TRDprint& component, int row, int column, std::string_view text, int style,
                             std::uint32_t colour) {
    return component.ImpF(row, column, text, static_cast<Style>(style), colour);
}

bool RdImprimeTexto(TRDprint& component, int row, int column, std::string_view text, std::uint32_t colour) {
    return component.Imp(row, column, text, colour);
}

int RdNovaPagina(TRDprint& component) {
    return component.Novapagina();
}

} // namespace dotmatrix
