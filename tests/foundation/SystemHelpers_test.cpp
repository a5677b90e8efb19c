// Machine-wide values from the settings store, the system's version code and the version texts.
#include "foundation/CRegHelper.h"
#include "foundation/CWinHelper.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace {

using kvx::XStringW;

// Checks the text parser of the settings store on several cases. Section and value names match
// whatever their case, and spaces around a text value are trimmed. A dword: or qword: prefix marks
// a hex number. The lookup result tells a missing section (NoKey) apart from a missing value in a
// section that exists (NoValue).
TEST(RegStore, TypesOfValuesAndWhatIsMissing) {
    const std::string text = "; machine-wide values\n"
                             "[SOFTWARE\\Korvane\\Marlinq]\n"
                             "Path = /opt/marlinq \n"
                             "Count=dword:0000001A\r\n"
                             "Big=qword:100000000\n"
                             "Huge=dword:123456789\n"
                             "Word=dword:12x\n"
                             "[Other]\nPath=elsewhere\n";
    kvx::RegValue value;
    int size = 0;
    EXPECT_EQ(kvx::ParseRegStore(text, "software\\korvane\\marlinq", "path", value, size),
              kvx::RegLookup::Found);
    EXPECT_EQ(value.type, kvx::kRegSz);
    EXPECT_EQ(value.text, "/opt/marlinq");
    EXPECT_EQ(kvx::ParseRegStore(text, "SOFTWARE\\Korvane\\Marlinq", "Count", value, size),
              kvx::RegLookup::Found);
    EXPECT_EQ(value.type, kvx::kRegDword);
    // dword:0000001A is read as hex, so 0x1A gives 26, and the \r of the CRLF line ending does not
    // spoil the parse.
    EXPECT_EQ(value.number, 26u);
    EXPECT_EQ(kvx::ParseRegStore(text, "SOFTWARE\\Korvane\\Marlinq", "Big", value, size),
              kvx::RegLookup::Found);
    EXPECT_EQ(value.type, kvx::kRegQword);
    // qword: holds more than 32 bits, since hex 100000000 is 2^32.
    EXPECT_EQ(value.number, 0x100000000u);
    EXPECT_EQ(kvx::ParseRegStore(text, "SOFTWARE\\Korvane\\Marlinq", "Huge", value, size),
              kvx::RegLookup::TooLarge);
    // Nine hex digits cannot fit a dword, so the lookup gives TooLarge and sets size to the digit
    // count, 9.
    EXPECT_EQ(size, 9);
    // The entry with the bad hex digit is still Found.
    EXPECT_EQ(kvx::ParseRegStore(text, "SOFTWARE\\Korvane\\Marlinq", "Word", value, size),
              kvx::RegLookup::Found);
    EXPECT_EQ(value.type, kvx::kRegSz); // not a number after all
    EXPECT_EQ(kvx::ParseRegStore(text, "Other", "Path", value, size), kvx::RegLookup::Found);
    EXPECT_EQ(value.text, "elsewhere");
    // The section Other exists but has no Count, so the result is NoValue rather than NoKey.
    EXPECT_EQ(kvx::ParseRegStore(text, "Other", "Count", value, size), kvx::RegLookup::NoValue);
    EXPECT_EQ(kvx::ParseRegStore(text, "Missing", "Path", value, size), kvx::RegLookup::NoKey);
}

