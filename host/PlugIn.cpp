// Loading plug-in libraries and calling their exports.
#include "host/PlugIn.h"

#include "host/Script.h"

#include <dlfcn.h>
#include <filesystem>

namespace host {

PlugIn::PlugIn(std::string path) : path_(std::move(path)) {
    if (!std::filesystem::exists(path_)) throw BadInput("the library " + path_ + " does not exist");
    const std::string absolute = std::filesystem::absolute(path_).string();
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
    return handle_ != nullptr ? ::dlsym(handle_, name.c_str()) : nullptr;
}

bool PlugIn::hasExport(const std::string& name) const {
    return symbol(name) != nullptr;
}

void PlugIn::call(const std::string& name, const std::vector<std::intptr_t>& args) {
    void* fn = symbol(name);
    if (fn == nullptr) throw BadInput("the library " + this->name() + " has no export " + name);
    // Exports take pointer-sized or Boolean arguments, which travel alike in the registers of the
    // calling convention; they are called with as many as the script gives.
    switch (args.size()) {
    case 0:
        reinterpret_cast<void (*)()>(fn)();
        break;
    case 1:
        reinterpret_cast<void (*)(std::intptr_t)>(fn)(args[0]);
        break;
    case 2:
        reinterpret_cast<void (*)(std::intptr_t, std::intptr_t)>(fn)(args[0], args[1]);
        break;
    default:
        reinterpret_cast<void (*)(std::intptr_t, std::intptr_t, std::intptr_t)>(fn)(args[0], args[1],
                                                                                    args[2]);
        break;
    }
}

void PlugIn::dbSync(void* handle) {
    void* fn = symbol("DBSync");
    if (fn == nullptr) throw BadInput("the library " + name() + " has no export DBSync");
    reinterpret_cast<void (*)(void*, void*, void*)>(fn)(nullptr, handle, nullptr);
}

ui::TApplication* PlugIn::application() const {
    void* fn = symbol("LibApplication");
    return fn != nullptr ? reinterpret_cast<ui::TApplication* (*)()>(fn)() : nullptr;
}

void PlugIn::unload() {
    if (handle_ == nullptr) return;
    if (void* fn = symbol("LibExit")) reinterpret_cast<void (*)()>(fn)();
    ::dlclose(handle_);
    handle_ = nullptr;
}

} // namespace host
