// A plug-in library loaded into the host's process: its own exports by name, each called with the
// arguments its kind takes, its application object, and LibExit before it is unloaded.
#pragma once

#include "host/Exports.h"
#include "host/certificates/U_CertificadoInspecao.h"
#include "host/certificates/U_CertificadoInspecaoAvulsa.h"
#include "platform/ui/Application.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The library file of `path`: an absolute path as it is, a relative one in the first of `folders` that
// has it; raises BadInput naming the folders when none has it.
std::string findLibrary(const std::string& path, const std::vector<std::string>& folders);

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

    // Whether the library itself defines the name (a symbol of a library it depends on is not its
    // export).
    bool hasExport(const std::string& name) const;
    // The exports the host knows that the library defines, in the host's order.
    std::vector<ExportInfo> exports() const;

    // The calls, one per kind of export. Each raises BadInput when the library does not define the
    // export or the host knows it as another kind, so that no export is called with arguments it does
    // not take. What the export raises reaches the caller.
    void call(const std::string& name);                                         // NoArguments
    void callFlag(const std::string& name, bool flag);                          // Window, Flag
    void callInteger(const std::string& name, std::intptr_t value);             // Integer
    void print(const std::string& name, TF_CertificadoInspecao** window);       // Print
    void print(const std::string& name, TF_CertificadoInspecaoAvulsa** window); // LoosePrint
    // DBSync with the host's database handle.
    void dbSync(void* handle);
    // The library's application object (our hosts' export LibApplication); nothing when it has none.
    ui::TApplication* application() const;
    // LibExit, then the library goes.
    void unload();

private:
    void* symbol(const std::string& name) const;
    // The library's own export of that name, known to the host as one of the kinds.
    void* function(const std::string& name, std::initializer_list<ExportKind> kinds) const;

    std::string path_;
    void* handle_ = nullptr;
};

} // namespace host
