// The serial port: settings on the terminal interface, the device as an input source of the
// application, buffer clearing and the set-up dialog.
#include "platform/serial/ComPort.h"

#include "platform/rtl/Error.h"
#include "platform/serial/ComSetupDialog.h"
#include "platform/serial/LineSpeed.h"
#include "platform/serial/PortSettings.h"
#include "platform/ui/Application.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace serial {

namespace {

// The terminal interface's constant for a rate, B0 for the rates it has none for.
speed_t comPortSpeedConstant(TBaudRate rate) {
    // A rate with no constant breaks out of the switch to B0, which open takes as the sign to set
    // the speed through setLineSpeed instead.
    switch (rate) {
    case TBaudRate::br110:
        return B110;
    case TBaudRate::br300:
        return B300;
    case TBaudRate::br600:
        return B600;
    case TBaudRate::br1200:
        return B1200;
    case TBaudRate::br2400:
        return B2400;
    case TBaudRate::br4800:
        return B4800;
    case TBaudRate::br9600:
        return B9600;
    case TBaudRate::br19200:
        return B19200;
    case TBaudRate::br38400:
        return B38400;
    case TBaudRate::br57600:
        return B57600;
    case TBaudRate::br115200:
        return B115200;
    case TBaudRate::br14400:
    case TBaudRate::br56000:
        break;
    }
    return B0;
}

} // namespace

unsigned baudRateValue(TBaudRate rate) {
    // The table is indexed by the enumerator's value, so its entries must keep the order of
    // TBaudRate: br14400 has the value 7 and reads values[7], 14400.
    static constexpr unsigned values[] = {110,   300,   600,   1200,  2400,  4800,  9600,
                                          14400, 19200, 38400, 56000, 57600, 115200};
    return values[static_cast<int>(rate)];
}

std::string portDevice(const std::string& port) {
    // The size limits leave one to three characters after the prefix, so the number cannot pass
    // 999; a longer name is returned as a path.
    if (port.size() > 3 && std::toupper(static_cast<unsigned char>(port[0])) == 'C' &&
        std::toupper(static_cast<unsigned char>(port[1])) == 'O' &&
        std::toupper(static_cast<unsigned char>(port[2])) == 'M' && port.size() <= 6) {
        unsigned number = 0;
        bool digits = true;
        for (std::size_t i = 3; i < port.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(port[i]))) digits = false;
            // A character that is not a digit spoils the number here, but it also clears digits,
            // so the result is then not used.
            number = number * 10 + static_cast<unsigned>(port[i] - '0');
        }
        // "COM3" gives number 3 and "/dev/ttyS2". "COM0" fails the test and comes back unchanged,
        // since there is no line before the first.
        if (digits && number >= 1) return "/dev/ttyS" + std::to_string(number - 1);
    }
    return port;
}

TComPort::TComPort() = default;

TComPort::~TComPort() {
    destroyInPlace();
}

void TComPort::beforeDestruction() {
    if (destroying()) return;
    // Closing comes before the list is emptied, because close reaches the framers through packets_
    // to drop their unfinished packets.
    close();
    for (auto& packet : packets_)
        if (packet) packet->port_.reset();
    packets_.clear();
    ui::TComponent::beforeDestruction();
}

