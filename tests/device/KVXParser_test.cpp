/*
 * Tests the two stream parsers that split bytes read from a port into per-device data and status
 * queues. The printer parser hands every read to device 0. With status recognition on, it lifts
 * out four-byte statuses, keeps a protected block whole, and holds back partial matches across
 * reads. The gateway parser cuts a stream of packets, each a "KVX" header, a device byte and a
 * two-byte length, and treats device 0's packets as control packets. Receivers set on a device
 * take the place of its queues, and every kind of kept data is bounded. Trace tests open a
 * per-port log in a temp folder and search its text.
 */
#include "device/KVXParser.h"
#include "foundation/XTraceLog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using kvx::CHubraParser;
using kvx::CKVXParser;
using kvx::CKVXQueue;
using kvx::CPrinterParser;
using Bytes = std::vector<std::uint8_t>;

// Copies the bytes a queue holds. A null queue gives an empty result, so tests can compare without
// checking for null.
Bytes Held(const CKVXQueue* q) {
    return q ? Bytes(q->Data(), q->Data() + q->Count()) : Bytes();
}

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The status queue holds statuses back to back, four bytes each.
std::vector<Bytes> Statuses(CKVXQueue* q) {
    std::vector<Bytes> out;
    const Bytes all = Held(q);
    // A trailing group shorter than four bytes is ignored.
    for (std::size_t i = 0; i + 4 <= all.size(); i += 4)
        out.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i),
                         all.begin() + static_cast<std::ptrdiff_t>(i + 4));
    return out;
}

