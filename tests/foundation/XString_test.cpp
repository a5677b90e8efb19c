/*
 * Tests the string class in its wide and narrow forms. An empty string still owns a terminated
 * buffer, capacity grows exactly as far as needed, copies are deep and a moved-from string stays
 * usable. Out-of-range positions and null texts are tolerated. Further groups cover substrings and
 * search, in-place editing, number parsing and text checks, and splitting into an XStringWList.
 * Code page conversion goes through a buffer kept inside the string, and the module path is also
 * covered. N narrows wide results so that failures print readable text.
 */
#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kvx {
namespace {

// Narrows to UTF-8 so that EXPECT_EQ shows wide strings as readable text.
std::string N(const XStringW& s) {
    return Narrow(s);
}

// ---- Construction, growth and copies ----

TEST(XStringCore, NewStringIsEmptyButOwnsATerminatedBuffer) {
    const XStringW w;
    const XStringA a;
    ASSERT_NE(w.c_str(), nullptr);
    ASSERT_NE(a.c_str(), nullptr);
    EXPECT_EQ(w.c_str()[0], u'\0');
    EXPECT_EQ(a.c_str()[0], '\0');
    EXPECT_TRUE(w.IsEmpty());
    // An empty string reports capacity 0 even though c_str is not null.
    EXPECT_EQ(w.GetCapacity(), 0);
}

TEST(XStringCore, LengthIsKeptInBytesAndCharacters) {
    const XStringW w(u"abc");
    EXPECT_EQ(w.GetLength(), 3);
    // Byte length counts two bytes for each char16_t, so three characters give 6.
    EXPECT_EQ(w.GetByteLength(), 6);
    const XStringA a("abc");
    EXPECT_EQ(a.GetLength(), 3);
    EXPECT_EQ(a.GetByteLength(), 3);
}

TEST(XStringCore, GrowthIsExactNoDoubling) {
    XStringW w;
    w += u"abcd";
    // Capacity is counted in bytes with no spare room. Four wide characters need 8, one more gives
    // 10, and three more give 16.
    EXPECT_EQ(w.GetCapacity(), 8);
    w += u'e';
    EXPECT_EQ(w.GetCapacity(), 10);
    w += XStringW(u"fgh");
    EXPECT_EQ(w.GetCapacity(), 16);
    EXPECT_EQ(w, u"abcdefgh");
    // Index 8 is byte 16, equal to the capacity, so the terminator lies just past the counted
    // capacity.
    EXPECT_EQ(w.c_str()[8], u'\0');
}

TEST(XStringCore, ShorterAssignmentKeepsBufferAndTerminates) {
    XStringA a("abcdefgh");
    a = "xy";
    EXPECT_EQ(a, "xy");
    EXPECT_EQ(a.GetLength(), 2);
    // After a shorter assignment, every position from the new end up to GetCapacity inclusive must
    // be zero, so no old bytes linger.
    EXPECT_EQ(a.c_str()[2], '\0');
    // The rest of the old text is gone from the kept buffer.
    for (int i = 2; i <= a.GetCapacity(); ++i)
        EXPECT_EQ(a.c_str()[i], '\0') << i;
}

TEST(XStringCore, SelfAssignmentAndSelfAppendKeepTheText) {
    XStringW w(u"hello");
    const XStringW& alias = w;
    // Assigning from an alias of itself must keep the text rather than free it first.
    w = alias;
    EXPECT_EQ(w, u"hello");
    w += alias; // the appended text lives in the buffer being grown
    EXPECT_EQ(w, u"hellohello");
    // The source points into the very buffer being overwritten, so the text must be read before
    // that buffer changes.
    w = w.c_str() + 5; // assigning a tail of its own text
    EXPECT_EQ(w, u"hello");
}

TEST(XStringCore, CopiesAreDeepAndMovesLeaveAUsableEmptyString) {
    XStringA a("one");
    XStringA b(a);
    b.SetAt(0, 'O');
    EXPECT_EQ(a, "one");
    EXPECT_EQ(b, "One");
    // Different buffer addresses show that the copy does not share storage.
    EXPECT_NE(a.c_str(), b.c_str());

    XStringA c(std::move(b));
    EXPECT_EQ(c, "One");
    EXPECT_TRUE(b.IsEmpty()); // NOLINT(bugprone-use-after-move): moved-from stays valid
    b += "again";
    EXPECT_EQ(b, "again");
}

TEST(XStringCore, OutOfRangeAccessIsHarmless) {
    XStringW w(u"ab");
    // GetAt gives 0 outside 0 to length-1, and SetAt changes nothing there.
    EXPECT_EQ(w.GetAt(-1), 0);
    EXPECT_EQ(w.GetAt(2), 0);
    w.SetAt(5, u'x');
    w.SetAt(-1, u'x');
    EXPECT_EQ(w, u"ab");
}

TEST(XStringCore, NullTextsActAsEmpty) {
    XStringW w(static_cast<const char16_t*>(nullptr));
    EXPECT_TRUE(w.IsEmpty());
    w += static_cast<const char16_t*>(nullptr);
    EXPECT_TRUE(w.IsEmpty());
    // A null pointer compares equal to an empty string.
    EXPECT_TRUE(w == static_cast<const char16_t*>(nullptr));
}

TEST(XStringCore, WipeZeroesMemory) {
    char secret[16] = "password";
    SecureWipe(secret, sizeof secret);
    for (const char c : secret)
        EXPECT_EQ(c, '\0');
    SecureWipe(nullptr, 4); // tolerated
}

// ---- Substrings and searching ----

struct MidCase {
    const char16_t* text;
    int start;
    int count;
    const char16_t* expected;
};

// Each MidCase becomes its own test instance.
class XStringMid : public ::testing::TestWithParam<MidCase> {};

TEST_P(XStringMid, GivesThePieceOrNothing) {
    const MidCase& c = GetParam();
    EXPECT_EQ(N(XStringW(c.text).Mid(c.start, c.count)), N(XStringW(c.expected)));
}

// A negative start is clamped to 0 while the count stays 2, so -3,2 gives ab.
INSTANTIATE_TEST_SUITE_P(Cases, XStringMid,
                         ::testing::Values(MidCase{u"abcdef", 2, 0, u"cdef"}, // count 0 runs to the end
                                           MidCase{u"abcdef", 2, 2, u"cd"}, MidCase{u"abcdef", 4, 10, u"ef"},
                                           MidCase{u"abcdef", 6, 0, u""},  // start at the end
                                           MidCase{u"abcdef", 50, 2, u""}, // start past the end
                                           MidCase{u"abcdef", -3, 2, u"ab"}, MidCase{u"", 0, 0, u""}));

TEST(XStringSearch, LeftRightClampToTheText) {
    const XStringA s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(0), "");
    // A negative count acts like 0 and gives an empty string.
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(99), "abcdef");
    EXPECT_EQ(s.Right(0), "");
}

