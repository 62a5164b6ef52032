// Default texts and bytes of a pipeline's fields.
#include "platform/report/Pipeline.h"

#include "platform/rtl/Error.h"

namespace report {

std::string Pipeline::text(std::string_view field) const {
    const rtl::Variant v = value(field);
    return v.isNull() || v.isEmpty() ? std::string() : v.asString();
}

std::vector<std::uint8_t> Pipeline::bytes(std::string_view field) const {
    const std::string t = text(field);
    return {t.begin(), t.end()};
}

void Pipeline::unknownField(std::string_view field) const {
    throw rtl::Error("Pipeline '" + name() + "': field '" + std::string(field) + "' not found");
}

} // namespace report
