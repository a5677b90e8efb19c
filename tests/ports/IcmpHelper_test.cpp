/*
 * Checks that the ping helper gets a round trip from the loopback address within the timeout, that
 * an address parsed with leading zeros is pinged as parsed, and that anything but a dotted
 * four-part IPv4 address gives -1.
 */
#include "ports/IcmpHelper.h"
#include "ports/PortNames.h"

#include <gtest/gtest.h>

namespace {

TEST(IcmpHelper, LoopbackAnswersWhenIcmpSocketsAreAllowed) {
    if (!kvx::CIcmpHelper::IsAvailable())
        GTEST_SKIP() << "no ping socket and no raw socket for this user";
    // The round trip must be non-negative and below the 2000 timeout that was passed in.
    const int rtt = kvx::CIcmpHelper::Ping(kvx::Widen("127.0.0.1"), 2000);
    EXPECT_GE(rtt, 0);
    EXPECT_LT(rtt, 2000);
}

TEST(IcmpHelper, AnAddressReadWithLeadingZerosIsPingedAsRead) {
    if (!kvx::CIcmpHelper::IsAvailable())
        GTEST_SKIP() << "no ping socket and no raw socket for this user";
    // The port name grammar takes "127.000.000.001"; the ping goes to the address it read.
    kvx::NetPortName name;
    // The parsed name carries the address in host byte order, and that number is passed to Ping
    // directly.
    ASSERT_TRUE(kvx::ParseNetPortName(kvx::Widen("127.000.000.001:9100"), name));
    EXPECT_GE(kvx::CIcmpHelper::Ping(name.hostOrderAddress, 2000), 0);
}

TEST(IcmpHelper, AnythingButADottedAddressGivesMinusOne) {
    // Empty text, a host name, an octet above 255, an IPv6 address and a three-part address must
    // each give -1.
    for (const char* address : {"", "printer1", "192.168.0.300", "::1", "1.2.3"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(kvx::CIcmpHelper::Ping(kvx::Widen(address), 100), -1);
    }
}

} // namespace
