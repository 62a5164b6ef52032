// Environment variables read from the process, seen through the scoped overrides.
#include "platform/os/Environment.h"

#include "platform/rtl/Error.h"

#include <cstdlib>
#include <map>
#include <pwd.h>
#include <unistd.h>

namespace os {

namespace {

std::map<std::string, std::optional<std::string>>& overrides() {
    static std::map<std::string, std::optional<std::string>> table;
    return table;
}

} // namespace

std::optional<std::string> getEnv(const std::string& name) {
    auto& table = overrides();
    if (auto it = table.find(name); it != table.end()) return it->second;
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> getAbsolutePathEnv(const std::string& name) {
    std::optional<std::string> value = getEnv(name);
    if (value && !value->empty() && value->front() == '/') return value;
    return std::nullopt;
}

std::string homeFolder() {
    if (auto home = getAbsolutePathEnv("HOME")) return *home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    throw rtl::Error("The user's home folder is not known");
}

EnvOverride::EnvOverride(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    auto& table = overrides();
    if (auto it = table.find(name_); it != table.end()) {
        hadPrevious_ = true;
        previous_ = it->second;
    }
    table[name_] = std::move(value);
}

EnvOverride::~EnvOverride() {
    auto& table = overrides();
    if (hadPrevious_)
        table[name_] = previous_;
    else
        table.erase(name_);
}

} // namespace os
