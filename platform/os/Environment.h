// Environment variables, with scoped overrides that tests use instead of changing the process's own.
#pragma once

#include <optional>
#include <string>

namespace os {

// The value of an environment variable; nothing when it is not set. An active override wins.
std::optional<std::string> getEnv(const std::string& name);

// The variable's value when it is an absolute path (XDG base folders are ignored otherwise).
std::optional<std::string> getAbsolutePathEnv(const std::string& name);

// The user's home folder: HOME when absolute, else the user database's entry. Raises rtl::Error when
// neither tells.
std::string homeFolder();

// While alive, `name` reads as `value` (or as not set, for nothing) through getEnv; the real
// environment is never touched. Overrides nest: the latest one for a name wins and each restores what
// was seen before it when it ends. Meant for one thread (tests).
class EnvOverride {
public:
    EnvOverride(std::string name, std::optional<std::string> value);
    ~EnvOverride();
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string name_;
    bool hadPrevious_ = false;
    std::optional<std::string> previous_;
};

} // namespace os
