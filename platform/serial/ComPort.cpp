// The serial port and its packet framer.
#include "platform/serial/ComPort.h"

#include "platform/rtl/Error.h"

namespace serial {

TComPort::TComPort() = default;

TComPort::~TComPort() {
    close();
}

void TComPort::open() {
    throw rtl::Error("A porta serial " + port_ + " não pôde ser aberta.");
}

void TComPort::close() {
    fd_ = -1;
}

bool TComPort::connected() const {
    return fd_ >= 0;
}

void TComPort::clearBuffer(bool, bool) {}

void TComPort::showSetupDialog() {}

TComDataPacket::TComDataPacket() = default;

TComDataPacket::~TComDataPacket() = default;

void TComDataPacket::setComPort(TComPort* port) {
    port_ = port;
}

} // namespace serial
