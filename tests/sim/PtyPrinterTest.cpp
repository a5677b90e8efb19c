// The emulator behind a pseudo-terminal, opened the way a serial port is.

#include "sim/Printer.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Runs the emulator on a pseudo-terminal and talks to it from the slave side, the way a serial
// port is opened. One test checks that replies come back and that bytes with the high bit or a CR
// pass through untouched. The others check that a requested link to the slave replaces a stale
// link, is removed again with the printer, and never replaces a regular file. SerialEnd opens the
// slave path in raw mode and offers single-write sends and reads bounded by a poll timeout.
class SerialEnd {
public:
    explicit SerialEnd(const std::string& path) {
        // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
        m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        // Raw mode turns off echo and CR/LF translation on this end. If open or tcgetattr fails,
        // the descriptor is left as it is and Open reports it.
        if (m_fd >= 0 && ::tcgetattr(m_fd, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_fd, TCSANOW, &raw);
        }
    }
    ~SerialEnd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool Open() const { return m_fd >= 0; }
    bool Send(const std::string& bytes) {
        // True only when a single write takes every byte.
        return ::write(m_fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    std::string Read(std::size_t count, int timeoutMs = 3000) {
        std::string out;
        while (out.size() < count) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) {
                break;
            }
            char buffer[256];
            // Reads at most what is still missing, so bytes past count stay for the next call. A
            // poll timeout or end of file returns what has arrived so far.
            const ssize_t n = ::read(m_fd, buffer, std::min(sizeof buffer, count - out.size()));
            if (n <= 0) {
                break;
            }
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    int m_fd = -1;
};

TEST(PtyPrinterTest, AnswersOnTheSlaveSideAndBytesPassUnchanged) {
    sim::PrinterOptions options;
    options.usePty = true;
    options.state = sim::DefaultState(1);
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;
    EXPECT_EQ(printer.Where(), printer.PtyPath());
    SerialEnd port(printer.PtyPath());
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(port.Send("^PI0\r\n"));
    // Nine bytes are the seven of the model name plus CR LF.
    EXPECT_EQ(port.Read(9), "KR-T520\r\n");
    // Status bytes with the high bit and a CR must not be translated on the way.
    printer.UpdateState([](sim::PrinterState& s) { s.cpStatus = {0x8D, 0x0D}; });
    ASSERT_TRUE(port.Send("^cp\r"));
    EXPECT_EQ(port.Read(2), "\x8D\x0D");
    // Received holds the raw bytes in arrival order, including the bare CR after ^cp.
    EXPECT_EQ(printer.Received(), "^PI0\r\n^cp\r");
}

TEST(PtyPrinterTest, LinksTheSlaveAtAGivenPathAndRemovesTheLinkAgain) {
    const std::string link = ::testing::TempDir() + "/sim_pty_link";
    std::remove(link.c_str());
    // A dangling link exists before Start, which has to replace it.
    ASSERT_EQ(::symlink("/nonexistent", link.c_str()), 0) << "a stale link is replaced";
    {
        sim::PrinterOptions options;
        options.usePty = true;
        options.ptyLink = link;
        sim::Printer printer(options);
        std::string error;
        ASSERT_TRUE(printer.Start(&error)) << error;
        EXPECT_EQ(printer.PtyPath(), link);
        SerialEnd port(link);
        ASSERT_TRUE(port.Open());
        ASSERT_TRUE(port.Send("^PI0\r\n"));
        EXPECT_EQ(port.Read(9), "KR-D420\r\n");
    }
    struct stat info {};
    // lstat looks at the link itself, so a dangling link left behind would still be found.
    EXPECT_NE(::lstat(link.c_str(), &info), 0) << "the link outlived the printer";
}

TEST(PtyPrinterTest, NeverReplacesARegularFile) {
    const std::string path = ::testing::TempDir() + "/sim_pty_not_a_link";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("keep me", file);
    std::fclose(file);
    sim::PrinterOptions options;
    options.usePty = true;
    options.ptyLink = path;
    sim::Printer printer(options);
    std::string error;
    // A regular file at the link path makes Start fail instead of being replaced.
    EXPECT_FALSE(printer.Start(&error));
    EXPECT_NE(error.find("not a symbolic link"), std::string::npos) << error;
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    std::remove(path.c_str());
}

} // namespace
