/*
 * Runs a background thread that calls the enumerator at each interval. It compares every watched
 * path with the list of present printers and calls that path's receiver when the path appears or
 * disappears. m_records is shared with Watch and Unwatch under a timed mutex. Lock gives up after
 * kLockWaitMs, so each caller checks owns_lock. The thread suspends itself while nothing is
 * watched, and Watch resumes it.
 */
#include "ports/UsbObserver.h"

#include "foundation/XTraceLog.h"
#include "ports/RegistUsb.h"

#include <algorithm>
#include <chrono>

namespace kvx {

CUsbObserver::CUsbObserver(Enumerator enumerate) : m_enumerate(std::move(enumerate)) {
    if (!m_enumerate) {
        // This default enumerator does not open the nodes, since the watching port already holds
        // its own printer.
        m_enumerate = [] {
            CRegistUsb usb;
            usb.SetUseFilter(true);
            usb.Enumerate(false);
            std::vector<XStringW> paths;
            for (const UsbDeviceRecord& record : usb.Records())
                paths.push_back(record.path);
            return paths;
        };
    }
    SetInterval(kIntervalMs);
    SetName(u"CUsbObserver");
    if (!Start())
        XTraceLog::TraceError(kGeneralLogId, "CUsbObserver::CUsbObserver", __LINE__, u"fail to start thread");
}

CUsbObserver::~CUsbObserver() {
    {
        // Clearing first destroys the receivers, so a pass that starts after this finds nothing to
        // report.
        auto lock = Lock();
        m_records.clear();
    }
    StopThread();
}

std::unique_lock<std::timed_mutex> CUsbObserver::Lock() {
    std::unique_lock<std::timed_mutex> lock(m_mutex, std::defer_lock);
    (void)lock.try_lock_until(std::chrono::system_clock::now() + std::chrono::milliseconds(kLockWaitMs));
    return lock;
}

int CUsbObserver::Run() {
    auto lock = Lock();
    if (!lock.owns_lock()) {
        XTraceLog::TraceError(kGeneralLogId, "CUsbObserver::Run", __LINE__, u"lock time-out");
        return 0;
    }
    if (m_records.empty()) {
        // Suspended under the mutex, so a Watch that comes meanwhile resumes after this, not before.
        Suspend();
        return 0;
    }
    // The scan runs with the mutex held, so Watch and Unwatch wait until the pass ends.
    const std::vector<XStringW> present = m_enumerate();
    for (WatchRecord& record : m_records) {
        if (IsTerminating())
            break;
        const bool found = std::any_of(present.begin(), present.end(), [&](const XStringW& path) {
            return path.CompareNoCase(record.path.c_str()) == 0;
        });
        // Only changes are reported. Watch stores the starting state, so a path watched as present
        // but absent on the first pass is reported gone.
        if (found == record.present)
            continue;
        record.present = found;
        if (record.receiver)
            record.receiver(found);
    }
    return 0;
}

bool CUsbObserver::Watch(const XStringW& path, Receiver receiver, bool present) {
    auto lock = Lock();
    if (!lock.owns_lock()) {
        XTraceLog::TraceError(kGeneralLogId, "CUsbObserver::Watch", __LINE__, u"lock time-out");
        return false;
    }
    const auto same = [&](const WatchRecord& r) { return r.path.CompareNoCase(path.c_str()) == 0; };
    // Watching a path again, in any case, replaces its earlier record and receiver.
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(), same), m_records.end());
    m_records.push_back({path, present, std::move(receiver)});
    Resume();
    return true;
}

void CUsbObserver::Unwatch(const XStringW& path) {
    auto lock = Lock();
    if (!lock.owns_lock()) {
        XTraceLog::TraceError(kGeneralLogId, "CUsbObserver::Unwatch", __LINE__, u"lock time-out");
        return;
    }
    const auto same = [&](const WatchRecord& r) { return r.path.CompareNoCase(path.c_str()) == 0; };
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(), same), m_records.end());
}

int CUsbObserver::WatchCount() {
    auto lock = Lock();
    return static_cast<int>(m_records.size());
}

} // namespace kvx
