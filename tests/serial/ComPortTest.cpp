// The serial port on a pseudo-terminal: settings applied, packets read end to end, buffers cleared,
// open failures and hang-ups.
#include "SerialFixture.h"

#include "platform/rtl/Error.h"
#include "platform/serial/LineSpeed.h"
#include "platform/serial/PortSettings.h"

#include <cstdio>
#include <filesystem>
#include <sys/ioctl.h>
#include <thread>

namespace {

using serial::TBaudRate;
using serial::TDataBits;
using serial::TFlowControl;
using serial::TParityBits;
using serial::TStopBits;
using ComPort = serialtest::SerialFixture;

TEST(ComPortSettings, RawModeWithTheFrameAndFlowSettings) {
    struct Case {
        const char* name;
        TDataBits bits;
        TStopBits stop;
        TParityBits parity;
        TFlowControl flow;
        tcflag_t cflags;
        tcflag_t iflags;
    };
    const Case cases[] = {
        {"the reader's defaults", TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prNone,
         TFlowControl::fcHardware, CS8 | CRTSCTS, 0},
        {"even parity, two stop bits, software flow", TDataBits::dbSeven, TStopBits::sbTwoStopBits,
         TParityBits::prEven, TFlowControl::fcSoftware, CS7 | PARENB | CSTOPB, IXON | IXOFF | INPCK | IGNPAR},
        {"odd parity, one and a half stop bits", TDataBits::dbFive, TStopBits::sbOne5StopBits,
         TParityBits::prOdd, TFlowControl::fcNone, CS5 | PARENB | PARODD | CSTOPB, INPCK | IGNPAR},
        {"mark parity", TDataBits::dbSix, TStopBits::sbOneStopBit, TParityBits::prMark, TFlowControl::fcNone,
         CS6 | PARENB | PARODD | CMSPAR, INPCK | IGNPAR},
        {"space parity", TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prSpace,
         TFlowControl::fcNone, CS8 | PARENB | CMSPAR, INPCK | IGNPAR},
        {"custom flow keeps the device's", TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prNone,
         TFlowControl::fcCustom, CS8 | CRTSCTS, IXOFF},
    };
    const tcflag_t frame = CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS;
    for (const Case& c : cases) {
        // A device left cooked, echoing, with the opposite frame and XOFF on.
        termios t{};
        t.c_iflag = ICRNL | ISTRIP | IXOFF | IGNBRK;
        t.c_oflag = OPOST;
        t.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
        t.c_cflag = CS7 | PARENB | PARODD | CSTOPB | CMSPAR | CRTSCTS;
        serial::applyPortSettings(t, c.bits, c.stop, c.parity, c.flow);
        EXPECT_EQ(t.c_cflag & frame, c.cflags) << c.name;
        EXPECT_EQ(t.c_iflag, c.iflags) << c.name;
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u) << c.name;
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << c.name;
        EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), tcflag_t(CREAD | CLOCAL)) << c.name;
        EXPECT_EQ(t.c_cc[VMIN], 1) << c.name;
    }
}

// A pseudo-terminal keeps eight data bits without parity whatever it is asked for; the rest of the
// settings reach it.
TEST_F(ComPort, OpensTheDeviceRawAtTheSpeedWithTheStopBitsAndFlow) {
    struct Case {
        TBaudRate rate;
        TStopBits stop;
        TParityBits parity;
        TFlowControl flow;
        unsigned speed;
        tcflag_t cflags;
        tcflag_t iflags;
    };
    const Case cases[] = {
        {TBaudRate::br9600, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcHardware, 9600,
         CRTSCTS, 0},
        {TBaudRate::br2400, TStopBits::sbTwoStopBits, TParityBits::prEven, TFlowControl::fcSoftware, 2400,
         CSTOPB, IXON | IXOFF | INPCK | IGNPAR},
        {TBaudRate::br14400, TStopBits::sbOne5StopBits, TParityBits::prMark, TFlowControl::fcNone, 14400,
         CSTOPB | CMSPAR | PARODD, INPCK | IGNPAR},
        {TBaudRate::br56000, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcNone, 56000, 0, 0},
        {TBaudRate::br115200, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcNone, 115200, 0,
         0},
    };
    for (const Case& c : cases) {
        port->setBaudRate(c.rate);
        port->setStopBits(c.stop);
        port->setParity(c.parity);
        port->setFlowControl(c.flow);
        port->open();
        ASSERT_TRUE(port->connected()) << c.speed;
        EXPECT_EQ(port->device(), line.slavePath);
        const termios t = line.settings();
        EXPECT_EQ(serial::lineSpeed(line.slave), c.speed);
        EXPECT_EQ(t.c_cflag & (CSTOPB | CMSPAR | PARODD | CRTSCTS), c.cflags) << c.speed;
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | INPCK | IGNPAR | ICRNL | ISTRIP), c.iflags) << c.speed;
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u) << c.speed;
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << c.speed;
        port->close();
        EXPECT_FALSE(port->connected());
        EXPECT_EQ(port->device(), "");
    }
}

