// The plug-in's one binding of the mail library.
#include "mail/VentrelBinding.h"

#include "platform/rtl/Error.h"

#include <memory>

namespace mail {

namespace {

// Made on first use: the plug-in binds from its start-up, which may run before this file's globals
// would have been constructed.
struct VentrelBindingState {
    std::unique_ptr<VentrelLibrary> library;
    std::string unboundReason = "the mail library was not loaded";
};

VentrelBindingState& ventrelBinding() {
    static VentrelBindingState state;
    return state;
}

} // namespace

void BindVentrel(const std::string& name) {
    VentrelBindingState& binding = ventrelBinding();
    binding.library.reset();
    try {
        binding.library = std::make_unique<VentrelLibrary>(name);
        binding.unboundReason.clear();
    } catch (const std::exception& error) {
        binding.unboundReason = error.what();
    }
}

const VentrelLibrary& BoundVentrel() {
    const VentrelBindingState& binding = ventrelBinding();
    if (binding.library == nullptr) throw rtl::Error(binding.unboundReason);
    return *binding.library;
}

} // namespace mail
