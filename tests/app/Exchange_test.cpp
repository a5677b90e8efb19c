/*
 * Checks ExchangeReply, which writes a request through the fake port and collects the reply into a
 * caller's buffer. A table of scripted reply chunks is combined with header, terminator,
 * minimum-count and capacity settings. Each table case runs twice, with and without the fake's
 * read thread. Each run checks the collected bytes, that nothing lands past the capacity, whether
 * the call waited out its 1000 ms time-out, and that the fake holds no pending bytes afterwards.
 * Separate tests cover stale bytes, failing writes, a closed port and a late reply.
 */
#include "AppFixture.h"

#include <string>
#include <vector>

namespace marlinq::test {
namespace {

// One scripted exchange: the reply chunks the fake sends, the settings handed to ExchangeReply,
// and the outcome expected.
struct ExchangeCase {
    const char* what;
    std::vector<std::string> chunks; // one per read
    // The table passes -1 where no minimum count applies.
    int minCount;
    std::string header;
    std::string terminator;
    // Size handed to ExchangeReply as the reply buffer's capacity.
    int capacity;
    std::string expected;
    // True when the call is expected to last the whole 1000 ms time-out rather than return early.
    bool runsToTimeout;
    const char* expectedWithoutThread = nullptr; // reads of `want` bytes see less at once; null: the same
};

// Lets gtest print a parameter as its description alone, so failure messages name the case.
void PrintTo(const ExchangeCase& c, std::ostream* os) {
    *os << c.what;
}

class ExchangeReplyCases : public AppFixture, public ::testing::WithParamInterface<ExchangeCase> {};

// Empty header or terminator strings become nullptr, so such cases pass a null pointer with length
// 0.
const std::uint8_t* Ptr(const std::string& s) {
    return s.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(s.data());
}

TEST_P(ExchangeReplyCases, CollectsTheReply) {
    const ExchangeCase& c = GetParam();
    // The same script runs in both read modes, because the fake's reads without a thread can
    // deliver fewer bytes at once.
    for (bool readThread : {true, false}) {
        SCOPED_TRACE(readThread ? "with read thread" : "without read thread");
        fake.readThread = readThread;
        auto& step = fake.ExpectWrite("REQ");
        for (const std::string& chunk : c.chunks)
            step.Reply(chunk);
        // Eight guard bytes of 0xEE follow the capacity, so a write past it shows up at
        // reply[capacity].
        std::vector<std::uint8_t> reply(static_cast<std::size_t>(c.capacity) + 8, 0xEE);
        const std::uint64_t start = Now();
        const int n = ExchangeReply(reinterpret_cast<const std::uint8_t*>("REQ"), 3, 1000, c.minCount,
                                    Ptr(c.header), static_cast<int>(c.header.size()), Ptr(c.terminator),
                                    static_cast<int>(c.terminator.size()), reply.data(), c.capacity);
        const std::uint64_t elapsed = Now() - start;
        ASSERT_GE(n, 0);
        const std::string expected =
            (!readThread && c.expectedWithoutThread) ? std::string(c.expectedWithoutThread) : c.expected;
        EXPECT_EQ(std::string(reply.begin(), reply.begin() + n), expected);
        EXPECT_EQ(reply[static_cast<std::size_t>(c.capacity)], 0xEE) << "wrote past the reply's capacity";
        // 1000 is the time-out passed to ExchangeReply above.
        if (c.runsToTimeout)
            EXPECT_GE(elapsed, 1000u);
        else
            EXPECT_LT(elapsed, 1000u);
        EXPECT_EQ(fake.Pending(), 0u) << "what the exchange left behind is cleared";
    }
}

// Example: with terminator "\r\n", "AB\r\r\n" keeps all five bytes yet runs to the time-out,
// because the second CR breaks the partial match. With capacity 4, "0123456789\r\n" yields "0123"
// and returns without waiting. With minimum count 3, "\r\nA\r\n" ignores the line end at offset 0
// and ends on the second one. With header "XY", the chunks A,X,B,Y,1 keep only X, Y and the byte
// after them.
INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeReplyCases,
    ::testing::Values(
        ExchangeCase{
            "second CR resets the terminator match", {"AB\r\r\n"}, -1, "", "\r\n", 64, "AB\r\r\n", true},
        ExchangeCase{
            "header bytes found among others", {"A", "X", "B", "Y", "1"}, -1, "XY", "", 64, "XY1", false},
        ExchangeCase{"minimum count without terminator takes the whole read",
                     {"1234567"},
                     2,
                     "",
                     "",
                     64,
                     "1234567",
                     false,
                     "12"},
        ExchangeCase{
            "terminator ends the reply inside a read", {"OK\r\nZZ"}, -1, "", "\r\n", 64, "OK\r\n", false},
        ExchangeCase{"terminator split over two reads", {"OK\r", "\n"}, -1, "", "\r\n", 64, "OK\r\n", false},
        ExchangeCase{"reply without a line end", {"KR-T520"}, -1, "", "\r\n", 64, "KR-T520", true},
        ExchangeCase{"no reply", {}, -1, "", "\r\n", 64, "", true},
        ExchangeCase{"no reply, minimum count", {}, 1, "", "", 64, "", true},
        ExchangeCase{"reply longer than the buffer", {"0123456789\r\n"}, -1, "", "\r\n", 4, "0123", false},
        ExchangeCase{"minimum count with terminator ignores an early match",
                     {"\r\nA\r\n"},
                     3,
                     "",
                     "\r\n",
                     64,
                     "\r\nA\r\n",
                     false},
        ExchangeCase{"minimum count not reached", {"A"}, 3, "", "", 64, "A", true},
        ExchangeCase{"terminator starting at the minimum count ends at once",
                     {"\r\n"},
                     1,
                     "",
                     "\r\n",
                     64,
                     "\r\n",
                     false},
        ExchangeCase{
            "no terminator, no count: the bytes of one read", {"AB", "CD"}, -1, "", "", 64, "AB", false, "A"},
        ExchangeCase{"header bytes do not end the reply",
                     {"\r\n", "\r\nV1\r\n"},
                     -1,
                     "\r\n",
                     "\r\n",
                     64,
                     "\r\n\r\n",
                     false},
        ExchangeCase{"header never complete", {"AXB"}, -1, "XY", "\r\n", 64, "X", true}),
    [](const auto& testInfo) {
        // gtest needs names of letters, digits and underscores, so every other character becomes
        // '_', e.g. "no reply, minimum count" gives "no_reply__minimum_count".
        std::string name;
        for (const char* p = testInfo.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The unsolicited "stale\r\n" arrives before the request, and the reply holds only the answer to
// the request.
TEST_F(AppFixture, ExchangeDiscardsStaleBytesBeforeTheRequest) {
    fake.Unsolicited("stale\r\n");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
    std::uint8_t reply[64] = {};
    const std::uint8_t term[] = {'\r', '\n'};
    const int n = ExchangeReply(reinterpret_cast<const std::uint8_t*>("^PI0\r\n"), 6, 2000, -1, nullptr, 0,
                                term, 2, reply, 64);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reply), static_cast<std::size_t>(n)), "KR-T520\r\n");
}

// A failed write and a closed port both make ExchangeReply return -1.
TEST_F(AppFixture, ExchangeReportsAWriteThatFails) {
    fake.ExpectWrite("^cp\r\n").FailWrite();
    std::uint8_t reply[8] = {};
    EXPECT_EQ(ExchangeReply(reinterpret_cast<const std::uint8_t*>("^cp\r\n"), 5, 2000, 2, nullptr, 0, nullptr,
                            0, reply, 8),
              -1);
    CCommonPort::Instance().isOpen = false; // a closed port writes nothing
    EXPECT_EQ(ExchangeReply(reinterpret_cast<const std::uint8_t*>("^cp\r\n"), 5, 2000, 2, nullptr, 0, nullptr,
                            0, reply, 8),
              -1);
    const std::uint64_t start = Now();
    // A null request of length 0 is not an error: the call returns 0 after waiting out its 300 ms
    // time-out.
    EXPECT_EQ(ExchangeReply(nullptr, 0, 300, 2, nullptr, 0, nullptr, 0, reply, 8), 0);
    EXPECT_GE(Now() - start, 300u);
}

// A reply arriving at 900 ms is collected within the 1000 ms time-out, giving the 6 bytes of
// "late\r\n". One arriving at 1500 ms is not, and the result is 0.
TEST_F(AppFixture, ReplyArrivingLateIsStillCollectedWithinTheTimeout) {
    fake.ExpectWrite("Q").ReplyAfter(900, "late\r\n");
    std::uint8_t reply[16] = {};
    const std::uint8_t term[] = {'\r', '\n'};
    EXPECT_EQ(ExchangeReply(reinterpret_cast<const std::uint8_t*>("Q"), 1, 1000, -1, nullptr, 0, term, 2,
                            reply, 16),
              6);
    fake.ExpectWrite("Q").ReplyAfter(1500, "late\r\n");
    EXPECT_EQ(ExchangeReply(reinterpret_cast<const std::uint8_t*>("Q"), 1, 1000, -1, nullptr, 0, term, 2,
                            reply, 16),
              0);
}

} // namespace
} // namespace marlinq::test
