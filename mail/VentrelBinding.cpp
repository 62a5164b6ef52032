// The plug-in's one binding of the mail library.
#include "mail/VentrelBinding.h"

#include "platform/rtl/Error.h"

#include <memory>

namespace mail {

namespace {

std::unique_ptr<VentrelLibrary> ventrelBound;
std::string ventrelUnboundReason = "the mail library was not loaded";

} // namespace

void BindVentrel(const std::string& name) {
    ventrelBound.reset();
    try {
        ventrelBound = std::make_unique<VentrelLibrary>(name);
        ventrelUnboundReason.clear();
    } catch (const std::exception& error) {
        ventrelUnboundReason = error.what();
    }
}

const VentrelLibrary& BoundVentrel() {
    if (ventrelBound == nullptr) throw rtl::Error(ventrelUnboundReason);
    return *ventrelBound;
}

} // namespace mail
