// Environment overrides, the computer name, the temporary folder and the clipboard.
#include "platform/os/Clipboard.h"
#include "platform/os/Environment.h"
#include "platform/os/System.h"

#include <gtest/gtest.h>

namespace {

TEST(Environment, OverridesNestAndRestore) {
    const std::string name = "ORVALIS_TEST_VARIABLE";
    EXPECT_FALSE(os::getEnv(name));
    {
        os::EnvOverride outer(name, "outer");
        EXPECT_EQ(os::getEnv(name), "outer");
        {
            os::EnvOverride unset(name, std::nullopt);
            EXPECT_FALSE(os::getEnv(name));
        }
        EXPECT_EQ(os::getEnv(name), "outer");
    }
    EXPECT_FALSE(os::getEnv(name));
    EXPECT_TRUE(os::getEnv("PATH")); // the real environment shows through
}

TEST(System, ComputerNameOverrideAndTempFolder) {
    EXPECT_FALSE(os::computerName().empty());
    {
        os::ComputerNameOverride station("ESTACAO-EXPEDICAO-01");
        EXPECT_EQ(os::computerName(), "ESTACAO-EXPEDICAO-01"); // whole: cutting is the caller's rule
    }
    EXPECT_NE(os::computerName(), "ESTACAO-EXPEDICAO-01");

    struct Case {
        const char* name;
        std::optional<std::string> tmpdir;
        std::string folder;
    };
    for (const Case& c : {Case{"unset", std::nullopt, "/tmp/"}, Case{"empty", "", "/tmp/"},
                          Case{"no separator", "/var/tmp", "/var/tmp/"}, Case{"separator", "/x/", "/x/"}}) {
        os::EnvOverride tmp("TMPDIR", c.tmpdir);
        EXPECT_EQ(os::tempFolder(), c.folder) << c.name;
    }
    EXPECT_EQ(os::family(), os::Family::Other);
    EXPECT_FALSE(os::isWindows());
}

TEST(Clipboard, KeepsTheLastText) {
    os::clipboard().setText("first");
    os::clipboard().setText("****** Mensagem Exibida ******\r\nsegunda");
    EXPECT_EQ(os::clipboard().text(), "****** Mensagem Exibida ******\r\nsegunda");
    os::clipboard().clear();
    EXPECT_FALSE(os::clipboard().hasText());
}

} // namespace