TEST_F(ComPort, BytesWrittenInPiecesReachOnPacketAsFramedPackets) {
    port->open();
    for (const char* piece : {"AB", "C\r", "\nDEF\r\nGH\r", "\n"}) {
        line.send(piece);
        settle();
    }
    waitFor(3);
    EXPECT_EQ(received, (std::vector<std::string>{"ABC", "DEF", "GH"}));
    EXPECT_EQ(errors, "");
}

TEST_F(ComPort, PacketsFollowOneAtATimeWhileAHandlerRunsItsOwnMessageLoop) {
    std::string log;
    packets->OnPacket = [&](ui::TComponent*, const std::string& packet) {
        log += "begin:" + packet + ";";
        if (packet == "A") {
            line.send("D\r\n");
            // As a message window shown for this packet would: the loop runs while it is open.
            for (int i = 0; i < 5; ++i)
                app.pollInput(20);
        }
        log += "end:" + packet + ";";
        received.push_back(packet);
        if (packet == "B") throw rtl::Error("Etiqueta não localizada!");
    };
    port->open();
    line.send("A\r\nB\r\nC\r\n");
    waitFor(4);
    EXPECT_EQ(log, "begin:A;end:A;begin:B;end:B;begin:C;end:C;begin:D;end:D;");
    EXPECT_EQ(errors, "Etiqueta não localizada!");
}

TEST_F(ComPort, ClearingTheInputDropsWhatWaitsInTheDeviceAndTheUnfinishedPacket) {
    port->open();
    line.send("AB");
    settle();
    line.send("STALE\r\n");
    int waiting = 0;
    for (int i = 0; i < 200 && waiting < 7; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::ioctl(line.slave, FIONREAD, &waiting);
    }
    ASSERT_EQ(waiting, 7);
    port->clearBuffer(true, true);
    line.send("OK\r\n");
    waitFor(1);
    settle();
    EXPECT_EQ(received, std::vector<std::string>{"OK"});

    port->close();
    EXPECT_THROW(port->clearBuffer(true, true), rtl::Error);
}

TEST_F(ComPort, ClosingForgetsTheUnfinishedPacketAndAHangUpClosesThePort) {
    port->open();
    line.send("AB");
    settle();
    port->close();
    port->open();
    line.send("C\r\n");
    waitFor(1);
    EXPECT_EQ(received, std::vector<std::string>{"C"});
    EXPECT_EQ(app.inputSources().size(), 1u);

    line.closeMaster();
    settle();
    EXPECT_FALSE(port->connected());
    EXPECT_TRUE(app.inputSources().empty());
    EXPECT_EQ(errors, "");
}

TEST_F(ComPort, OpenFailuresRaiseNamingThePortAndTheCause) {
    const std::string file = std::filesystem::temp_directory_path().string() + "/orvalis-serial-not-a-port";
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    struct Case {
        std::string port;
        std::string message;
    };
    const Case cases[] = {
        {"/dev/orvalis-no-such-port", "A porta serial /dev/orvalis-no-such-port não pôde ser aberta: "
                                      "/dev/orvalis-no-such-port: No such file or "
                                      "directory."},
        {file, "A porta serial " + file + " não pôde ser aberta: " + file + " não é um dispositivo serial."},
        {"/dev/null", "A porta serial /dev/null não pôde ser aberta: /dev/null não é um terminal."},
        {"", "A porta serial  não pôde ser aberta: nenhum dispositivo informado."},
    };
    for (const Case& c : cases) {
        port->setPort(c.port);
        try {
            port->open();
            ADD_FAILURE() << c.port << " opened";
        } catch (const rtl::Error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_FALSE(port->connected()) << c.port;
    }
    EXPECT_TRUE(app.inputSources().empty());
    std::filesystem::remove(file);
}

TEST(ComPortDevice, ComNamesMapToTheSerialLinesAndPathsStayAsGiven) {
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"}, {"com12", "/dev/ttyS11"},         {"COM0", "COM0"},       {"COM1x", "COM1x"},
        {"COM", "COM"},         {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"COM1234", "COM1234"},
    };
    for (const auto& [name, device] : cases)
        EXPECT_EQ(serial::portDevice(name), device) << name;
}

TEST(ComPortOwnership, APortFreedWhileOpenLeavesItsApplicationAndItsFramer) {
    ui::TApplication app;
    serialtest::PseudoTerminal line;
    auto* port = ui::create<serial::TComPort>(app);
    auto* packets = ui::create<serial::TComDataPacket>(app);
    packets->setComPort(port);
    port->setPort(line.slavePath);
    port->open();
    ui::freeComponent(port);
    EXPECT_TRUE(app.inputSources().empty());
    EXPECT_EQ(packets->comPort(), nullptr);
}

} // namespace
