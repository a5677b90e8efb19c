// Print queues parked while a serial port is open, against a real CUPS scheduler that this test starts
// with a configuration of its own, on a socket of its own.
#include "PtyPair.h"
#include "platform/CupsQueues.h"
#include "platform/ProcessRun.h"
#include "ports/DriverHelper.h"
#include "ports/PortListMng.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Declared so that posix_spawn can hand the test's own environment to cupsd.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using kvx::Widen;
using portstest::PtyPair;
using portstest::TempFolder;

// Checked for execute permission before spawning, so a machine without CUPS makes Running() false
// and the tests skip.
constexpr char kCupsd[] = "/usr/sbin/cupsd";

// Runs a private cupsd in the foreground (-f) with configuration, spool and logs inside the given
// folder, listening only on a Unix socket there; the destructor stops it.
class Scheduler {
public:
    explicit Scheduler(const std::string& folder) : m_folder(folder) {
        for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
            fs::create_directories(folder + "/" + sub);
        m_socket = folder + "/cups.sock";
        // No authentication and an open default policy, so the test's lpadmin and pause calls need
        // no credentials.
        std::ofstream(folder + "/cupsd.conf")
            << "Listen " << m_socket << "\n"
            << "LogLevel warn\nWebInterface No\nBrowsing No\n"
            << "DefaultAuthType None\n"
            << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
            << "  </Limit>\n</Policy>\n";
        // Every server path points into the folder; "FileDevice Yes" lets queues use the file:
        // device URIs the tests give them.
        std::ofstream(folder + "/cups-files.conf")
            << "ServerRoot " << folder << "\nRequestRoot " << folder << "/spool\nCacheDir " << folder
            << "/cache\nStateDir " << folder << "/state\nTempDir " << folder << "/tmp\nErrorLog " << folder
            << "/log/error_log\nAccessLog " << folder << "/log/access_log\nPageLog " << folder
            << "/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n";
        const std::string conf = folder + "/cupsd.conf";
        const std::string files = folder + "/cups-files.conf";
        const char* argv[] = {kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
        if (::access(kCupsd, X_OK) != 0 ||
            ::posix_spawn(&m_pid, kCupsd, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            m_pid = -1;
            return;
        }
        // Waits at most 100 × 50 ms = 5 s for the socket to appear; Running() then reports whether
        // it did.
        for (int i = 0; i < 100 && !fs::exists(m_socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // SIGTERM, then waitpid to reap the child so it does not stay behind as a zombie.
    ~Scheduler() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // Needs both a spawned process and its socket; a cupsd that exited before listening counts as
    // not running.
    bool Running() const { return m_pid > 0 && fs::exists(m_socket); }
    const std::string& Socket() const { return m_socket; }
    // Reads the scheduler's error log so a skip message can show why cupsd did not come up.
    std::string Log() const {
        std::ifstream in(m_folder + "/log/error_log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // lpadmin -E enables the new queue and accepts jobs; true only when the program exits with 0.
    bool AddQueue(const std::string& name, const std::string& uri) {
        return platform::RunProgram({"lpadmin", "-h", m_socket, "-p", name, "-v", uri, "-E"}, 20000) == 0;
    }
    // Lists all queues and returns the one with the given name, or a default PrintQueue if it is
    // absent; a failed list records a non-fatal failure.
    platform::PrintQueue Queue(const std::string& name) {
        platform::CupsQueues cups(m_socket);
        std::vector<platform::PrintQueue> queues;
        std::string error;
        EXPECT_TRUE(cups.List(queues, error)) << error;
        for (const auto& q : queues)
            if (q.name == name)
                return q;
        return {};
    }

private:
    std::string m_folder;
    std::string m_socket;
    pid_t m_pid = -1;
};

TEST(DriverHelper, QueuesOnTheOpenDeviceAreParkedAndComeBackAsTheyWere) {
    TempFolder folder;
    Scheduler cups(folder.Path());
    if (!cups.Running())
        GTEST_SKIP() << "cupsd could not start with a private configuration (is the cups package installed?) "
                     << cups.Log();
    PtyPair pty;
    PtyPair other;
    ASSERT_TRUE(pty.Ok() && other.Ok());
    ASSERT_TRUE(cups.AddQueue("label", "file:" + pty.SlavePath()));
    ASSERT_TRUE(cups.AddQueue("label_paused", "file://" + pty.SlavePath()));
    ASSERT_TRUE(cups.AddQueue("elsewhere", "file:" + other.SlavePath()));
    {
        platform::CupsQueues admin(cups.Socket());
        std::string error;
        ASSERT_TRUE(admin.Pause("label_paused", "paused by its owner", error)) << error;
    }
    // 3 is the IPP state "idle"; 5, further down, is "stopped".
    ASSERT_EQ(cups.Queue("label").state, 3);

    kvx::CDriverHelper helper(cups.Socket());
    kvx::CPortListMng mng;
    mng.SetDriverPortSwitch(&helper);
    // The queues name the device node; the port reaches it through a link of its own.
    const std::string link = folder.Path() + "/printer-port";
    // The port opens the pty through a symlink, so the match against the queues has to see through
    // the link to the same node.
    fs::create_symlink(pty.SlavePath(), link);
    const int id = mng.Create(kvx::kPortSerial, Widen(link + ":9600:8:N:0:N"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_TRUE(helper.LastError().IsEmpty()) << kvx::Narrow(helper.LastError());
    // Both queues on the device count as parked, including the one its owner had already paused.
    EXPECT_EQ(helper.ParkedCount(), 2);
    EXPECT_EQ(cups.Queue("label").state, 5);
    EXPECT_NE(cups.Queue("label").stateMessage.find("Marlinq"), std::string::npos);
    EXPECT_EQ(cups.Queue("label_paused").state, 5);
    EXPECT_EQ(cups.Queue("elsewhere").state, 3);

    // Closing resumes only what the helper stopped: "label" returns to idle with its URI
    // unchanged, and "label_paused" stays stopped with its owner's message back in place.
    EXPECT_EQ(mng.ClosePort(id), 0);
    EXPECT_EQ(helper.ParkedCount(), 0);
    EXPECT_EQ(cups.Queue("label").state, 3);
    EXPECT_EQ(cups.Queue("label").deviceUri, "file:" + pty.SlavePath());
    EXPECT_EQ(cups.Queue("label_paused").state, 5) << "stopped before, stopped after";
    EXPECT_EQ(cups.Queue("label_paused").stateMessage, "paused by its owner");
    EXPECT_EQ(cups.Queue("label_paused").deviceUri, "file://" + pty.SlavePath());
    EXPECT_EQ(cups.Queue("elsewhere").state, 3);
}

// With no scheduler at the socket, the port still opens and closes normally; only LastError says
// that the print scheduler could not be reached.
TEST(DriverHelper, WithoutASchedulerTheOpenGoesOnAndTheErrorIsDescribed) {
    TempFolder folder;
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    kvx::CDriverHelper helper(folder.Path() + "/no-scheduler.sock");
    kvx::CPortListMng mng;
    mng.SetDriverPortSwitch(&helper);
    const int id = mng.Create(kvx::kPortSerial, Widen(pty.SlavePath()));
    EXPECT_EQ(mng.OpenPort(id), 1);
    EXPECT_NE(kvx::Narrow(helper.LastError()).find("print scheduler"), std::string::npos);
    EXPECT_EQ(mng.ClosePort(id), 0);
}

// file:, serial: and parallel: URIs give the absolute device path without any query; network, usb,
// relative and empty URIs give "".
TEST(DriverHelper, UrisThatPrintToADevice) {
    const std::pair<const char*, const char*> cases[] = {
        {"file:/dev/ttyS0", "/dev/ttyS0"},
        {"file:///dev/lp0", "/dev/lp0"},
        {"serial:/dev/ttyUSB0?baud=9600", "/dev/ttyUSB0"},
        {"parallel:/dev/lp1", "/dev/lp1"},
        {"socket://10.0.0.5:9100", ""},
        {"usb://Maker/Model", ""},
        {"file:relative", ""},
        {"", ""},
    };
    for (const auto& [uri, path] : cases)
        EXPECT_EQ(platform::DevicePathOfUri(uri), path) << uri;
}

} // namespace

namespace {

// Queues already stopped with a parking message are sorted at the next park: one whose pid has
// ended goes back to idle (3), one whose pid is this test stays stopped, and one paused by its
// owner is left alone.
TEST(DriverHelper, QueuesParkedByAProcessThatIsGoneAreResumedBeforeTheNextPark) {
    TempFolder folder;
    Scheduler cups(folder.Path());
    if (!cups.Running())
        GTEST_SKIP() << "cupsd could not start with a private configuration (is the cups package installed?) "
                     << cups.Log();
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    // A process that has ended: a child that exited and was reaped.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    ASSERT_TRUE(cups.AddQueue("orphan", "file:/dev/null"));
    ASSERT_TRUE(cups.AddQueue("alive", "file:/dev/null"));
    ASSERT_TRUE(cups.AddQueue("owner", "file:/dev/null"));
    {
        platform::CupsQueues admin(cups.Socket());
        std::string error;
        // ParkingMessage builds the message from a device path and a pid, so that a later helper
        // can tell which process parked the queue.
        ASSERT_TRUE(admin.Pause("orphan", kvx::CDriverHelper::ParkingMessage("/dev/ttyS0", gone), error))
            << error;
        ASSERT_TRUE(
            admin.Pause("alive", kvx::CDriverHelper::ParkingMessage("/dev/ttyS1", ::getpid()), error));
        ASSERT_TRUE(admin.Pause("owner", "paused by its owner", error)) << error;
    }
    kvx::CDriverHelper helper(cups.Socket());
    kvx::CPortListMng mng;
    mng.SetDriverPortSwitch(&helper);
    const int id = mng.Create(kvx::kPortSerial, Widen(pty.SlavePath() + ":9600:8:N:0:N"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_EQ(cups.Queue("orphan").state, 3) << "a queue whose parking process is gone stays paused";
    EXPECT_EQ(cups.Queue("alive").state, 5) << "the process that parked it still runs";
    EXPECT_EQ(cups.Queue("owner").state, 5) << "not ours to resume";
    // Handling the earlier parks must not count as a failed park.
    EXPECT_FALSE(helper.ParkFailed());
    mng.ClosePort(id);
}

} // namespace
