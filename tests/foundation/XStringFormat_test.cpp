#include "foundation/XString.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace kvx {
namespace {

template <typename... Args> std::string W(const char16_t* format, const Args&... args) {
    XStringW s;
    s.Format(format, args...);
    return Narrow(s);
}

template <typename... Args> std::string A(const char* format, const Args&... args) {
    XStringA s;
    s.Format(format, args...);
    return s.c_str();
}

TEST(XStringFormat, NumbersGoThroughPrintf) {
    EXPECT_EQ(W(u"%02X", 10), "0A");
    EXPECT_EQ(W(u"%02x", 255), "ff");
    EXPECT_EQ(W(u"%ld", 123456L), "123456");
    EXPECT_EQ(W(u"%d", -5), "-5");
    EXPECT_EQ(W(u"%i|%u", 7, 8u), "7|8");
    EXPECT_EQ(W(u"%5.2f", 3.14159), " 3.14");
    EXPECT_EQ(W(u"%-4d|", 7), "7   |");
    EXPECT_EQ(W(u"%+d", 7), "+7");
    EXPECT_EQ(W(u"%o", 8), "10");
    EXPECT_EQ(W(u"%#x", 255), "0xff");
    EXPECT_EQ(W(u"%g", 0.5), "0.5");
    EXPECT_EQ(W(u"%.3e", 1234.5), "1.234e+03");
    EXPECT_EQ(W(u"%d.%d.%d.%d:%d", 192, 168, 0, 1, 9100), "192.168.0.1:9100");
    EXPECT_EQ(A("%02d%02d_%02d%02d", 1, 2, 3, 4), "0102_0304");
}

TEST(XStringFormat, IntegerWidthsFollowTheirCTypes) {
    // A negative int in hex is its 32-bit pattern, as the C runtime prints it.
    EXPECT_EQ(W(u"%X", -1), "FFFFFFFF");
    EXPECT_EQ(W(u"%I64X", static_cast<std::int64_t>(-1)), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(W(u"%llu", static_cast<std::uint64_t>(18446744073709551615ULL)), "18446744073709551615");
    EXPECT_EQ(W(u"%lld", static_cast<std::int64_t>(-9000000000LL)), "-9000000000");
    EXPECT_EQ(W(u"%hX", -1), "FFFF");
    EXPECT_EQ(W(u"%02hhX", 0x1FF), "FF");
    EXPECT_EQ(W(u"%zu", sizeof(int)), "4");
    EXPECT_EQ(W(u"%d", static_cast<unsigned char>(200)), "200");
    EXPECT_EQ(W(u"%d", true), "1");
}

TEST(XStringFormat, StarTakesWidthFromTheArguments) {
    EXPECT_EQ(W(u"[%*d]", 4, 7), "[   7]");
    EXPECT_EQ(W(u"[%.*f]", 1, 2.25), "[2.2]");
}

TEST(XStringFormat, CharactersAndTexts) {
    EXPECT_EQ(W(u"%c%C", 'A', u'B'), "AB");
    EXPECT_EQ(W(u"%s|%S", "narrow", u"wide"), "narrow|wide");
    EXPECT_EQ(W(u"%5s|%-3c|", "x", 'y'), "x|y|"); // width is ignored for c and s
    EXPECT_EQ(A("%s-%s", "a", u"b"), "a-b");
    // Narrow bytes widen as Latin-1 into a wide string.
    XStringW w;
    w.Format(u"%s", "\xE9");
    EXPECT_EQ(w, u"\u00e9");
    // A wide character with no Latin-1 form narrows to '?'.
    EXPECT_EQ(A("%s", u"\uD55C"), "?");
    EXPECT_EQ(W(u"%c", 0), ""); // a NUL character would end the text early
    EXPECT_EQ(A("%C", u'\uD55C'), "?");
    EXPECT_EQ(W(u"%C", u'\uD55C'), "\xED\x95\x9C");
}

TEST(XStringFormat, WholeStringObjects) {
    const XStringW name(u"CPortNet");
    EXPECT_EQ(W(u"<%@>", name), "<CPortNet>");
    EXPECT_EQ(W(u"<%@>", XStringW()), "<>");
    EXPECT_EQ(A("<%@>", XStringA("a")), "<a>");
    EXPECT_EQ(W(u"%@\\%@", XStringW(u"C:"), XStringW(u"Log")), "C:\\Log");
    // A narrow string given to the wide formatter still shows its text.
    EXPECT_EQ(W(u"%@", XStringA("mixed")), "mixed");
}

TEST(XStringFormat, MissingOrMisfitArgumentsPrintNothing) {
    struct Case {
        std::string got;
        const char* expected;
    };
    const char* nullText = nullptr;
    const Case cases[] = {
        {W(u"a%db"), "ab"},          // no argument left
        {W(u"%d-%d", 1), "1-"},      // second one missing
        {W(u"%s|", nullText), "|"},  // null pointer
        {W(u"%d|", "text"), "|"},    // text where a number is due
        {W(u"%f|%d", 5, 6), "|6"},   // integer for a double is used up but not printed
        {W(u"%s|%d", 3, 4), "|4"},   // number for a text
        {W(u"%c|", 1.5), "|"},       // double for a character
        {W(u"100%"), "100"},         // lone '%' at the end
        {W(u"5%% done"), "5% done"}, // escaped
        {W(u"%5"), ""},              // cut-off conversion
        {A("%yd", 3), "3"},          // an unknown letter is only collected
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(XStringFormat, AppendFormatKeepsAndFormatReplaces) {
    XStringW s(u"head ");
    s.AppendFormat(u"%d", 1);
    EXPECT_EQ(Narrow(s), "head 1");
    s.Format(u"%d", 2);
    EXPECT_EQ(Narrow(s), "2");
    // The string's own text as an argument survives the rewrite.
    s.Format(u"[%@]", s);
    EXPECT_EQ(Narrow(s), "[2]");
    s = u"x";
    s.AppendFormat(u"%@%@", s, s);
    EXPECT_EQ(Narrow(s), "xxx");
}

TEST(XStringFormat, OverlongConversionIsCutAtTheBuffer) {
    const std::string s = W(u"%300d", 1);
    EXPECT_EQ(s.size(), 255u); // 299 blanks and "1" do not fit in 256 characters
    EXPECT_EQ(s.find_first_not_of(' '), std::string::npos);
}

TEST(XStringFormat, GrowsExactlyForTheResult) {
    XStringA s;
    s.Format("%s", "12345");
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(s.GetCapacity(), 5);
}

} // namespace
} // namespace kvx
