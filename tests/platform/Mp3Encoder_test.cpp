// The MP3 front end over LAME: what the clip is made of (checked by a real decoder), the progress it
// reports and how it refuses bad settings and files it cannot read or write.
#include "platform/Mp3Encoder.h"
#include "platform/Mp3Probe.h"
#include "platform/SpeechWav.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using marlinq::test::DecodeWithSox;
using marlinq::test::FileBytes;
using marlinq::test::FirstFrame;

// Gives each test its own folder under the gtest temporary folder. The folder is named by process
// id, so test programs running side by side in separate processes do not share files.
class Mp3EncoderTest : public ::testing::Test {
protected:
    Mp3EncoderTest() {
        dir = fs::path(::testing::TempDir()) / ("mp3enc_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    // Removes the folder with everything the test wrote, including any MP3 an encoder call left
    // behind.
    ~Mp3EncoderTest() override { fs::remove_all(dir); }

    // Seconds of a 440 Hz tone as a 16-bit WAV.
    std::string ToneWav(const char* name, double seconds, int rate, int channels) {
        // Samples are interleaved: each frame pushes the same tone sample once per channel.
        std::vector<std::int16_t> samples;
        // The frame count comes from duration times rate; for example, 3.0 s at 22050 Hz gives
        // 66150 frames.
        const int frames = static_cast<int>(seconds * rate);
        for (int i = 0; i < frames; ++i) {
            // An amplitude of 8000 stays well inside the 16-bit range, so the tone never clips.
            const auto s = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate));
            for (int c = 0; c < channels; ++c)
                samples.push_back(s);
        }
        return Write(name, BuildWav(samples, rate, channels));
    }
    // Returns the full path so that callers can hand it straight to the encoder or to another file
    // check.
    std::string Write(const char* name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = dir / name;
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }

    fs::path dir;
};

// Uses default settings on a clip-format WAV and expects MPEG-1 layer III at 192 kbps, 44100 Hz,
// one channel.
TEST_F(Mp3EncoderTest, AClipWavBecomesAMonoMp3AtTheRenderedSpeed) {
    const std::string wav = ToneWav("tone.wav", 3.0, kClipSampleRate, kClipChannels);
    const std::string mp3 = dir / "tone.mp3";
    std::vector<std::pair<Mp3Stage, int>> stages;
    std::string messages;
    ASSERT_EQ(EncodeWavToMp3(
                  mp3, wav, Mp3Settings{},
                  [&](Mp3Stage stage, int percent) { stages.emplace_back(stage, percent); }, &messages),
              kMp3Done)
        << messages;
    EXPECT_EQ(messages, "");

    const std::vector<std::uint8_t> bytes = FileBytes(mp3);
    const auto frame = FirstFrame(bytes); // no ID3 tag: the file starts with a frame
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->version, 1);
    EXPECT_EQ(frame->layer, 3);
    EXPECT_EQ(frame->bitrateKbps, 192);
    EXPECT_EQ(frame->sampleRate, 44100);
    EXPECT_EQ(frame->channels, 1);
    // The information tag was written over the first frame once the length was known.
    const std::string head(bytes.begin(), bytes.begin() + 64);
    EXPECT_NE(head.find("Info"), std::string::npos);

    // Runs soxi on the file. It returns nullopt when soxi cannot run or reports an error.
    const auto decoded = DecodeWithSox(mp3);
    ASSERT_TRUE(decoded.has_value()) << "soxi with MP3 support is needed (scripts/setup.sh installs it)";
    EXPECT_EQ(decoded->type, "mp3");
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->sampleRate, 44100);
    EXPECT_EQ(decoded->bitRate, "192k");
    // Told the real input rate and given no header as samples, the clip keeps its length; at the
    // wrong rate it would last 8 % longer.
    EXPECT_NEAR(decoded->seconds, 3.0, 0.1);

    // The progress must hold at least Start, one or more Position reports, Position at 100 and
    // End.
    ASSERT_GE(stages.size(), 4u);
    EXPECT_EQ(stages.front().first, Mp3Stage::Start);
    EXPECT_EQ(stages.back().first, Mp3Stage::End);
    EXPECT_EQ(stages[stages.size() - 2], std::make_pair(Mp3Stage::Position, 100));
    // The loop starts at index 2 and stops before End, so it compares only the Position
    // percentages with each other. The Start entry at index 0 and the End entry are left out of
    // the comparison.
    for (std::size_t i = 2; i + 1 < stages.size(); ++i)
        EXPECT_GE(stages[i].second, stages[i - 1].second);
}

