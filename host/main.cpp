// orvalis-host: loads plug-in libraries and drives them by a script, as the real host would.
#include "host/Host.h"
#include "refdb/RefDb.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* kUsage =
    "usage: orvalis-host [--user NAME] DATABASE SCRIPT   (SCRIPT - reads standard input)\n";

} // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
    std::ostringstream script;
    if (positional[1] == "-") {
        script << std::cin.rdbuf();
    } else {
        std::ifstream in(positional[1]);
        if (!in) {
            std::cerr << "orvalis-host: the script " << positional[1] << " cannot be read\n";
            return host::kBadInput;
        }
        script << in.rdbuf();
    }
    refdb::registerRoutines(*db::Server::shared());
    host::Host run(options, std::cout, std::cerr);
    return run.run(script.str());
}
