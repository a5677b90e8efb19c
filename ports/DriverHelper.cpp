/*
 * Parks the CUPS queues that print to a port's device while the port is open, and gives them back
 * when it closes. MoveWindowsDriverPort resolves the port through the name map, pauses each
 * matching queue with a message naming the device and this process, and records the queue's former
 * state in m_saved. RestoreWindowsDriverPort resumes that port's queues that were not stopped
 * before. The first park of a process also resumes queues left stopped by processes that have
 * ended; m_lock guards m_saved and the flags.
 */
#include "ports/DriverHelper.h"

#include "foundation/XTraceLog.h"
#include "platform/CupsQueues.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvx {
namespace {

// The queue state CUPS reports for a stopped queue (IPP printer-state 5).
constexpr int kStateStopped = 5;
constexpr char kParkedPrefix[] = "Parked while Marlinq uses ";
constexpr char kProcessMark[] = " (process ";

// The process a parking message names; 0 when the message is none of ours.
long ParkingProcess(const std::string& message) {
    // Example: ParkingMessage("/dev/lp0", 4321) parses back to 4321. Between " (process " and the
    // closing ')' there must be 1 to 9 digits, so atol cannot overflow.
    if (message.rfind(kParkedPrefix, 0) != 0 || message.empty() || message.back() != ')')
        return 0;
    const std::size_t mark = message.rfind(kProcessMark);
    if (mark == std::string::npos)
        return 0;
    const std::string digits =
        message.substr(mark + sizeof kProcessMark - 1, message.size() - 1 - (mark + sizeof kProcessMark - 1));
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::atol(digits.c_str());
}

// Two paths name the same device when they lead to the same device number; paths that do not exist
// (a queue for a device that is unplugged) are compared as text.
bool SameDevice(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    // Equal device and inode numbers mean the same file, so a node and a link to it compare equal.
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return a == b;
}

} // namespace

CDriverHelper::CDriverHelper(std::string server, std::shared_ptr<const CDeviceNameMap> names)
    : m_server(std::move(server)), m_names(std::move(names)) {}

std::string CDriverHelper::ParkingMessage(const std::string& device, long pid) {
    return kParkedPrefix + device + kProcessMark + std::to_string(pid) + ")";
}

int CDriverHelper::ResumeOrphans(XStringW& errorText) {
    platform::CupsQueues cups(m_server);
    std::vector<platform::PrintQueue> queues;
    std::string error;
    if (!cups.List(queues, error)) {
        errorText = Widen("resumeOrphans : " + error);
        return 0;
    }
    int resumed = 0;
    for (const platform::PrintQueue& queue : queues) {
        const long pid = ParkingProcess(queue.stateMessage);
        // A process that still runs (or that we may not look at) may still be using the device.
        if (queue.state != kStateStopped || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 ||
            errno != ESRCH)
            continue;
        if (cups.Resume(queue.name, error))
            ++resumed;
        else
            errorText += Widen("resumeOrphans : failed to resume " + queue.name + " (" + error + ") ");
    }
    return resumed;
}

bool CDriverHelper::ParkFailed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_parkFailed;
}

bool CDriverHelper::MoveWindowsDriverPort(const XStringW& portName, XStringW& errorText) {
    bool firstPark = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The flag is taken under the lock so that only one caller runs ResumeOrphans; it runs
        // before the lock is held again for the park itself.
        firstPark = !m_orphansChecked;
        m_orphansChecked = true;
    }
    if (firstPark) {
        XStringW orphanError;
        if (ResumeOrphans(orphanError) > 0 || !orphanError.IsEmpty())
            XTraceLog::TraceInfo(0, "CDriverHelper::ResumeOrphans", __LINE__, u"%@", orphanError);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_parkFailed = false;
    const std::string device = m_names->Resolve(portName);
    if (device.empty())
        return true; // no device, so no queue can print to it
    platform::CupsQueues cups(m_server);
    std::vector<platform::PrintQueue> queues;
    std::string error;
    if (!cups.List(queues, error)) {
        errorText = Widen("moveDriverPort : " + error);
        return false;
    }
    bool ok = true;
    for (const platform::PrintQueue& queue : queues) {
        const std::string path = platform::DevicePathOfUri(queue.deviceUri);
        // A queue already in m_saved keeps its first record, so a second park cannot overwrite the
        // state to return to.
        if (path.empty() || !SameDevice(path, device) || m_saved.count(queue.name) != 0)
            continue;
        Saved saved{portName, device, queue.deviceUri, queue.state};
        // A queue that is already stopped is recorded without pausing it, so Restore leaves it
        // stopped. A failed pause is not recorded and sets m_parkFailed.
        if (queue.state != kStateStopped &&
            !cups.Pause(queue.name, ParkingMessage(device, static_cast<long>(::getpid())), error)) {
            errorText += Widen("moveDriverPort : failed to park " + queue.name + " (" + error + ") ");
            m_parkFailed = true;
            ok = false;
            continue;
        }
        m_saved[queue.name] = saved;
    }
    return ok;
}

bool CDriverHelper::RestoreWindowsDriverPort(const XStringW& portName, XStringW& errorText) {
    std::lock_guard<std::mutex> lock(m_lock);
    platform::CupsQueues cups(m_server);
    bool ok = true;
    for (auto it = m_saved.begin(); it != m_saved.end();) {
        // Entries match by the name the port was opened with. Every entry of that port is erased,
        // even when its resume fails.
        if (!(it->second.port == portName)) {
            ++it;
            continue;
        }
        std::string error;
        if (it->second.formerState != kStateStopped && !cups.Resume(it->first, error)) {
            errorText += Widen("restoreDriverPort : failed to restore " + it->first + " (" + error + ") ");
            ok = false;
        }
        it = m_saved.erase(it);
    }
    return ok;
}

void CDriverHelper::Park(const XStringW& portName) {
    XStringW error;
    MoveWindowsDriverPort(portName, error);
    if (!error.IsEmpty())
        XTraceLog::TraceError(0, "CDriverHelper::MoveWindowsDriverPort", __LINE__, u"%@", error);
    std::lock_guard<std::mutex> lock(m_lock);
    // The last error is replaced on each call, so an empty text means this park went through.
    m_lastError = error;
}

void CDriverHelper::Restore(const XStringW& portName) {
    XStringW error;
    RestoreWindowsDriverPort(portName, error);
    if (!error.IsEmpty())
        XTraceLog::TraceError(0, "CDriverHelper::RestoreWindowsDriverPort", __LINE__, u"%@", error);
    std::lock_guard<std::mutex> lock(m_lock);
    m_lastError = error;
}

CDriverHelper& CDriverHelper::Instance() {
    static CDriverHelper helper;
    return helper;
}

int CDriverHelper::ParkedCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_saved.size());
}

} // namespace kvx
