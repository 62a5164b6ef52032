// A pseudo-terminal pair standing in for a serial line (the port opens the slave, the test writes on
// the master), and an application whose modal runs follow a script.
#pragma once

#include "platform/serial/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace serialtest {

struct PseudoTerminal {
    int master = -1;
    int slave = -1;
    std::string slavePath;
    PseudoTerminal() {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        slavePath = name;
    }
    ~PseudoTerminal() {
        closeMaster();
        if (slave >= 0) ::close(slave);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    void send(const std::string& bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void closeMaster() {
        if (master >= 0) ::close(master);
        master = -1;
    }
    termios settings() const {
        termios t{};
        if (::tcgetattr(slave, &t) != 0) throw std::runtime_error("tcgetattr failed");
        return t;
    }
};

struct SerialFixture : ::testing::Test {
    ui::TApplication app;
    ui::ScriptedDriver script;
    std::string errors;
    PseudoTerminal line;
    serial::TComPort* port = ui::create<serial::TComPort>(app, "ComPortLeitor");
    serial::TComDataPacket* packets = ui::create<serial::TComDataPacket>(app, "ComDataPacketLeitor");
    std::vector<std::string> received;

    SerialFixture() {
        app.setModalDriver(&script);
        app.OnException = [this](ui::TComponent*, const std::exception& e) { errors += e.what(); };
        port->setPort(line.slavePath);
        packets->setComPort(port);
        packets->setStopString("\r\n");
        packets->OnPacket = [this](ui::TComponent*, const std::string& packet) {
            received.push_back(packet);
        };
    }

    // Polls the application until `count` packets arrived or two seconds passed.
    void waitFor(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (received.size() < count && std::chrono::steady_clock::now() < deadline)
            app.pollInput(20);
    }
    // Lets what the line sent reach the port and the queue run, for a short while.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (std::chrono::steady_clock::now() < deadline)
            app.pollInput(10);
    }
};

} // namespace serialtest
