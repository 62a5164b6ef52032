// Reading the host's script: words and quoted texts, comments, and the lines it refuses.
#include "host/Script.h"

#include <gtest/gtest.h>

namespace {

TEST(Script, StepsWithTheirWordsAndLines) {
    const auto steps = host::parseScript("# a comment\n\nload lib.so\r\n  type edtSenha \" a \\\"b\\\"\\n\"\n"
                                         "call Ex 0 modal\nkey Ctrl+Del\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, host::StepKind::Load);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].args, (std::vector<std::string>{"edtSenha", " a \"b\"\n"}));
    EXPECT_EQ(steps[1].where(), "line 4: type"); // typed text may be a password: never repeated
    EXPECT_EQ(steps[2].where(), "line 5: call Ex 0 modal");
    EXPECT_EQ(steps[3].args, std::vector<std::string>{"Ctrl+Del"});
}

TEST(Script, RefusedLinesNameTheirNumber) {
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"load a.so\nfrob\n", "line 2: the host does not understand \"frob\""},
             {"describe now\n", "line 1: write it as \"describe\""},
             {"call\n", "line 1: write it as \"call EXPORT [ARG]...\""},
             {"\n\ntype x \"open\n", "line 3: a quoted text is not closed"}}) {
        try {
            host::parseScript(text);
            ADD_FAILURE() << text;
        } catch (const host::BadInput& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace
