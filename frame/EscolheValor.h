// The variant conditional.
#pragma once

#include "platform/rtl/Variant.h"

namespace frame {

// `seVerdadeiro` when the condition converts to True, else `seFalso`; a condition that does not
// convert (null, text that is no Boolean) raises the variant's conversion error.
inline rtl::Variant EscolheValor(const rtl::Variant& condicao, const rtl::Variant& seVerdadeiro,
                                 const rtl::Variant& seFalso) {
    return condicao.asBoolean() ? seVerdadeiro : seFalso;
}

} // namespace frame
