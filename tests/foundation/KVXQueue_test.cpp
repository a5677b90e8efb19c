/*
 * Tests CKVXQueue, a growable byte buffer that keeps its held bytes at the front and zeros
 * everything between Count() and Capacity(). The cases cover growth when an append does not fit,
 * moving bytes to another queue, taking from the front, prepending, appending text, three ways of
 * emptying, copying and moving, and CKVXData used as a queue. TailIsZero is checked after most
 * changes because given-up bytes must not linger in the buffer.
 */
#include "foundation/KVXQueue.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using kvx::CKVXQueue;

std::vector<std::uint8_t> Sequence(std::size_t n, std::uint8_t first = 0) {
    std::vector<std::uint8_t> v(n);
    // iota on bytes wraps after 255, so long sequences repeat with period 256.
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Copies the held bytes so they can be compared with a vector.
std::vector<std::uint8_t> Held(const CKVXQueue& q) {
    return {q.Data(), q.Data() + q.Count()};
}

// Bytes between count and capacity must be zero: nothing given up may linger.
bool TailIsZero(const CKVXQueue& q) {
    for (std::size_t i = q.Count(); i < q.Capacity(); ++i)
        if (q.Data()[i] != 0)
            return false;
    return true;
}

TEST(KVXQueue, NewQueueHoldsZeroed64ByteBuffer) {
    CKVXQueue q;
    EXPECT_EQ(q.Capacity(), 64u);
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(TailIsZero(q));
}

TEST(KVXQueue, GrowthIsGeometric) {
    struct Case {
        std::size_t initial;
        std::vector<std::size_t> appends;
        std::size_t capacity;
    };
    // The cases fit a new capacity of the larger of what is needed and half as much again as the
    // old capacity: 64 with 40 then 30 needs 70, and 64 * 3 / 2 = 96.
    const Case cases[] = {
        {64, {100}, 100},    // more than half as much again: exactly what is needed
        {64, {64}, 64},      // fits: no growth
        {64, {40, 30}, 96},  // a small overflow grows by half
        {8, {1, 1, 1}, 8},   // small appends inside the capacity
        {0, {5}, 5},         // from an empty buffer
        {64, {0}, 64},       // nothing added, nothing changes
        {4, {3, 2, 10}, 15}, // 4 -> 6 -> 15
    };
    for (const Case& c : cases) {
        CKVXQueue q(c.initial);
        std::size_t total = 0;
        for (std::size_t n : c.appends) {
            // Each append starts where the last one stopped, so appends of 40 and 30 hold 0 to 69
            // and can be compared with Sequence(total).
            const auto bytes = Sequence(n, static_cast<std::uint8_t>(total));
            q.Append(bytes.data(), n);
            total += n;
        }
        EXPECT_EQ(q.Capacity(), c.capacity) << "initial " << c.initial;
        EXPECT_EQ(Held(q), Sequence(total)) << "initial " << c.initial;
        EXPECT_TRUE(TailIsZero(q)) << "initial " << c.initial;
    }
}

// A printer that keeps sending while nothing reads: 4 KiB reads into one queue reallocate only a
// logarithmic number of times, so the whole fill is linear.
TEST(KVXQueue, ManySmallAppendsReallocateRarely) {
    CKVXQueue q;
    const auto block = Sequence(4096, 7);
    int reallocations = 0;
    for (int i = 0; i < 1024; ++i) { // 4 MiB
        const std::size_t before = q.Capacity();
        q.Append(block.data(), block.size());
        reallocations += q.Capacity() != before ? 1 : 0;
    }
    EXPECT_EQ(q.Count(), 4u << 20);
    EXPECT_LE(reallocations, 30);
    // Growth by half can overshoot the 4 MiB held by at most half again.
    EXPECT_LE(q.Capacity(), (4u << 20) * 3 / 2);
    std::vector<std::uint8_t> first(4096);
    // The first block must come out intact after all the reallocations.
    EXPECT_EQ(q.Take(first.data(), first.size()), 4096u);
    EXPECT_EQ(first, block);
}

TEST(KVXQueue, MoveToMovesAtMostWhatIsHeld) {
    struct Case {
        std::size_t held;
        std::size_t asked;
        std::size_t moved;
    };
    // The amount moved is the smaller of held and asked: 30 held and 100 asked moves 30, and an
    // empty source moves nothing.
    const Case cases[] = {{30, 100, 30}, {30, 10, 10}, {30, 30, 30}, {0, 10, 0}, {30, 0, 0}};
    for (const Case& c : cases) {
        CKVXQueue source;
        CKVXQueue target;
        const std::uint8_t marker = 0xEE;
        // The marker shows MoveTo appends after what the target already holds.
        target.Append(&marker, 1);
        const auto bytes = Sequence(c.held);
        source.Append(bytes.data(), bytes.size());

        EXPECT_EQ(source.MoveTo(target, c.asked), c.moved) << c.held << "/" << c.asked;
        EXPECT_EQ(source.Count(), c.held - c.moved);
        std::vector<std::uint8_t> expected{marker};
        expected.insert(expected.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.moved));
        EXPECT_EQ(Held(target), expected);
        EXPECT_EQ(Held(source), std::vector<std::uint8_t>(
                                    bytes.begin() + static_cast<std::ptrdiff_t>(c.moved), bytes.end()));
        EXPECT_TRUE(TailIsZero(source));
    }
}