TEST(XStringSearch, FindStartsWithEndsWith) {
    const XStringW s(u"^PI0\r\n^PI0");
    EXPECT_EQ(s.Find(u"PI0"), 1);
    // Searching from 2 skips the match at 1 and finds the one at 7. From 8 or from past the end
    // nothing is found.
    EXPECT_EQ(s.Find(u"PI0", 2), 7);
    EXPECT_EQ(s.Find(u"PI0", 8), -1);
    EXPECT_EQ(s.Find(u"PI0", 100), -1);
    EXPECT_EQ(s.Find(u"xyz"), -1);
    // An empty needle finds nothing, yet StartsWith with an empty prefix is true.
    EXPECT_EQ(s.Find(u""), -1);
    EXPECT_EQ(s.Find(u'\n'), 5);
    EXPECT_EQ(s.Find(u'^', 1), 6);
    EXPECT_TRUE(s.StartsWith(u"^PI"));
    EXPECT_FALSE(s.StartsWith(u"PI"));
    EXPECT_TRUE(s.StartsWith(u""));
    EXPECT_TRUE(s.EndsWith(u"I0"));
    EXPECT_FALSE(XStringW(u"a").StartsWith(u"ab"));
}

// ---- Editing ----

TEST(XStringEdit, ReplaceAndRemoveEveryOccurrence) {
    XStringA s("a--b--c");
    // Replace returns the number of replacements made.
    EXPECT_EQ(s.Replace("--", "+"), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(s.Replace("+", "++"), 2); // the new text is not scanned again
    EXPECT_EQ(s, "a++b++c");
    // Remove returns how many pieces it removed, here the four + signs.
    EXPECT_EQ(s.Remove("+"), 4);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Replace("x", "y"), 0);
    // An empty search text replaces nothing and leaves the string unchanged.
    EXPECT_EQ(s.Replace("", "y"), 0);
    EXPECT_EQ(s, "abc");
    XStringA aaa("aaa");
    // Matches do not overlap. Once the first aa is replaced only one a is left, so aaa becomes ba
    // with a count of 1.
    EXPECT_EQ(aaa.Replace("aa", "b"), 1);
    EXPECT_EQ(aaa, "ba");
}

