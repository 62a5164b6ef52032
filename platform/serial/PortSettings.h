// The terminal settings a serial port asks its device for.
#pragma once

#include "platform/serial/ComPort.h"

#include <termios.h>

namespace serial {

// Raw mode (no echo, line editing, signals or character translation; a read returns what is there)
// with the frame and flow settings, over the device's current `settings`. Parity on: bytes with a
// parity error are dropped. Raises rtl::Error for mark or space parity where the terminal interface
// has none.
void applyPortSettings(termios& settings, TDataBits bits, TStopBits stop, TParityBits parity,
                       TFlowControl flow);

} // namespace serial
