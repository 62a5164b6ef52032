// Line speeds given in bits per second, for the rates that have no constant of their own in the
// terminal interface (14400, 56000).
#pragma once

namespace serial {

// Sets both directions of the terminal `fd` to `rate` bits per second, keeping its other settings;
// whether the device took it.
bool setLineSpeed(int fd, unsigned rate);
// The output speed of the terminal `fd` in bits per second; 0 when it cannot be read.
unsigned lineSpeed(int fd);

} // namespace serial
