/*
 * Tests the string list. Add keeps order and stores copies. Reads out of range give empty strings.
 * Find matches exactly or ignoring case and returns the first hit. Copy, assignment and Append are
 * deep, even when a list is given itself. The last test adds from four threads at once and expects
 * no entry to be lost, so Add and GetCount must be usable by concurrent callers.
 */
#include "foundation/XStringList.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace kvx {
namespace {

// Builds a list from literals, wrapping each one in an XStringW before Add.
XStringWList Make(std::initializer_list<const char16_t*> items) {
    XStringWList list;
    for (const char16_t* item : items)
        list.Add(XStringW(item));
    return list;
}

TEST(XStringList, AddKeepsOrderAndCopies) {
    XStringW text(u"first");
    XStringWList list;
    list.Add(text);
    // Changing the source after Add must not change the stored entry, which shows that Add stores
    // a copy.
    text = u"changed";
    list.Add(XStringW(u"second"));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0), u"first");
    EXPECT_EQ(list.ElementAt(1), u"second");
}

TEST(XStringList, OutOfRangeGivesEmptyStrings) {
    const XStringWList list = Make({u"a"});
    EXPECT_TRUE(list.GetAt(1).IsEmpty());
    EXPECT_TRUE(list.GetAt(-1).IsEmpty());
    EXPECT_TRUE(list.ElementAt(7).IsEmpty());
}

TEST(XStringList, FindExactOrIgnoringCase) {
    // com2 appears twice, so the cases show that Find returns the first match, index 1.
    const XStringWList list = Make({u"COM1", u"com2", u"LPT1", u"com2"});
    struct Case {
        const char16_t* text;
        bool ignoreCase;
        int expected;
    };
    const Case cases[] = {
        {u"COM1", false, 0}, {u"com1", false, -1}, {u"com1", true, 0}, {u"COM2", true, 1},
        {u"com2", false, 1}, {u"lpt1", true, 2},   {u"LPT", true, -1}, {u"", false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.Find(c.text, c.ignoreCase), c.expected) << Narrow(XStringW(c.text));
    // A null text finds nothing and gives -1 instead of failing.
    EXPECT_EQ(list.Find(nullptr), -1);
}

TEST(XStringList, RemoveHeadAndRemoveAll) {
    XStringWList list = Make({u"a", u"b", u"c"});
    EXPECT_TRUE(list.RemoveHead());
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0), u"b");
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.RemoveHead());
}

TEST(XStringList, CopiesAreDeep) {
    XStringWList original = Make({u"a", u"b"});
    XStringWList copy(original);
    XStringWList assigned;
    assigned.Add(XStringW(u"old"));
    assigned = original;
    original.RemoveAll();
    original.Add(XStringW(u"z"));
    ASSERT_EQ(copy.GetCount(), 2);
    ASSERT_EQ(assigned.GetCount(), 2);
    EXPECT_EQ(copy.GetAt(1), u"b");
    EXPECT_EQ(assigned.GetAt(0), u"a");
    // Different buffer addresses show that the copy and the assigned list each own their text.
    EXPECT_NE(copy.ElementAt(0).c_str(), assigned.ElementAt(0).c_str());

    assigned = assigned; // self-assignment keeps the list (and must not deadlock)
    EXPECT_EQ(assigned.GetCount(), 2);
}

TEST(XStringList, AppendCopiesAnotherList) {
    XStringAList list;
    list.Add(XStringA("x"));
    XStringAList more;
    more.Add(XStringA("y"));
    more.Add(XStringA("z"));
    // Clearing more afterwards must not touch list, so Append copies the entries.
    list.Append(more);
    more.RemoveAll();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(2), "z");
    list.Append(list); // appending itself doubles it rather than looping
    EXPECT_EQ(list.GetCount(), 6);
}

// Four threads each add 500 distinct texts while also reading the count. All 4 × 500 = 2000
// entries must be present, including the last one from thread 3.
TEST(XStringList, ConcurrentAddsAreAllKept) {
    XStringAList list;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&list, t] {
            for (int i = 0; i < 500; ++i) {
                XStringA s;
                s.Format("%d-%d", t, i);
                list.Add(s);
                (void)list.GetCount();
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(list.GetCount(), 2000);
    EXPECT_GE(list.Find("3-499"), 0);
}

} // namespace
} // namespace kvx
