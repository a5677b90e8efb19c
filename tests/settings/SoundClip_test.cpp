/*
 * Tests sound clips from packet to printer. SoundClipPacket puts a 10-byte header holding the type
 * and a little-endian length before the clip, the file checks apply a 2 MiB limit, and BuiltInClip
 * supplies one clip per category. SoundTransfer writes the packet in chunks of 4096 bytes over USB
 * or 1024 over Ethernet, then repeats ^PI0 until a reply ends in a line feed or kConfirmRounds
 * pass. SoundTransferWorker runs it on a thread, and the transfer tests script every write on
 * SettingsFixture's virtual clock.
 */
#include "SettingsFixture.h"
#include "settings/SoundClip.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace marlinq::test {
namespace {

using SoundTransferTest = SettingsFixture;

// Bytes of i times 7 wrapped to 8 bits, so shifted or swapped chunks fail the compare.
Bytes Clip(std::size_t n) {
    Bytes clip(n);
    for (std::size_t i = 0; i < n; ++i)
        clip[i] = static_cast<std::uint8_t>(i * 7);
    return clip;
}

TEST(SoundClipPacket, HeaderTypeAndLittleEndianLength) {
    const Bytes clip = Clip(10000);
    const Bytes packet = SoundClipPacket(3, clip);
    ASSERT_EQ(packet.size(), 10010u);
    // 10000 is 0x2710, stored low byte first as 10 27 00 00 after the type byte 03. The packet is
    // this 10-byte header plus the clip.
    EXPECT_EQ(Bytes(packet.begin(), packet.begin() + 10), H("1B 1B 1C 53 50 03 10 27 00 00"));
    EXPECT_TRUE(std::equal(clip.begin(), clip.end(), packet.begin() + 10));
    EXPECT_EQ(SoundClipPacket(1, {}), H("1B 1B 1C 53 50 01 00 00 00 00"));
}

TEST(SoundClipFile, TheTwoMebibyteLimit) {
    const auto path =
        std::filesystem::temp_directory_path() / ("clip_" + std::to_string(::getpid()) + ".mp3");
    struct Case {
        std::uintmax_t size;
        ClipFile::Check check;
        const char* shown;
    };
    const Case cases[] = {
        {2097152, ClipFile::Check::TooLarge, nullptr},
        {2097151, ClipFile::Check::Ok, "2.000 MB"},
        {1048576, ClipFile::Check::Ok, "1.000 MB"},
        {0, ClipFile::Check::Ok, "0.000 MB"},
    };
    for (const Case& c : cases) {
        { std::ofstream(path, std::ios::binary | std::ios::trunc); }
        std::filesystem::resize_file(path, c.size);
        const ClipFile file = CheckClipFile(path.string());
        EXPECT_EQ(file.check, c.check) << c.size;
        Bytes bytes;
        EXPECT_EQ(ReadClipFile(path.string(), bytes), c.check == ClipFile::Check::Ok) << c.size;
        if (c.shown) {
            // 2097151 bytes is one short of 2 × 1048576 and still shows as 2.000 MB once rounded
            // to three places.
            EXPECT_EQ(ClipSizeText(file.size), c.shown);
            EXPECT_EQ(bytes.size(), c.size);
        }
    }
    std::filesystem::remove(path);
    // A missing file and a directory are both Unreadable.
    EXPECT_EQ(CheckClipFile(path.string()).check, ClipFile::Check::Unreadable);
    EXPECT_EQ(CheckClipFile(std::filesystem::temp_directory_path().string()).check,
              ClipFile::Check::Unreadable);
}

TEST(SoundClipBuiltIn, FourDistinctMpegClips) {
    std::vector<Bytes> clips;
    for (int type = 1; type <= kSoundCategories; ++type) {
        const auto clip = BuiltInClip(type);
        ASSERT_GT(clip.size(), 1000u) << type;
        // An MPEG audio frame header: eleven set sync bits.
        EXPECT_EQ(clip[0], 0xFF) << type;
        EXPECT_EQ(clip[1] & 0xE0, 0xE0) << type;
        clips.emplace_back(clip.begin(), clip.end());
    }
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_NE(clips[i], clips[j]);
    // Types outside 1 to kSoundCategories give an empty clip.
    EXPECT_TRUE(BuiltInClip(0).empty());
    EXPECT_TRUE(BuiltInClip(5).empty());
    EXPECT_EQ(SoundCategoryNames(),
              (std::vector<std::string>{"Cover Open", "Paper Empty", "TPH Overheat", "Auto Cutter Error"}));
}

TEST_F(SoundTransferTest, UsbChunksThenTheModelQueryUntilALineFeed) {
    const Bytes packet = SoundClipPacket(1, Clip(10000));
    // Over USB the 10010-byte packet goes out as 4096, 4096 and 1818 bytes.
    fake.ExpectWriteBytes(Bytes(packet.begin(), packet.begin() + 4096));
    fake.ExpectWriteBytes(Bytes(packet.begin() + 4096, packet.begin() + 8192));
    fake.ExpectWriteBytes(Bytes(packet.begin() + 8192, packet.end()));
    fake.ExpectWrite("^PI0\r\n");
    fake.ExpectWrite("^PI0\r\n");               // round 1: still busy, no answer
    // A reply without a line feed does not end the polling.
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q"); // round 2: an answer without its line end
    fake.ExpectWrite("^PI0\r\n");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n"); // round 3: stored
    fake.ExpectWrite("^PI0\r\n");
    SoundTransfer transfer;
    EXPECT_EQ(transfer.Run(packet, false), SoundTransfer::Result::Done);
    EXPECT_TRUE(fake.ScriptDone());
    // Once confirmed, the progress range and position both end at kConfirmRounds.
    EXPECT_EQ(transfer.range.load(), SoundTransfer::kConfirmRounds);
    EXPECT_EQ(transfer.position.load(), SoundTransfer::kConfirmRounds);
    const auto times = WriteTimes();
    // On the virtual clock the first chunk goes out no earlier than 1000020 ms, and the first poll
    // comes at least 500 ms after the last chunk.
    EXPECT_GE(times[0], 20u + 1000000u);
    EXPECT_GE(times[3] - times[2], 500u);
}

TEST_F(SoundTransferTest, ProgressRangeIsTheWholeChunkCount) {
    struct Case {
        std::size_t clip;
        bool ethernet;
        int range;
        std::vector<std::size_t> writes;
    };
    // ChunkRange is not the write count. 10010 bytes in 4096-byte USB chunks take three writes but
    // give 2, 3010 bytes in 1024-byte Ethernet chunks also give 2, and a 20-byte packet still
    // gives 1.
    const Case cases[] = {
        {10000, false, 2, {4096, 4096, 1818}},
        {3000, true, 2, {1024, 1024, 962}},
        {10, false, 1, {20}},
        {4086, false, 1, {4096}}, // exactly one chunk: the loop ends with nothing left over
    };
    for (const Case& c : cases) {
        ScriptedConnection local;
        ScopedConnection scope(local);
        const Bytes packet = SoundClipPacket(2, Clip(c.clip));
        std::size_t at = 0;
        for (std::size_t n : c.writes) {
            local.ExpectWriteBytes(
                Bytes(packet.begin() + static_cast<long>(at), packet.begin() + static_cast<long>(at + n)));
            at += n;
        }
        local.ExpectWrite("^PI0\r\n");
        // Any line ending in a line feed confirms, not only a model name.
        local.ExpectWrite("^PI0\r\n").Reply("OK\n");
        local.ExpectWrite("^PI0\r\n");
        SoundTransfer transfer;
        EXPECT_EQ(transfer.Run(packet, c.ethernet), SoundTransfer::Result::Done) << c.clip;
        EXPECT_TRUE(local.ScriptDone()) << c.clip;
        EXPECT_EQ(SoundTransfer::ChunkRange(packet.size(), c.ethernet), c.range) << c.clip;
    }
}

TEST_F(SoundTransferTest, APrinterThatNeverConfirmsEndsAfterFiftyFiveRounds) {
    const Bytes packet = SoundClipPacket(4, Clip(100));
    fake.ExpectWriteBytes(packet);
    fake.ExpectWrite("^PI0\r\n");
    for (int i = 0; i < SoundTransfer::kConfirmRounds; ++i)
        fake.ExpectWrite("^PI0\r\n");
    SoundTransfer transfer;
    EXPECT_EQ(transfer.Run(packet, false), SoundTransfer::Result::NotConfirmed);
    EXPECT_TRUE(fake.ScriptDone());
    // One packet write, one first poll, then one poll per round.
    EXPECT_EQ(fake.Writes().size(), 2u + SoundTransfer::kConfirmRounds);
}

TEST_F(SoundTransferTest, AFailedChunkStopsTheTransfer) {
    const Bytes packet = SoundClipPacket(1, Clip(9000));
    // The first chunk's write fails, so nothing after it is sent.
    fake.ExpectWriteBytes(Bytes(packet.begin(), packet.begin() + 4096)).FailWrite();
    SoundTransfer transfer;
    EXPECT_EQ(transfer.Run(packet, false), SoundTransfer::Result::LinkFailed);
    EXPECT_EQ(fake.Writes().size(), 1u);
}

TEST_F(SoundTransferTest, StoppedTransferSendsNothingMoreAndTheWorkerJoins) {
    SoundTransfer transfer;
    // A stop requested before Run ends it at once with Stopped and no writes.
    transfer.RequestStop();
    EXPECT_EQ(transfer.Run(SoundClipPacket(1, Clip(10)), false), SoundTransfer::Result::Stopped);
    EXPECT_TRUE(fake.Writes().empty());

    const Bytes packet = SoundClipPacket(1, Clip(10));
    fake.ExpectWriteBytes(packet);
    fake.ExpectWrite("^PI0\r\n");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    fake.ExpectWrite("^PI0\r\n");
    SoundTransferWorker worker;
    worker.Start(packet, false);
    // Waits up to about five seconds of real time for the worker thread to finish.
    for (int i = 0; i < 5000 && !worker.Finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(worker.Finished());
    EXPECT_EQ(worker.Take(), SoundTransfer::Result::Done);
    worker.Stop(); // after the end: nothing to stop
}

} // namespace
} // namespace marlinq::test