TEST(KVXQueue, MoveToItselfMovesNothing) {
    CKVXQueue q;
    const auto bytes = Sequence(10);
    q.Append(bytes.data(), bytes.size());
    // A queue moved into itself gives 0 and keeps its bytes unchanged.
    EXPECT_EQ(q.MoveTo(q, 5), 0u);
    EXPECT_EQ(Held(q), bytes);
}

// After taking 10 of 30, bytes 11 to 30 sit at the front and the tail is zero; once empty, Take
// gives 0.
TEST(KVXQueue, TakeLeavesTheRestAtTheFrontAndZeroesTheTail) {
    CKVXQueue q;
    const auto bytes = Sequence(30, 1);
    q.Append(bytes.data(), bytes.size());
    std::uint8_t out[10] = {};
    EXPECT_EQ(q.Take(out, 10), 10u);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 10), Sequence(10, 1));
    EXPECT_EQ(Held(q), Sequence(20, 11));
    EXPECT_TRUE(TailIsZero(q));

    std::uint8_t rest[64] = {};
    EXPECT_EQ(q.Take(rest, 64), 20u);
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.Take(rest, 64), 0u);
}

TEST(KVXQueue, TakeUpToZeroTakesAll) {
    struct Case {
        std::size_t held;
        std::size_t asked;
        std::size_t taken;
    };
    // An asked count of 0 takes everything; larger than held takes only what is held.
    const Case cases[] = {{30, 0, 30}, {30, 5, 5}, {30, 50, 30}, {0, 0, 0}};
    for (const Case& c : cases) {
        CKVXQueue q;
        const auto bytes = Sequence(c.held, 7);
        q.Append(bytes.data(), bytes.size());
        std::vector<std::uint8_t> out(64, 0);
        EXPECT_EQ(q.TakeUpTo(c.asked, out.data()), c.taken) << c.held << "/" << c.asked;
        EXPECT_EQ(
            std::vector<std::uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c.taken)),
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.taken)));
        EXPECT_EQ(q.Count(), c.held - c.taken);
        EXPECT_TRUE(TailIsZero(q));
    }
}

