/*
 * Tests the trace log through its static calls, each test in a fresh temporary home folder: a log
 * is opened per port with a manager level, lines are written with the Trace calls, and the files
 * that appear are read back. The log keeps its state between calls, including open logs, the
 * folder fixed by the first log, and limits. SetUp therefore closes every log before pointing the
 * home at an empty folder, and TearDown closes them again before that folder is removed. The
 * helpers read a log either as raw bytes or as UTF-16LE text split at CR LF.
 */
#include "foundation/XTraceLog.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kvx {
namespace {

namespace fs = std::filesystem;

// The key of the log under test. Tests use kPort + 1 for a second, independent log and kPort +
// kByteLogOffset for the raw-byte log of the same port.
constexpr int kPort = 100;

// A file that cannot be opened gives an empty string, because the iterator over a failed stream
// equals the end iterator at once.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file as text lines; the file is UTF-16LE without a byte-order mark and every line ends in CR LF.
std::vector<std::string> ReadLines(const std::string& path) {
    // A missing file reads as no bytes and so gives no lines.
    const std::string bytes = ReadBytes(path);
    // An odd count means a cut UTF-16 unit; the loop below then ignores the last byte.
    EXPECT_EQ(bytes.size() % 2, 0u) << path;
    std::u16string wide;
    // Each unit is little-endian, low byte first: bytes 0x28 0x00 become 0x0028.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        wide += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
    // Narrowed so that std::regex and find can match; the wide-text test shows the result is
    // UTF-8.
    const std::string text = Narrow(XStringW(std::u16string_view(wide)));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // A trailing fragment without CR LF is kept with a visible suffix, so any check on its
            // content fails instead of passing quietly.
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Names are sorted for a fixed order. The error_code overload does not throw, so a missing folder
// gives an empty list.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TraceLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the Xs and creates the folder, giving every test its own home.
        char templ[] = "/tmp/marlinq-trace-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        m_home = templ;
        // Closing before the home changes means no log left open by an earlier test keeps writing
        // into another folder.
        XTraceLog::CloseAll();
        XTraceLog::SetHomeFolder(m_home);
    }
    void TearDown() override {
        XTraceLog::CloseAll();
        // Reset to empty so that the log is not left pointing at the folder about to be removed.
        XTraceLog::SetHomeFolder("");
        std::error_code ec;
        fs::remove_all(m_home, ec);
    }
    // Creates an empty file in the home. OpenLog checks only for its existence ("trace.txt" for
    // text logs, "trace.bin" for byte logs).
    void Marker(const char* name) { std::ofstream(m_home + "/" + name) << ""; }
    // The folder the log uses when OpenLog is given an empty folder name, as FolderRules checks.
    std::string LogFolder() const { return m_home + "/Log"; }

    std::string m_home;
};

TEST_F(TraceLogTest, AProgramFolderThatCannotBeWrittenSendsLogsToTheUsersStateFolder) {
    // Copied at once, since a later setenv may invalidate the pointer getenv returned.
    const char* previous = std::getenv("XDG_STATE_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_STATE_HOME", m_home.c_str(), 1);
    // An installed program's folder stands for any folder this user cannot write to.
    XTraceLog::SetHomeFolder(m_home + "/not-there");
    // The expected fallback is $XDG_STATE_HOME/marlinq/Log, here inside m_home.
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    XTraceLog::TraceInfo(kPort, "T::Info", 1, u"info");
    // Read while the variable still points at m_home; the variable is restored before the
    // expectations, so a failure cannot leak it into later tests.
    const std::string file = XTraceLog::CurrentFile(kPort);
    if (previous)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(XTraceLog::Folder(), m_home + "/marlinq/Log");
    // rfind with position 0 is a starts-with check.
    EXPECT_EQ(file.rfind(m_home + "/marlinq/Log/port_", 0), 0u) << file;
    EXPECT_TRUE(fs::exists(file));
}

// Level 0 without a marker must not even create the Log folder.
TEST_F(TraceLogTest, LevelZeroWithoutMarkerWritesNothing) {
    XTraceLog::OpenLog(0, kPort, XStringW(u"port"), XStringW());
    EXPECT_FALSE(XTraceLog::Exists());
    EXPECT_FALSE(XTraceLog::Enabled(kPort, 1));
    XTraceLog::TraceInfo(kPort, "CPortNet::Open", 10, u"+(timeout: %d)", 5);
    XTraceLog::TraceError(kPort, "CPortNet::Open", 11, u"- fail");
    XTraceLog::TraceBytes(kPort, reinterpret_cast<const std::uint8_t*>("ab"), 2);
    EXPECT_FALSE(fs::exists(LogFolder()));
    EXPECT_TRUE(FilesIn(m_home).empty());
}

