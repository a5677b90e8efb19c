#include "TraceCapture.h"
#include "foundation/XTraceLog.h"
#include "ports/PortCom.h"
#include "ports/PortListMng.h"
#include "ports/PortNet.h"
#include "support/TcpPeer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using kvx::CKVXQueue;
using kvx::CPortListMng;
using kvx::Widen;
using testsupport::TcpPeer;

class PortListMngTest : public ::testing::Test {
protected:
    void SetUp() override { mng.SetLogLevel(2); }

    // A network port on the peer, quiet: no alive check and no null bytes.
    int CreateOpenable() {
        const int id = mng.Create(kvx::kPortNetwork, Widen("127.0.0.1:" + std::to_string(peer.Port())));
        mng.SetUsePing(id);
        mng.SetUseWriteNullByte(id, false);
        return id;
    }

    bool WaitForQueued(int id, int count) {
        for (int i = 0; i < 300; ++i) {
            if (mng.ReadAvailable(id, 0) >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    CPortListMng mng;
    TcpPeer peer{TcpPeer::Mode::Echo};
};

TEST_F(PortListMngTest, IdsStartAt100AndAreNeverReused) {
    EXPECT_EQ(mng.Create(kvx::kPortNetwork, Widen("10.0.0.1")), 100);
    EXPECT_EQ(mng.Create(kvx::kPortSerial, Widen("COM3")), 101);
    EXPECT_EQ(mng.Remove(100), 0);
    EXPECT_EQ(mng.Create(kvx::kPortNetwork, Widen("10.0.0.1")), 102);
    EXPECT_EQ(mng.GetPortCount(), 2);
}

TEST_F(PortListMngTest, OneNameSharesOnePortUntilItsLastUserRemovesIt) {
    portstest::TraceCapture trace;
    const int id = mng.Create(kvx::kPortNetwork, Widen("10.0.0.2:6101"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(mng.Create(kvx::kPortNetwork, Widen("10.0.0.2:6101")), id);
    EXPECT_EQ(mng.Create(kvx::kPortNetwork, Widen("10.0.0.2:6101")), id);
    EXPECT_EQ(mng.GetPortCount(), 1);
    EXPECT_TRUE(trace.Contains("-existing id used <" + std::to_string(id) + ">"));

    EXPECT_EQ(mng.Remove(id), 2);
    EXPECT_EQ(mng.Remove(id), 1);
    EXPECT_NE(mng.Find(id), nullptr);
    EXPECT_TRUE(trace.Contains("partial remove. remain port count:1"));
    EXPECT_EQ(mng.Remove(id), 0);
    EXPECT_EQ(mng.Find(id), nullptr);
    EXPECT_TRUE(trace.Contains("All Remove. delete port."));
    EXPECT_EQ(mng.Remove(id), 0);
    EXPECT_EQ(mng.Remove(0), 0);
}

TEST_F(PortListMngTest, KindsWithoutAClassAndNamesThatDoNotFitTheirKindGiveNoPort) {
    struct Case {
        int kind;
        const char* name;
    };
    const Case cases[] = {
        {kvx::kPortBle, "COM3"},
        {kvx::kPortSerial, "LPT1"},
        {kvx::kPortSerial, "ttyS0"},
        {kvx::kPortParallel, "lp0"},
        {kvx::kPortBluetooth, "ttyS0"},
        {kvx::kPortParallel, "COM1"},
        {0, "10.0.0.1"},
        {3, "10.0.0.1"},
        {128, "COM3"},
        {-1, "COM3"},
    };
    portstest::TraceCapture trace;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mng.Create(c.kind, Widen(c.name)), 0);
    }
    EXPECT_EQ(trace.Count("strPort is empty or invalid string."), static_cast<int>(std::size(cases)));
    EXPECT_EQ(mng.Create(kvx::kPortNetwork, Widen("")), 0);
    EXPECT_EQ(mng.GetPortCount(), 0);
    // Nothing was used up: the next port still gets the first id.
    EXPECT_EQ(mng.Create(kvx::kPortSerial, Widen("com7")), 100);
}

TEST_F(PortListMngTest, SerialAndBluetoothNamesSetTheLine) {
    const int serial = mng.Create(kvx::kPortSerial, Widen("COM3:9600:7:E:1"));
    auto* com = dynamic_cast<kvx::CPortCom*>(mng.Find(serial));
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(kvx::Narrow(com->GetPhysicalPortName()), "COM3");
    EXPECT_EQ(com->GetOptions().baud, 9600);
    EXPECT_EQ(com->GetOptions().dataBits, 7);
    EXPECT_EQ(com->GetOptions().parity, kvx::kParityEven);
    EXPECT_EQ(com->GetOptions().stopBits, kvx::kStopOneAndHalf);
    EXPECT_EQ(com->GetOptions().flow, kvx::kFlowHardware);
    EXPECT_EQ(com->GetTimeouts(), (kvx::CommTimeouts{2, 0, 50, 10, 5000}));

    // A Bluetooth link runs 8N1 with the hardware lines whatever the name asks for.
    const int bt = mng.Create(kvx::kPortBluetooth, Widen("COM5:9600:7:E:1:S"));
    auto* btCom = dynamic_cast<kvx::CPortCom*>(mng.Find(bt));
    ASSERT_NE(btCom, nullptr);
    EXPECT_EQ(btCom->GetOptions().baud, 9600);
    EXPECT_EQ(btCom->GetOptions().dataBits, 8);
    EXPECT_EQ(btCom->GetOptions().parity, kvx::kParityNone);
    EXPECT_EQ(btCom->GetOptions().stopBits, kvx::kStopOne);
    EXPECT_EQ(btCom->GetOptions().flow, kvx::kFlowHardware);
    EXPECT_EQ(kvx::Narrow(btCom->TraceLabel()), "Bluetooth");
}

TEST_F(PortListMngTest, ThreeDigitPortNumbersAreCreated) {
    for (const char* name : {"COM100", "COM999:9600", "com512"}) {
        const int id = mng.Create(kvx::kPortSerial, Widen(name));
        ASSERT_GT(id, 0) << name;
        EXPECT_NE(dynamic_cast<kvx::CPortCom*>(mng.Find(id)), nullptr) << name;
    }
    for (const char* name : {"LPT100:", "lpt255"}) {
        const int id = mng.Create(kvx::kPortParallel, Widen(name));
        ASSERT_GT(id, 0) << name;
        EXPECT_NE(mng.Find(id), nullptr) << name;
    }
}

TEST_F(PortListMngTest, MalformedNamesAreTracedAndNeverOpen) {
    struct Case {
        int kind;
        const char* name;
    };
    const Case cases[] = {
        {kvx::kPortNetwork, "printer1"},
        {kvx::kPortNetwork, "192.168.0.300"},
        {kvx::kPortWifi, "192.168.0.20:0"},
        {kvx::kPortNetwork, "192.168.0.20:70000"},
        {kvx::kPortSerial, "COM3:9600:9"},
        {kvx::kPortSerial, "XCOM3"},
        {kvx::kPortSerial, "COM3:9600:8:N:0:N:1"},
        {kvx::kPortBluetooth, "COM4:fast"},
        {kvx::kPortParallel, "LPTX:"},
        {kvx::kPortUsb, "pid_12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        portstest::TraceCapture trace;
        const int id = mng.Create(c.kind, Widen(c.name));
        ASSERT_NE(id, 0); // the name fits its kind; its details do not
        EXPECT_TRUE(trace.Contains(std::string("Invalid port name : ") + c.name)) << trace.Text();
        EXPECT_TRUE(mng.Find(id)->GetPhysicalPortName().IsEmpty());
        EXPECT_EQ(mng.OpenPort(id), 0);
        EXPECT_FALSE(mng.IsConnected(id));
        EXPECT_EQ(mng.Remove(id), 0);
    }
}

TEST_F(PortListMngTest, NetworkNamesGiveAddressAndPort) {
    struct Case {
        const char* name;
        const char* address;
        int port;
    };
    const Case cases[] = {{"192.168.0.20", "192.168.0.20", 9100},
                          {"192.168.0.20:6101", "192.168.0.20", 6101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* net = dynamic_cast<kvx::CPortNet*>(mng.Find(mng.Create(kvx::kPortNetwork, Widen(c.name))));
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(kvx::Narrow(net->GetPhysicalPortName()), c.address);
        EXPECT_EQ(net->GetPortNumber(), c.port);
    }
}

TEST_F(PortListMngTest, OpenTwiceCountsTwoAndTwoClosesCloseIt) {
    ASSERT_TRUE(peer.Start());
    const int id = CreateOpenable();
    EXPECT_EQ(mng.OpenPort(id), 1);
    EXPECT_TRUE(mng.IsConnected(id));
    EXPECT_EQ(mng.OpenPort(id), 2);
    EXPECT_EQ(peer.Accepted(), 1);
    EXPECT_EQ(mng.ClosePort(id), 1);
    EXPECT_TRUE(mng.Find(id)->IsOpen());
    EXPECT_EQ(mng.ClosePort(id), 0);
    EXPECT_FALSE(mng.Find(id)->IsOpen());
    EXPECT_FALSE(mng.IsConnected(id));
    EXPECT_EQ(mng.ClosePort(id), 0);
    EXPECT_EQ(mng.ClosePort(id + 1), -1);
    // Open again after a full close: a new connection.
    EXPECT_EQ(mng.OpenPort(id), 1);
    EXPECT_TRUE(peer.WaitForAccepted(2, 3000));
}

TEST_F(PortListMngTest, WriteAndEchoRoundTripByPortId) {
    ASSERT_TRUE(peer.Start());
    const int id = CreateOpenable();
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_TRUE(mng.GetUseReadThread(id));
    CKVXQueue request;
    request.AppendText("^PI0\r\n");
    EXPECT_EQ(mng.Write(request, id), 6);
    CKVXQueue reply;
    EXPECT_EQ(mng.Read(reply, 6, 3000, id, 0), 6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.Data()), reply.Count()), "^PI0\r\n");

    const std::uint8_t control[] = {0x1B, 0x19, 0x19, 'P', 0x00, 0x77};
    EXPECT_EQ(mng.WriteControl(control, id), 5); // exactly five, never the sixth
    ASSERT_TRUE(peer.WaitForReceived(11, 3000));
    EXPECT_TRUE(WaitForQueued(id, 5));
    mng.Clear(id, 0);
    EXPECT_EQ(mng.ReadAvailable(id, 0), 0);

    const std::uint8_t bytes[] = {'a', 'b', 'c'};
    EXPECT_EQ(mng.Write(bytes, 3, id), 3);
    CKVXQueue all;
    ASSERT_TRUE(WaitForQueued(id, 3));
    EXPECT_EQ(mng.Read(all, id), 3);
}

TEST_F(PortListMngTest, APortThatWasNeverOpenedReadsAndWritesNothing) {
    const int id = mng.Create(kvx::kPortNetwork, Widen("10.0.0.3"));
    CKVXQueue queue;
    std::uint8_t buffer[CPortListMng::kReadBufferLength] = {};
    EXPECT_EQ(mng.Read(queue, id), 0);
    EXPECT_EQ(mng.Read(queue, 10, 100, id, 0), 0);
    EXPECT_EQ(mng.Read(buffer, id), 0);
    EXPECT_EQ(mng.ReadAvailable(id, 0), 0);
    EXPECT_EQ(mng.Write(buffer, 4, id), 0);
    EXPECT_EQ(mng.WriteControl(buffer, id), 0);
    mng.Clear(id, 0);
    EXPECT_FALSE(mng.IsConnected(id));
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(PortListMngTest, EveryOperationOnAMissingIdFailsAndSaysSo) {
    CKVXQueue queue;
    std::uint8_t buffer[CPortListMng::kReadBufferLength] = {};
    struct Case {
        const char* operation;
        std::function<int()> call;
        int failure;
    };
    const int missing = 4242;
    const Case cases[] = {
        {"OpenPort", [&] { return mng.OpenPort(missing); }, 0},
        {"ClosePort", [&] { return mng.ClosePort(missing); }, -1},
        {"Remove", [&] { return mng.Remove(missing); }, 0},
        {"Read", [&] { return mng.Read(queue, missing); }, 0},
        {"Read", [&] { return mng.Read(queue, 5, 10, missing, 0); }, 0},
        {"Read", [&] { return mng.Read(buffer, missing); }, 0},
        {"ReadAvailable", [&] { return mng.ReadAvailable(missing, 0); }, 0},
        {"Write", [&] { return mng.Write(queue, missing); }, 0},
        {"Write", [&] { return mng.Write(buffer, 3, missing); }, 0},
        {"WriteControl", [&] { return mng.WriteControl(buffer, missing); }, 0},
        {"IsConnected", [&] { return static_cast<int>(mng.IsConnected(missing)); }, 0},
        {"GetUseReadThread", [&] { return static_cast<int>(mng.GetUseReadThread(missing)); }, 0},
        {"Clear",
         [&] {
             mng.Clear(missing, 0);
             return 0;
         },
         0},
        {"SetConnectMode",
         [&] {
             mng.SetConnectMode(missing);
             return 0;
         },
         0},
        {"SetUseReadThread",
         [&] {
             mng.SetUseReadThread(missing, true);
             return 0;
         },
         0},
        {"SetUseOverlappedIO",
         [&] {
             mng.SetUseOverlappedIO(missing, true);
             return 0;
         },
         0},
        {"SetUseWriteNullByte",
         [&] {
             mng.SetUseWriteNullByte(missing, true);
             return 0;
         },
         0},
        {"SetUsePing",
         [&] {
             mng.SetUsePing(missing);
             return 0;
         },
         0},
    };
    // The missing id's lines go to a log of that id, open for the test.
    kvx::XTraceLog::OpenLog(1, missing, kvx::XStringW(u"Missing"), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        portstest::TraceCapture trace;
        EXPECT_EQ(c.call(), c.failure);
        EXPECT_TRUE(trace.Contains(std::string(c.operation) + " : pPortInterface is NULL")) << trace.Text();
    }
    kvx::XTraceLog::CloseLog(missing);
}

TEST_F(PortListMngTest, PortListsComeInKindOrderFromWhatEachKindProvides) {
    EXPECT_EQ(mng.GetPortList(0x7F).GetCount(), 0);
    auto provide = [](const char* name) {
        return [name](int, kvx::XStringWList& names) { names.Add(Widen(name)); };
    };
    mng.SetPortListProvider(kvx::kPortNetwork, provide("192.168.0.20"));
    mng.SetPortListProvider(kvx::kPortParallel, provide("LPT1"));
    mng.SetPortListProvider(kvx::kPortBluetooth, provide("COM9"));
    mng.SetPortListProvider(kvx::kPortSerial, provide("COM1"));
    mng.SetPortListProvider(kvx::kPortUsb, provide("USB01:"));
    const kvx::XStringWList all = mng.GetPortList(0x7F);
    ASSERT_EQ(all.GetCount(), 5);
    const char* expected[] = {"USB01:", "COM1", "COM9", "LPT1", "192.168.0.20"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(kvx::Narrow(all.GetAt(i)), expected[i]);
    const kvx::XStringWList some = mng.GetPortList(kvx::kPortSerial | kvx::kPortWifi);
    ASSERT_EQ(some.GetCount(), 2);
    EXPECT_EQ(kvx::Narrow(some.GetAt(0)), "COM1");
}

class RecordingSwitch : public kvx::CDriverPortSwitch {
public:
    void Park(const kvx::XStringW& name) override { calls.push_back("park " + kvx::Narrow(name)); }
    void Restore(const kvx::XStringW& name) override { calls.push_back("restore " + kvx::Narrow(name)); }
    std::vector<std::string> calls;
};

TEST_F(PortListMngTest, SpoolerQueuesAreParkedOnlyForSerialAndParallelAndComeBackAfterAFailedOpen) {
    RecordingSwitch spooler;
    mng.SetDriverPortSwitch(&spooler);
    // COM3 maps to no device in an empty device folder, so its open fails.
    mng.SetDeviceNameMap(std::make_shared<kvx::CDeviceNameMap>("/nonexistent-dev", "/nonexistent-sys"));
    const int com = mng.Create(kvx::kPortSerial, Widen("COM3:9600"));
    EXPECT_EQ(mng.OpenPort(com), 0);
    EXPECT_EQ(spooler.calls, (std::vector<std::string>{"park COM3", "restore COM3"}));
    spooler.calls.clear();
    mng.Find(com)->SetFreeDriverPort(false);
    mng.OpenPort(com);
    EXPECT_TRUE(spooler.calls.empty());
    const int net = mng.Create(kvx::kPortNetwork, Widen("127.0.0.1:1"));
    mng.Find(net)->SetUsePing(false);
    mng.Find(net)->SetAliveCheck(100, 800, 3);
    mng.OpenPort(net);
    EXPECT_TRUE(spooler.calls.empty());
}

TEST_F(PortListMngTest, RawByteLogGetsEveryByteWrittenWhenItsMarkerIsPresent) {
    namespace fs = std::filesystem;
    const fs::path marker = fs::path(kvx::XTraceLog::HomeFolder()) / "trace.bin";
    std::ofstream(marker).put('\n');
    ASSERT_TRUE(peer.Start());
    const int id = CreateOpenable();
    fs::remove(marker);
    EXPECT_TRUE(mng.GetRawByteLogging());
    ASSERT_EQ(mng.OpenPort(id), 1);
    const std::uint8_t bytes[] = {0x02, 'R', 'A', 'W', 0x03};
    EXPECT_EQ(mng.Write(bytes, 5, id), 5);
    const std::string path = kvx::XTraceLog::CurrentFile(id + kvx::kByteLogOffset);
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("NetPRN"), std::string::npos);
    std::ifstream in(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find("\x02RAW\x03"), std::string::npos);
    EXPECT_EQ(mng.ClosePort(id), 0);
}

} // namespace
