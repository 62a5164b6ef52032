// At the end of a mail test program no thread but the main one and no child process is left: the leak
// checker stops every thread of the process when it ends, and a thread or a child still running then
// (a resolver thread of the transfer library, an SMTP server not reaped) races with it.
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

class MailProcessAloneAtExit : public ::testing::Environment {
public:
    void TearDown() override {
        const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
        EXPECT_EQ(threads, 1) << "threads left at exit";
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child process left at exit";
        EXPECT_EQ(errno, ECHILD);
    }
};

::testing::Environment* const mailProcessAtExit =
    ::testing::AddGlobalTestEnvironment(new MailProcessAloneAtExit);

} // namespace
