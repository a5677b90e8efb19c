/*
 * Checks the file sender. The first tests cover how a byte-order mark at the start of a file
 * decides which bytes go out. The rest cover how the sent stream is cut into 4096-byte writes with
 * progress reports, and how a missing file, a dropped link or a file altered during the send is
 * reported. The fixture's Streamed helper reads a file back through TransferStream. The
 * TransferFile tests script the writes they expect on a connection and record every (position,
 * steps) pair passed to the progress callback.
 */
#include "ContentFixture.h"
#include "content/FileTransfer.h"
#include "platform/CodePage.h"

namespace marlinq::test {
namespace {

class FileTransferTest : public ContentFixture {
protected:
    // Both the constructor and the destructor set code page 1252. The UTF-8 code page chosen by
    // the surrogate-pair test therefore cannot carry over into later tests.
    FileTransferTest() { platform::SetSystemCodePage(1252); }
    ~FileTransferTest() override { platform::SetSystemCodePage(1252); }

    // Returns every byte TransferStream yields for the given file contents. The loop ends on the
    // first Read that returns zero, so an empty file gives an empty string.
    std::string Streamed(const std::string& bytes) {
        TransferStream stream;
        EXPECT_TRUE(stream.Open(folder.Write("t.bin", bytes)));
        std::string out;
        std::uint8_t piece[1000];
        while (const std::size_t n = stream.Read(piece, sizeof piece))
            out.append(reinterpret_cast<const char*>(piece), n);
        return out;
    }
};

// Each case pairs raw file contents with the bytes expected on the wire. A mark only counts when
// all of its bytes are present: a lone FE, a lone FF or two of the three UTF-8 mark bytes pass
// through unchanged. With a UTF-16 mark the text is converted to the code page and an odd trailing
// byte is dropped. For example, FF FE 41 00 42 holds one whole unit, 41 00, so only "A" is sent.
TEST_F(FileTransferTest, MarksDecideWhatIsSent) {
    const struct {
        const char* what;
        std::string file;
        std::string sent;
    } cases[] = {
        {"UTF-8 mark dropped", "\xEF\xBB\xBFhi", "hi"},
        {"UTF-16 LE to ANSI", std::string("\xFF\xFE\x41\x00\x42\x00", 6), "AB"},
        {"UTF-16 BE to ANSI", std::string("\xFE\xFF\x00\x41\x00\xE9", 6), "A\xE9"},
        {"FE without FF unchanged", "\xFE\x41\x42", "\xFE\x41\x42"},
        {"FF without FE unchanged", "\xFF\x41", "\xFF\x41"},
        {"half a UTF-8 mark unchanged", "\xEF\xBBx", "\xEF\xBBx"},
        {"odd last byte of UTF-16 dropped", std::string("\xFF\xFE\x41\x00\x42", 5), "A"},
        {"only a UTF-16 mark", "\xFF\xFE", ""},
        {"plain bytes", std::string("\x00\x01\x02", 3), std::string("\x00\x01\x02", 3)},
        {"empty file", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Streamed(c.file), c.sent) << c.what;
}

TEST_F(FileTransferTest, ASurrogatePairAcrossAReadPieceStaysOneCharacter) {
    // The UTF-8 code page lets the surrogate pair come out as one four-byte character. Each of the
    // 32767 'A' units gives one byte, so a pair split between reads would show as a wrong length
    // or a wrong tail.
    platform::SetSystemCodePage(platform::kCodePageUtf8);
    // 32767 units fill the first 64 KiB piece but one; the pair's high half is its last unit.
    std::string file = "\xFF\xFE";
    for (int i = 0; i < 32767; ++i)
        file += std::string("A\0", 2);
    file += std::string("\x3D\xD8\x00\xDE", 4); // U+1F600
    const std::string sent = Streamed(file);
    ASSERT_EQ(sent.size(), 32767u + 4u);
    EXPECT_EQ(sent.substr(32767), "\xF0\x9F\x98\x80");
}

// Each case gives a file length, the slices scripted on the link and the progress pairs the
// callback must report. The step count is the length divided by 4096, rounded down but never below
// 1. So 9000 gives 2 steps although three writes go out, while 10 and 0 give 1 step.
TEST_F(FileTransferTest, ChunksOf4096ThenTheRestWithProgress) {
    const struct {
        std::size_t length;
        std::vector<std::size_t> writes;
        std::vector<std::pair<int, int>> progress;
    } cases[] = {
        // The third write of 8192 is the empty rest: nothing goes on the link for it.
        {8192, {4096, 4096}, {{0, 2}, {1, 2}, {2, 2}, {2, 2}}},
        {10, {10}, {{0, 1}, {1, 1}}},
        {0, {}, {{0, 1}, {1, 1}}},
        {9000, {4096, 4096, 808}, {{0, 2}, {1, 2}, {2, 2}, {2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ScriptedConnection local;
        ScopedConnection scope(local);
        std::string body(c.length, 'q');
        std::size_t at = 0;
        // The scripted writes are consecutive slices of body, so both the order and the split
        // points are checked.
        for (std::size_t n : c.writes) {
            local.ExpectWrite(body.substr(at, n));
            at += n;
        }
        std::vector<std::pair<int, int>> progress;
        std::uint64_t sent = 0;
        EXPECT_EQ(TransferFile(
                      folder.Write("f.bin", body), [&](int p, int s) { progress.emplace_back(p, s); }, &sent),
                  SendResult::Done);
        EXPECT_EQ(sent, c.length);
        EXPECT_EQ(progress, c.progress);
        // ScriptDone on this case's own connection checks that every write scripted for the case
        // actually happened.
        EXPECT_TRUE(local.ScriptDone());
    }
}

TEST_F(FileTransferTest, StepsCountTheConvertedBytes) {
    // 8192 UTF-16 units become 8192 bytes: two steps, not four.
    std::string file = "\xFF\xFE";
    for (int i = 0; i < 8192; ++i)
        file += std::string("z\0", 2);
    fake.ExpectWrite(std::string(4096, 'z'));
    fake.ExpectWrite(std::string(4096, 'z'));
    std::vector<std::pair<int, int>> progress;
    EXPECT_EQ(TransferFile(folder.Write("u.txt", file), [&](int p, int s) { progress.emplace_back(p, s); }),
              SendResult::Done);
    // Only the first report is checked. Its step count must come from the 8192 converted bytes,
    // not from the 16386 bytes in the file.
    EXPECT_EQ(progress.front(), std::make_pair(0, 2));
}

// A missing file fails before any write. When the link drops after the first 4096-byte write, the
// send stops there and exactly one prompt is shown, with message number 111.
TEST_F(FileTransferTest, FailuresAreNotReportedAsDone) {
    EXPECT_EQ(TransferFile(folder.Path("missing"), {}), SendResult::CannotOpen);
    EXPECT_TRUE(fake.Writes().empty());
    fake.ExpectWrite(std::string(4096, 'x')).ThenDisconnect();
    EXPECT_EQ(TransferFile(folder.Write("x", std::string(20000, 'x')), {}), SendResult::LinkFailed);
    EXPECT_EQ(fake.Writes().size(), 1u); // the rest is skipped
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
}

// Each case rewrites the file from inside the progress callback and expects FileChanged. The first
// report (position 0) is skipped only for files longer than 4096 bytes, so the 5000-byte file is
// grown before anything goes out. The 20000-byte file was already read whole, so all 20000 bytes
// go. The 200000-byte file cut to 70000 delivers only those 70000.
TEST_F(FileTransferTest, AFileThatChangesWhileItIsSentIsNoSuccess) {
    const struct {
        const char* what;
        std::size_t length;
        std::size_t cutTo; // at the first progress step
        std::size_t sentBytes;
    } cases[] = {
        // Already read into the first 64 KiB piece: all of it goes, but the file is not what it was.
        {"shrunk after it was read", 20000, 6000, 20000},
        // Shrunk before its second piece was read: the bytes run out early.
        {"shrunk before it was read", 200000, 70000, 70000},
        {"grown", 5000, 9000, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedConnection local;
        ScopedConnection scope(local);
        // Scripts sentBytes as 4096-byte writes followed by a shorter last one. For example, 70000
        // gives 17 full writes and one of 368 bytes.
        for (std::size_t at = 0; at < c.sentBytes; at += 4096)
            local.ExpectWrite(std::string(std::min<std::size_t>(4096, c.sentBytes - at), 'q'));
        const std::string path = folder.Write("f.bin", std::string(c.length, 'q'));
        std::uint64_t sent = 0;
        bool changed = false;
        const auto change = [&](int position, int) {
            if (changed || (position == 0 && c.length > 4096))
                return;
            changed = true;
            // The stream is a temporary that truncates the same path. It is closed at the end of
            // the statement, before the callback returns to the sender.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(c.cutTo, 'q');
        };
        EXPECT_EQ(TransferFile(path, change, &sent), SendResult::FileChanged);
        EXPECT_TRUE(changed);
        EXPECT_EQ(sent, c.sentBytes);
        EXPECT_TRUE(local.ScriptDone());
    }
}

} // namespace
} // namespace marlinq::test
