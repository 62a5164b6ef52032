// What reaches the libraries on the screen without a person's input: their timers, which count real
// time, and their input sources (a serial port), read as they become readable.
#include "tests/desk/DeskFixture.h"

#include "platform/ui/Timer.h"

#include <unistd.h>

namespace {

using desktest::DeskFixture;

class EventsDesk : public DeskFixture {};

TEST_F(EventsDesk, TheLibrariesTimersAndInputSourcesRunOnTheScreensLoop) {
    ui::TApplication& app = *theDesk().orders().application();
    auto* timer = ui::create<ui::TTimer>(app, "DeskTimer");
    int fired = 0;
    timer->setInterval(100);
    timer->OnTimer = [&fired](ui::TComponent*) { ++fired; };
    QTest::qWait(450);
    EXPECT_GE(fired, 2);
    EXPECT_LE(fired, 6);
    ui::freeComponent(timer);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string read;
    const int id = app.addInputSource(ends[0], [&] {
        char bytes[16];
        const ssize_t n = ::read(ends[0], bytes, sizeof bytes);
        if (n > 0) read.append(bytes, static_cast<std::size_t>(n));
    });
    ASSERT_EQ(::write(ends[1], "P5001\r\n", 7), 7);
    for (int i = 0; i < 50 && read.empty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(read, "P5001\r\n");
    app.removeInputSource(id);
    // A source removed is watched no more: what arrives later stays unread.
    ASSERT_EQ(::write(ends[1], "x", 1), 1);
    QTest::qWait(50);
    EXPECT_EQ(read, "P5001\r\n");
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
