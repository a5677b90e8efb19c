/*
 * Opens serial character devices for exclusive use and configures them raw: data bits, parity,
 * stop bits, flow control and a baud rate. The rate either maps to a termios constant or goes
 * through the free-rate call in SerialBaud.cpp. The remaining functions are thin ioctl and tcflush
 * wrappers for modem lines, queue sizes and flushing.
 */
#include "platform/SerialLine.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

// In SerialBaud.cpp: the kernel's free-rate interface cannot share a file with <termios.h>.
bool SetFreeBaud(int fd, int baud);
int GetFreeBaud(int fd);

namespace {

struct BaudCode {
    int rate;
    speed_t code;
};

// Rates with a termios constant; any other rate is set through SetFreeBaud.
constexpr BaudCode kBauds[] = {
    {50, B50},          {75, B75},         {110, B110},         {134, B134},         {150, B150},
    {200, B200},        {300, B300},       {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},      {4800, B4800},     {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},    {115200, B115200}, {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},  {921600, B921600}, {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}};

bool StandardBaud(int rate, speed_t& code) {
    for (const BaudCode& b : kBauds) {
        if (b.rate == rate) {
            code = b.code;
            return true;
        }
    }
    return false;
}

// Any data-bit count other than 5, 6 or 7 becomes 8.
tcflag_t SizeFlag(int dataBits) {
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

} // namespace

int OpenSerialDevice(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return -1;
    if (!S_ISCHR(info.st_mode)) {
        errno = ENOTTY;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // A character device that is not a terminal is closed again and refused with ENOTTY.
    if (!::isatty(fd)) {
        ::close(fd);
        errno = ENOTTY;
        return -1;
    }
    // No sharing, as the port is meant to be ours alone; a pseudo-terminal may refuse, which is harmless.
    (void)::ioctl(fd, TIOCEXCL);
    return fd;
}

void CloseSerialDevice(int fd) {
    if (fd < 0)
        return;
    (void)::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

void BuildLineFlags(const LineSettings& s, unsigned& cflag, unsigned& iflag) {
    // Every field set below is cleared first, so no stale size, parity, stop or flow bits survive.
    // CLOCAL ignores the modem control lines and CREAD enables the receiver.
    cflag &= ~static_cast<unsigned>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    cflag |= SizeFlag(s.dataBits) | CREAD | CLOCAL;
    // Parity codes: 1 odd, 2 even, 3 mark (CMSPAR with PARODD), 4 space; any other value means no
    // parity.
    switch (s.parity) {
    case 1:
        cflag |= PARENB | PARODD;
        break;
    case 2:
        cflag |= PARENB;
        break;
    case 3:
        cflag |= PARENB | PARODD | CMSPAR;
        break;
    case 4:
        cflag |= PARENB | CMSPAR;
        break;
    default:
        break;
    }
    // termios knows one or two stop bits. One and a half is sent as two: a UART with five data bits
    // makes that one and a half itself, and a receiver that expects one and a half takes two as well.
    if (s.stopBits != 0)
        cflag |= CSTOPB;
    if (s.rtsCts)
        cflag |= CRTSCTS;
    // Only IXOFF is set: the port sends XON/XOFF to pace incoming data, but a received XOFF does
    // not pause output.
    iflag &= ~static_cast<unsigned>(IXON | IXOFF | IXANY);
    if (s.xonXoff)
        iflag |= IXOFF;
}

bool ApplyLineSettings(int fd, const LineSettings& s) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    unsigned cflag = t.c_cflag;
    unsigned iflag = t.c_iflag;
    BuildLineFlags(s, cflag, iflag);
    t.c_cflag = cflag;
    t.c_iflag = iflag;
    // With VMIN and VTIME both 0, read returns at once with whatever is waiting, even nothing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    speed_t code = B0;
    const bool standard = StandardBaud(s.baud, code);
    if (standard) {
        ::cfsetispeed(&t, code);
        ::cfsetospeed(&t, code);
    }
    if (::tcsetattr(fd, TCSANOW, &t) != 0)
        return false;
    // For a rate with no constant, the termios speed stays as it was. The free-rate call then sets
    // both directions to the exact rate, 250000 say.
    return standard || SetFreeBaud(fd, s.baud);
}

// GetFreeBaud reports the output rate as a plain number however it was set, and 0 when the ioctl
// fails.
int ReadLineBaud(int fd) {
    return GetFreeBaud(fd);
}

bool ReadModemLines(int fd, int& mask) {
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) != 0)
        return false;
    mask = bits;
    return true;
}

bool SetModemLine(int fd, int line, bool on) {
    return ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0;
}

// The errno values taken to mean the device has no modem lines to query or set.
bool NoModemLines(int error) {
    return error == ENOTTY || error == EINVAL;
}

int ModemCts() {
    return TIOCM_CTS;
}
int ModemDsr() {
    return TIOCM_DSR;
}
int ModemDtr() {
    return TIOCM_DTR;
}
int ModemRts() {
    return TIOCM_RTS;
}

int InputWaiting(int fd) {
    int count = 0;
    // A failed query or a negative count reads as 0 bytes waiting.
    if (::ioctl(fd, FIONREAD, &count) != 0 || count < 0)
        return 0;
    return count;
}

int OutputWaiting(int fd) {
    int count = 0;
    if (::ioctl(fd, TIOCOUTQ, &count) != 0 || count < 0)
        return 0;
    return count;
}

void FlushLine(int fd) {
    (void)::tcflush(fd, TCIOFLUSH);
}

void DropOutput(int fd) {
    (void)::tcflush(fd, TCOFLUSH);
}

void DropInput(int fd) {
    (void)::tcflush(fd, TCIFLUSH);
}

} // namespace platform