// The work is done on local variables, and fd_ and device_ are set only once the device has taken
// every setting. A throw before that leaves the port closed, with the descriptor released by its
// local owner.
void TComPort::open() {
    if (connected()) return;
    const std::string device = portDevice(port_);
    auto refused = [this](const std::string& cause) {
        return rtl::Error("A porta serial " + port_ + " não pôde ser aberta: " + cause + ".");
    };
    if (device.empty()) throw refused("nenhum dispositivo informado");
    struct stat status {};
    if (::stat(device.c_str(), &status) != 0) throw refused(device + ": " + std::strerror(errno));
    // Opening some devices acts on them; only a character device can be a serial line.
    if (!S_ISCHR(status.st_mode)) throw refused(device + " não é um dispositivo serial");
    // O_NONBLOCK keeps the open from waiting for a carrier, and it lets readAvailable read until
    // nothing is left without blocking the application's thread.
    os::UniqueFd fd(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) throw refused(device + ": " + std::strerror(errno));
    termios settings{};
    // The current settings are the base that applyPortSettings changes, which is how fcCustom can
    // keep the device's own flow bits.
    if (::tcgetattr(fd.get(), &settings) != 0) throw refused(device + " não é um terminal");
    try {
        applyPortSettings(settings, dataBits_, stopBits_, parity_, flowControl_);
    } catch (const rtl::Error& error) {
        throw refused(error.what());
    }
    const speed_t speed = comPortSpeedConstant(baudRate_);
    if (speed != B0) {
        ::cfsetispeed(&settings, speed);
        ::cfsetospeed(&settings, speed);
    }
    if (::tcsetattr(fd.get(), TCSANOW, &settings) != 0) throw refused(device + ": " + std::strerror(errno));
    // This must follow tcsetattr: settings still holds the speed read from the device, and writing
    // it afterwards would undo the rate set here.
    if (speed == B0 && !setLineSpeed(fd.get(), baudRateValue(baudRate_)))
        throw refused("velocidade de " + std::to_string(baudRateValue(baudRate_)) + " bits/s não suportada");
    fd_ = std::move(fd);
    device_ = device;
    app_ = application();
    // Without an application the port still opens, but no source is registered and so nothing
    // calls readAvailable.
    if (app_) source_ = app_->addInputSource(fd_.get(), [this] { readAvailable(); });
}

void TComPort::close() {
    if (!connected()) return;
    // The source goes while the descriptor is still open, so the application does not poll a
    // number that is closed or already reused.
    if (app_) app_->removeInputSource(source_);
    app_.reset();
    source_ = 0;
    fd_ = os::UniqueFd();
    device_.clear();
    for (auto& packet : packets_)
        if (packet) packet->discardPartial();
}

bool TComPort::connected() const {
    return fd_.valid();
}

void TComPort::clearBuffer(bool input, bool output) {
    if (!connected()) throw rtl::Error("A porta serial " + port_ + " não está aberta.");
    // The check for an open port comes first, so a closed port raises an error even when neither
    // buffer is asked for.
    if (!input && !output) return;
    const int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
    if (::tcflush(fd_.get(), which) != 0)
        throw rtl::Error("A porta serial " + port_ + " não pôde ser limpa: " + std::strerror(errno) + ".");
    // Bytes a framer already holds belong to the discarded input; kept, they would be joined to
    // whatever arrives after the flush.
    if (input)
        for (auto& packet : packets_)
            if (packet) packet->discardPartial();
}

void TComPort::showSetupDialog() {
    if (!runComSetupDialog(*this)) return;
    // open does nothing on a connected port, so the port must be closed first for the new settings
    // to apply. If open then raises, the port stays closed and keeps the new settings.
    if (connected()) {
        close();
        open();
    }
}

void TComPort::readAvailable() {
    char bytes[4096];
    // The connection is tested on each round because a framer's handler may close the port during
    // deliver. With 5000 bytes waiting, the first read fills the 4096-byte buffer and the second
    // takes 904, which is short and ends the loop.
    while (connected()) {
        const ssize_t count = ::read(fd_.get(), bytes, sizeof bytes);
        if (count > 0) {
            deliver(bytes, static_cast<std::size_t>(count));
            // A short read took all there was; what comes later makes the device ready again.
            if (static_cast<std::size_t>(count) < sizeof bytes) return;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            // End of input (the line hung up) or a device error: the port closes, so that the
            // application stops polling a dead device; opening it again starts afresh.
            close();
            return;
        }
    }
}

void TComPort::deliver(const char* bytes, std::size_t size) {
    // The loop runs over a copy, since a handler reached from received may change packets_; the
    // test on each reference skips a framer destroyed meanwhile.
    const std::vector<ui::ComponentRef<TComDataPacket>> packets = packets_;
    for (const auto& packet : packets)
        if (packet) packet->received(bytes, size);
}

} // namespace serial
