// Network port through the port manager on loopback: one request/reply round trip, and the throughput of
// a 1 MiB write against the pauses the write loop must make (10 ms per whole 1000 bytes of each chunk).
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/Identify.h"
#include "app/PrinterModel.h"
#include "foundation/KVXQueue.h"
#include "ports/PortListMng.h"
#include "settings/QxBasicPage.h"
#include "sim/Printer.h"

#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One-connection loopback server: echoes or swallows what it gets.
class LoopbackServer {
public:
    // Binds to loopback with port 0, so the kernel picks a free port that getsockname reads back;
    // the serving thread starts last, once m_port is set.
    explicit LoopbackServer(bool echo) : m_echo(echo) {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listen, 4);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The stop flag is set first, so Serve, woken by the shutdowns below, leaves its loop
        // instead of accepting again.
        m_stop.store(true);
        ::shutdown(m_listen, SHUT_RDWR);
        // A connection still open is shut down too, so a blocked recv returns and the thread can
        // be joined.
        const int connection = m_connection.load();
        if (connection >= 0)
            ::shutdown(connection, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    std::size_t Received() const { return m_received.load(); }

private:
    // Serves one connection at a time; m_connection holds its descriptor, or -1, for the
    // destructor on the other thread. A failed accept4 ends the thread.
    void Serve() {
        while (!m_stop.load()) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            m_connection.store(fd);
            std::vector<std::uint8_t> buffer(65536);
            while (true) {
                // Zero (the peer closed) or an error ends this connection, and the loop waits for
                // the next one.
                const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
                if (n <= 0)
                    break;
                // Counts every byte received, whether echoed or not.
                m_received.fetch_add(static_cast<std::size_t>(n));
                // MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE; the send's
                // result is discarded.
                if (m_echo)
                    (void)!::send(fd, buffer.data(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
            }
            m_connection.store(-1);
            ::close(fd);
        }
    }

    bool m_echo;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<int> m_connection{-1};
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_received{0};
    std::thread m_thread;
};

// Returns the new port's id when OpenPort reports 1, otherwise 0, which the benchmarks take as
// failure.
int OpenQuietPort(kvx::CPortListMng& manager, int port) {
    const int id = manager.Create(kvx::kPortNetwork, kvx::Widen("127.0.0.1:" + std::to_string(port)));
    manager.SetUsePing(id);
    manager.SetUseWriteNullByte(id, false);
    return manager.OpenPort(id) == 1 ? id : 0;
}

// The application's exchange: write a short request, read its reply with the 2000 ms reply time-out.
void BM_WriteEchoRoundTrip(benchmark::State& state) {
    LoopbackServer server(true);
    kvx::CPortListMng manager;
    const int id = OpenQuietPort(manager, server.Port());
    if (id == 0) {
        state.SkipWithError("port did not open");
        return;
    }
    kvx::CKVXQueue request;
    request.AppendText("^PI0\r\n");
    // "^PI0\r\n" is six bytes; the echo server returns the same six, so the read expects exactly
    // that count.
    const int length = static_cast<int>(request.Count());
    for (auto _ : state) {
        kvx::CKVXQueue reply;
        manager.Write(request, id);
        // Waits up to 2000 ms for length bytes; fewer means the echo did not arrive, and the
        // benchmark stops.
        if (manager.Read(reply, length, 2000, id, 0) != length) {
            state.SkipWithError("reply incomplete");
            break;
        }
        // Clears the port after each exchange so leftover bytes cannot reach the next read.
        manager.Clear(id, 0);
    }
    manager.ClosePort(id);
    manager.Remove(id);
}
// At least three seconds of runs gives many round trips to average.
BENCHMARK(BM_WriteEchoRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_Write1MiB(benchmark::State& state) {
    constexpr int kSize = 1 << 20;
    LoopbackServer server(false);
    kvx::CPortListMng manager;
    const int id = OpenQuietPort(manager, server.Port());
    if (id == 0) {
        state.SkipWithError("port did not open");
        return;
    }
    const std::vector<std::uint8_t> data(kSize, 0x55);
    // The write loop hands down whole chunks; each pauses 10 ms per whole 1000 bytes it carried.
    const int chunk = manager.Find(id)->GetWriteChunkSize();
    // Integer division counts whole thousands only: with a 4096-byte chunk, each of the 256 chunks
    // carries 4 whole thousands, 40 ms each, 10,240 ms in all.
    double mandatedMs = 0;
    for (int left = kSize; left > 0; left -= chunk)
        mandatedMs += (std::min(left, chunk) / 1000) * 10;
    double measuredMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int written = manager.Write(data.data(), kSize, id);
        // Only the last iteration's time reaches the counters.
        measuredMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (written != kSize) {
            state.SkipWithError("write incomplete");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
    state.counters["mandated_ms"] = mandatedMs;
    state.counters["measured_ms"] = measuredMs;
    // Above 1 means the write took longer than its pauses alone account for.
    state.counters["measured_over_mandated"] = measuredMs / mandatedMs;
    manager.ClosePort(id);
    manager.Remove(id);
}
BENCHMARK(BM_Write1MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The emulator printer in this process, connected and identified as the program does it.
class EmulatedPrinter {
public:
    // The emulator runs inside this process; if Start fails, m_ok stays false and no connection is
    // tried.
    EmulatedPrinter() {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        m_printer = std::make_unique<sim::Printer>(options);
        std::string error;
        if (!m_printer->Start(&error))
            return;
        // The shared port is reset before connecting, so state from an earlier benchmark does not
        // carry over.
        marlinq::CCommonPort::Instance().Reset();
        const std::string name = "127.0.0.1:" + std::to_string(m_printer->Port());
        m_ok = marlinq::ConnectPrinter(m_identifier, marlinq::kInterfaceEthernet, kvx::Widen(name)) ==
               marlinq::ConnectOutcome::Connected;
        // Runs whatever the connection outcome was; Ok reports only that outcome.
        marlinq::FinishBasicQuery(m_identifier);
    }
    // Closes the port, stops the emulator and clears the shared port and current printer, so the
    // next EmulatedPrinter starts from nothing; m_printer is always set because it is made before
    // Start.
    ~EmulatedPrinter() {
        marlinq::ClosePrinterPort();
        m_printer->Stop();
        marlinq::CCommonPort::Instance().Reset();
        marlinq::currentPrinter.reset();
    }
    EmulatedPrinter(const EmulatedPrinter&) = delete;
    EmulatedPrinter& operator=(const EmulatedPrinter&) = delete;
    bool Ok() const { return m_ok; }

private:
    std::unique_ptr<sim::Printer> m_printer;
    marlinq::CPrinterIdentifier m_identifier;
    bool m_ok = false;
};

// What every query of every tool costs: "^PI0" and its reply through the shared exchange.
void BM_EmulatorModelQuery(benchmark::State& state) {
    EmulatedPrinter printer;
    if (!printer.Ok()) {
        state.SkipWithError("emulator did not connect");
        return;
    }
    static const std::uint8_t kQuery[] = {'^', 'P', 'I', '0', '\r', '\n'};
    static const std::uint8_t kEnd[] = {'\r', '\n'};
    std::uint8_t reply[256];
    for (auto _ : state) {
        // Passes the six query bytes, a 2000 ms wait, the two bytes of kEnd and a 256-byte reply
        // buffer; a result of zero or less stops the benchmark.
        if (marlinq::ExchangeReply(kQuery, 6, 2000, -1, nullptr, 0, kEnd, 2, reply, sizeof reply) <= 0) {
            state.SkipWithError("no reply");
            break;
        }
    }
}
// Five repetitions of at least one second each, reporting only the aggregates across them.
BENCHMARK(BM_EmulatorModelQuery)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// "Get From Printer" of the Basic page: ten queries.
void BM_EmulatorBasicRead(benchmark::State& state) {
    EmulatedPrinter printer;
    if (!printer.Ok()) {
        state.SkipWithError("emulator did not connect");
        return;
    }
    for (auto _ : state) {
        // A fresh page each iteration, so every pass does a full read.
        marlinq::QxBasicPage page;
        if (!page.Read()) {
            state.SkipWithError("read failed");
            break;
        }
    }
}
BENCHMARK(BM_EmulatorBasicRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(3);

} // namespace
