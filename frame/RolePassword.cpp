// Reading the role password from the environment or from a settings file only its owner can read.
#include "frame/RolePassword.h"

#include "frame/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/rtl/Error.h"

#include <sys/stat.h>
#include <unistd.h>

namespace frame {

namespace {

constexpr const char* kVariable = "ORVALIS_ROLE_PASSWORD";

std::string settingsPath() {
    if (auto path = os::getEnv("ORVALIS_SETTINGS"); path && !path->empty()) return *path;
    if (auto home = os::getEnv("HOME"); home && !home->empty())
        return *home + "/.config/orvalis/settings.ini";
    return {};
}

// Refuses a file that someone other than its owner could read or change, as it holds a secret.
void checkPrivate(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw rtl::Error("The role password is not set: set " + std::string(kVariable) +
                         " or write \"ROLE PASSWORD=...\" into the settings file " + path);
    if (info.st_uid != ::geteuid())
        throw rtl::Error("The settings file " + path + " belongs to another user; it is not read");
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw rtl::Error("The settings file " + path +
                         " can be read or changed by other users; make it readable only by its owner "
                         "(chmod 600 " +
                         path + ")");
}

} // namespace

std::string RolePassword() {
    if (auto value = os::getEnv(kVariable)) {
        if (value->empty())
            throw rtl::Error("The role password is not set: " + std::string(kVariable) + " is empty");
        return *value;
    }
    const std::string path = settingsPath();
    if (path.empty())
        throw rtl::Error("The role password is not set: set " + std::string(kVariable) +
                         " or ORVALIS_SETTINGS");
    checkPrivate(path);
    auto password = IniFile::load(path).top().value("ROLE PASSWORD");
    if (!password || password->empty())
        throw rtl::Error("The role password is not set: the settings file " + path +
                         " has no \"ROLE PASSWORD=...\" line before its first section");
    return *password;
}

} // namespace frame
