// Loading plug-in libraries and calling their exports.
#include "host/PlugIn.h"

#include "host/Script.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>

namespace host {

// Loads a shared library and turns export names into typed calls. A lookup accepts an address only
// from the library's own image; the calls then check the name against the exports the host knows
// before casting to the signature of that kind. LibApplication and LibExit are looked up without
// this second check and may be absent. Once unloaded, the object has a null handle and its lookups
// find nothing.
std::string findLibrary(const std::string& path, const std::vector<std::string>& folders) {
    const std::filesystem::path given(path);
    if (given.is_absolute() || folders.empty()) return path;
    std::string tried;
    for (const std::string& folder : folders) {
        // Only the text of the path is tidied, without following links: "build/lib" with "../x.so"
        // becomes "build/x.so".
        const std::filesystem::path candidate = (std::filesystem::path(folder) / given).lexically_normal();
        if (std::filesystem::is_regular_file(candidate)) return candidate.string();
        tried +=
            (tried.empty() ? "" : " nor in ") + std::filesystem::path(folder).lexically_normal().string();
    }
    throw BadInput("the library " + path + " is neither in " + tried);
}

PlugIn::PlugIn(std::string path) : path_(std::move(path)) {
    if (!std::filesystem::is_regular_file(path_)) throw BadInput("the library " + path_ + " does not exist");
    // dlopen searches the system's library folders for a name without a slash; an absolute path
    // makes it open the file checked above.
    const std::string absolute = std::filesystem::absolute(path_).string();
    // RTLD_NOW resolves the functions at once, so a missing one fails here and not in the middle
    // of a step. RTLD_LOCAL keeps the library's symbols from being used to resolve those of
    // libraries loaded later.
    handle_ = ::dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        throw BadInput("the library " + path_ +
                       " cannot be loaded: " + (why != nullptr ? why : "unknown reason"));
    }
}

PlugIn::~PlugIn() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

std::string PlugIn::name() const {
    return std::filesystem::path(path_).filename().string();
}

void* PlugIn::symbol(const std::string& name) const {
    if (handle_ == nullptr) return nullptr;
    void* address = ::dlsym(handle_, name.c_str());
    if (address == nullptr) return nullptr;
    // dlsym also finds what the library's dependencies define (abort, exit...): only a symbol that
    // lies in the library's own image is its export.
    link_map* own = nullptr;
    link_map* holder = nullptr;
    Dl_info info{};
    // One call gives the link map of this library, the other that of the image holding the
    // address; the same image has the same map, so comparing pointers is enough. The tests differ
    // because dlinfo returns 0 on success and dladdr1 returns 0 on failure.
    if (::dlinfo(handle_, RTLD_DI_LINKMAP, &own) != 0 ||
        ::dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    return holder == own ? address : nullptr;
}

bool PlugIn::hasExport(const std::string& name) const {
    return symbol(name) != nullptr;
}

std::vector<ExportInfo> PlugIn::exports() const {
    std::vector<ExportInfo> own;
    for (const ExportInfo& info : knownExports())
        if (hasExport(std::string(info.name))) own.push_back(info);
    return own;
}

void* PlugIn::function(const std::string& name, std::initializer_list<ExportKind> kinds) const {
    void* fn = symbol(name);
    if (fn == nullptr) throw BadInput("the library " + this->name() + " has no export " + name);
    const std::optional<ExportInfo> info = findExport(name);
    if (!info) throw BadInput("the host does not know what " + name + " takes, so it does not call it");
    if (std::find(kinds.begin(), kinds.end(), info->kind) == kinds.end())
        throw BadInput(name + " is reached as \"" + exportUsage(*info) + "\"");
    return fn;
}

void PlugIn::call(const std::string& name) {
    reinterpret_cast<void (*)()>(function(name, {ExportKind::NoArguments}))();
}

void PlugIn::callFlag(const std::string& name, bool flag) {
    reinterpret_cast<void (*)(void*, bool)>(function(name, {ExportKind::Window, ExportKind::Flag}))(nullptr,
                                                                                                    flag);
}

void PlugIn::callInteger(const std::string& name, std::intptr_t value) {
    reinterpret_cast<void (*)(void*, std::intptr_t)>(function(name, {ExportKind::Integer}))(nullptr, value);
}

// The export receives the address of the caller's pointer, so it can change which window the
// caller holds.
void PlugIn::print(const std::string& name, TF_CertificadoInspecao** window) {
    reinterpret_cast<void (*)(TF_CertificadoInspecao**)>(function(name, {ExportKind::Print}))(window);
}

void PlugIn::print(const std::string& name, TF_CertificadoInspecaoAvulsa** window) {
    reinterpret_cast<void (*)(TF_CertificadoInspecaoAvulsa**)>(function(name, {ExportKind::LoosePrint}))(
        window);
}

void PlugIn::dbSync(void* handle) {
    reinterpret_cast<void (*)(void*, void*, void*)>(function("DBSync", {ExportKind::Connection}))(
        nullptr, handle, nullptr);
}

ui::TApplication* PlugIn::application() const {
    void* fn = symbol("LibApplication");
    return fn != nullptr ? reinterpret_cast<ui::TApplication* (*)()>(fn)() : nullptr;
}

void PlugIn::unload() {
    if (handle_ == nullptr) return;
    // LibExit has to run while the library's code is still mapped. If it raises, the handle stays
    // set and the destructor closes the library.
    if (void* fn = symbol("LibExit")) reinterpret_cast<void (*)()>(fn)();
    ::dlclose(handle_);
    handle_ = nullptr;
}

} // namespace host