// Writes a store file into a fresh temporary directory and reads it through CRegHelper. GetValue
// turns any type into text, so dword ff comes back as 255. GetValueText gives an empty string for
// a non-text value, and GetValueInt fails on a text value. A missing section and a missing file
// both give an empty string.
TEST(RegHelper, ReadsTheStoreFileByType) {
    char dir[] = "/tmp/marlinq-reg-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so dir then holds the real name used for the file and
    // for the later removal.
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/marlinq.conf";
    // The temporary ofstream is flushed and closed at the end of this statement, before the helper
    // reads the file.
    std::ofstream(file) << "[Key]\nText=hello\nNumber=dword:ff\n";
    const kvx::CRegHelper reg(file);
    EXPECT_EQ(reg.GetValue(u"Key", u"Text"), XStringW(u"hello"));
    EXPECT_EQ(reg.GetValue(u"Key", u"Number"), XStringW(u"255"));
    EXPECT_EQ(reg.GetValueType(u"Key", u"Number"), kvx::kRegDword);
    EXPECT_EQ(reg.GetValueText(u"Key", u"Number"), XStringW());
    std::uint64_t number = 0;
    EXPECT_FALSE(reg.GetValueInt(u"Key", u"Text", number));
    EXPECT_TRUE(reg.GetValueInt(u"Key", u"Number", number));
    EXPECT_EQ(number, 255u);
    EXPECT_EQ(reg.GetValue(u"Nope", u"Text"), XStringW());
    EXPECT_EQ(kvx::CRegHelper(std::string(dir) + "/absent.conf").GetValue(u"Key", u"Text"), XStringW());
    ::unlink(file.c_str());
    ::rmdir(dir);

    ::setenv("XDG_CONFIG_DIRS", "/etc/site:/etc/xdg", 1);
    // DefaultStoreFile uses the first entry of the colon-separated XDG_CONFIG_DIRS.
    EXPECT_EQ(kvx::CRegHelper::DefaultStoreFile(), "/etc/site/KORVANE/marlinq.conf");
    ::setenv("XDG_CONFIG_DIRS", "relative", 1);
    // A relative entry is not used, and the result falls back to /etc/xdg.
    EXPECT_EQ(kvx::CRegHelper::DefaultStoreFile(), "/etc/xdg/KORVANE/marlinq.conf");
    ::unsetenv("XDG_CONFIG_DIRS");
}

// CheckOS and GetWindowsVersionCode must agree. GetMajorVer must fill in both parts, and the
// description must contain a kernel part.
TEST(WinHelper, VersionCodeAndTexts) {
    EXPECT_EQ(kvx::CWinHelper::CheckOS(), kvx::CWinHelper::kLaterWorkstation);
    EXPECT_EQ(kvx::GetWindowsVersionCode(), kvx::CWinHelper::kLaterWorkstation);
    // minor starts at -1 so that the check below shows GetMajorVer really wrote it.
    int major = 0, minor = -1;
    EXPECT_TRUE(kvx::CWinHelper::GetMajorVer(major, minor));
    EXPECT_GE(major, 2);
    EXPECT_GE(minor, 0);
    EXPECT_NE(kvx::Narrow(kvx::CWinHelper::GetOsDescription()).find(", kernel "), std::string::npos);

    const std::string version = kvx::Narrow(kvx::GetFileVersionText(XStringW()));
    // The file version must be three or four dot-separated numbers, and the text is printed if it
    // is not.
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+(\.\d+)?)"))) << version;
    EXPECT_EQ(kvx::GetProductVersionText(XStringW()), kvx::GetFileVersionText(XStringW()));
    // Other files carry no version resource here.
    EXPECT_EQ(kvx::GetFileVersionText(XStringW(u"/bin/sh")), XStringW());
    kvx::VersionStrings strings;
    EXPECT_FALSE(kvx::GetVersionStrings(XStringW(u"/bin/sh"), strings));
    // With an empty path GetVersionStrings succeeds, and its file version equals the text from
    // GetFileVersionText.
    ASSERT_TRUE(kvx::GetVersionStrings(XStringW(), strings));
    EXPECT_EQ(strings.productName, XStringW(u"Marlinq"));
    EXPECT_EQ(kvx::Narrow(strings.fileVersion), version);
}

// RunElevated reports a program that cannot start through a non-zero result rather than by
// throwing or hanging.
TEST(WinHelper, RunElevatedReportsAProgramThatCannotStart) {
    kvx::XStringWList arguments;
    arguments.Add(u"1");
    // Whether or not pkexec is installed, a program that does not exist never succeeds.
    EXPECT_NE(kvx::RunElevated(u"/nonexistent", u"DevToggle", arguments), 0);
}

} // namespace
