// Entry point of the Oracle-dialect front end.
#include "platform/data/sqlite/dialect/Translation.h"

#include "platform/rtl/Error.h"

namespace db {

std::string loopParameterName(std::string_view loopName, std::string_view column) {
    return "__" + std::string(loopName) + "__" + std::string(column);
}

Translation translate(std::string_view, const TranslateContext&) {
    throw rtl::DatabaseError("The statement translator is not built yet");
}

} // namespace db
