// The Prometheus exporter (marlinq-cli monitor) against the emulator program: what each family's page
// says, printers that are down or hang, and the HTTP side's limits.
#include "Subprocess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <rapidjson/document.h>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace clitest {
namespace {

// Drives marlinq-cli monitor both as a one-shot command, whose stdout is a Prometheus text page or
// JSON, and as a background HTTP server wrapped by Exporter, against SimProcess emulators set up
// with --set and --fault options. SampleValue finds a series' value by exact line prefix, Count
// turns it into a number, and Http/Get send one raw request on a fresh loopback connection. An
// Exporter must learn its port from its first stdout line before PageWhen can poll it, and Stop
// sends SIGTERM and waits at most kPatience. Status 2 marks a refused command line, and status 3
// appears here when a printer is down.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
// Upper bound both for an exporter to stop after SIGTERM and for PageWhen's polling.
constexpr auto kPatience = std::chrono::seconds(90);

RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 120000);
}

// The value of the sample with exactly this name and these labels, or "" when the page has none.
std::string SampleValue(const std::string& page, const std::string& series) {
    // The trailing space makes the match exact, so a series whose name merely starts with the same
    // text does not match; labels must be given in the order the page prints them.
    const std::string start = series + " ";
    // Walks the page line by line; a last line without a newline ends at page.size().
    for (std::size_t at = 0; at < page.size();) {
        std::size_t end = page.find('\n', at);
        if (end == std::string::npos)
            end = page.size();
        if (page.compare(at, start.size(), start) == 0)
            return page.substr(at + start.size(), end - at - start.size());
        at = end + 1;
    }
    return {};
}

// Returns -1 for an empty or non-digit value, such as an absent sample or a decimal; "3" gives 3,
// "2.5" gives -1.
int Count(const std::string& value) {
    return value.empty() || value.find_first_not_of("0123456789") != std::string::npos ? -1
                                                                                       : std::stoi(value);
}

// The port label's value is the same string the CLI was given after --port.
std::string Port(const SimProcess& sim) {
    return "port=\"" + sim.PortArg() + "\"";
}

