// Programs started with posix_spawn and an argument vector; the recorder that stands in for them.
#include "platform/os/Programs.h"

#include "platform/os/ProgramEnvironment.h"
#include "platform/rtl/Error.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace os {

struct ProgramRecorderAccess {
    static ProgramRecorder*& current() {
        static ProgramRecorder* recorder = nullptr;
        return recorder;
    }
    static std::optional<int> record(std::vector<std::string> argv, bool waited) {
        ProgramRecorder& recorder = *current();
        recorder.calls_.push_back(RecordedProgram{std::move(argv), waited});
        return recorder.exitStatus_;
    }
};

namespace {

// Spawns the program with the secret-free environment; its process id, or nothing when it could not
// start.
std::optional<pid_t> programSpawn(const std::vector<std::string>& argv) {
    std::vector<char*> words;
    words.reserve(argv.size() + 1);
    for (const std::string& word : argv)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    const ProgramEnvironment environment;
    pid_t pid = 0;
    if (::posix_spawnp(&pid, words[0], nullptr, nullptr, words.data(), environment.envp()) != 0)
        return std::nullopt;
    return pid;
}

std::optional<int> programWait(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return std::nullopt;
}

} // namespace

ProgramRecorder::ProgramRecorder(std::optional<int> exitStatus)
    : exitStatus_(exitStatus), previous_(ProgramRecorderAccess::current()) {
    ProgramRecorderAccess::current() = this;
}

ProgramRecorder::~ProgramRecorder() {
    ProgramRecorderAccess::current() = previous_;
}

std::optional<int> runProgramAndWait(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) throw rtl::Error("No program to start");
    if (ProgramRecorderAccess::current() != nullptr) return ProgramRecorderAccess::record(argv, true);
    const std::optional<pid_t> pid = programSpawn(argv);
    if (!pid) return std::nullopt;
    return programWait(*pid);
}

bool startProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) throw rtl::Error("No program to start");
    if (ProgramRecorderAccess::current() != nullptr)
        return ProgramRecorderAccess::record(argv, false).has_value();
    const std::optional<pid_t> pid = programSpawn(argv);
    if (!pid) return false;
    // The program is not waited for; a thread of its own collects it so that no zombie stays.
    std::thread([child = *pid] { programWait(child); }).detach();
    return true;
}

bool openWithAssociatedProgram(const std::string& path) {
    if (path.empty()) throw rtl::Error("No file to open");
    return startProgram({"xdg-open", path.front() == '-' ? "./" + path : path});
}

} // namespace os
