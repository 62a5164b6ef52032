// CUPS queues through lpstat and lp.
#include "platform/report/PrintQueue.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace report {
namespace {

// Runs the program found on PATH with its arguments; its standard output (and error) in `output`. The
// exit status, or -1 when it cannot start.
int runProgram(const std::vector<std::string>& args, std::string& output) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1; // the child gets only its dup2 copies
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    char buffer[512];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // 127: the child could not run the program (posix_spawnp may report it this way).
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

std::string SystemPrintQueue::find(const std::string& wanted) {
    std::string output;
    if (!wanted.empty()) return runProgram({"lpstat", "-p", wanted}, output) == 0 ? wanted : std::string();
    if (runProgram({"lpstat", "-d"}, output) != 0) return {};
    // "system default destination: NAME"
    const std::string marker = "destination:";
    const auto at = output.find(marker);
    if (at == std::string::npos) return {};
    std::string name = trimmed(output.substr(at + marker.size()));
    while (!name.empty() && name.front() == ' ')
        name.erase(name.begin());
    return name.find(' ') == std::string::npos ? name : std::string();
}

bool SystemPrintQueue::submit(const std::string& queue, const std::filesystem::path& file,
                              const std::string& title, std::string& error) {
    std::string output;
    const int status = runProgram(
        {"lp", "-d", queue, "-t", title.empty() ? "Relatorio" : title, "--", file.string()}, output);
    if (status == 0) return true;
    error = status < 0 ? "lp not found" : trimmed(output);
    return false;
}

PrintQueue& systemPrintQueue() {
    static SystemPrintQueue queue;
    return queue;
}

} // namespace report