// Builds a gateway packet: "KVX", the device byte, then the payload length high byte first. For
// example, a 300-byte payload gives the length bytes 0x01 0x2C.
Bytes Packet(std::uint8_t type, const Bytes& payload) {
    Bytes p{'K',
            'V',
            'X',
            type,
            static_cast<std::uint8_t>(payload.size() >> 8),
            static_cast<std::uint8_t>(payload.size() & 0xFF)};
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

// Opens a detail-level trace log for one port id in a private folder and reads it back.
class TracedPort : public ::testing::Test {
protected:
    // Port id the trace log is opened for. Any parser whose trace is read must be given this id
    // through SetPortId.
    static constexpr int kPortId = 4711;

    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the array must be writable; afterwards it holds
        // the path of the created folder.
        char pattern[] = "/tmp/kvxparser_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The home folder is set before OpenLog, so the log is written inside the temp folder.
        kvx::XTraceLog::SetHomeFolder(m_folder);
        kvx::XTraceLog::OpenLog(2, kPortId, u"Port4711", kvx::Widen(m_folder + "/Log"));
    }
    // The log is closed before its folder is removed. The home folder is reset so later tests do
    // not write into a deleted folder. Removal errors are swallowed through the error_code
    // overload.
    void TearDown() override {
        kvx::XTraceLog::CloseLog(kPortId);
        kvx::XTraceLog::SetHomeFolder("");
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // The log's text with the UTF-16 high bytes dropped (the lines are ASCII).
    static std::string Trace() {
        const std::string path = kvx::XTraceLog::CurrentFile(kPortId);
        // With no current log file the text is empty, so the searches simply fail.
        if (path.empty())
            return std::string();
        std::ifstream in(path, std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string text;
        // Reads the file as UTF-16 little-endian pairs and keeps a byte only when its high byte is
        // zero and it is nonzero itself. Other characters and an odd final byte are dropped.
        for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
            if (raw[i + 1] == 0 && raw[i] != 0)
                text += raw[i];
        return text;
    }

    std::string m_folder;
};

class PrinterParserTrace : public TracedPort {};

// With device 0 in use and recognition off, the three reads arrive unchanged and in order. The
// pattern contains bytes such as 0x14 that could start a status, yet nothing is lifted out. iota
// wraps on uint8_t, so the 300 bytes are 0 to 255 followed by 0 to 43.
TEST_F(PrinterParserTrace, BytesReachDeviceZeroInOrderAndNothingElse) {
    CPrinterParser parser;
    parser.SetPortId(kPortId);
    parser.SetUseDevice(0, true);
    Bytes all(300);
    std::iota(all.begin(), all.end(), 0);
    for (int part = 0; part < 3; ++part)
        parser.Input(all.data() + part * 100, 100);

    EXPECT_EQ(Held(parser.DataQueue(0)), all);
    EXPECT_TRUE(parser.StatusQueue(0)->IsEmpty());
    for (int device = 1; device < CKVXParser::kDeviceCount; ++device)
        EXPECT_FALSE(parser.IsDeviceInUse(device));
    const std::string trace = Trace();
    EXPECT_NE(trace.find("input Queue Data : deviceId=0, len=100"), std::string::npos) << trace;
}

// A printer that keeps sending while nothing reads fills the queue up to its limit; the rest is
// dropped with one trace line per overflow, and bytes fit again once the reader has taken some.
TEST_F(PrinterParserTrace, DeviceQueueIsBounded) {
    CPrinterParser parser;
    parser.SetPortId(kPortId);
    parser.SetUseDevice(0, true);
    Bytes piece(64 << 10);
    std::iota(piece.begin(), piece.end(), 0);
    // Three pieces more than fit whole are sent, so the limit is crossed whatever the remainder of
    // the division.
    const std::size_t pieces = CKVXParser::kMaxQueuedData / piece.size() + 3;
    for (std::size_t i = 0; i < pieces; ++i)
        parser.Input(piece.data(), piece.size());
    CKVXQueue* queue = parser.DataQueue(0);
    ASSERT_EQ(queue->Count(), CKVXParser::kMaxQueuedData);
    // The queue keeps the oldest bytes: its start is still the first piece, so overflow drops new
    // input, not old.
    EXPECT_EQ(Bytes(queue->Data(), queue->Data() + piece.size()), piece);

    // Taking one piece frees room for exactly one piece. The next piece fills the queue to the
    // limit again, and a single further byte overflows.
    Bytes taken(piece.size());
    queue->Take(taken.data(), taken.size());
    parser.Input(piece.data(), piece.size()); // fits again
    parser.Input(piece.data(), 1);            // a second overflow
    EXPECT_EQ(queue->Count(), CKVXParser::kMaxQueuedData);
    EXPECT_EQ(queue->Data()[queue->Count() - 1], piece.back());

    const std::string trace = Trace();
    // The first loop overflows on several reads but leaves only one line. The overflow after space
    // was freed adds the second line, for two in total.
    std::size_t lines = 0;
    for (std::size_t at = trace.find("Queue full"); at != std::string::npos;
         at = trace.find("Queue full", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << "one line per overflow, not per read";

    // 20000 four-byte statuses exceed the status limit, and the count settles exactly at
    // kMaxQueuedStatus.
    for (int i = 0; i < 20000; ++i) // statuses are bounded as well
        parser.EnqueueStatus(piece.data(), 0, 4);
    EXPECT_EQ(parser.StatusQueue(0)->Count(), CKVXParser::kMaxQueuedStatus);
}

// Input is dropped for a device that was never marked in use, and again after its use is switched
// off.
TEST(PrinterParser, DeviceNotInUseGetsNothing) {
    CPrinterParser parser;
    const std::uint8_t bytes[] = {1, 2, 3};
    parser.Input(bytes, 3);
    EXPECT_TRUE(parser.DataQueue(0)->IsEmpty());

    parser.SetUseDevice(0, true);
    parser.SetUseDevice(0, false); // the port closed
    parser.Input(bytes, 3);
    EXPECT_TRUE(parser.DataQueue(0)->IsEmpty());
}

// Ids at or past kDeviceCount, and negative ones, have no queues and are never in use. Marking
// such an id in use is logged as an error that names the device id.
TEST_F(PrinterParserTrace, DeviceBeyondTheCountIsDropped) {
    CPrinterParser parser;
    parser.SetPortId(kPortId);
    const std::uint8_t bytes[] = {1, 2, 3};
    for (int device : {CKVXParser::kDeviceCount, 1000, -1}) {
        parser.EnqueueData(device, bytes, 3);
        parser.EnqueueStatus(bytes, device, 3);
        EXPECT_EQ(parser.DataQueue(device), nullptr);
        EXPECT_EQ(parser.StatusQueue(device), nullptr);
        EXPECT_FALSE(parser.IsDeviceInUse(device));
    }
    parser.SetUseDevice(CKVXParser::kDeviceCount, true);
    EXPECT_NE(Trace().find("<ERROR> "), std::string::npos);
    EXPECT_NE(Trace().find("over deviceId"), std::string::npos);
}

// Each case feeds its reads in order to device 0 with recognition on. It then compares the data
// queue and the statuses lifted out.
TEST(PrinterParser, StatusRecognition) {
    struct Case {
        const char* name;
        std::vector<Bytes> reads;
        Bytes data;
        std::vector<Bytes> statuses;
    };
    // An 11-byte block that begins 0x37 0x21 and needs 0x00 ten bytes after the 0x37. Its inner
    // four bytes match a status but are never taken as one.
    const Bytes block = {0x37, 0x21, 0x14, 0x00, 0x00, 0x0F, 0x01, 0x02, 0x03, 0x04, 0x00};
    // Bytes that could start a status are held until they either complete one or turn out to be
    // data, and are then released in their original order. In "first form cut by the second", the
    // 0x35 restarts matching and the abandoned 0x14 goes to data.
    const Case cases[] = {
        {"status inside data",
         {{0x41, 0x14, 0x00, 0x00, 0x0F, 0x42}},
         {0x41, 0x42},
         {{0x14, 0x00, 0x00, 0x0F}}},
        {"status split across reads", {{0x14, 0x00}, {0x00, 0x0F}}, {}, {{0x14, 0x00, 0x00, 0x0F}}},
        {"split byte by byte", {{0x5C}, {0x60}, {0x80}, {0x4F}}, {}, {{0x5C, 0x60, 0x80, 0x4F}}},
        {"second form", {{0x35, 0x4C, 0x42, 0x00}}, {}, {{0x35, 0x4C, 0x42, 0x00}}},
        {"false start is data", {{0x14, 0x00, 0x41}}, {0x14, 0x00, 0x41}, {}},
        {"false start then a status", {{0x14, 0x14, 0x00, 0x00, 0x0F}}, {0x14}, {{0x14, 0x00, 0x00, 0x0F}}},
        {"first form cut by the second",
         {{0x14, 0x35, 0x40, 0x41, 0x00}},
         {0x14},
         {{0x35, 0x40, 0x41, 0x00}}},
        {"two statuses back to back",
         {{0x14, 0x00, 0x00, 0x0F, 0x18, 0x01, 0x03, 0x4F}},
         {},
         {{0x14, 0x00, 0x00, 0x0F}, {0x18, 0x01, 0x03, 0x4F}}},
        {"pending bytes wait, then turn out to be data",
         {{0x41, 0x14, 0x00}, {0x42}},
         {0x41, 0x14, 0x00, 0x42},
         {}},
        {"block is never searched", {block}, block, {}},
        {"block split across reads is still a block",
         {{0x37, 0x21, 0x14, 0x00, 0x00, 0x0F}, {0x01, 0x02, 0x03, 0x04, 0x00}},
         block,
         {}},
        {"block split byte by byte",
         {{0x37}, {0x21}, {0x14}, {0x00}, {0x00}, {0x0F}, {0x01}, {0x02}, {0x03}, {0x04}, {0x00, 0x41}},
         Concat({block, {0x41}}),
         {}},
        {"unfinished block waits, then turns out to be data",
         {{0x37, 0x21, 0x14, 0x00, 0x00, 0x0F}, {0x01, 0x02, 0x03, 0x04, 0x05}},
         {0x37, 0x21, 0x01, 0x02, 0x03, 0x04, 0x05},
         {{0x14, 0x00, 0x00, 0x0F}}},
        {"0x37 at a read's end without 0x21 after it is data",
         {{0x41, 0x37}, {0x22, 0x14, 0x00, 0x00, 0x0F}},
         {0x41, 0x37, 0x22},
         {{0x14, 0x00, 0x00, 0x0F}}},
        {"status pending before a split block stays in order",
         {{0x14, 0x00, 0x37, 0x21}, {0x14, 0x00, 0x00, 0x0F, 0x01, 0x02, 0x03, 0x04, 0x00}},
         Concat({{0x14, 0x00}, block}),
         {}},
        {"pending bytes before a block stay in order",
         {Concat({{0x14, 0x00}, block})},
         Concat({{0x14, 0x00}, block}),
         {}},
        {"block needs the 0x00 ten bytes on",
         {{0x37, 0x21, 0x14, 0x00, 0x00, 0x0F, 0x01, 0x02, 0x03, 0x04, 0x05}},
         {0x37, 0x21, 0x01, 0x02, 0x03, 0x04, 0x05},
         {{0x14, 0x00, 0x00, 0x0F}}},
    };
    for (const Case& c : cases) {
        CPrinterParser parser;
        parser.SetUseDevice(0, true);
        parser.SetStatusRecognition(0, true);
        for (const Bytes& read : c.reads)
            parser.Input(read.data(), read.size());
        EXPECT_EQ(Held(parser.DataQueue(0)), c.data) << c.name;
        EXPECT_EQ(Statuses(parser.StatusQueue(0)), c.statuses) << c.name;
    }
}

// Tries every byte value as a status start, each with a continuation its form accepts. 0x35 uses
// the second form's three bytes; every other byte uses the first form's. Only the eleven listed
// bytes and 0x35 may yield a status; all other bytes pass through whole as data.
TEST(PrinterParser, EveryFirstByteOfBothFormsAndNoOther) {
    const std::vector<std::uint8_t> firstForm = {0x10, 0x14, 0x18, 0x1C, 0x30, 0x34,
                                                 0x38, 0x3C, 0x54, 0x58, 0x5C};
    for (int first = 0; first < 256; ++first) {
        const auto b = static_cast<std::uint8_t>(first);
        const bool isFirst = std::find(firstForm.begin(), firstForm.end(), b) != firstForm.end();
        // Each first byte with a continuation its form accepts; the second form's continuation last.
        const Bytes candidate = b == 0x35 ? Bytes{b, 0x4C, 0x42, 0x00} : Bytes{b, 0x00, 0x00, 0x0F};
        if (b == 0x37)
            continue; // the start of the protected block, tested on its own
        CPrinterParser parser;
        parser.SetUseDevice(0, true);
        parser.SetStatusRecognition(0, true);
        parser.Input(candidate.data(), candidate.size());
        const bool status = isFirst || b == 0x35;
        EXPECT_EQ(Statuses(parser.StatusQueue(0)).size(), status ? 1u : 0u) << "first byte " << first;
        EXPECT_EQ(Held(parser.DataQueue(0)), status ? Bytes{} : candidate) << "first byte " << first;
    }
}

// Each read goes to every device in use. Devices 0 and 3 each lift out the status split across the
// two reads, so held bytes are kept per device, while device 5, without recognition, gets all four
// bytes as data.
TEST(PrinterParser, RecognitionStateIsPerDevice) {
    CPrinterParser parser;
    for (int device : {0, 3}) {
        parser.SetUseDevice(device, true);
        parser.SetStatusRecognition(device, true);
    }
    parser.SetUseDevice(5, true); // in use, recognition off: plain data
    const std::uint8_t first[] = {0x14, 0x00};
    const std::uint8_t second[] = {0x00, 0x0F};
    parser.Input(first, 2);
    parser.Input(second, 2);
    for (int device : {0, 3}) {
        EXPECT_TRUE(parser.DataQueue(device)->IsEmpty()) << device;
        EXPECT_EQ(parser.StatusQueue(device)->Count(), 4u) << device;
    }
    EXPECT_EQ(Held(parser.DataQueue(5)), (Bytes{0x14, 0x00, 0x00, 0x0F}));
}

// Collects what receivers are handed.
struct Sink {
    Bytes data;
    std::vector<Bytes> statuses;
    std::vector<bool> power;
    // Counts data deliveries, so a test can show that one Input reaches the receiver in one call.
    int calls = 0;

    // Context receivers get their Sink back through the void pointer given when they were
    // registered.
    static void Data(void* self, const std::uint8_t* b, std::size_t n) {
        auto* s = static_cast<Sink*>(self);
        s->data.insert(s->data.end(), b, b + n);
        ++s->calls;
    }
    static void Status(void* self, const std::uint8_t* b, std::size_t n) {
        static_cast<Sink*>(self)->statuses.emplace_back(b, b + n);
    }
    static void Power(void* self, bool on) { static_cast<Sink*>(self)->power.push_back(on); }
};

Sink g_plain; // the plain receivers have no context to carry a pointer
// Plain receivers write into g_plain, which each test resets before use.
void PlainData(const std::uint8_t* b, std::size_t n) {
    Sink::Data(&g_plain, b, n);
}
void PlainPower(bool on) {
    Sink::Power(&g_plain, on);
}

// Once a receiver is set, the device's queues stay empty. Clearing the context receiver with nulls
// makes the plain one set earlier take effect again.
TEST(PrinterParser, ReceiversTakeThePlaceOfQueues) {
    CPrinterParser parser;
    Sink sink;
    g_plain = Sink();
    parser.SetUseDevice(0, true);
    parser.SetStatusRecognition(0, true);
    parser.SetDataReceiver(0, &PlainData);
    parser.SetDataReceiver(0, &Sink::Data, &sink); // the context receiver is preferred
    parser.SetStatusReceiver(0, &Sink::Status, &sink);
    const std::uint8_t bytes[] = {0x41, 0x14, 0x00, 0x00, 0x0F, 0x42};
    parser.Input(bytes, sizeof bytes);

    EXPECT_EQ(sink.data, (Bytes{0x41, 0x42}));
    EXPECT_EQ(sink.calls, 1); // one call's data in one piece
    EXPECT_EQ(sink.statuses, (std::vector<Bytes>{{0x14, 0x00, 0x00, 0x0F}}));
    EXPECT_TRUE(g_plain.data.empty());
    EXPECT_TRUE(parser.DataQueue(0)->IsEmpty());
    EXPECT_TRUE(parser.StatusQueue(0)->IsEmpty());

    parser.SetDataReceiver(0, nullptr, nullptr);
    parser.Input(bytes, 1);
    EXPECT_EQ(g_plain.data, (Bytes{0x41})); // falls back to the plain one
}

// With no power receiver set, firing a power event writes no event line to the trace.
TEST_F(PrinterParserTrace, PowerEventWithoutReceiversDoesNothing) {
    CPrinterParser parser;
    parser.SetPortId(kPortId);
    parser.SetUseDevice(0, true);
    parser.FirePowerStatusReceiver(false);
    parser.FirePowerStatusReceiver(true);
    EXPECT_EQ(Trace().find("PowerStatusEvent"), std::string::npos);
}

// Power receivers registered on different devices, a plain one on 0 and a context one on 7, both
// get each event in order. The trace line for the context receiver ends with "with Ctx".
TEST_F(PrinterParserTrace, PowerEventReachesBothKindsOfReceiver) {
    CPrinterParser parser;
    parser.SetPortId(kPortId);
    Sink sink;
    g_plain = Sink();
    parser.SetPowerReceiver(0, &PlainPower);
    parser.SetPowerReceiver(7, &Sink::Power, &sink);
    parser.FirePowerStatusReceiver(false);
    parser.FirePowerStatusReceiver(true);
    EXPECT_EQ(g_plain.power, (std::vector<bool>{false, true}));
    EXPECT_EQ(sink.power, (std::vector<bool>{false, true}));
    const std::string trace = Trace();
    EXPECT_NE(trace.find("Fire PowerStatusEvent=0"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Fire PowerStatusEvent=1 with Ctx"), std::string::npos) << trace;
}

// --- gateway packets ---

struct GatewayEvent {
    // The code the gateway receiver is handed, and the control packet's bytes that follow its
    // first byte.
    int value;
    Bytes bytes;
    // The defaulted comparison lets whole event lists be compared with EXPECT_EQ.
    bool operator==(const GatewayEvent&) const = default;
};

struct GatewaySink {
    std::vector<GatewayEvent> events;
    std::vector<Bytes> packets;
    static void Gateway(void* self, int value, const std::uint8_t* b, std::size_t n) {
        static_cast<GatewaySink*>(self)->events.push_back({value, Bytes(b, b + n)});
    }
    static void Pnp(void* self, const std::uint8_t* b, std::size_t n) {
        static_cast<GatewaySink*>(self)->packets.emplace_back(b, b + n);
    }
};

// Five packets, one with an empty payload and one 300 bytes long, are fed as two reads split at
// every offset, then one byte at a time. Every split must fill the same queues, joining device 5's
// payloads in arrival order, with nothing left pending.
TEST(HubraParser, PacketsWholeSplitOrTogetherGiveTheSameResult) {
    const Bytes stream = Concat({Packet(5, {'a', 'b', 'c'}), Packet(0, {'x', 'y'}), Packet(5, {}),
                                 Packet(200, Bytes(300, 0x55)), Packet(5, {'d'})});
    Bytes expected200(300, 0x55);
    // Every split point, so that a header, a length or a payload is cut at every place.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        CHubraParser parser;
        parser.Input(stream.data(), cut);
        parser.Input(stream.data() + cut, stream.size() - cut);
        EXPECT_EQ(Held(parser.DataQueue(5)), (Bytes{'a', 'b', 'c', 'd'})) << cut;
        EXPECT_EQ(Held(parser.DataQueue(0)), (Bytes{'x', 'y'})) << cut;
        EXPECT_EQ(Held(parser.DataQueue(200)), expected200) << cut;
        EXPECT_EQ(parser.PendingCount(), 0u) << cut;
    }
    // Byte by byte.
    CHubraParser parser;
    for (std::uint8_t b : stream)
        parser.Input(&b, 1);
    EXPECT_EQ(Held(parser.DataQueue(5)), (Bytes{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(parser.PendingCount(), 0u);
}

// With the last two payload bytes missing, the first packet is delivered while the second waits
// whole: its 6-byte header plus the 2 payload bytes that came, 8 pending.
TEST(HubraParser, CompletePacketsAreNotHeldBackByAnIncompleteOne) {
    CHubraParser parser;
    const Bytes stream = Concat({Packet(1, {'o', 'k'}), Packet(2, {'l', 'a', 't', 'e'})});
    parser.Input(stream.data(), stream.size() - 2);
    EXPECT_EQ(Held(parser.DataQueue(1)), (Bytes{'o', 'k'}));
    EXPECT_TRUE(parser.DataQueue(2)->IsEmpty());
    EXPECT_EQ(parser.PendingCount(), 6u + 2u);
    parser.Input(stream.data() + stream.size() - 2, 2);
    EXPECT_EQ(Held(parser.DataQueue(2)), (Bytes{'l', 'a', 't', 'e'}));
}

// Device 0 packets act on their first byte. 0x74 with a state byte reports 1200, 1201 or 1202 for
// states 0 to 2, 1203 for 4 and 6, and 1204 otherwise. 0x75 reports its next two bytes. 0x73 sends
// the rest to the device named by its second byte. Any other first byte leaves the whole payload
// as device 0 data. A control packet too short for its bytes reports nothing.
TEST(HubraParser, ControlPackets) {
    struct Case {
        const char* name;
        Bytes payload;
        std::vector<GatewayEvent> events;
        int device; // -1: no data expected
        Bytes data;
    };
    const Case cases[] = {
        {"state 0", {0x74, 0}, {{1200, {0}}}, -1, {}},
        {"state 1", {0x74, 1}, {{1201, {1}}}, -1, {}},
        {"state 2", {0x74, 2}, {{1202, {2}}}, -1, {}},
        {"state 4", {0x74, 4}, {{1203, {4}}}, -1, {}},
        {"state 6", {0x74, 6}, {{1203, {6}}}, -1, {}},
        {"other state", {0x74, 9}, {{1204, {9}}}, -1, {}},
        {"state without its byte", {0x74}, {}, -1, {}},
        {"two bytes", {0x75, 0xAA, 0xBB}, {{0x75, {0xAA, 0xBB}}}, -1, {}},
        {"two bytes cut short", {0x75, 0xAA}, {}, -1, {}},
        {"device data", {0x73, 7, 'h', 'i'}, {}, 7, {'h', 'i'}},
        {"device 255 data", {0x73, 255, 'z'}, {}, 255, {'z'}},
        {"anything else is device 0's", {0x41, 0x42}, {}, 0, {0x41, 0x42}},
    };
    for (const Case& c : cases) {
        CHubraParser parser;
        GatewaySink sink;
        parser.SetGatewayReceiver(0, &GatewaySink::Gateway, &sink);
        // Control packets travel with device byte 0.
        const Bytes p = Packet(0, c.payload);
        parser.Input(p.data(), p.size());
        EXPECT_EQ(sink.events, c.events) << c.name;
        for (int device : {0, 7, 255})
            EXPECT_EQ(Held(parser.DataQueue(device)), device == c.device ? c.data : Bytes())
                << c.name << " " << device;
    }
}

// Type 0xFF packets go to the packet receiver and to no queue. With no receiver set they are
// dropped.
TEST(HubraParser, PnpPacketsGoToThePacketReceiver) {
    CHubraParser parser;
    const Bytes p = Packet(0xFF, {1, 2, 3});
    parser.Input(p.data(), p.size()); // nobody listening: dropped
    GatewaySink sink;
    parser.SetPacketReceiver(&GatewaySink::Pnp, &sink);
    parser.Input(p.data(), p.size());
    EXPECT_EQ(sink.packets, (std::vector<Bytes>{{1, 2, 3}}));
    EXPECT_TRUE(parser.DataQueue(0)->IsEmpty());
}

// Data receivers are set on devices 0, 9 and 255, yet data for 0 and 255 stays in their queues and
// only device 9's reaches the receiver. The 255 data arrives through a 0x73 control packet.
TEST(HubraParser, DevicesZeroAnd255AlwaysQueue) {
    CHubraParser parser;
    Sink sink;
    for (int device : {0, 9, 255})
        parser.SetDataReceiver(device, &Sink::Data, &sink);
    const Bytes stream = Concat({Packet(0, {'a'}), Packet(9, {'b'}), Packet(0, {0x73, 255, 'c'})});
    parser.Input(stream.data(), stream.size());
    EXPECT_EQ(Held(parser.DataQueue(0)), (Bytes{'a'}));
    EXPECT_EQ(Held(parser.DataQueue(255)), (Bytes{'c'}));
    EXPECT_EQ(sink.data, (Bytes{'b'}));
}

// Recognition set on devices 10 and 19 lifts the status out of the payload and leaves 0x41 as
// data. Device 20 has recognition set too, but still gets its payload whole.
TEST(HubraParser, StatusDevicesUseRecognition) {
    CHubraParser parser;
    for (int device : {10, 19, 20})
        parser.SetStatusRecognition(device, true);
    const Bytes payload = {0x41, 0x14, 0x00, 0x00, 0x0F};
    for (int device : {10, 19, 20}) {
        const Bytes p = Packet(static_cast<std::uint8_t>(device), payload);
        parser.Input(p.data(), p.size());
    }
    for (int device : {10, 19}) {
        EXPECT_EQ(Held(parser.DataQueue(device)), (Bytes{0x41})) << device;
        EXPECT_EQ(parser.StatusQueue(device)->Count(), 4u) << device;
    }
    EXPECT_EQ(Held(parser.DataQueue(20)), payload); // outside 10..19: plain data
}

// Bytes that cannot begin a header are discarded while searching for "KVX". A trailing "KV" is
// kept pending in case the rest comes in the next read. "KVK" shows a failed match restarts at the
// K that broke it.
TEST(HubraParser, GarbageBeforeAHeaderIsDropped) {
    struct Case {
        const char* name;
        Bytes stream;
        Bytes device1;
        std::size_t pending;
    };
    const Case cases[] = {
        {"noise then a packet", Concat({{'n', 'o', 'K', 'V'}, Packet(1, {'a'})}), {'a'}, 0},
        {"lone K", Concat({{'K'}, Packet(1, {'a'})}), {'a'}, 0},
        {"packet then noise", Concat({Packet(1, {'a'}), {'x', 'y', 'z'}}), {'a'}, 0},
        {"a header start waits", Concat({Packet(1, {'a'}), {'x', 'K', 'V'}}), {'a'}, 2},
        {"KVK", Concat({{'K', 'V', 'K'}, Packet(1, {'b'})}), {'b'}, 0},
    };
    for (const Case& c : cases) {
        CHubraParser parser;
        parser.Input(c.stream.data(), c.stream.size());
        EXPECT_EQ(Held(parser.DataQueue(1)), c.device1) << c.name;
        EXPECT_TRUE(parser.DataQueue(0)->IsEmpty()) << c.name;
        EXPECT_EQ(parser.PendingCount(), c.pending) << c.name;
    }
}

// 1 MiB of random bytes with occasional false headers announcing 65535-byte payloads must never
// leave more than kMaxPending bytes pending after any read.
TEST(HubraParser, WhatIsKeptStaysBounded) {
    CHubraParser parser;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes chunk(4096);
    for (int round = 0; round < 256; ++round) { // 1 MiB of noise, with "KVX" now and then
        for (auto& b : chunk)
            b = static_cast<std::uint8_t>(byte(random));
        if (round % 7 == 0) {
            const Bytes header = {'K', 'V', 'X', 1, 0xFF, 0xFF};
            std::copy(header.begin(), header.end(), chunk.begin() + 100);
        }
        parser.Input(chunk.data(), chunk.size());
        ASSERT_LE(parser.PendingCount(), CHubraParser::kMaxPending) << round;
    }
    // The largest packet still gets through once its bytes are there.
    CHubraParser big;
    // A payload of 65535 bytes, the most the two length bytes can state, fed in 4 KiB reads must
    // arrive whole with nothing left pending.
    const Bytes packet = Packet(3, Bytes(65535, 0x33));
    for (std::size_t at = 0; at < packet.size(); at += 4096)
        big.Input(packet.data() + at, std::min<std::size_t>(4096, packet.size() - at));
    EXPECT_EQ(big.DataQueue(3)->Count(), 65535u);
    EXPECT_EQ(big.PendingCount(), 0u);
}

// The first read cuts the first header after 3 bytes, and the second leaves off the final 10
// bytes. Every packet but the last is delivered, and 1006 - 10 = 996 bytes of the last stay
// pending until the final read.
TEST(HubraParser, OneLargeReadIsSplitCompletely) {
    // 1 MiB in one read behind a waiting partial packet: all of it delivered, only a tail kept.
    Bytes stream;
    std::size_t expected = 0;
    // Whole 1006-byte packets are appended until the stream reaches 1 MiB, so the stream ends on a
    // packet boundary.
    while (stream.size() < (1u << 20)) {
        const Bytes p = Packet(4, Bytes(1000, 0x44));
        stream.insert(stream.end(), p.begin(), p.end());
        expected += 1000;
    }
    CHubraParser parser;
    parser.Input(stream.data(), 3);
    parser.Input(stream.data() + 3, stream.size() - 3 - 10);
    EXPECT_EQ(parser.DataQueue(4)->Count(), expected - 1000);
    EXPECT_EQ(parser.PendingCount(), 1006u - 10u);
    parser.Input(stream.data() + stream.size() - 10, 10);
    EXPECT_EQ(parser.DataQueue(4)->Count(), expected);
    EXPECT_EQ(parser.PendingCount(), 0u);
}

} // namespace