TEST(XStringEdit, DeleteAndInsertInPlace) {
    XStringW s(u"abcdef");
    s.Delete(1, 2);
    EXPECT_EQ(N(s), "adef");
    // The count is clamped to the end of the text.
    s.Delete(2, 100);
    EXPECT_EQ(N(s), "ad");
    // A start past the end, a negative start and a zero count each leave the text unchanged.
    s.Delete(5, 1);
    s.Delete(-1, 1);
    s.Delete(0, 0);
    EXPECT_EQ(N(s), "ad");
    // Insert at 1 puts the character before the old index 1.
    s.Insert(1, u'X');
    EXPECT_EQ(N(s), "aXd");
    s.Insert(0, u"<<");
    s.Insert(99, u">>"); // past the end: appended
    EXPECT_EQ(N(s), "<<aXd>>");
    s.Insert(2, u"");
    EXPECT_EQ(N(s), "<<aXd>>");
}

TEST(XStringEdit, TrimRemovesCWhiteSpaceOnly) {
    // Trim strips space, tab, CR, LF, VT and FF from both ends but keeps the inner space.
    XStringA s(" \t\r\n ab c \v\f");
    s.Trim();
    EXPECT_EQ(s, "ab c");
    XStringW only(u"   ");
    only.TrimLeft();
    EXPECT_TRUE(only.IsEmpty());
    XStringW keep(u"\u00A0x"); // a non-breaking space is not C white space
    keep.TrimLeft();
    // A length of 2 shows that the U+00A0 was kept.
    EXPECT_EQ(keep.GetLength(), 2);
}

TEST(XStringEdit, CaseChangesTouchAsciiLettersOnly) {
    XStringW s(u"abZ\u00e9\u00c9-1");
    s.MakeUpper();
    // Only a to z change case, and é and É stay as they are in both directions.
    EXPECT_EQ(s, u"ABZ\u00e9\u00c9-1");
    s.MakeLower();
    EXPECT_EQ(s, u"abz\u00e9\u00c9-1");
    EXPECT_EQ(XStringA("Mobile").CompareNoCase("MOBILE"), 0);
    EXPECT_LT(XStringA("abc").CompareNoCase("ABD"), 0);
    // When one string is a prefix of the other, the longer one compares greater.
    EXPECT_GT(XStringA("abcd").CompareNoCase("ABC"), 0);
}

TEST(XStringEdit, AppendLineAddsCrLfToACopy) {
    const XStringW s(u"P1");
    // AppendLine works on a const string and returns a new one.
    EXPECT_EQ(N(s.AppendLine()), "P1\r\n");
    EXPECT_EQ(N(s), "P1");
}

// ---- Number and text tests ----

struct NumberCase {
    const char16_t* text;
    // Expected ToInt result, where -1 marks text the parser rejects.
    int toInt;
    // Expected ToUInt result, held as long long so that the whole unsigned 32-bit range and -1
    // both fit.
    long long toUInt;
};

