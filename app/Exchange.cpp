// The request/reply exchange every query of every tool goes through.
#include "app/CommonPort.h"
#include "app/TrafficHold.h"
#include "app/TrafficWatch.h"
#include "platform/Clock.h"

#include <algorithm>

namespace marlinq {

namespace {

// Collects reply bytes: the header first (other bytes dropped until it is complete), then the body
// until the terminator or the minimum count says the reply is whole.
class ReplyCollector {
public:
    ReplyCollector(int minCount, const std::uint8_t* header, int headerLength, const std::uint8_t* terminator,
                   int terminatorLength, std::uint8_t* reply, int replyCapacity)
        : m_minCount(minCount), m_header(header), m_headerLength(header ? std::max(headerLength, 0) : 0),
          m_terminator(terminator), m_terminatorLength(terminator ? std::max(terminatorLength, 0) : 0),
          m_reply(reply), m_capacity(reply ? std::max(replyCapacity, 0) : 0),
          m_headerDone(m_headerLength == 0) {}

    int Stored() const { return m_stored; }
    bool Full() const { return m_stored >= m_capacity; }

    // Takes one byte; true when the reply is complete. `queueEmpty` tells whether this byte was the
    // last one of the bytes read so far.
    bool Take(std::uint8_t b, bool queueEmpty) {
        if (!m_headerDone) {
            if (b == m_header[m_headerPos]) {
                Store(b);
                m_headerDone = ++m_headerPos == m_headerLength;
            }
            return Full();
        }
        Store(b);
        if (m_terminatorLength > 0) {
            if (m_minCount >= 0 && m_stored < m_minCount)
                m_termPos = 0;
            else
                m_termPos = (b == m_terminator[m_termPos]) ? m_termPos + 1 : 0;
            return m_termPos == m_terminatorLength || Full();
        }
        if (m_minCount < 0)
            return queueEmpty || Full();
        return m_stored >= m_minCount || Full();
    }

    // With a minimum count and no terminator, what is already read belongs to the reply.
    bool TakesRestAtOnce() const { return m_terminatorLength == 0 && m_minCount >= 0; }

    void Store(std::uint8_t b) {
        if (m_stored < m_capacity)
            m_reply[m_stored++] = b;
    }

private:
    int m_minCount;
    const std::uint8_t* m_header;
    int m_headerLength;
    const std::uint8_t* m_terminator;
    int m_terminatorLength;
    std::uint8_t* m_reply;
    int m_capacity;
    bool m_headerDone;
    int m_headerPos = 0;
    int m_termPos = 0;
    int m_stored = 0;
};

// Reads what has arrived into `local`. With a read thread the port's queue is polled briefly;
// without one the port is read directly with a short time-out.
void ReadSome(Connection& c, int portId, bool withThread, int want, kvx::CKVXQueue& local) {
    CCommonPort& port = CCommonPort::Instance();
    if (!port.isOpen) {
        platform::SleepMs(10);
        return;
    }
    if (withThread) {
        int available = c.ReadAvailable(portId);
        for (int waited = 0; available < want && waited < 10 && port.isOpen; ++waited) {
            platform::SleepMs(1);
            available = c.ReadAvailable(portId);
        }
        if (available <= 0) {
            platform::SleepMs(10);
            return;
        }
        c.Read(local, available, 10, portId);
    } else {
        c.Read(local, want, 50, portId);
    }
}

} // namespace

int ExchangeReply(const std::uint8_t* request, int requestLength, int timeout, int minCount,
                  const std::uint8_t* header, int headerLength, const std::uint8_t* terminator,
                  int terminatorLength, std::uint8_t* reply, int replyCapacity) {
    WaitForTrafficHold();
    CCommonPort& port = CCommonPort::Instance();
    Connection& c = CurrentConnection();
    const int portId = port.portId;
    if (port.isOpen)
        c.Clear(portId);
    if (request && requestLength > 0) {
        const int written = port.isOpen ? c.Write(request, requestLength, portId) : 0;
        TrafficWatch::NoteWrite(requestLength, written);
        if (written == 0)
            return -1;
    }
    ReplyCollector collector(minCount, header, headerLength, terminator, terminatorLength, reply,
                             replyCapacity);
    const std::uint64_t start = platform::TickMs();
    const bool withThread = c.GetUseReadThread(portId);
    const int want = minCount > 0 ? minCount : 1;
    kvx::CKVXQueue local;
    bool done = collector.Full();
    while (!done && platform::TickMs() - start < static_cast<std::uint64_t>(std::max(timeout, 0))) {
        if (local.IsEmpty()) {
            ReadSome(c, portId, withThread, want, local);
            if (local.IsEmpty())
                continue;
        }
        std::uint8_t b = 0;
        local.Take(&b, 1);
        done = collector.Take(b, local.IsEmpty());
        if (done && collector.TakesRestAtOnce()) {
            while (!local.IsEmpty() && !collector.Full()) {
                local.Take(&b, 1);
                collector.Store(b);
            }
        }
    }
    if (port.isOpen)
        c.Clear(portId);
    return collector.Stored();
}

} // namespace marlinq
