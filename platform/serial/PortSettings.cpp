// The terminal settings of a serial port: raw mode with the port's frame and flow settings.
#include "platform/serial/PortSettings.h"

#include "platform/rtl/Error.h"

namespace serial {

namespace {

tcflag_t comPortDataBits(TDataBits bits) {
    switch (bits) {
    case TDataBits::dbFive:
        return CS5;
    case TDataBits::dbSix:
        return CS6;
    case TDataBits::dbSeven:
        return CS7;
    case TDataBits::dbEight:
        break;
    }
    return CS8;
}

} // namespace

void applyPortSettings(termios& settings, TDataBits bits, TStopBits stop, TParityBits parity,
                       TFlowControl flow) {
    const tcflag_t keptFlow = settings.c_iflag & (IXON | IXOFF);
    settings.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK | IGNPAR);
    settings.c_oflag &= ~OPOST;
    settings.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD);
#ifdef CMSPAR
    settings.c_cflag &= ~CMSPAR;
#endif
    settings.c_cflag |= CREAD | CLOCAL | comPortDataBits(bits);
    if (stop != TStopBits::sbOneStopBit) settings.c_cflag |= CSTOPB;
    if (parity != TParityBits::prNone) {
        settings.c_cflag |= PARENB;
        settings.c_iflag |= INPCK | IGNPAR;
    }
    if (parity == TParityBits::prOdd || parity == TParityBits::prMark) settings.c_cflag |= PARODD;
    if (parity == TParityBits::prMark || parity == TParityBits::prSpace) {
#ifdef CMSPAR
        settings.c_cflag |= CMSPAR;
#else
        throw rtl::Error("paridade marca ou espaço não suportada");
#endif
    }
    switch (flow) {
    case TFlowControl::fcHardware:
        settings.c_cflag |= CRTSCTS;
        break;
    case TFlowControl::fcSoftware:
        settings.c_cflag &= ~CRTSCTS;
        settings.c_iflag |= IXON | IXOFF;
        break;
    case TFlowControl::fcNone:
        settings.c_cflag &= ~CRTSCTS;
        break;
    case TFlowControl::fcCustom:
        settings.c_iflag |= keptFlow;
        break;
    }
    // A read takes what is there at once (the device is non-blocking), and returns nothing only when
    // the line hung up.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
}

} // namespace serial
