/*
 * Checks the code page helpers: choosing a code page number from a locale name, naming it for
 * iconv, converting UTF-16 text to and from a code page's bytes, a decoding that keeps undecodable
 * bytes, and finding the first character a code page lacks. Only the SystemCodePage tests share
 * state: a process-wide choice and the locale environment variables. They therefore run in a
 * fixture that saves and restores both. Conversions mark lost characters with '?' and return empty
 * output for an unknown code page number.
 */
#include "platform/CodePage.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(CodePage, ForLocale) {
    struct Case {
        const char* locale;
        int codePage;
    };
    // Only the language part decides: the encoding after the dot is ignored, so "ko_KR.UTF-8"
    // still gives 949 and "ja_JP.eucJP" gives 932. en, de, C, POSIX and the empty name all give
    // 1252.
    const Case cases[] = {
        {"ko_KR.UTF-8", 949},  {"ko", 949},     {"ja_JP.eucJP", 932},  {"zh_CN.UTF-8", 936}, {"zh_SG", 936},
        {"zh_TW.Big5", 950},   {"zh_HK", 950},  {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251},      {"bg_BG", 1251},
        {"pl_PL", 1250},       {"cs_CZ", 1250}, {"hu_HU", 1250},       {"el_GR", 1253},      {"tr_TR", 1254},
        {"en_US.UTF-8", 1252}, {"de_DE", 1252}, {"C", 1252},           {"POSIX", 1252},      {"", 1252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePageForLocale(c.locale), c.codePage) << c.locale;
}

TEST(CodePage, IconvNames) {
    EXPECT_EQ(IconvName(949), "CP949");
    EXPECT_EQ(IconvName(kCodePageUtf8), "UTF-8");
    EXPECT_EQ(IconvName(1250), "CP1250");
    EXPECT_EQ(IconvName(1258), "CP1258");
    EXPECT_EQ(IconvName(437), "CP437");
    EXPECT_EQ(IconvName(28591), "ISO-8859-1");
    // Numbers with no iconv name, including 0 and -1, give the empty string rather than a made-up
    // "CP" name.
    EXPECT_EQ(IconvName(1249), "");
    EXPECT_EQ(IconvName(0), "");
    EXPECT_EQ(IconvName(-1), "");
}

// Restores the environment variable and the chosen code page after a case.
class SystemCodePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = SystemCodePage();
        // An unset variable is stored as nullopt, not as an empty string, so TearDown can unset it
        // again instead of leaving it set to empty.
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* v = std::getenv(name);
            m_env.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : m_env) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        SetSystemCodePage(m_saved);
    }
    int m_saved = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_env;
};

TEST_F(SystemCodePageTest, OverrideWinsOverTheLocale) {
    SetSystemCodePage(949);
    EXPECT_EQ(SystemCodePage(), 949);
    SetSystemCodePage(1251);
    EXPECT_EQ(SystemCodePage(), 1251);
}

TEST_F(SystemCodePageTest, DefaultComesFromTheFirstSetLocaleVariable) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_CTYPE", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    // Zero clears the override, so the next SystemCodePage call derives the page from the
    // environment again.
    SetSystemCodePage(0); // forget the choice
    // An empty LC_ALL counts as unset, so LC_CTYPE's Japanese locale wins over LANG and gives 932.
    EXPECT_EQ(SystemCodePage(), 932);
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(SystemCodePage(), 932) << "chosen once, then kept";
    // The new LC_ALL takes effect only after the choice is cleared again: ru_RU gives 1251.
    SetSystemCodePage(0);
    EXPECT_EQ(SystemCodePage(), 1251);
}