// A mono 22050 Hz input still comes out at 44100 Hz with the same length, so the encoder adapts
// the input rate to the output rate.
TEST_F(Mp3EncoderTest, AMonoWavAtAnotherRateIsEncodedToo) {
    const std::string wav = ToneWav("mono.wav", 3.0, 22050, 1);
    const std::string mp3 = dir / "mono.mp3";
    ASSERT_EQ(EncodeWavToMp3(mp3, wav, Mp3Settings{}), kMp3Done);
    const auto decoded = DecodeWithSox(mp3);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->sampleRate, 44100);
    EXPECT_NEAR(decoded->seconds, 3.0, 0.1);
}

// Covers three refusals: 12345 is no MP3 sample rate, 193 is no bitrate in the layer III table,
// and 0 gives no bitrate. Each refusal must report Start then Error, print the same message and
// write no file.
TEST_F(Mp3EncoderTest, RejectedSettingsGive254AndLeaveNoFile) {
    const std::string wav = ToneWav("tone.wav", 0.5, kClipSampleRate, kClipChannels);
    struct Case {
        const char* name;
        Mp3Settings settings;
    };
    Mp3Settings badRate;
    badRate.outSampleRate = 12345;
    Mp3Settings badBitrate;
    badBitrate.bitrateKbps = 193;
    Mp3Settings zeroBitrate;
    zeroBitrate.bitrateKbps = 0;
    for (const Case& c :
         {Case{"output rate", badRate}, Case{"bit rate", badBitrate}, Case{"no bit rate", zeroBitrate}}) {
        SCOPED_TRACE(c.name);
        // The same output name is reused for every case. The existence check after each call
        // therefore catches any file a refused encode leaves behind.
        const std::string mp3 = dir / "bad.mp3";
        std::string messages;
        std::vector<Mp3Stage> stages;
        EXPECT_EQ(EncodeWavToMp3(
                      mp3, wav, c.settings, [&](Mp3Stage s, int) { stages.push_back(s); }, &messages),
                  kMp3BadParameters);
        EXPECT_EQ(messages, "FATAL ERROR: parameters failed to initialize properly in lame. Aborting!\n");
        EXPECT_EQ(stages, (std::vector<Mp3Stage>{Mp3Stage::Start, Mp3Stage::Error}));
        EXPECT_FALSE(fs::exists(mp3));
    }
}

TEST_F(Mp3EncoderTest, FilesThatCannotBeReadOrWrittenGive255) {
    const std::string good = ToneWav("tone.wav", 0.5, kClipSampleRate, kClipChannels);
    std::vector<std::uint8_t> eightBit = BuildWav(std::vector<std::int16_t>(100, 0), 8000, 1);
    // Byte 34 of the 44-byte header is the bits-per-sample field. Setting it to 8 makes the file
    // an 8-bit WAV, which the encoder cannot read.
    eightBit[34] = 8;
    // This file has only a RIFF tag and three bytes, far too short to hold a WAV header.
    const std::string garbage = Write("garbage.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    const std::string unsupported = Write("8bit.wav", eightBit);
    const std::string missing = dir / "missing.wav";
    const std::string out = dir / "out.mp3";
    // The parent folders do not exist, so opening the output fails and the write-side error is
    // reported.
    const std::string noFolder = dir / "no" / "such" / "out.mp3";
    struct Case {
        std::string mp3, wav, message;
    };
    const Case cases[] = {
        {out, missing, "FATAL ERROR: file '" + missing + "' can't be open for read. Aborting!\n"},
        {out, garbage, "FATAL ERROR: file '" + garbage + "' can't be open for read. Aborting!\n"},
        {out, unsupported, "FATAL ERROR: file '" + unsupported + "' can't be open for read. Aborting!\n"},
        {noFolder, good, "FATAL ERROR: file '" + noFolder + "' can't be open for write. Aborting!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wav + " -> " + c.mp3);
        std::string messages;
        // Passing an empty callback checks that progress reporting is optional.
        EXPECT_EQ(EncodeWavToMp3(c.mp3, c.wav, Mp3Settings{}, {}, &messages), kMp3FileError);
        EXPECT_EQ(messages, c.message);
        // No output file may appear on any failure, including the read failures, where the output
        // folder exists.
        EXPECT_FALSE(fs::exists(c.mp3));
    }
}

} // namespace
} // namespace platform