struct LevelCase {
    bool marker;
    int managerLevel;
    // Level 1 writes info and error lines; level 2 adds detail lines.
    int expectedLevel;
    std::vector<std::string> expectedKinds; // which of info/detail/error lines appear
};

// Combines the fixture with a parameter, so each case gets its own fresh home.
class TraceLevels : public TraceLogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TraceLevels, MarkerRaisesTheLevelByOne) {
    const LevelCase& c = GetParam();
    if (c.marker)
        Marker("trace.txt");
    XTraceLog::OpenLog(c.managerLevel, kPort, XStringW(u"port"), XStringW());
    EXPECT_EQ(XTraceLog::Level(kPort), c.expectedLevel);
    XTraceLog::TraceInfo(kPort, "T::Info", 1, u"info");
    XTraceLog::TraceDetail(kPort, "T::Detail", 2, u"detail");
    XTraceLog::TraceError(kPort, "T::Error", 3, u"error");
    std::vector<std::string> kinds;
    const std::string file = XTraceLog::CurrentFile(kPort);
    if (!file.empty()) {
        // The text after the last space is the message, here one of "info", "detail" or "error".
        for (const std::string& line : ReadLines(file))
            kinds.push_back(line.substr(line.rfind(' ') + 1));
    }
    EXPECT_EQ(kinds, c.expectedKinds);
}

// For example, {true, 1, 2}: the marker raises level 1 to 2, so detail appears. {true, 2, 2} shows
// that the marker does not raise the level past 2.
INSTANTIATE_TEST_SUITE_P(Cases, TraceLevels,
                         ::testing::Values(LevelCase{false, 0, 0, {}},
                                           LevelCase{true, 0, 1, {"info", "error"}},
                                           LevelCase{false, 1, 1, {"info", "error"}},
                                           LevelCase{true, 1, 2, {"info", "detail", "error"}},
                                           LevelCase{false, 2, 2, {"info", "detail", "error"}},
                                           LevelCase{true, 2, 2, {"info", "detail", "error"}}));

TEST_F(TraceLogTest, LineFormatAndFileName) {
    XTraceLog::OpenLog(1, kPort, XStringW(u"marlinq.exe"), XStringW());
    // The clock is read before and after writing, because the minute may tick between the two;
    // either stamp is accepted.
    const std::time_t before = std::time(nullptr);
    XTraceLog::TraceInfo(kPort, "CPortListMng::Create", 231, u"+<portId : %d, deviceId : %d>", 100, 0);
    // %@ takes an XStringW argument, as here.
    XTraceLog::TraceError(kPort, "CPortListMng::Create", 240, u"- fail portId : %d, name %@", 100,
                          XStringW(u"COM1"));
    const std::time_t after = std::time(nullptr);

    const std::string file = XTraceLog::CurrentFile(kPort);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(fs::path(file).parent_path().string(), LogFolder());
    EXPECT_EQ(XTraceLog::Folder(), LogFolder());
    // ".exe" is dropped from the name; the stamp is the local month, day, hour and minute.
    auto stamp = [](std::time_t t) {
        std::tm tm{};
        localtime_r(&t, &tm);
        char buf[64];
        // For example, 5 March at 09:07 gives "marlinq_0305_0907.log".
        std::snprintf(buf, sizeof buf, "marlinq_%02d%02d_%02d%02d.log", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                      tm.tm_min);
        return std::string(buf);
    };
    const std::string name = fs::path(file).filename().string();
    EXPECT_TRUE(name == stamp(before) || name == stamp(after)) << name;

    const std::string bytes = ReadBytes(file);
    ASSERT_GE(bytes.size(), 2u);
    // The first unit is the '(' that opens the timestamp, which shows the file starts with no
    // byte-order mark.
    EXPECT_EQ(bytes[0], '(') << "no byte-order mark";
    EXPECT_EQ(bytes[1], '\0');
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // The form is "(HH:MM:SS.mmm) function(line) : message"; error lines put "<ERROR> " before the
    // message.
    const std::regex info(
        R"(\(\d\d:\d\d:\d\d\.\d\d\d\) CPortListMng::Create\(231\) : \+<portId : 100, deviceId : 0>)");
    const std::regex error(
        R"(\(\d\d:\d\d:\d\d\.\d\d\d\) CPortListMng::Create\(240\) : <ERROR> - fail portId : 100, name COM1)");
    EXPECT_TRUE(std::regex_match(lines[0], info)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], error)) << lines[1];
}