// One request on a new connection; everything the server sent until it closed (or the time ran out).
std::string Http(int port, const std::string& request, int timeoutMs = 30000) {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // A failed connect or a short send skips reading and leaves reply empty; the socket is closed
    // either way.
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        send(s, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        pollfd fd{s, POLLIN, 0};
        // Reads until the server closes (recv returns 0), an error occurs, or the deadline passes;
        // poll wakes every 200 ms so the deadline is rechecked.
        while (std::chrono::steady_clock::now() < deadline) {
            if (poll(&fd, 1, 200) <= 0)
                continue;
            char buffer[8192];
            const ssize_t n = recv(s, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            reply.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(s);
    return reply;
}

std::string Get(int port, const std::string& path = "/metrics") {
    // HTTP/1.1 requires a Host header, so it is always sent.
    return Http(port, "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

// The exporter serving over HTTP, started in the background; its log goes to a file.
class Exporter {
public:
    // Port 0 in --listen lets the system pick a free port, which the constructor learns from the
    // first line on stdout.
    Exporter(const TempDir& dir, std::vector<std::string> args) : m_log(dir.Path() + "/exporter.log") {
        args.insert(args.begin(), {kCli, "monitor", "--listen", "127.0.0.1:0"});
        int out[2];
        // If pipe fails, no child is started and Port() stays 0, which each test asserts against.
        if (pipe(out) != 0)
            return;
        m_pid = fork();
        // In the child, stdout goes to the pipe and stderr to the log; execv returns only on
        // failure, and _exit(127) then ends the child without running the parent's destructors.
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int log = open(m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // The parent closes its write end, so read sees end of file if the child dies.
        close(out[1]);
        std::string line;
        pollfd fd{out[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Collects output until a full line has arrived, or for at most 30 seconds.
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            if (poll(&fd, 1, 200) <= 0)
                continue;
            char c[256];
            const ssize_t n = read(out[0], c, sizeof c);
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        close(out[0]);
        std::smatch m;
        if (std::regex_search(line, m, std::regex("^listening on 127\\.0\\.0\\.1:([0-9]+)\n")))
            m_port = std::stoi(m[1]);
    }
    ~Exporter() { Stop(); }

    int Port() const { return m_port; }
    std::string Log() const { return ReadFile(m_log); }

    // SIGTERM; the exit status, or -1 when it did not end within the patience.
    int Stop() {
        // A later call returns the status stored by the first, so the destructor does nothing more
        // after an explicit Stop.
        if (m_pid <= 0)
            return m_status;
        kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        int raw = 0;
        // Checks every 50 ms; once kPatience has passed the child is killed with SIGKILL, reaped,
        // and -1 is returned.
        while (waitpid(m_pid, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &raw, 0);
                m_pid = -1;
                return m_status = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_pid = -1;
        // An exit by signal also yields -1, so a test's expected 0 means SIGTERM led to a normal
        // exit.
        return m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // Pages until one satisfies `ready`; that page, or the last one when the patience ran out.
    template <typename Ready> std::string PageWhen(Ready ready) const {
        std::string page;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // Each round uses a new connection, with 200 ms between tries.
            page = Get(m_port);
            if (ready(page))
                return page;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return page;
    }

private:
    std::string m_log;
    pid_t m_pid = -1;
    int m_port = 0;
    // Stays -1 until Stop has reaped the child.
    int m_status = -1;
};

TEST(CliMonitor, EachFamilysPageNamesItsConditionsAndCounters) {
    const struct {
        const char* family;
        // sets become emulator --set options; samples give series without the port label, and
        // absent lists metric names that must not appear with any labels.
        std::vector<std::string> sets;
        std::vector<std::pair<std::string, std::string>> samples; // series (after the port) -> value
        std::vector<std::string> absent;                          // metric names without a sample
    } cases[] = {
        {"101",
         {"paper-out=1", "status.cp=0x00,0x20", "temperature=31", "counter.0.0=12", "counter.2.1=7"},
         {{"marlinq_printer_up", "1"},
          {"marlinq_printer_paper_out", "1"},
          {"marlinq_printer_paused", "1"},
          {"marlinq_printer_ribbon_out", "0"},
          {"marlinq_printer_head_temperature_celsius", "31"},
          {"marlinq_printer_feed_meters_total{counter=\"resettable\"}", "12"},
          {"marlinq_printer_cuts_total{counter=\"permanent\"}", "7"},
          {"marlinq_printer_info{model=\"KR-D420\"}", "1"}},
         {"marlinq_printer_labels_total"}},
        {"201",
         {"cutter-fault=1", "counter.2.0=44"},
         {{"marlinq_printer_cutter_fault", "1"},
          {"marlinq_printer_paper_out", "0"},
          {"marlinq_printer_labels_total{counter=\"resettable\"}", "44"}},
         {"marlinq_printer_cuts_total"}},
        // TAGO printers: the status command only; no host status, no counters.
        {"1",
         {"status.cp=0x84,0x00", "paper-out=0"},
         {{"marlinq_printer_ribbon_out", "1"}, {"marlinq_printer_paper_out", "1"}},
         {"marlinq_printer_feed_meters_total", "marlinq_printer_cuts_total"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        std::vector<std::string> args = {"--family", c.family};
        for (const std::string& s : c.sets)
            args.insert(args.end(), {"--set", s});
        SimProcess sim(args);
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult r = Cli({"--port", sim.PortArg(), "monitor"});
        EXPECT_EQ(r.status, 0) << r.err;
        for (const auto& [series, value] : c.samples) {
            // The port label comes first; other labels follow it.
            const std::size_t brace = series.find('{');
            const std::string name = series.substr(0, brace);
            // Drops the braces of the given labels and joins them after the port label, so
            // {counter="resettable"} becomes ,counter="resettable".
            const std::string labels =
                brace == std::string::npos ? "" : "," + series.substr(brace + 1, series.size() - brace - 2);
            std::string found = SampleValue(r.out, name + "{" + Port(sim) + labels + "}");
            // The info series also carries firmware and family labels, so it is matched with a
            // regex that accepts any firmware value.
            if (name == "marlinq_printer_info") {
                const std::regex info("marlinq_printer_info\\{" + Port(sim) + labels +
                                      ",firmware=\"[^\"]+\",family=\"" + c.family + "\"\\} 1\n");
                found = std::regex_search(r.out, info) ? "1" : "";
            }
            EXPECT_EQ(found, value) << series << "\n" << r.out;
        }
        for (const std::string& name : c.absent)
            EXPECT_EQ(r.out.find(name + "{"), std::string::npos) << name;
        const std::string received = sim.StopAndRecord();
        // Every family except 1 must receive ~HQES, and family 1 must not receive it.
        EXPECT_EQ(received.find("~HQES") != std::string::npos, std::string(c.family) != "1");
    }
}

TEST(CliMonitor, OnePrintersReadingAsJson) {
    SimProcess sim({"--family", "101", "--set", "head-open=1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "monitor", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    rapidjson::Document doc;
    doc.Parse(r.out.c_str());
    ASSERT_TRUE(doc.IsObject()) << r.out;
    EXPECT_EQ(doc["status"].GetInt(), 0);
    EXPECT_STREQ(doc["model"].GetString(), "KR-D420");
    EXPECT_EQ(doc["family"].GetInt(), 101);
    // head-open=1 shows up as conditions.head_open 1 while status is still 0.
    EXPECT_EQ(doc["conditions"]["head_open"].GetInt(), 1);
    EXPECT_EQ(doc["conditions"]["paper_out"].GetInt(), 0);
}

TEST(CliMonitor, APrinterThatIsDownShowsOnlyThatAndTheWorstStatus) {
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // UnusedLocalPort gives a port with no listener, so this second printer is down.
    const std::string nobody = "net:127.0.0.1:" + std::to_string(UnusedLocalPort());
    TempDir dir;
    // A comment line, a blank line and a trailing comment must all be ignored, since exactly two
    // printers are counted below.
    const std::string list =
        dir.Write("printers.txt", "# the dock\n" + sim.PortArg() + "\n\n" + nobody + "  # off\n");
    const RunResult r = Cli({"monitor", "--ports-file", list, "--timeout", "60"});
    // Status 3 because one printer is down, while the page still carries both printers.
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(SampleValue(r.out, "marlinq_printer_up{" + Port(sim) + "}"), "1") << r.out;
    EXPECT_EQ(SampleValue(r.out, "marlinq_printer_up{port=\"" + nobody + "\"}"), "0") << r.out;
    // A printer that is down gets only its up sample, with no info and no condition samples.
    EXPECT_EQ(r.out.find("marlinq_printer_info{port=\"" + nobody), std::string::npos);
    EXPECT_EQ(r.out.find("marlinq_printer_paper_out{port=\"" + nobody), std::string::npos);
    EXPECT_EQ(SampleValue(r.out, "marlinq_exporter_printers"), "2");
    EXPECT_EQ(SampleValue(r.out, "marlinq_exporter_polls_total{result=\"down\"}"), "1");
}

TEST(CliMonitor, ServesOnlyTheMetricsPageAndBoundsRequests) {
    SimProcess sim({"--family", "201"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    TempDir dir;
    // --interval 1 polls every second, so the first up reading arrives quickly.
    Exporter exporter(dir, {"--port", sim.PortArg(), "--interval", "1"});
    ASSERT_GT(exporter.Port(), 0) << exporter.Log();
    const std::string up = "marlinq_printer_up{" + Port(sim) + "}";
    const std::string page =
        exporter.PageWhen([&](const std::string& p) { return SampleValue(p, up) == "1"; });
    ASSERT_EQ(SampleValue(page, up), "1") << page << exporter.Log();
    // The Prometheus text format version appears in the Content-Type header.
    EXPECT_NE(page.find("Content-Type: text/plain; version=0.0.4"), std::string::npos);

    // A client that connects and says nothing holds no one up.
    const int idle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(exporter.Port()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // This idle connection stays open through every case below; each case still gets its answer,
    // so the server does not wait on it.
    ASSERT_EQ(connect(idle, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);

    // Query strings are ignored for /metrics, while other paths, dot segments, other methods, junk
    // and a 9000-byte header each get an error status; every reply starts with HTTP/1.1.
    const struct {
        std::string request;
        std::string status;
    } cases[] = {
        {"GET /metrics?name=x HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"GET /metrics/../etc/passwd HTTP/1.0\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"POST /metrics HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
        {"hello\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /metrics HTTP/1.1\r\nX-Long: " + std::string(9000, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& c : cases) {
        const std::string reply = Http(exporter.Port(), c.request);
        // Only the status line prefix of each reply is compared.
        EXPECT_EQ(reply.substr(0, c.status.size()), c.status) << c.request.substr(0, 40) << "\n" << reply;
    }
    close(idle);
    // A 0 from Stop shows that SIGTERM ends the server normally; the log must then hold the
    // printer's up line.
    EXPECT_EQ(exporter.Stop(), 0) << exporter.Log();
    EXPECT_NE(exporter.Log().find(sim.PortArg() + " up"), std::string::npos) << exporter.Log();
}

TEST(CliMonitor, APollThatHangsIsEndedAtTheTimeout) {
    // Every answer comes a minute late; the exporter ends each poll after a second.
    SimProcess sim({"--family", "101", "--fault", "delay:60000"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    TempDir dir;
    // --timeout 1 limits each poll to one second against the emulator's 60000 delay fault.
    Exporter exporter(dir, {"--port", sim.PortArg(), "--interval", "1", "--timeout", "1"});
    ASSERT_GT(exporter.Port(), 0) << exporter.Log();
    const std::string timeouts = "marlinq_exporter_polls_total{result=\"timeout\"}";
    const std::string page =
        exporter.PageWhen([&](const std::string& p) { return Count(SampleValue(p, timeouts)) >= 2; });
    EXPECT_GE(Count(SampleValue(page, timeouts)), 2) << page;
    EXPECT_EQ(SampleValue(page, "marlinq_printer_up{" + Port(sim) + "}"), "0") << page;
    EXPECT_EQ(exporter.Stop(), 0);
    EXPECT_NE(exporter.Log().find(sim.PortArg() + " down: no reading within 1 s"), std::string::npos)
        << exporter.Log();
}

TEST(CliMonitor, RefusesWrongCommandLines) {
    TempDir dir;
    // A port nobody listens on; none of the refusals below depends on a printer being reachable.
    const std::string port = "net:127.0.0.1:" + std::to_string(UnusedLocalPort());
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--port", port, "monitor", "--listen", "localhost"}, "--listen takes ADDRESS:PORT"},
        {{"--port", port, "monitor", "--listen", "127.0.0.1:70000"}, "a number from 0 to 65535"},
        {{"--port", port, "monitor", "--interval", "0"}, "--interval takes 1 to 86400"},
        {{"--port", port, "monitor", "--timeout", "x"}, "--timeout takes 1 to 3600"},
        {{"--port", port, "monitor", "--jobs", "65"}, "--jobs takes 1 to 64"},
        {{"--port", port, "--port", port, "monitor"}, "is given twice"},
        {{"--port", port, "--port", "net:127.0.0.1:1", "monitor", "--json"},
         "monitor --json reads one printer"},
        {{"--port", "nonsense", "monitor"}, "nonsense"},
        {{"--ports-file", dir.Path() + "/none.txt", "monitor"}, "cannot read"},
    };
    // Every case must exit with 2, name the problem on stderr and print nothing on stdout.
    for (const auto& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace clitest
