#pragma once

#include "app/Connection.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace marlinq::test {

using Bytes = std::vector<std::uint8_t>;

// Bytes from a text with C escapes taken literally by the compiler ("\r\n", "\x1b").
Bytes B(std::string_view text);
// "41 42 0D 0A  AB.." style dump.
std::string HexDump(const Bytes& bytes);

// A fake printer connection driven by a script: each expected write names the exact bytes and the
// reply chunks that arrive after it. The first unexpected write fails the test with both sides as a
// hex dump. Every write is recorded with the fake clock's time so pauses can be asserted.
class ScriptedConnection final : public Connection {
public:
    struct Sent {
        Bytes bytes;
        bool control = false; // written with the write-then-wait form
        std::uint64_t atMs = 0;
    };

    class Step {
    public:
        // One chunk per read: a read never crosses into the next chunk.
        Step& Reply(std::string_view chunk);
        Step& ReplyBytes(const Bytes& chunk);
        // The chunk arrives only this long after the write.
        Step& ReplyAfter(int delayMs, std::string_view chunk);
        // The write itself fails (nothing written).
        Step& FailWrite();
        // The link drops right after this write: no more connection, reads and writes fail.
        Step& ThenDisconnect();

    private:
        friend class ScriptedConnection;
        struct Chunk {
            Bytes bytes;
            int delayMs = 0;
        };
        Bytes m_expected;
        bool m_control = false;
        bool m_failWrite = false;
        bool m_disconnect = false;
        std::vector<Chunk> m_chunks;
    };

    ScriptedConnection();
    ~ScriptedConnection() override; // fails the test when expected writes never came

    Step& ExpectWrite(std::string_view bytes);
    Step& ExpectWriteBytes(const Bytes& bytes);
    Step& ExpectControl(const Bytes& fiveBytes);
    // Bytes that arrive without a request (stale data before an exchange).
    void Unsolicited(std::string_view bytes);

    // Port manager behaviour.
    int createResult = 100;
    std::deque<int> openResults; // results of successive OpenPort calls; 1 once they run out
    bool readThread = true;      // what GetUseReadThread reports
    bool connected = true;

    std::vector<Sent> Writes() const;
    // Calls other than reads and writes, in order: "Create 2 127.0.0.1:9100", "OpenPort 100", ...
    std::vector<std::string> Calls() const;
    bool ScriptDone() const;
    // Bytes that arrived but were never read (left over in the port's queue).
    std::size_t Pending() const;

    int Create(int kind, const kvx::XStringW& portName) override;
    int Remove(int portId) override;
    void SetConnectMode(int portId) override;
    void SetUseReadThread(int portId, bool on) override;
    bool GetUseReadThread(int portId) override;
    void SetUseOverlappedIO(int portId, bool on) override;
    void SetUseWriteNullByte(int portId, bool on) override;
    void SetUsePing(int portId) override;
    int OpenPort(int portId) override;
    int ClosePort(int portId) override;
    bool IsConnected(int portId) override;
    int Write(const std::uint8_t* data, int length, int portId) override;
    int WriteControl(const std::uint8_t* fiveBytes, int portId) override;
    int Read(kvx::CKVXQueue& queue, int portId) override;
    int Read(kvx::CKVXQueue& queue, int length, int timeoutMs, int portId) override;
    int ReadAvailable(int portId) override;
    void Clear(int portId) override;

private:
    struct Arrival {
        Bytes bytes;
        std::uint64_t atMs = 0;
    };
    int Accept(const Bytes& bytes, bool control);
    std::size_t ArrivedLocked() const;
    void Call(std::string text);

    mutable std::mutex m_mutex;
    std::deque<Step> m_steps;
    std::deque<Arrival> m_arrivals;
    std::vector<Sent> m_writes;
    std::vector<std::string> m_calls;
    bool m_failed = false;
};

} // namespace marlinq::test
