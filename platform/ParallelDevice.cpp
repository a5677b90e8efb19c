/*
 * Opens an lp character device, reads its status lines with LPGETSTATUS and folds them into the
 * status byte the port layer uses.
 */
#include "platform/ParallelDevice.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OpenParallelDevice(const std::string& path) {
    struct stat info {};
    // stat's own errno is kept for the caller. A path that is not a character device is refused
    // with ENODEV before open.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return -1;
    if (!S_ISCHR(info.st_mode)) {
        errno = ENODEV;
        return -1;
    }
    return ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

bool ReadParallelStatus(int fd, int& lines) {
    int status = 0;
    if (::ioctl(fd, LPGETSTATUS, &status) != 0)
        return false;
    lines = status;
    return true;
}

std::uint8_t ParallelStatusByte(int lines) {
    // The driver gives the raw status register: LP_PBUSY is the inverted BUSY line (clear = busy) and
    // LP_PERRORP the inverted ERROR line (clear = error).
    constexpr int kInputs = LP_PBUSY | LP_PACK | LP_POUTPA | LP_PSELECD | LP_PERRORP;
    constexpr int kFloating = LP_PACK | LP_POUTPA | LP_PSELECD | LP_PERRORP;
    // All lines high means ACK, PAPEROUT, SELECT and ERROR bits set and BUSY's inverted bit clear.
    // That case gives 0x80 | 0x40 | 0x10 = 0xD0.
    if ((lines & kInputs) == kFloating)
        return kParallelSelected | kParallelBusy | kParallelPowerOff;
    std::uint8_t byte = 0;
    if ((lines & LP_PSELECD) != 0)
        byte |= kParallelSelected;
    if ((lines & LP_PBUSY) == 0)
        byte |= kParallelBusy;
    if ((lines & LP_PERRORP) == 0)
        byte |= kParallelOffLine;
    // A high paper-out line counts as paper empty. kParallelNotConnected is not set anywhere here.
    if ((lines & LP_POUTPA) != 0)
        byte |= kParallelPaperEmpty;
    return byte;
}

} // namespace platform
