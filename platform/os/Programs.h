// Starting outside programs: always through an argument vector (no shell ever reads the words), with
// the environment less its secrets (ProgramEnvironment), and recordable in tests instead of run.
#pragma once

#include "platform/os/ProgramEnvironment.h"

#include <optional>
#include <string>
#include <vector>

namespace os {

// Starts argv[0] (looked up in PATH when it holds no '/') with the other words as its arguments,
// exactly as given, and waits for it to end. Its exit status (128 + the signal when a signal ended
// it); nothing when it could not be started. Raises rtl::Error for an empty vector.
std::optional<int> runProgramAndWait(const std::vector<std::string>& argv);

// Starts argv[0] (looked up in PATH when it holds no '/') with the other words and returns without
// waiting; whether it could be started. Raises rtl::Error for an empty vector.
bool startProgram(const std::vector<std::string>& argv);

// Hands `path` to the program the desktop associates with its kind (xdg-open) and returns without
// waiting; whether the opener could be started. A path that begins with '-' is given as "./" + path
// so that it cannot read as an option. Raises rtl::Error for an empty path.
bool openWithAssociatedProgram(const std::string& path);

// One start that a recorder took instead of running it.
struct RecordedProgram {
    std::vector<std::string> argv;
    bool waited = false; // runProgramAndWait, not startProgram or openWithAssociatedProgram
};

// While alive, the calls above record their argument vector here and run nothing: a waited run
// gives `exitStatus` (nothing: as if it could not start), a start or an open gives whether
// `exitStatus` is set.
// Recorders nest; the latest one records. Meant for one thread (tests).
class ProgramRecorder {
public:
    explicit ProgramRecorder(std::optional<int> exitStatus = 0);
    ~ProgramRecorder();
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;

    const std::vector<RecordedProgram>& calls() const { return calls_; }
    // Later starts give this status.
    void setExitStatus(std::optional<int> exitStatus) { exitStatus_ = exitStatus; }

private:
    friend struct ProgramRecorderAccess;
    std::vector<RecordedProgram> calls_;
    std::optional<int> exitStatus_;
    ProgramRecorder* previous_ = nullptr;
};

} // namespace os
