// A plug-in library loaded into the host's process: its exports by name, its application object, and
// LibExit before it is unloaded.
#pragma once

#include "platform/ui/Application.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class PlugIn {
public:
    // Loads the library (its start-up runs); raises BadInput naming the path when it cannot.
    explicit PlugIn(std::string path);
    // Unloads without calling LibExit (unload() calls it first).
    ~PlugIn();
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    const std::string& path() const { return path_; }
    // The file name without folder ("libOrvalis.so").
    std::string name() const;

    bool hasExport(const std::string& name) const;
    // Calls an export with up to three pointer-sized arguments (a Boolean is 0 or 1); raises BadInput
    // when the library has no such export. What the export raises reaches the caller.
    void call(const std::string& name, const std::vector<std::intptr_t>& args = {});
    // DBSync with the host's database handle.
    void dbSync(void* handle);
    // The library's application object (our hosts' export LibApplication); nothing when it has none.
    ui::TApplication* application() const;
    // LibExit, then the library goes.
    void unload();

private:
    void* symbol(const std::string& name) const;

    std::string path_;
    void* handle_ = nullptr;
};

} // namespace host
