// The packet framer: start and stop strings over bytes in any pieces, overlong packets, delivery.
#include "platform/serial/ComPort.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

namespace {

struct FramedCase {
    const char* name;
    std::string start;
    std::string stop;
    std::vector<std::string> pieces;
    std::vector<std::string> packets;
    std::size_t maxSize = 64 * 1024;
};

TEST(ComDataPacket, FramesBytesArrivingInAnyPieces) {
    const FramedCase cases[] = {
        {"a stop string split across reads", "", "\r\n", {"12", "3\r", "\n45\r", "\n"}, {"123", "45"}},
        {"several packets in one read", "", "\r\n", {"A\r\nB\r\nC\r\nD"}, {"A", "B", "C"}},
        {"an empty packet between stops", "", "\r\n", {"\r\nA\r\n"}, {"", "A"}},
        {"bytes before the start are dropped",
         "\x02",
         "\x03",
         {"xx\x02"
          "AB",
          "C\x03yy\x02"
          "D\x03"},
         {"ABC", "D"}},
        {"a start string split across reads", "<<", ">>", {"noise<", "<AB>", ">"}, {"AB"}},
        {"without a stop a packet ends at the next start", "#", "", {"#AB#C", "D#"}, {"AB", "CD"}},
        {"with neither each read is a packet", "", "", {"ab", "cd"}, {"ab", "cd"}},
        {"an overlong packet goes with its rest", "", "\r\n", {"123456", "78\r\nOK\r\n"}, {"OK"}, 4},
        {"an overlong packet after a start goes to the next start",
         "<",
         ">",
         {"<123456", "7><OK>"},
         {"OK"},
         4},
    };
    for (const FramedCase& c : cases) {
        ui::TApplication app;
        auto* framer = ui::create<serial::TComDataPacket>(app);
        framer->setStartString(c.start);
        framer->setStopString(c.stop);
        framer->setMaxPacketSize(c.maxSize);
        std::vector<std::string> got;
        framer->OnPacket = [&](ui::TComponent* sender, const std::string& packet) {
            EXPECT_EQ(sender, framer);
            got.push_back(packet);
        };
        for (const std::string& piece : c.pieces)
            framer->received(piece.data(), piece.size());
        EXPECT_TRUE(got.empty()) << c.name << ": delivered before the queue ran";
        app.processMessages();
        EXPECT_EQ(got, c.packets) << c.name;
    }
}

TEST(ComDataPacket, WithoutAnApplicationPacketsAreDeliveredAtOnceAndAPartialOneCanBeDropped) {
    ui::Owned<serial::TComDataPacket> framer(new serial::TComDataPacket());
    framer->setStopString("\r\n");
    std::vector<std::string> got;
    framer->OnPacket = [&](ui::TComponent*, const std::string& packet) { got.push_back(packet); };
    framer->received("A\r\nB\r\nC", 7);
    EXPECT_EQ(got, (std::vector<std::string>{"A", "B"}));
    framer->discardPartial();
    framer->received("D\r\n", 3);
    EXPECT_EQ(got, (std::vector<std::string>{"A", "B", "D"}));
}

} // namespace
