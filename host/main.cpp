// orvalis-host: loads plug-in libraries and drives them by a script, as the real host would.
#include "host/Host.h"
#include "refdb/RefDb.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Reads the command line, loads the whole script into memory from a file or the standard input,
// and hands it to a Host, whose status becomes the exit status. The other form, --exports, only
// lists a library's exports. Both end in hostFinish, which turns a success into a failure when the
// output could not be written.
constexpr const char* kUsage =
    "usage: orvalis-host [--user NAME] DATABASE SCRIPT   (SCRIPT - reads standard input)\n"
    "       orvalis-host --exports LIBRARY             (the exports the host knows)\n";

// build/lib: the libraries' folder beside the program's own folder (build/bin).
std::string hostLibraryFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // For /x/build/bin/orvalis-host this gives /x/build/lib; when the link cannot be read the
    // result is empty.
    return error ? std::string() : (program.parent_path().parent_path() / "lib").string();
}

// What a run wrote to the standard output must have reached it: a lost transcript is a failed run.
int hostFinish(int status) {
    // Buffered text can still fail to be written, so the stream is tested only after the flush.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "orvalis-host: the standard output cannot be written\n";
        return status == host::kDone ? host::kFailed : status;
    }
    return status;
}

int hostListExports(const std::string& path) {
    try {
        host::PlugIn library(host::findLibrary(path, {".", hostLibraryFolder()}));
        std::cout << host::exportListing(library.name(), library.exports());
        library.unload();
    } catch (const host::BadInput& error) {
        std::cerr << "orvalis-host: " << error.what() << '\n';
        return host::kBadInput;
    }
    return hostFinish(host::kDone);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--exports") return hostListExports(argv[2]);
    host::HostOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A --user at the very end has no value and counts as a positional argument.
        if (arg == "--user" && i + 1 < argc)
            options.user = argv[++i];
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2) {
        std::cerr << kUsage;
        return host::kBadInput;
    }
    options.database = positional[0];
    options.libraryFolder = hostLibraryFolder();
    std::ostringstream script;
    if (positional[1] == "-") {
        script << std::cin.rdbuf();
    } else {
        const std::string& path = positional[1];
        if (std::filesystem::is_directory(path)) {
            std::cerr << "orvalis-host: the script " << path << " is a folder, not a file\n";
            return host::kBadInput;
        }
        std::ifstream in(path);
        if (in) script << in.rdbuf();
        // An empty file passes: copying no characters marks script as failed, not in, and the run
        // gets an empty script.
        if (!in || in.bad()) {
            std::cerr << "orvalis-host: the script " << path << " cannot be read\n";
            return host::kBadInput;
        }
        options.scriptFolder = std::filesystem::path(path).parent_path().string();
        // A bare file name has no parent path, so the current folder is used.
        if (options.scriptFolder.empty()) options.scriptFolder = ".";
    }
    refdb::registerRoutines(*db::Server::shared());
    int status = host::kDone;
    {
        // The block ends the Host before hostFinish, so output from its destructor is flushed and
        // checked too.
        host::Host run(options, std::cout, std::cerr);
        status = run.run(script.str());
    }
    return hostFinish(status);
}
