/*
 * Implements the scripted fake connection. Expectations queue as Steps in m_steps, and Accept
 * matches each write against the front step. A match turns the step's reply chunks into timed
 * Arrivals, which the Read family hands out one chunk at a time once the fake clock reaches them.
 * All shared state sits behind m_mutex, so the code under test can write and read on different
 * threads while the test inspects Writes, Calls and Pending. The first mismatch sets m_failed;
 * after that every write returns 0 and the destructor no longer reports unmet steps.
 */
#include "support/ScriptedConnection.h"

#include "platform/Clock.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace marlinq::test {

Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string HexDump(const Bytes& bytes) {
    std::string out;
    // The loop runs once even for empty input, so an empty buffer still prints a single offset-0
    // row; the break below stops it there.
    for (std::size_t row = 0; row < bytes.size() || (row == 0 && bytes.empty()); row += 16) {
        char line[128];
        std::string hex, text;
        for (std::size_t i = row; i < row + 16 && i < bytes.size(); ++i) {
            std::snprintf(line, sizeof(line), "%02X ", bytes[i]);
            hex += line;
            text += (bytes[i] >= 0x20 && bytes[i] < 0x7F) ? static_cast<char>(bytes[i]) : '.';
        }
        // Each row holds the offset in hex, then the hex bytes padded to 48 columns (16 × 3) so
        // the text column lines up, then printable ASCII with dots for the rest; e.g. "AB\r" gives
        // "  0000  41 42 0D ", then padding, then "AB.".
        std::snprintf(line, sizeof(line), "  %04zX  %-48s %s\n", row, hex.c_str(), text.c_str());
        out += line;
        if (bytes.empty())
            break;
    }
    return out;
}

ScriptedConnection::Step& ScriptedConnection::Step::Reply(std::string_view chunk) {
    return ReplyBytes(B(chunk));
}

ScriptedConnection::Step& ScriptedConnection::Step::ReplyBytes(const Bytes& chunk) {
    m_chunks.push_back({chunk, 0});
    return *this;
}

ScriptedConnection::Step& ScriptedConnection::Step::ReplyAfter(int delayMs, std::string_view chunk) {
    m_chunks.push_back({B(chunk), delayMs});
    return *this;
}

ScriptedConnection::Step& ScriptedConnection::Step::FailWrite() {
    m_failWrite = true;
    return *this;
}

ScriptedConnection::Step& ScriptedConnection::Step::ThenDisconnect() {
    m_disconnect = true;
    return *this;
}

ScriptedConnection::ScriptedConnection() = default;

ScriptedConnection::~ScriptedConnection() {
    std::lock_guard lock(m_mutex);
    // A test that already failed on a mismatch gets no second report about the steps left behind.
    if (!m_failed && !m_steps.empty())
        ADD_FAILURE() << m_steps.size() << " expected write(s) never came; the next one:\n"
                      << HexDump(m_steps.front().m_expected);
}

ScriptedConnection::Step& ScriptedConnection::ExpectWrite(std::string_view bytes) {
    return ExpectWriteBytes(B(bytes));
}

ScriptedConnection::Step& ScriptedConnection::ExpectWriteBytes(const Bytes& bytes) {
    std::lock_guard lock(m_mutex);
    m_steps.emplace_back();
    m_steps.back().m_expected = bytes;
    // Deque growth keeps this reference valid, so Reply calls can be chained on it; it becomes
    // invalid once Accept pops the step.
    return m_steps.back();
}

ScriptedConnection::Step& ScriptedConnection::ExpectControl(const Bytes& fiveBytes) {
    Step& s = ExpectWriteBytes(fiveBytes);
    s.m_control = true;
    return s;
}

void ScriptedConnection::Unsolicited(std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    m_arrivals.push_back({B(bytes), 0});
}

std::vector<ScriptedConnection::Sent> ScriptedConnection::Writes() const {
    std::lock_guard lock(m_mutex);
    return m_writes;
}

std::vector<std::string> ScriptedConnection::Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

bool ScriptedConnection::ScriptDone() const {
    std::lock_guard lock(m_mutex);
    return m_steps.empty();
}

std::size_t ScriptedConnection::Pending() const {
    std::lock_guard lock(m_mutex);
    std::size_t n = 0;
    for (const Arrival& a : m_arrivals)
        n += a.bytes.size();
    return n;
}

void ScriptedConnection::Call(std::string text) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(text));
}

