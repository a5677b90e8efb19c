// The UDP socket over loopback: what Send reports, and that the receive thread hands over every
// datagram that waited, each on its own.
#include "foundation/XUdpSocket.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using kvx::XUdpSocket;
// The four octets of loopback, used as both the local and the remote address.
constexpr XUdpSocket::Address kLoopback = {127, 0, 0, 1};

// A plain socket on a free loopback port, to send to the socket under test and receive from it.
class Peer {
public:
    Peer() {
        // Failed calls in this constructor are not checked; a broken peer shows up as failed sends
        // or "<nothing>".
        m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // sin_port is still 0, so the system picks a free port; getsockname then reads it back.
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t length = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length);
        m_port = ntohs(a.sin_port);
        // The two-second timeout lets Receive return "<nothing>" instead of blocking a failing
        // test.
        const timeval timeout{2, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~Peer() { close(m_fd); }
    int Port() const { return m_port; }
    void SendTo(int port, const std::string& bytes) const {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        ASSERT_EQ(sendto(m_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a),
                  static_cast<ssize_t>(bytes.size()));
    }
    std::string Receive() const {
        char buffer[2048];
        const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
        return got < 0 ? "<nothing>" : std::string(buffer, static_cast<std::size_t>(got));
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Gathers what the socket's receive thread hands over. The mutex guards both vectors between that
// thread and the test thread.
class Collector {
public:
    XUdpSocket::ReceiveCallback Callback() {
        return [this](const std::uint8_t* data, int length, int tag) {
            std::lock_guard lock(m_mutex);
            m_datagrams.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
            m_tags.push_back(tag);
            m_changed.notify_all();
        };
    }
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // Returns after five seconds even with fewer datagrams, so a test fails on content instead
        // of hanging; it returns a copy.
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_datagrams.size() >= count; });
        return m_datagrams;
    }
    std::vector<int> Tags() {
        std::lock_guard lock(m_mutex);
        return m_tags;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_datagrams;
    std::vector<int> m_tags;
};

TEST(XUdpSocket, SendReportsBytesSentAndZeroWithoutSocketOrData) {
    Peer peer;
    XUdpSocket socket;
    const std::uint8_t probe[] = {'F', 'I', 'N', 'D'};
    // Send returns 0 when there is no socket, a length of 0 or below, null data, or after Close.
    EXPECT_EQ(socket.Send(4, probe), 0); // no socket yet
    ASSERT_TRUE(socket.Create(kLoopback, 0, kLoopback, peer.Port()));
    EXPECT_NE(socket.LocalPort(), 0);
    EXPECT_EQ(socket.Send(4, probe), 4);
    EXPECT_EQ(peer.Receive(), "FIND");
    EXPECT_EQ(socket.Send(0, probe), 0);
    EXPECT_EQ(socket.Send(-1, probe), 0);
    EXPECT_EQ(socket.Send(4, nullptr), 0);
    socket.Close();
    EXPECT_TRUE(socket.IsClosed());
    EXPECT_EQ(socket.Send(4, probe), 0);
}

TEST(XUdpSocket, SendErrorGivesMinusOne) {
    XUdpSocket socket;
    // Port 0 is no destination: the system refuses the datagram.
    ASSERT_TRUE(socket.Create(kLoopback, 0, kLoopback, 0));
    const std::uint8_t probe[] = {'F', 'I', 'N', 'D'};
    EXPECT_EQ(socket.Send(4, probe), -1);
}

TEST(XUdpSocket, AddressNotOfThisMachineCannotBeBound) {
    XUdpSocket socket;
    // The address is not assigned to this machine, so binding fails and the socket stays unopened;
    // starting the thread and sending are then refused too.
    EXPECT_FALSE(socket.Create({192, 0, 2, 1}, 0, kLoopback, 9));
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_FALSE(socket.StartReceiveThread());
    const std::uint8_t probe[] = {'F'};
    EXPECT_EQ(socket.Send(1, probe), 0);
}

TEST(XUdpSocket, DatagramsThatWaitedTogetherAreHandedOverOneByOne) {
    Peer peer;
    XUdpSocket socket;
    ASSERT_TRUE(socket.Create(kLoopback, 0, kLoopback, peer.Port()));
    socket.SetTag(7);
    Collector collector;
    socket.SetReceiveCallback(collector.Callback());
    // All of them wait in the socket before its thread starts reading; the empty one is skipped.
    for (const std::string& d : {std::string("IMIN-one"), std::string(), std::string("SETC-two"),
                                 std::string(2000, 'x'), std::string("last")})
        peer.SendTo(socket.LocalPort(), d);
    // Lets every datagram queue in the socket before the thread starts, so they are all read back
    // to back.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(socket.StartReceiveThread());
    // Four, not five, because the empty datagram is not handed over.
    const auto got = collector.WaitFor(4);
    // A datagram longer than one read is cut to that read's size.
    EXPECT_EQ(got, (std::vector<std::string>{"IMIN-one", "SETC-two",
                                             std::string(XUdpSocket::kMaxDatagram, 'x'), "last"}));
    // Every callback gets the tag set by SetTag.
    EXPECT_EQ(collector.Tags(), std::vector<int>(4, 7));
}

TEST(XUdpSocket, NothingIsHandedOverAfterClose) {
    Peer peer;
    XUdpSocket socket;
    ASSERT_TRUE(socket.Create(kLoopback, 0, kLoopback, peer.Port()));
    const int port = socket.LocalPort();
    Collector collector;
    socket.SetReceiveCallback(collector.Callback());
    ASSERT_TRUE(socket.StartReceiveThread());
    peer.SendTo(port, "before");
    EXPECT_EQ(collector.WaitFor(1).size(), 1u);
    const auto start = std::chrono::steady_clock::now();
    socket.Close(); // the thread waits without limit: closing must wake it
    // Close must return well inside the two seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    peer.SendTo(port, "after");
    // WaitFor(1) returns at once, since one datagram is already held; the sleep gives a stray
    // delivery of "after" time to arrive and be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(collector.WaitFor(1).size(), 1u);
}

} // namespace
