// Input sources of the application: descriptors read on its thread when it polls them.
#include "UiFixture.h"

#include <unistd.h>

namespace {

struct InputPipe {
    int fds[2] = {-1, -1};
    InputPipe() {
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    }
    ~InputPipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void send(const std::string& text) const {
        ASSERT_EQ(::write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    }
    std::string take() const {
        char bytes[64];
        const ssize_t n = ::read(fds[0], bytes, sizeof bytes);
        return n > 0 ? std::string(bytes, std::size_t(n)) : std::string();
    }
};

using InputSources = uitest::AppFixture;

TEST_F(InputSources, ReadyOnesRunOnTheApplicationsThreadNeverNestedAndErrorsGoToItsHandler) {
    InputPipe pipe;
    int changes = 0;
    app.addChangeListener(
        [&](ui::TComponent&, std::string_view property) { changes += property == "InputSources"; });
    const int id = app.addInputSource(pipe.fds[0], [&] {
        const std::string text = pipe.take();
        log.add("read:" + text);
        // A message loop inside the handler does not offer the same source again.
        if (text == "bad") pipe.send("again");
        app.processMessages();
        log.add("end:" + text);
        if (text == "bad") throw std::runtime_error("falhou");
    });
    EXPECT_EQ(app.inputSources(), std::vector<int>{pipe.fds[0]});
    app.processMessages();
    EXPECT_EQ(log.take(), "") << "nothing to read: nothing runs";

    pipe.send("bad");
    EXPECT_TRUE(app.pollInput(1000));
    EXPECT_EQ(log.take(), "read:bad;end:bad;read:again;end:again");
    EXPECT_EQ(errors, "falhou");

    app.removeInputSource(id);
    EXPECT_FALSE(app.pollInput(0));
    EXPECT_TRUE(app.inputSources().empty());
    EXPECT_EQ(changes, 2);
}

TEST_F(InputSources, AFrontEndHandsInReadinessAndAHandlerMayRemoveItsOwnSource) {
    InputPipe pipe;
    int id = 0;
    id = app.addInputSource(pipe.fds[0], [&] {
        log.add("read:" + pipe.take());
        app.post([&] { log.add("posted"); });
        app.removeInputSource(id);
    });
    pipe.send("x");
    app.inputReady(pipe.fds[0]);
    EXPECT_EQ(log.take(), "read:x;posted");
    pipe.send("y");
    EXPECT_FALSE(app.pollInput(0));
    EXPECT_EQ(log.take(), "");
}

} // namespace
