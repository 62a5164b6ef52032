// Line speeds through the kernel's extended terminal settings, which take any rate. Kept out of the
// batched build: the kernel's terminal header cannot meet the C library's in one file.
#include "platform/serial/LineSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace serial {

bool setLineSpeed(int fd, unsigned rate) {
#ifdef TCGETS2
    struct termios2 settings {};
    if (::ioctl(fd, TCGETS2, &settings) != 0) return false;
    settings.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    settings.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    settings.c_ispeed = rate;
    settings.c_ospeed = rate;
    return ::ioctl(fd, TCSETS2, &settings) == 0;
#else
    (void)fd;
    (void)rate;
    return false;
#endif
}

unsigned lineSpeed(int fd) {
#ifdef TCGETS2
    struct termios2 settings {};
    if (::ioctl(fd, TCGETS2, &settings) != 0) return 0;
    return settings.c_ospeed;
#else
    (void)fd;
    return 0;
#endif
}

} // namespace serial