TEST(XStringNumbers, ToIntAndToUInt) {
    // Only decimal digits are accepted, with a leading minus allowed for ToInt. Spaces, a plus
    // sign, a point or trailing letters all give -1, while leading zeros are fine. ToInt rejects
    // 2147483648 as beyond int. ToUInt accepts up to 4294967295 and rejects negatives and
    // 4294967296.
    const NumberCase cases[] = {
        {u"-12", -12, -1},
        {u"12a", -1, -1},
        {u"0", 0, 0},
        {u"42", 42, 42},
        {u"", -1, -1},
        {u"-", -1, -1},
        {u" 1", -1, -1},
        {u"+5", -1, -1},
        {u"1.5", -1, -1},
        {u"007", 7, 7},
        {u"2147483647", 2147483647, 2147483647LL},
        {u"2147483648", -1, 2147483648LL},
        {u"-2147483648", -2147483647 - 1, -1},
        {u"4294967295", -1, 4294967295LL},
        {u"4294967296", -1, -1},
        {u"99999999999999999999999", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XStringW(c.text).ToInt(), c.toInt) << N(XStringW(c.text));
        EXPECT_EQ(XStringW(c.text).ToUInt(), c.toUInt) << N(XStringW(c.text));
        // The narrow class must parse the same text the same way.
        EXPECT_EQ(XStringA(Narrow(XStringW(c.text)).c_str()).ToInt(), c.toInt);
    }
}

TEST(XStringNumbers, IsNumberFollowsItsPermissions) {
    struct Case {
        const char* text;
        bool point;
        bool sign;
        bool expected;
    };
    // point allows one decimal point and sign allows only a leading minus. At least one digit is
    // needed, so -, . and an empty text fail while -.5 passes.
    const Case cases[] = {
        {"123", false, false, true},  {"1.5", false, false, false}, {"1.5", true, false, true},
        {"1.5.2", true, true, false}, {"-3", false, false, false},  {"-3", false, true, true},
        {"3-", true, true, false},    {"-", true, true, false},     {".", true, true, false},
        {"", true, true, false},      {"-.5", true, true, true},    {"12a", true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XStringA(c.text).IsNumber(c.point, c.sign), c.expected) << c.text;
}

TEST(XStringNumbers, IsAlnumAndIsHexText) {
    EXPECT_TRUE(XStringW(u"abc123").IsAlnum());
    // A leading minus is allowed but an inner one is not, and an empty text or a lone minus does
    // not count.
    EXPECT_TRUE(XStringW(u"-abc").IsAlnum());
    EXPECT_FALSE(XStringW(u"ab-c").IsAlnum());
    EXPECT_FALSE(XStringW(u"a b").IsAlnum());
    EXPECT_FALSE(XStringW(u"").IsAlnum());
    EXPECT_FALSE(XStringW(u"-").IsAlnum());

    struct Case {
        const char16_t* text;
        bool expected;
    };
    // White space between digits is ignored, and the digit count must be even and not zero. 1 B
    // has two digits and passes, while 1B4 has three and fails. A letter past F, or the x of 0x,
    // fails.
    const Case hex[] = {
        {u"1B 40", true}, {u"1B4", false}, {u"  ", false},    {u"", false},   {u"1b40ff", true},
        {u" 0A ", true},  {u"0G", false},  {u"1B\t40", true}, {u"1 B", true}, {u"0x1B", false},
    };
    for (const auto& c : hex)
        EXPECT_EQ(XStringW(c.text).IsHexText(), c.expected) << N(XStringW(c.text));
}

// ---- Split ----

TEST(XStringSplit, KeepsOrSkipsEmptyPieces) {
    struct Case {
        const char16_t* text;
        const char16_t* delimiters;
        bool skipEmpty;
        std::vector<std::string> expected;
    };
    // Each character of the delimiter text is a delimiter of its own. With skipEmpty false, every
    // delimiter ends a piece, so A;;B; gives four pieces including a trailing empty one. An empty
    // text gives no pieces, and an empty delimiter set leaves the text whole.
    const Case cases[] = {
        {u"A;B;C", u";", true, {"A", "B", "C"}},
        {u"A;;B;", u";", true, {"A", "B"}},
        {u"A;;B;", u";", false, {"A", "", "B", ""}},
        {u";A", u";", false, {"", "A"}},
        {u"a,b;c", u",;", true, {"a", "b", "c"}},
        {u"abc", u";", false, {"abc"}},
        {u"abc", u"", false, {"abc"}},
        {u"", u";", false, {}},
        {u";;", u";", true, {}},
    };
    for (const auto& c : cases) {
        const XStringWList list = XStringW(c.text).Split(c.delimiters, c.skipEmpty);
        std::vector<std::string> got;
        for (int i = 0; i < list.GetCount(); ++i)
            got.push_back(N(list.GetAt(i)));
        EXPECT_EQ(got, c.expected) << N(XStringW(c.text)) << " skip " << c.skipEmpty;
    }
}

// ---- Code pages ----

TEST(XStringCodePage, Cp949RoundTrip) {
    const XStringW korean(u"\uD55C\uAE00 ABC");
    // ToMultiByte returns a pointer into a conversion buffer, and GetConversionLength then gives
    // that buffer's byte length.
    const char* bytes = korean.ToMultiByte(949);
    ASSERT_NE(bytes, nullptr);
    // The 8 bytes are four for " ABC" plus two for each of the two Korean characters.
    EXPECT_EQ(korean.GetConversionLength(), 8);
    EXPECT_EQ(std::string(bytes), std::string("\xC7\xD1\xB1\xDB ABC"));
    const XStringW back = XStringW::FromCodePage(XStringA(bytes), 949);
    EXPECT_EQ(back, korean);
}

TEST(XStringCodePage, Cp1252RoundTripAndUnmappable) {
    const XStringW text(u"caf\u00e9 \u20ac");
    EXPECT_EQ(std::string(text.ToMultiByte(1252)), "caf\xE9 \x80");
    const XStringA narrow("caf\xE9 \x80");
    const char16_t* wide = narrow.ToMultiByte(1252);
    EXPECT_EQ(std::u16string(wide), std::u16string(u"caf\u00e9 \u20ac"));
    // Going narrow to wide, the length is in bytes: six wide characters at two bytes each give 12.
    EXPECT_EQ(narrow.GetConversionLength(), 12);
    // A character with no form in the code page becomes '?', it is not silently dropped.
    EXPECT_EQ(std::string(XStringW(u"a\uD55Cb").ToMultiByte(1252)), "a?b");
    // FromCodePage on the narrow class converts wide text into the code page.
    EXPECT_EQ(XStringA::FromCodePage(XStringW(u"\u00e9"), 1252), "\xE9");
}

TEST(XStringCodePage, ConversionBufferIsReplacedEachTime) {
    const XStringW text(u"abc");
    // Each call replaces the previous buffer, so the result is copied into a std::string before
    // the next conversion.
    const std::string first = text.ToMultiByte(1252);
    const std::string second = text.ToMultiByte(platform::kCodePageUtf8);
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "abc");
    EXPECT_STREQ(XStringW().ToMultiByte(1252), "");
    EXPECT_STREQ(text.ToMultiByte(12345), ""); // unknown code page: empty, not garbage
}

