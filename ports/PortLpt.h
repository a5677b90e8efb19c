#pragma once

#include "ports/DeviceNameMap.h"
#include "ports/PortInterface.h"
#include "ports/SerialOptions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace kvx {

// The parallel kind: the printer device behind "LPTn" (/dev/lp(n-1)) or a path. The status byte is
// asked for before every read to decide on-line or off-line; a bidirectional printer's few reply bytes
// are read; an idle link may be kept busy with a null byte.
class CPortLpt : public CPortInterface {
public:
    static constexpr int kMaxReadBytes = 20;
    static constexpr std::uint8_t kOfflineStatus = 0xD0;

    // Opens the device (-1 with errno on failure) and reads its status byte. Tests replace them: no
    // machine here has a parallel printer.
    using DeviceOpener = std::function<int(const std::string& path)>;
    using StatusReader = std::function<bool(int fd, std::uint8_t& status)>;
    // Writes to the device; ::write unless a test gives its own.
    using DeviceWriter = std::function<long(int fd, const std::uint8_t* bytes, std::size_t length)>;

    CPortLpt();
    ~CPortLpt() override;

    bool CreateDeviceOption(int kind, const XStringW& portName) override;
    bool OpenPort() override;
    void ClosePort() override;
    int ReadPort(std::uint8_t* buffer, int length) override;
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override;

    bool CheckDeviceIoControl(); // printer on-line
    void WriteNullByte();

    const CommTimeouts& GetTimeouts() const { return m_timeouts; }
    void SetTimeouts(const CommTimeouts& timeouts) { m_timeouts = timeouts; }
    // How long a write of length bytes may take: so much per byte plus a constant.
    int WriteLimitMs(int length) const;
    std::uint8_t GetLastStatus() const { return m_lastStatus; }
    const std::string& GetDevicePath() const { return m_devicePath; }
    std::string DeviceNode() const override { return m_devicePath; }
    void SetNullByteInterval(int ms) { m_nullByteInterval = ms; }

    void SetDeviceNameMap(std::shared_ptr<const CDeviceNameMap> map);
    void SetDeviceOpener(DeviceOpener opener) { m_opener = std::move(opener); }
    void SetStatusReader(StatusReader reader) { m_statusReader = std::move(reader); }
    void SetDeviceWriter(DeviceWriter writer) { m_writer = std::move(writer); }

private:
    void CloseDevice();

    CommTimeouts m_timeouts;
    std::uint8_t m_lastStatus = 0x80;
    int m_previousPower = kPowerInitial;
    int m_nullByteInterval = 1000;
    std::uint64_t m_lastNullByte = 0;
    std::atomic<int> m_fd{-1};
    std::mutex m_fdLock;
    std::string m_devicePath;
    std::shared_ptr<const CDeviceNameMap> m_names;
    DeviceOpener m_opener;
    StatusReader m_statusReader;
    DeviceWriter m_writer;
};

} // namespace kvx