TEST(CodePageConvert, RoundTrips) {
    struct Case {
        int codePage;
        std::u16string wide;
        std::string bytes;
    };
    const Case cases[] = {
        {949, u"\uD55C\uAE00", "\xC7\xD1\xB1\xDB"},
        {932, u"\u3042", "\x82\xA0"},
        {1252, u"caf\u00e9 \u20ac", "caf\xE9 \x80"},
        {1251, u"\u0416", "\xC6"},
        {kCodePageUtf8, u"\u00e9\u20ac", "\xC3\xA9\xE2\x82\xAC"},
        {437, u"\u00c7", "\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideToCodePage(c.wide, c.codePage), c.bytes) << c.codePage;
        EXPECT_EQ(CodePageToWide(c.bytes, c.codePage), c.wide) << c.codePage;
    }
}

TEST(CodePageConvert, LossIsMarkedNotHidden) {
    EXPECT_EQ(WideToCodePage(u"a\uD55Cb", 1252), "a?b");
    EXPECT_EQ(WideToCodePage(u"\u00e9", 20127), "?");
    EXPECT_EQ(CodePageToWide("a\xFF"
                             "b",
                             949),
              u"a?b");
    // The trailing lead byte has no second byte, so it decodes to one '?' rather than being
    // dropped.
    EXPECT_EQ(CodePageToWide("ab\xC7", 949), u"ab?") << "a cut-off double-byte character";
    EXPECT_EQ(CodePageToWide("\xFF", kCodePageUtf8), u"?");
}

TEST(CodePageConvert, EmptyOrUnknownGivesEmpty) {
    EXPECT_EQ(WideToCodePage(u"", 949), "");
    EXPECT_EQ(CodePageToWide("", 949), u"");
    // 12345 is not a known code page, so both directions return empty instead of a string of '?'.
    EXPECT_EQ(WideToCodePage(u"abc", 12345), "");
    EXPECT_EQ(CodePageToWide("abc", 12345), u"");
}

TEST(CodePageConvert, LongTextsConvertWhole) {
    std::u16string wide(10000, u'\uD55C');
    const std::string bytes = WideToCodePage(wide, 949);
    // Each of the 10000 characters takes two bytes in 949, so the result must be the whole 20000
    // bytes, not a prefix.
    EXPECT_EQ(bytes.size(), 20000u);
    EXPECT_EQ(CodePageToWide(bytes, 949), wide);
}

// A loaded file's bytes pass through text and back unchanged, whatever they are: every single byte
// value, and runs that are valid, broken or cut-off characters of each code page.
TEST(CodePageKeepingBytes, EveryByteValueComesBackInEveryCodePage) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string pairs; // every byte after every lead byte a double-byte code page might see
    // Lead bytes step by 7 from 0x80 (0x80, 0x87, up to 0xFE, 19 leads), each followed by all 256
    // trail bytes.
    for (int lead = 0x80; lead < 0x100; lead += 7)
        for (int trail = 0; trail < 256; ++trail)
            pairs += {static_cast<char>(lead), static_cast<char>(trail)};
    for (const int codePage : {1252, 1250, 1251, 1253, 1254, 437, 949, 932, 936, 950, 20127, kCodePageUtf8}) {
        SCOPED_TRACE(codePage);
        for (const std::string& bytes :
             {all, pairs, std::string("ab\xC7"), std::string("\x81"), std::string()}) {
            const std::u16string text = CodePageToWideKeepingBytes(bytes, codePage);
            // Whatever the decoding made of a byte, encoding the text again must give the original
            // bytes exactly.
            EXPECT_EQ(WideToCodePage(text, codePage), bytes);
        }
    }
}

TEST(CodePageKeepingBytes, ReadableTextStaysReadableAndOnlyStrangersStandIn) {
    // The five bytes code page 1252 has no character for stand in; the rest decode as ever.
    EXPECT_EQ(CodePageToWideKeepingBytes("caf\xE9\x81\x8D\x8F\x90\x9D\x80", 1252),
              u"caf\u00e9\xDC81\xDC8D\xDC8F\xDC90\xDC9D\u20ac");
    // A byte with no character comes back as 0xDC00 plus its value, so 0xFF becomes 0xDCFF after
    // the decoded character.
    EXPECT_EQ(CodePageToWideKeepingBytes("\xC7\xD1\xFF", 949), u"\uD55C\xDCFF");
    // An embedded NUL is an ordinary character: the length-3 constructors keep it in both strings.
    EXPECT_EQ(CodePageToWideKeepingBytes(std::string("a\0b", 3), 1252), std::u16string(u"a\0b", 3));
    // A stand-in is a byte only where it stands alone: a proper surrogate pair is a character.
    EXPECT_EQ(WideToCodePage(u"\U00010041", 1252), "??") << "D800 DC41 is one character, not an A";
    // A lone 0xDC41 stands for byte 0x41 and is written back as 'A', even in a double-byte code
    // page.
    EXPECT_EQ(WideToCodePage(u"x\xDC41y", 949), "xAy");
}

TEST(CodePageFit, TheFirstCharacterWithoutAFormIsFound) {
    // Returns npos when every character fits, and likewise for the empty string.
    EXPECT_EQ(FirstNotInCodePage(u"caf\u00e9 \u20ac", 1252), std::u16string_view::npos);
    EXPECT_EQ(FirstNotInCodePage(u"ab\uD55Cc", 1252), 2u);
    EXPECT_EQ(FirstNotInCodePage(u"\uD55C\u0E01", 949), 1u);
    // The index counts UTF-16 units: the emoji's surrogate pair starts at 1 and has no form in
    // 949.
    EXPECT_EQ(FirstNotInCodePage(u"a\U0001F600", 949), 1u);
    EXPECT_EQ(FirstNotInCodePage(u"", 1252), std::u16string_view::npos);
}

} // namespace
} // namespace platform
