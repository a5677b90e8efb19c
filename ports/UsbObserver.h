#pragma once

#include "foundation/XString.h"
#include "foundation/XThread.h"

#include <functional>
#include <mutex>
#include <vector>

namespace kvx {

// Follows watched USB device paths: every 100 ms it lists the present printers and tells each watcher
// once when its path comes or goes. With nothing watched the thread suspends itself; Watch resumes it.
// Receivers run on the observer's thread with its mutex held.
class CUsbObserver : public XThread {
public:
    static constexpr int kIntervalMs = 100;
    static constexpr int kLockWaitMs = 10000;

    using Receiver = std::function<void(bool present)>;
    // The device paths present now. The default enumerates with the filter on and without trying to
    // open the nodes (a port that watches its printer holds it open).
    using Enumerator = std::function<std::vector<XStringW>()>;

    explicit CUsbObserver(Enumerator enumerate = {});
    ~CUsbObserver() override;

    int Run() override;
    // A new record starts absent, so the first step reports a present device once. A caller that has
    // just opened the device passes present = true, so that a device gone before the first step is
    // reported gone.
    bool Watch(const XStringW& path, Receiver receiver, bool present = false);
    void Unwatch(const XStringW& path);
    int WatchCount();

private:
    struct WatchRecord {
        XStringW path;
        bool present = false;
        Receiver receiver;
    };

    std::unique_lock<std::timed_mutex> Lock();

    Enumerator m_enumerate;
    std::timed_mutex m_mutex;
    std::vector<WatchRecord> m_records; // guarded by m_mutex
};

} // namespace kvx
