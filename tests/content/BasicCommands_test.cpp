/*
 * Tests the text helpers behind BASIC program handling: how a typed name is made into a program
 * name or refused, the exact command strings for store, list, delete, run and delete-all, how a
 * storage name maps to an index, how a listing reply is split, and how many progress steps a
 * length gives.
 */
#include "content/BasicCommands.h"

#include <gtest/gtest.h>

namespace marlinq {
namespace {

// Each case pairs the typed text with the expected name, message number and reported length.
// Spaces and tabs are dropped, letters are upper-cased and ".BAS" is added unless already there.
// Twenty characters before the extension pass. Twenty-one give message 350 with length 21. A
// refused character gives 357, and the expected name then carries no ".BAS".
TEST(BasNames, NormalisedOrRefusedWithTheirMessage) {
    const struct {
        const char* typed;
        const char* name;
        int message;
        int length;
    } cases[] = {
        {"my prog", "MYPROG.BAS", 0, 0},
        {"prog.bas", "PROG.BAS", 0, 0},
        {"\tp r\to g ", "PROG.BAS", 0, 0},
        {"   \t ", "", 352, 0},
        {"", "", 352, 0},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST.BAS", 0, 0},      // 20 + ".BAS"
        {"abcdefghijklmnopqrst.bas", "ABCDEFGHIJKLMNOPQRST.BAS", 0, 0},  // 24 with the extension
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU.BAS", 350, 21}, // 21 + ".BAS"
        {"a'b", "A'B", 357, 0},                                          // would end the command's name
        {"a\r\nXQ", "A\r\nXQ", 357, 0},
        {"a*", "A*", 357, 0},
        {"a,b", "A,B", 357, 0}, // would read as two names in the listing
    };
    for (const auto& c : cases) {
        const BasNameCheck check = NormalizeBasName(c.typed);
        EXPECT_EQ(check.message, c.message) << c.typed;
        EXPECT_EQ(check.length, c.length) << c.typed;
        // A blank input gives message 352, and the test leaves the name unchecked in that case.
        if (c.message != 352) {
            EXPECT_EQ(check.name, c.name) << c.typed;
        }
    }
}

TEST(BasCommands, TextsAsThePrinterTakesThem) {
    // Each command is a two-letter code, the storage and name between apostrophes, and CRLF.
    // DeleteCommand keeps the name's case as given. On A:, delete-all sends both the upper and the
    // lower spelling of the pattern.
    EXPECT_EQ(StoreBeginCommand("E:", "PROG.BAS"), "XS'E:PROG.BAS'\r\n");
    EXPECT_EQ(ListCommand("A:"), "XN'A:'\r\n");
    EXPECT_EQ(DeleteCommand("E:", "x.bas"), "XD'E:x.bas'\r\n");
    EXPECT_EQ(RunCommand("A:", "P.BAS"), "ZB'A:P.BAS'\r\n");
    EXPECT_EQ(DeleteAllCommands("E:"), (std::vector<std::string>{"XD'E:*.BAS'\r\n"}));
    EXPECT_EQ(DeleteAllCommands("A:"), (std::vector<std::string>{"XD'A:*.BAS'\r\n", "XD'A:*.bas'\r\n"}));
    // The storage match ignores case ("e:" is index 0). A missing colon, a trailing character or
    // any other letter gives -1.
    EXPECT_EQ(BasStorageIndex("e:"), 0);
    EXPECT_EQ(BasStorageIndex("A:"), 1);
    for (const char* bad : {"", "B:", "E", "E:X", "A;"})
        EXPECT_EQ(BasStorageIndex(bad), -1) << bad;
    // Lower case is accepted. Empty names, apostrophes, wildcards, spaces and control bytes are
    // not.
    EXPECT_TRUE(IsSendableProgramName("lower.bas"));
    for (const char* bad : {"", "A'B", "*.BAS", "A?", "A B", "A\x01"})
        EXPECT_FALSE(IsSendableProgramName(bad)) << bad;
}

TEST(BasListing, EmptyPiecesAreNoPrograms) {
    const struct {
        const char* reply;
        std::vector<std::string> names;
    } cases[] = {
        {"A.BAS,,B.BAS", {"A.BAS", "B.BAS"}},
        {"", {}},
        {",", {}},
        {"ONE.BAS", {"ONE.BAS"}},
        {",X.BAS,", {"X.BAS"}},
    };
    // Empty pieces between commas, or at either end, are dropped, so "," and "" both give no
    // names.
    for (const auto& c : cases)
        EXPECT_EQ(SplitListing(c.reply), c.names) << c.reply;
}

// The step count is the number of full 4096-byte pieces, with a floor of one. 5000 gives 1 and
// 8193 gives 2 because the partial piece is not counted. 1<<40 gives 1<<28.
TEST(Pieces, ProgressHasOneStepPerFullPieceAndAtLeastOne) {
    const std::pair<std::uint64_t, int> cases[] = {
        {0, 1}, {10, 1}, {4096, 1}, {5000, 1}, {8192, 2}, {8193, 2}, {1ull << 40, 1 << 28}};
    for (const auto& [length, steps] : cases)
        EXPECT_EQ(ProgressSteps(length), steps) << length;
}

} // namespace
} // namespace marlinq
