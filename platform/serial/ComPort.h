// A serial port on the system's terminal interface and the packet framer on it, as the label windows
// use them: the port's settings, opening and closing, clearing its buffers, the set-up dialog, and
// packets framed by a start and a stop string delivered to the user-interface thread through the
// application's message queue.
//
// Threads: none of the port's own. An open port is an input source of its application
// (ui::TApplication::addInputSource): whenever the application polls its sources (processMessages,
// pollInput, or a front end calling inputReady), the port reads what the device holds and hands it to
// its framers; each framed packet is posted to the application's queue and reaches OnPacket from
// there. A packet's handler may run modal windows; packets framed meanwhile wait and follow one at a
// time, in order, once it returns.
#pragma once

#include "platform/os/UniqueFd.h"
#include "platform/ui/ComponentRef.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class TApplication;
}

namespace serial {

enum class TBaudRate {
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200
};
enum class TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum class TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum class TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };

// Bits per second of a rate (9600 for br9600).
unsigned baudRateValue(TBaudRate rate);

// The device a port name stands for: "COMn" (any case, n from 1) is the n-th serial line of the
// machine, "/dev/ttyS<n-1>"; any other name is a path and is used as it is.
std::string portDevice(const std::string& port);

class TComDataPacket;

class TComPort : public ui::Derive<"TComPort", ui::TComponent> {
public:
    TComPort();
    ~TComPort() override;

    // The device: a path ("/dev/ttyUSB0"), or a name ("COM1") that the port maps to a device
    // (portDevice). Settings changed while open apply at the next open.
    const std::string& port() const { return port_; }
    void setPort(std::string port) { port_ = std::move(port); }
    TBaudRate baudRate() const { return baudRate_; }
    void setBaudRate(TBaudRate rate) { baudRate_ = rate; }
    TDataBits dataBits() const { return dataBits_; }
    void setDataBits(TDataBits bits) { dataBits_ = bits; }
    // One and a half stop bits is what the line sends for "two" with five data bits; with more data
    // bits the terminal interface has no such setting, and the line sends two.
    TStopBits stopBits() const { return stopBits_; }
    void setStopBits(TStopBits bits) { stopBits_ = bits; }
    TParityBits parity() const { return parity_; }
    void setParity(TParityBits parity) { parity_ = parity; }
    // Hardware: RTS/CTS handshake; software: XON/XOFF both ways; none; custom: the device's own flow
    // settings are kept.
    TFlowControl flowControl() const { return flowControl_; }
    void setFlowControl(TFlowControl flow) { flowControl_ = flow; }

    // Opens the device with the settings: a character device that is a terminal, opened without
    // becoming the controlling terminal, non-blocking, raw (no echo, no line editing, no character
    // translation; bytes with a parity error are dropped). Raises rtl::Error naming the port and the
    // cause when it cannot; nothing when already open. Input is read on the application's thread
    // (see above) once the port has an application up its owner chain.
    void open();
    // Closes the device; framers forget an unfinished packet. Nothing when closed.
    void close();
    bool connected() const;
    // The device in use while open, empty when closed.
    const std::string& device() const { return device_; }
    // Discards what is waiting to be read (input, with the framers' unfinished packets) and to be
    // sent (output). Raises rtl::Error when the port is not open or the device refuses.
    void clearBuffer(bool input, bool output);
    // The port's own set-up dialog, shown modally; the settings change only when it is confirmed,
    // and an open port is then opened again with them (raising as open does).
    void showSetupDialog();

protected:
    void beforeDestruction() override;

private:
    friend class TComDataPacket;
    // The input source's handler: reads everything the device holds; a hang-up or a read error
    // closes the port.
    void readAvailable();
    void deliver(const char* bytes, std::size_t size);

    std::string port_ = "COM1";
    TBaudRate baudRate_ = TBaudRate::br9600;
    TDataBits dataBits_ = TDataBits::dbEight;
    TStopBits stopBits_ = TStopBits::sbOneStopBit;
    TParityBits parity_ = TParityBits::prNone;
    TFlowControl flowControl_ = TFlowControl::fcHardware;
    os::UniqueFd fd_;
    std::string device_;
    ui::ComponentRef<ui::TApplication> app_;
    int source_ = 0;
    std::vector<ui::ComponentRef<TComDataPacket>> packets_;
};

using TPacketEvent = std::function<void(ui::TComponent* sender, const std::string& str)>;

// Frames a port's bytes into packets: a packet begins after the start string (bytes before it are
// dropped) and ends before the stop string. Without a start string a packet begins where the last
// one ended; without a stop string it ends where the next start string begins; with neither, each
// read is a packet. Bytes may arrive in any pieces. An unfinished packet longer than
// maxPacketSize() is dropped, so that a line that never sends its stop string cannot fill memory.
class TComDataPacket : public ui::Derive<"TComDataPacket", ui::TComponent> {
public:
    TComDataPacket();
    ~TComDataPacket() override;

    void setComPort(TComPort* port);
    TComPort* comPort() const { return port_.get(); }
    const std::string& startString() const { return start_; }
    void setStartString(std::string start);
    const std::string& stopString() const { return stop_; }
    void setStopString(std::string stop);
    std::size_t maxPacketSize() const { return maxSize_; }
    void setMaxPacketSize(std::size_t size) { maxSize_ = size; }

    // One framed packet, without its start and stop strings, on the user-interface thread. Its
    // errors go to the application's handler; the next packet follows.
    TPacketEvent OnPacket;

    // Bytes as the port read them. Framed packets are posted to the application's queue (run at
    // once when the framer has no application).
    void received(const char* bytes, std::size_t size);
    // Forgets the unfinished packet (packets already framed are still delivered).
    void discardPartial();
    // Framed packets not delivered yet.
    std::size_t waitingPackets() const { return ready_.size(); }

protected:
    void beforeDestruction() override;

private:
    friend class TComPort;
    void frame();
    void packetFramed(std::string packet);
    void schedule();
    void deliverNext();

    ui::ComponentRef<TComPort> port_;
    std::string start_;
    std::string stop_;
    std::size_t maxSize_ = 64 * 1024;
    std::string buffer_;
    bool started_ = false;    // the start string was seen and the packet's bytes follow
    bool skipping_ = false;   // an overlong packet was dropped; its rest runs to the next stop string
    std::size_t scanned_ = 0; // bytes of buffer_ already searched for the stop string
    std::deque<std::string> ready_;
    bool scheduled_ = false;
    bool delivering_ = false;
};

} // namespace serial
