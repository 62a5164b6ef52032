// The exports the host knows, as the real host's menu knows them: what each takes and means. A name
// the host does not know is never called, whatever a library holds under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What an export takes, which is how the host may reach it.
enum class ExportKind {
    Connection,  // DBSync(unused, the connection, unused): only through `bind`
    Application, // LibApplication(): the host's own, never from a script
    NoArguments, // LibExit()
    Window,      // (unused pointer, bool modal): `call NAME 0 modal|modeless`
    Flag,        // (unused pointer, bool): `call NAME 0 true|false`
    Integer,     // (unused pointer, pointer-sized integer): `call NAME 0 N`
    Print,       // (TF_CertificadoInspecao**): only through `print`, after `certificate ORDER...`
    LoosePrint   // (TF_CertificadoInspecaoAvulsa**): only through `print`, after `certificate avulsa`
};

struct ExportInfo {
    std::string_view name;
    ExportKind kind;
    std::string_view meaning;
    // Print exports: the component and the page the layout needs ("RDprint1 50x160"); else empty.
    std::string_view page;
};

// Every export the host knows, in the order it lists them.
const std::vector<ExportInfo>& knownExports();
std::optional<ExportInfo> findExport(std::string_view name);

// The step that reaches an export of this kind, as a script writes it ("call NAME 0 modal|modeless",
// "print NAME OUTBASE RDprint1 50x160").
std::string exportUsage(const ExportInfo& info);

// The listing of a library's exports: a title line, then one line each with its step and meaning.
std::string exportListing(const std::string& library, const std::vector<ExportInfo>& exports);

} // namespace host