TEST_F(TraceLogTest, FilesAreReadableByTheOwnerOnly) {
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    XTraceLog::TraceInfo(kPort, "T", 1, u"x");
    const auto file = fs::status(XTraceLog::CurrentFile(kPort)).permissions();
    const auto folder = fs::status(LogFolder()).permissions();
    // Group and others bits must be clear on both the file and its folder.
    EXPECT_EQ(file & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(folder & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(TraceLogTest, WideTextIsWrittenAsUtf16) {
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    XTraceLog::TraceInfo(kPort, "T", 1, u"\uD55C\uAE00");
    const std::vector<std::string> lines = ReadLines(XTraceLog::CurrentFile(kPort));
    ASSERT_EQ(lines.size(), 1u);
    // The UTF-8 form of the two characters after narrowing, which proves the file held their
    // UTF-16 units.
    EXPECT_NE(lines[0].find("\xED\x95\x9C\xEA\xB8\x80"), std::string::npos);
}

TEST_F(TraceLogTest, FolderRules) {
    struct Case {
        std::string given;
        std::string expected;
    };
    // Relative names resolve against the home, a trailing slash is dropped, and absolute paths are
    // kept.
    const std::string absolute = m_home + "/abs";
    const Case cases[] = {
        {"", m_home + "/Log"},      {"Traces", m_home + "/Traces"}, {"Traces/", m_home + "/Traces"},
        {absolute + "/", absolute}, {absolute, absolute},
    };
    for (const auto& c : cases) {
        // Each case starts with no log open, because the previous iteration closed both, so this
        // folder is honoured.
        XTraceLog::OpenLog(1, kPort, XStringW(u"port"), Widen(c.given));
        EXPECT_EQ(XTraceLog::Folder(), c.expected) << c.given;
        // The first log fixes the folder for all that follow.
        XTraceLog::OpenLog(1, kPort + 1, XStringW(u"other"), Widen("Elsewhere"));
        EXPECT_EQ(XTraceLog::Folder(), c.expected) << c.given;
        // Writing shows that the second log really creates its file in the fixed folder.
        XTraceLog::TraceInfo(kPort + 1, "T", 1, u"x");
        EXPECT_TRUE(fs::exists(XTraceLog::CurrentFile(kPort + 1))) << c.given;
        XTraceLog::CloseLog(kPort);
        XTraceLog::CloseLog(kPort + 1);
        EXPECT_FALSE(XTraceLog::Exists()) << "the last close deletes the log";
    }
}

TEST_F(TraceLogTest, CloseLogDropsLinesAndKeepsOthers) {
    // Two ports show that closing one leaves the other open.
    XTraceLog::OpenLog(1, kPort, XStringW(u"a"), XStringW());
    XTraceLog::OpenLog(1, kPort + 1, XStringW(u"b"), XStringW());
    XTraceLog::CloseLog(kPort);
    EXPECT_TRUE(XTraceLog::Exists());
    EXPECT_FALSE(XTraceLog::Enabled(kPort, 1));
    EXPECT_TRUE(XTraceLog::Enabled(kPort + 1, 1));
    // A line for a closed port is dropped without creating a file, so CurrentFile stays empty.
    XTraceLog::TraceInfo(kPort, "T", 1, u"dropped");
    EXPECT_EQ(XTraceLog::CurrentFile(kPort), "");
    XTraceLog::CloseLog(kPort + 1);
    EXPECT_FALSE(XTraceLog::Exists());
    XTraceLog::CloseLog(kPort + 1); // closing twice is harmless
}

TEST_F(TraceLogTest, PortNameCannotLeaveTheLogFolder) {
    // The "../" parts must not move the file out of the Log folder.
    XTraceLog::OpenLog(1, kPort, XStringW(u"../../dev/ttyS0"), XStringW());
    XTraceLog::TraceInfo(kPort, "T", 1, u"x");
    const std::string file = XTraceLog::CurrentFile(kPort);
    EXPECT_EQ(fs::path(file).parent_path().string(), LogFolder());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(TraceLogTest, RollsOverAtTheSizeLimit) {
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    XTraceLog::TraceInfo(kPort, "T", 1, u"first");
    const std::string first = XTraceLog::CurrentFile(kPort);
    // Just below 3 MiB the file is still used.
    fs::resize_file(first, 3 * 1024 * 1024 - 2);
    XTraceLog::TraceInfo(kPort, "T", 2, u"second");
    EXPECT_EQ(XTraceLog::CurrentFile(kPort), first);
    ASSERT_GE(fs::file_size(first), 3u * 1024 * 1024);
    const auto fullSize = fs::file_size(first);
    // The file is now at or over the limit, so this line must start a new file.
    XTraceLog::TraceInfo(kPort, "T", 3, u"third");
    const std::string next = XTraceLog::CurrentFile(kPort);
    EXPECT_NE(next, first);
    // An unchanged size proves nothing was appended to the full file.
    EXPECT_EQ(fs::file_size(first), fullSize) << "the full file is no longer written";
    const std::vector<std::string> lines = ReadLines(next);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("third"), std::string::npos);
    EXPECT_EQ(fs::path(next).parent_path(), fs::path(first).parent_path());
}

TEST_F(TraceLogTest, RolloverWithinOneMinuteNeverReturnsToAFullFile) {
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        // The file is resized after every line, so the next line finds it exactly at the limit.
        // The unchanged sizes checked below prove every iteration started a new file, even though
        // the stamps may share one minute.
        XTraceLog::TraceInfo(kPort, "T", i, u"line %d", i);
        files.push_back(XTraceLog::CurrentFile(kPort));
        fs::resize_file(files.back(), 3 * 1024 * 1024);
    }
    XTraceLog::TraceInfo(kPort, "T", 9, u"last");
    const std::string last = XTraceLog::CurrentFile(kPort);
    for (const std::string& f : files) {
        EXPECT_NE(last, f);
        EXPECT_EQ(fs::file_size(f), 3u * 1024 * 1024) << f;
    }
    EXPECT_EQ(ReadLines(last).size(), 1u);
}

TEST_F(TraceLogTest, NegativeSizeLimitNeverRolls) {
    // The first argument is the size limit and the second the age; a negative size turns size
    // rollover off.
    XTraceLog::SetLimits(-1, 1);
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    XTraceLog::TraceInfo(kPort, "T", 1, u"first");
    const std::string first = XTraceLog::CurrentFile(kPort);
    fs::resize_file(first, 4 * 1024 * 1024);
    XTraceLog::TraceInfo(kPort, "T", 2, u"second");
    EXPECT_EQ(XTraceLog::CurrentFile(kPort), first);
    // Growth past 4 MiB shows the line was appended rather than rolled.
    EXPECT_GT(fs::file_size(first), 4u * 1024 * 1024);
}

TEST_F(TraceLogTest, RollsOverByAge) {
    XTraceLog::SetLimits(3, 0); // every file is "too old" as soon as any time has passed
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), XStringW());
    XTraceLog::TraceInfo(kPort, "T", 1, u"first");
    const std::string first = XTraceLog::CurrentFile(kPort);
    // Lets a measurable amount of time pass, so that an age of 0 counts as exceeded.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XTraceLog::TraceInfo(kPort, "T", 2, u"second");
    const std::string second = XTraceLog::CurrentFile(kPort);
    EXPECT_NE(second, first);
    EXPECT_EQ(ReadLines(first).size(), 1u);
    EXPECT_EQ(ReadLines(second).size(), 1u);
}

