// A serial port on the system's terminal interface and the packet framer on it, as the label windows
// use them: the port's settings, opening and closing, clearing its buffers, the set-up dialog, and
// packets framed by a start and a stop string delivered to the user-interface thread through the
// application's message queue.
#pragma once

#include "platform/ui/Component.h"

#include <functional>
#include <string>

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

class TComDataPacket;

class TComPort : public ui::Derive<"TComPort", ui::TComponent> {
public:
    TComPort();
    ~TComPort() override;

    // The device: a path ("/dev/ttyUSB0"), or a name ("COM1") that the port maps to a device.
    const std::string& port() const { return port_; }
    void setPort(std::string port) { port_ = std::move(port); }
    TBaudRate baudRate() const { return baudRate_; }
    void setBaudRate(TBaudRate rate) { baudRate_ = rate; }
    TDataBits dataBits() const { return dataBits_; }
    void setDataBits(TDataBits bits) { dataBits_ = bits; }
    TStopBits stopBits() const { return stopBits_; }
    void setStopBits(TStopBits bits) { stopBits_ = bits; }
    TParityBits parity() const { return parity_; }
    void setParity(TParityBits parity) { parity_ = parity; }
    TFlowControl flowControl() const { return flowControl_; }
    void setFlowControl(TFlowControl flow) { flowControl_ = flow; }

    // Opens the device with the settings; raises rtl::Error when it cannot.
    void open();
    void close();
    bool connected() const;
    // Discards what is waiting to be read (input) and to be sent (output).
    void clearBuffer(bool input, bool output);
    // The port's own set-up dialog, shown modally; the settings change only when it is confirmed.
    void showSetupDialog();

private:
    friend class TComDataPacket;
    std::string port_ = "COM1";
    TBaudRate baudRate_ = TBaudRate::br9600;
    TDataBits dataBits_ = TDataBits::dbEight;
    TStopBits stopBits_ = TStopBits::sbOneStopBit;
    TParityBits parity_ = TParityBits::prNone;
    TFlowControl flowControl_ = TFlowControl::fcHardware;
    int fd_ = -1;
};

using TPacketEvent = std::function<void(ui::TComponent* sender, const std::string& str)>;

class TComDataPacket : public ui::Derive<"TComDataPacket", ui::TComponent> {
public:
    TComDataPacket();
    ~TComDataPacket() override;

    void setComPort(TComPort* port);
    TComPort* comPort() const { return port_; }
    const std::string& startString() const { return start_; }
    void setStartString(std::string start) { start_ = std::move(start); }
    const std::string& stopString() const { return stop_; }
    void setStopString(std::string stop) { stop_ = std::move(stop); }

    // One framed packet, without its start and stop strings, on the user-interface thread.
    TPacketEvent OnPacket;

private:
    TComPort* port_ = nullptr;
    std::string start_;
    std::string stop_;
};

} // namespace serial
