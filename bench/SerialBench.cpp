// 1,000 bar codes read from a pseudo-terminal end to end: each written on the master as a reader sends
// it, read by the open port on the application's thread, framed, and handed to OnPacket through the
// queue. Prints the time per packet and the slowest packet (the goal: under 2 ms each).
#include "bench/Figures.h"

#include "platform/serial/ComPort.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <pty.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPackets = 1000;
std::vector<double> packetTimes; // seconds, each packet of every run

void SerialPackets(benchmark::State& state) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        state.SkipWithError("openpty failed");
        return;
    }
    ui::TApplication app;
    auto* port = ui::create<serial::TComPort>(app);
    auto* packets = ui::create<serial::TComDataPacket>(app);
    packets->setComPort(port);
    packets->setStopString("\r\n");
    port->setPort(name);
    port->open();
    std::size_t delivered = 0;
    packets->OnPacket = [&](ui::TComponent*, const std::string& packet) { delivered += packet.size() == 13; };
    const std::string code = "7891234567895\r\n";
    for (auto _ : state) {
        delivered = 0;
        for (int i = 0; i < kPackets; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            if (::write(master, code.data(), code.size()) != static_cast<ssize_t>(code.size())) {
                state.SkipWithError("write failed");
                break;
            }
            const std::size_t wanted = delivered + 1;
            while (delivered < wanted)
                app.pollInput(100);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            packetTimes.push_back(took.count());
        }
    }
    state.counters["packets"] = static_cast<double>(delivered);
    port->close();
    ::close(slave);
    ::close(master);
}

BENCHMARK(SerialPackets)->Unit(benchmark::kMillisecond);

void printSerialFigures(const bench::Times& times) {
    const auto run = times.find("SerialPackets");
    if (run == times.end()) return;
    std::vector<double> sorted = packetTimes;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&sorted](double share) {
        return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))] * 1e6;
    };
    std::printf(
        "\nSerial reader, %d packets written on a pseudo-terminal to OnPacket (goal under 2 ms each):\n"
        "  %.1f us per packet; of %zu packets: median %.1f us, 99%% under %.1f us, 99.9%% under %.1f us, "
        "slowest %.1f us\n",
        kPackets, run->second / kPackets * 1e6, sorted.size(), at(0.5), at(0.99), at(0.999), at(1.0));
}

const int registeredSerialBench = bench::addFigures(printSerialFigures);

} // namespace