TEST(KVXQueue, PrependPutsBytesInFront) {
    // Capacity 64 prepends in place; capacity 4 forces growth while prepending.
    for (std::size_t capacity : {std::size_t{64}, std::size_t{4}}) { // in place and with growth
        CKVXQueue q(capacity);
        const std::uint8_t tail[] = {4, 5, 6};
        const std::uint8_t head[] = {1, 2, 3};
        q.Append(tail, 3);
        q.Prepend(head, 3);
        EXPECT_EQ(Held(q), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6})) << capacity;
        EXPECT_GE(q.Capacity(), 6u);
        // Prepending zero bytes leaves the count unchanged.
        q.Prepend(head, 0);
        EXPECT_EQ(q.Count(), 6u);
    }
}

TEST(KVXQueue, AppendTextExcludesTheTerminator) {
    CKVXQueue q;
    // The count returned and added excludes the terminator; empty and null text add nothing.
    EXPECT_EQ(q.AppendText("^PI0\r\n"), 6u);
    EXPECT_EQ(q.AppendText(""), 0u);
    EXPECT_EQ(q.AppendText(nullptr), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(q.Data()), q.Count()), "^PI0\r\n");
}

TEST(KVXQueue, ClearResetAndWipe) {
    CKVXQueue q;
    const auto bytes = Sequence(100, 1);
    q.Append(bytes.data(), bytes.size());

    // Wipe keeps the 100-byte buffer, Clear shrinks it to 8, and Reset sets a chosen capacity; all
    // three leave the count at zero and the tail zeroed.
    q.Wipe(); // buffer kept, zeros over what was held
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_EQ(q.Capacity(), 100u);
    EXPECT_TRUE(TailIsZero(q));

    q.Append(bytes.data(), 10);
    q.Clear();
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_EQ(q.Capacity(), 8u);
    EXPECT_TRUE(TailIsZero(q));

    q.Append(bytes.data(), 10);
    q.Reset(32);
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_EQ(q.Capacity(), 32u);
    EXPECT_TRUE(TailIsZero(q));
}

TEST(KVXQueue, CopiesAreIndependent) {
    CKVXQueue a;
    const auto bytes = Sequence(20);
    a.Append(bytes.data(), bytes.size());

    CKVXQueue b(a);
    CKVXQueue c;
    c = a;
    // Changes a after the copies were made, so b and c must still hold all twenty bytes.
    a.Take(nullptr, 5);
    EXPECT_EQ(Held(b), bytes);
    EXPECT_EQ(Held(c), bytes);
    c = c; // self-assignment keeps the bytes
    EXPECT_EQ(Held(c), bytes);
}

TEST(KVXQueue, MovedFromQueueIsEmptyAndUsable) {
    CKVXQueue a;
    const auto bytes = Sequence(20);
    a.Append(bytes.data(), bytes.size());

    // After a move, the moved-from queue is empty and still accepts Append, Take and Prepend.
    CKVXQueue b(std::move(a));
    EXPECT_EQ(Held(b), bytes);
    EXPECT_TRUE(a.IsEmpty()); // NOLINT(bugprone-use-after-move): the moved-from state is defined
    a.Append(bytes.data(), 3);
    EXPECT_EQ(Held(a), Sequence(3));

    CKVXQueue c;
    c = std::move(b);
    EXPECT_EQ(Held(c), bytes);
    EXPECT_TRUE(b.IsEmpty()); // NOLINT(bugprone-use-after-move)
    std::uint8_t out[4];
    EXPECT_EQ(b.Take(out, 4), 0u);
    b.Prepend(bytes.data(), 2);
    EXPECT_EQ(Held(b), Sequence(2));
}

TEST(KVXQueue, DataIsTheSameQueue) {
    // CKVXData starts at the same 64-byte capacity and can move its bytes into a CKVXQueue.
    kvx::CKVXData data;
    EXPECT_EQ(data.Capacity(), 64u);
    CKVXQueue q;
    data.AppendText("abc");
    EXPECT_EQ(data.MoveTo(q, 3), 3u);
    EXPECT_EQ(q.Count(), 3u);
}

} // namespace
