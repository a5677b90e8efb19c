// The File Transfer tool's send of a large file to the emulator program over TCP: it streams the file
// in pieces, so the peak memory of the sender stays flat whatever the file's size. Reports the bytes
// per second and the sender's peak resident size. The link is a plain socket without the network
// port's pacing (which is there for real printers and would make a gigabyte take hours).
// MARLINQ_BENCH_TRANSFER_MIB sets the file size (default 1024).
#include "app/CommonPort.h"
#include "app/Connection.h"
#include "content/FileTransfer.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, passed unchanged to the spawned emulator.
extern char** environ;

namespace {

// Writes go straight to a connected socket; nothing is read.
class SocketConnection final : public marlinq::Connection {
public:
    // Uses the socket without owning it. TransferToEmulator closes it.
    explicit SocketConnection(int fd) : m_fd(fd) {}
    // Hands out port id 100, the id put into CCommonPort below. Every other member reports success
    // or does nothing, so only Write moves data.
    int Create(int, const kvx::XStringW&) override { return 100; }
    int Remove(int) override { return 1; }
    void SetConnectMode(int) override {}
    void SetUseReadThread(int, bool) override {}
    bool GetUseReadThread(int) override { return true; }
    void SetUseOverlappedIO(int, bool) override {}
    void SetUseWriteNullByte(int, bool) override {}
    void SetUsePing(int) override {}
    int OpenPort(int) override { return 1; }
    int ClosePort(int) override { return 1; }
    bool IsConnected(int) override { return true; }
    // send may accept only part of the buffer, so the loop resends the rest. MSG_NOSIGNAL makes a
    // closed peer return an error instead of raising SIGPIPE. On an error, the count sent so far
    // is returned, for example 4096 of 8192.
    int Write(const std::uint8_t* data, int length, int) override {
        int done = 0;
        while (done < length) {
            const ssize_t n =
                ::send(m_fd, data + done, static_cast<std::size_t>(length - done), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += static_cast<int>(n);
        }
        return done;
    }
    // Control bytes go out as an ordinary five-byte write.
    int WriteControl(const std::uint8_t* five, int port) override { return Write(five, 5, port); }
    int Read(kvx::CKVXQueue&, int) override { return 0; }
    int Read(kvx::CKVXQueue&, int, int, int) override { return 0; }
    int ReadAvailable(int) override { return 0; }
    void Clear(int) override {}

private:
    int m_fd;
};

// Finds the emulator relative to this executable's directory. For "/b/bench/bench_file_transfer"
// the result is "/b/bench/../sim/marlinq-printer-sim".
std::string SimProgram() {
    char self[PATH_MAX] = {};
    // readlink does not add a terminator, so its returned length bounds the copy.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    dir = dir.substr(0, dir.find_last_of('/'));
    return dir + "/../sim/marlinq-printer-sim";
}

void TransferToEmulator(benchmark::State& state) {
    const char* mib = std::getenv("MARLINQ_BENCH_TRANSFER_MIB");
    // The value counts whole MiB, shifted into bytes: 1024 gives 1073741824. An unparsable value
    // gives 0.
    const std::uint64_t size = (mib ? std::strtoull(mib, nullptr, 10) : 1024) << 20;
    char pattern[] = "/tmp/marlinq-transfer-XXXXXX";
    const int file = ::mkstemp(pattern);
    // ftruncate gives the file its full size as zero bytes without writing them.
    if (file < 0 || ::ftruncate(file, static_cast<off_t>(size)) != 0) {
        state.SkipWithError("no room for the file");
        return;
    }
    ::close(file);
    // The emulator prints "listening on ADDRESS:PORT" first.
    int out[2];
    if (::pipe(out) != 0) {
        state.SkipWithError("pipe");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes into the pipe so the parent can read the listening address.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string program = SimProgram();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--listen"),
                    const_cast<char*>("127.0.0.1:0"), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        state.SkipWithError("the emulator program did not start");
        ::unlink(pattern);
        return;
    }
    ::close(out[1]);
    char line[128] = {};
    const ssize_t got = ::read(out[0], line, sizeof line - 1);
    const char* colon = got > 0 ? std::strrchr(line, ':') : nullptr;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // A line without a colon leaves port 0.
    address.sin_port = htons(static_cast<std::uint16_t>(colon ? std::atoi(colon + 1) : 0));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        state.SkipWithError("no link to the emulator");
    } else {
        SocketConnection connection(fd);
        marlinq::ScopedConnection scope(connection);
        // CCommonPort is marked open with the id that the fake Create returns. Reset restores it
        // after the run.
        marlinq::CCommonPort::Instance().portId = 100;
        marlinq::CCommonPort::Instance().isOpen = true;
        for (auto _ : state) {
            std::uint64_t sent = 0;
            // Success needs both a Done result and exactly size bytes sent.
            if (marlinq::TransferFile(pattern, {}, &sent) != marlinq::SendResult::Done || sent != size)
                state.SkipWithError("the transfer failed");
        }
        // Iterations is fixed at 1 below, so this counts one file's bytes.
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        state.counters["file_MiB"] = static_cast<double>(size >> 20);
        // On Linux ru_maxrss is in KiB, so dividing by 1024 gives MiB. It is the peak of the whole
        // benchmark process.
        state.counters["peak_RSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        marlinq::CCommonPort::Instance().Reset();
    }
    ::close(fd);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    ::close(out[0]);
    ::unlink(pattern);
}

} // namespace

// One iteration only: each one sends the whole file, so the timing is reported in seconds.
BENCHMARK(TransferToEmulator)->Iterations(1)->Unit(benchmark::kSecond);
