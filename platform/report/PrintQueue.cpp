// CUPS queues through lpstat and lp.
#include "platform/report/PrintQueue.h"

#include "platform/os/ProgramEnvironment.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace report {
namespace {

// Writes `input` to the socket and closes it; stops early when the program leaves its input unread
// (MSG_NOSIGNAL: a reader that went away gives EPIPE, not a signal that would end this process).
void feedInput(int fd, const std::vector<std::uint8_t>& input) {
    std::size_t sent = 0;
    while (sent < input.size()) {
        const ssize_t n = ::send(fd, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Runs the program found on PATH with its arguments and the environment less its secrets, `input` on
// its standard input; its standard output (and error) in `output`. The exit status, or -1 when it
// cannot start.
int runProgram(const std::vector<std::string>& args, const std::vector<std::uint8_t>& input,
               std::string& output) {
    int outFds[2];
    if (pipe2(outFds, O_CLOEXEC) != 0) return -1; // the child gets only its dup2 copies
    int inFds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inFds) != 0) {
        close(outFds[0]);
        close(outFds[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inFds[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const os::ProgramEnvironment environment;
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment.envp());
    posix_spawn_file_actions_destroy(&actions);
    close(outFds[1]);
    close(inFds[1]);
    if (spawned != 0) {
        close(outFds[0]);
        close(inFds[0]);
        return -1;
    }
    std::thread feeder(feedInput, inFds[0], std::cref(input));
    char buffer[512];
    ssize_t n;
    while ((n = read(outFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    close(outFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    feeder.join(); // the program has ended, so the feeder's socket no longer blocks
    // 127: the child could not run the program (posix_spawnp may report it this way).
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

int runProgram(const std::vector<std::string>& args, std::string& output) {
    return runProgram(args, {}, output);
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

bool SystemPrintQueue::submit(const std::string& queue, const std::vector<std::uint8_t>& pdf,
                              const std::string& title, std::string& error) {
    std::string output;
    const int status =
        runProgram({"lp", "-d", queue, "-t", title.empty() ? "Relatorio" : title}, pdf, output);
    if (status == 0) return true;
    error = status < 0 ? "lp not found" : trimmed(output);
    return false;
}

PrintQueue& systemPrintQueue() {
    static SystemPrintQueue queue;
    return queue;
}

} // namespace report
