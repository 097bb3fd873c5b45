#include "pty/PtyLine.h"

// The kernel's termios2 carries the real output speed, also for rates without a Bxxx constant
// (14400). Its header clashes with <termios.h>, so this file includes only the kernel's.
#include <asm/ioctls.h>
#include <asm/termbits.h>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace mv47::sim {

std::optional<LineSetting> ReadPtyLine(int fd) {
    termios2 settings{};
    if (ioctl(fd, TCGETS2, &settings) != 0)
        return std::nullopt;
    return LineSetting{int(settings.c_ospeed), Parity::NotCarried, 8,
                       (settings.c_cflag & CSTOPB) ? 2 : 1};
}

} // namespace mv47::sim