TEST_F(TraceLogTest, FatalLinesAlwaysGoToTheFatalFile) {
    // No OpenLog is called, yet a fatal line must still create its own file in the default folder
    // without counting as an open log.
    XTraceLog::TraceFatal(kPort, "CPortNet::Read", 99, u"lost %d bytes", 12);
    EXPECT_FALSE(XTraceLog::Exists());
    const std::vector<std::string> files = FilesIn(LogFolder());
    ASSERT_EQ(files.size(), 1u);
    // Uses the same four-and-four digit stamp shape as the other log names.
    EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(fatal_\d{4}_\d{4}\.log)"))) << files[0];
    const std::vector<std::string> lines = ReadLines(LogFolder() + "/" + files[0]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("CPortNet::Read(99) : <ERROR> lost 12 bytes"), std::string::npos) << lines[0];
}

TEST_F(TraceLogTest, FatalLinesFollowAFixedFolder) {
    // A folder fixed by an open log also takes fatal lines, and the default Log folder is never
    // created.
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), Widen("Other"));
    XTraceLog::TraceFatal(kPort, "T", 1, u"bad");
    EXPECT_EQ(FilesIn(m_home + "/Other").size(), 1u);
    EXPECT_FALSE(fs::exists(LogFolder()));
}

TEST_F(TraceLogTest, ByteLogFollowsItsMarker) {
    const std::uint8_t data[] = {0x1B, 0x00, 0xFF, '\r', '\n'};
    // "trace.txt" alone does not switch the raw-byte log on.
    Marker("trace.txt");
    // A byte log at level 0 is raised only by "trace.bin", so this open stays at level 0.
    XTraceLog::OpenLog(0, kPort + kByteLogOffset, XStringW(u"port"), XStringW());
    // TraceBytes takes the plain port and writes to the log at kPort + kByteLogOffset.
    XTraceLog::TraceBytes(kPort, data, sizeof data);
    EXPECT_EQ(XTraceLog::Level(kPort + kByteLogOffset), 0);

    Marker("trace.bin");
    XTraceLog::OpenLog(0, kPort + kByteLogOffset, XStringW(u"port"), XStringW());
    EXPECT_EQ(XTraceLog::Level(kPort + kByteLogOffset), 1);
    XTraceLog::TraceBytes(kPort, data, sizeof data);
    // A length of 0 adds nothing.
    XTraceLog::TraceBytes(kPort, data, 0);
    XTraceLog::TraceBytes(kPort, data, 2);
    const std::string file = XTraceLog::CurrentFile(kPort + kByteLogOffset);
    EXPECT_TRUE(std::regex_match(fs::path(file).filename().string(), std::regex(R"(port_\d{4}_\d{4}\.bin)")))
        << file;
    // 5 bytes and then 2 bytes make 7, written raw with no UTF-16 or line framing. The explicit
    // length keeps the embedded NUL.
    EXPECT_EQ(ReadBytes(file), std::string("\x1B\x00\xFF\r\n\x1B\x00", 7));

    // Closed with the plain port, like TraceBytes.
    XTraceLog::CloseByteLog(kPort);
    EXPECT_FALSE(XTraceLog::Enabled(kPort + kByteLogOffset, 1));
}