TEST(XStringCodePage, WidenNarrowAreUtf8) {
    const char* utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const XStringW w = Widen(utf8);
    ASSERT_EQ(w.GetLength(), 5); // the emoji takes a surrogate pair
    EXPECT_EQ(w[1], u'\u00e9');
    EXPECT_EQ(w[2], u'\u20ac');
    EXPECT_EQ(w[3], 0xD83D);
    EXPECT_EQ(Narrow(w), utf8);
    // Broken input never reads past the end and marks the damage.
    EXPECT_EQ(Widen("a\xC3").GetLength(), 2);
    // A stray continuation byte at the start becomes U+FFFD.
    EXPECT_EQ(Widen("\x80z")[0], 0xFFFD);
    EXPECT_EQ(Widen("\xC0\xAF")[0], 0xFFFD); // over-long form
    EXPECT_EQ(Narrow(XStringW(u"\xD800x")), "\xEF\xBF\xBDx");
}

TEST(XStringModule, PathAndFolderNameTheTestProgram) {
    // ModulePath names the running test program, and ModuleFolder is its directory without a
    // trailing slash.
    const std::string path = Narrow(XStringW::ModulePath());
    const std::string folder = Narrow(XStringW::ModuleFolder());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(0, folder.size() + 1), folder + "/");
    EXPECT_NE(path.find("test_foundation"), std::string::npos);
    // The narrow ModuleFolder must give the same folder.
    EXPECT_EQ(std::string(XStringA::ModuleFolder().c_str()), folder);
}

} // namespace
} // namespace kvx