int ScriptedConnection::Accept(const Bytes& bytes, bool control) {
    // The time is taken before locking, so it marks when the write was issued; it is also the base
    // for each reply's delay.
    const std::uint64_t now = platform::TickMs();
    std::lock_guard lock(m_mutex);
    // Every write is recorded, including those on a dropped link or after a failure, so Writes()
    // shows all attempts.
    m_writes.push_back({bytes, control, now});
    if (!connected)
        return 0;
    if (m_failed)
        return 0;
    // A write must match both the bytes and the form (plain or control) of the front step; either
    // difference is a failure.
    if (m_steps.empty() || m_steps.front().m_expected != bytes || m_steps.front().m_control != control) {
        m_failed = true;
        if (m_steps.empty())
            ADD_FAILURE() << "unexpected " << (control ? "control " : "") << "write after the script ended:\n"
                          << HexDump(bytes);
        else
            ADD_FAILURE() << "unexpected " << (control ? "control " : "") << "write\n  expected"
                          << (m_steps.front().m_control ? " (control)" : "") << ":\n"
                          << HexDump(m_steps.front().m_expected) << "  actual:\n"
                          << HexDump(bytes);
        return 0;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    // A FailWrite step is consumed but queues no replies, and its disconnect never takes effect.
    if (step.m_failWrite)
        return 0;
    for (const auto& chunk : step.m_chunks)
        m_arrivals.push_back({chunk.bytes, now + static_cast<std::uint64_t>(chunk.delayMs)});
    if (step.m_disconnect)
        connected = false;
    return static_cast<int>(bytes.size());
}

std::size_t ScriptedConnection::ArrivedLocked() const {
    // Only the first chunk that has arrived is readable; the next one comes with a later read.
    if (m_arrivals.empty() || m_arrivals.front().atMs > platform::TickMs())
        return 0;
    return m_arrivals.front().bytes.size();
}

int ScriptedConnection::Create(int kind, const kvx::XStringW& portName) {
    Call("Create " + std::to_string(kind) + " " + kvx::Narrow(portName));
    return createResult;
}

int ScriptedConnection::Remove(int portId) {
    Call("Remove " + std::to_string(portId));
    return 0;
}

void ScriptedConnection::SetConnectMode(int portId) {
    Call("SetConnectMode " + std::to_string(portId));
}

void ScriptedConnection::SetUseReadThread(int portId, bool on) {
    Call("SetUseReadThread " + std::to_string(portId) + " " + std::to_string(on));
}

bool ScriptedConnection::GetUseReadThread(int) {
    return readThread;
}

void ScriptedConnection::SetUseOverlappedIO(int portId, bool on) {
    Call("SetUseOverlappedIO " + std::to_string(portId) + " " + std::to_string(on));
}

void ScriptedConnection::SetUseWriteNullByte(int portId, bool on) {
    Call("SetUseWriteNullByte " + std::to_string(portId) + " " + std::to_string(on));
}

void ScriptedConnection::SetUsePing(int portId) {
    Call("SetUsePing " + std::to_string(portId));
}

int ScriptedConnection::OpenPort(int portId) {
    Call("OpenPort " + std::to_string(portId));
    std::lock_guard lock(m_mutex);
    if (openResults.empty())
        return 1;
    const int r = openResults.front();
    openResults.pop_front();
    return r;
}

int ScriptedConnection::ClosePort(int portId) {
    Call("ClosePort " + std::to_string(portId));
    return 0;
}

bool ScriptedConnection::IsConnected(int) {
    std::lock_guard lock(m_mutex);
    return connected;
}

int ScriptedConnection::Write(const std::uint8_t* data, int length, int) {
    // A negative length is treated as 0, giving an empty write that is still matched against the
    // script.
    return Accept(Bytes(data, data + std::max(length, 0)), false);
}

int ScriptedConnection::WriteControl(const std::uint8_t* fiveBytes, int) {
    // The 200 ms sleep after accepting is what makes the control form a write-then-wait, seen as a
    // gap between atMs values in Writes().
    const int n = Accept(Bytes(fiveBytes, fiveBytes + 5), true);
    platform::SleepMs(200);
    return n;
}

int ScriptedConnection::Read(kvx::CKVXQueue& queue, int portId) {
    return Read(queue, 1 << 20, 1000, portId);
}

int ScriptedConnection::Read(kvx::CKVXQueue& queue, int length, int timeoutMs, int) {
    {
        std::lock_guard lock(m_mutex);
        const std::size_t arrived = ArrivedLocked();
        if (arrived > 0 && length > 0) {
            Bytes& front = m_arrivals.front().bytes;
            // e.g. a 10-byte chunk read with length 4 delivers 4 bytes and leaves 6 at the front
            // for the next read; the chunk is dropped only once it is empty.
            const std::size_t n = std::min(arrived, static_cast<std::size_t>(length));
            queue.Append(front.data(), n);
            front.erase(front.begin(), front.begin() + static_cast<std::ptrdiff_t>(n));
            if (front.empty())
                m_arrivals.pop_front();
            return static_cast<int>(n);
        }
    }
    // Nothing came: the read waits out its time-out (virtual time under the fake clock).
    platform::SleepMs(timeoutMs);
    return 0;
}

int ScriptedConnection::ReadAvailable(int) {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(ArrivedLocked());
}

void ScriptedConnection::Clear(int) {
    std::lock_guard lock(m_mutex);
    // Discards what has arrived; replies still on their way come later.
    const std::uint64_t now = platform::TickMs();
    // The loop stops at the first chunk still in the future, so an already-due chunk queued behind
    // it survives the clear.
    while (!m_arrivals.empty() && m_arrivals.front().atMs <= now)
        m_arrivals.pop_front();
}

} // namespace marlinq::test