TEST_F(TraceLogTest, ByteLogOpenedWithALevelNeedsNoMarker) {
    // A level above 0 opens the byte log on its own.
    XTraceLog::OpenLog(1, kPort + kByteLogOffset, XStringW(u"port"), XStringW());
    const std::uint8_t data[] = {1, 2, 3};
    XTraceLog::TraceBytes(kPort, data, sizeof data);
    EXPECT_EQ(ReadBytes(XTraceLog::CurrentFile(kPort + kByteLogOffset)), std::string("\x01\x02\x03"));
}

TEST_F(TraceLogTest, UnwritableFolderDropsLinesSilently) {
    // The parent folder is missing, and it must not be created; the line is lost without failing.
    XTraceLog::OpenLog(1, kPort, XStringW(u"port"), Widen(m_home + "/missing/deeper"));
    XTraceLog::TraceInfo(kPort, "T", 1, u"lost");
    EXPECT_FALSE(fs::exists(m_home + "/missing"));
}

TEST_F(TraceLogTest, LinesOfManyThreadsStayWhole) {
    // Level 2 is needed, because only detail lines are written.
    XTraceLog::OpenLog(2, kPort, XStringW(u"port"), XStringW());
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    // 4 threads × 200 lines = 800 lines. Each line must match whole, so that no line mixes text
    // from two writers.
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // The function's line argument is the thread number, which the regex back-reference \1
            // ties to "thread N" in the text.
            for (int i = 0; i < kLines; ++i)
                XTraceLog::TraceDetail(kPort, "CPort::ReadThread", t, u"thread %d line %d %s", t, i,
                                       "payload-payload-payload-payload");
        });
    }
    for (auto& th : threads)
        th.join();
    // Rollover may not split them in one minute's run, but collect every file to be safe.
    std::vector<std::string> lines;
    // Lines are gathered from every file in case a rollover split them.
    for (const std::string& f : FilesIn(LogFolder())) {
        const auto more = ReadLines(LogFolder() + "/" + f);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    const std::regex whole(
        R"(\(\d\d:\d\d:\d\d\.\d\d\d\) CPort::ReadThread\((\d)\) : thread \1 line \d+ payload-payload-payload-payload)");
    for (const std::string& line : lines)
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

} // namespace
} // namespace kvx
