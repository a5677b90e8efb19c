// Speech rendered by espeak-ng and the WAV files it is kept in before encoding.
#include "platform/SpeechSynth.h"
#include "platform/SpeechWav.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace platform {
namespace {

// Builds a RIFF chunk from a four-byte tag, a little-endian 32-bit size and the body, adding a pad
// byte when the body length is odd. It then inserts the chunk at the given byte offset. For
// example, a body of {1, 2, 3} makes 4 + 4 + 3 + 1 = 12 bytes.
std::vector<std::uint8_t> WithChunk(std::vector<std::uint8_t> wav, std::size_t at, const std::string& tag,
                                    std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> chunk(tag.begin(), tag.end());
    const auto size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        chunk.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2)
        chunk.push_back(0);
    wav.insert(wav.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
    return wav;
}

TEST(SpeechWav, HeaderLayoutIsReadOrRefused) {
    // Eight samples over two channels make 4 frames of 4 bytes, which is 16 data bytes after the
    // 44-byte header.
    const std::vector<std::int16_t> stereo(8, 1000); // four frames
    const std::vector<std::uint8_t> plain = BuildWav(stereo, 48000, 2);
    ASSERT_EQ(plain.size(), 44u + 16u);
    // A list chunk of odd size between the format and the data is stepped over with its pad byte.
    const std::vector<std::uint8_t> listed = WithChunk(plain, 36, "LIST", {1, 2, 3});
    std::vector<std::uint8_t> eightBit = plain;
    eightBit[34] = 8;
    std::vector<std::uint8_t> threeChannels = plain;
    // Byte 22 is the channel count.
    threeChannels[22] = 3;
    std::vector<std::uint8_t> compressed = plain;
    // Byte 20 is the format tag, where 1 means PCM.
    compressed[20] = 2;
    std::vector<std::uint8_t> dataFirst = plain;
    // Copies the data chunk header (bytes 36 to 43) over the format chunk header at byte 12, so
    // the first chunk is data instead of format.
    std::copy(plain.begin() + 36, plain.begin() + 44, dataFirst.begin() + 12);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uint64_t fileSize;
        bool ok;
        std::uint64_t offset, size;
    };
    // In "cut short", a file size of 54 leaves 10 data bytes, which is 2 whole frames or 8 bytes.
    // A file size of 40 ends before the 44-byte header.
    const Case cases[] = {
        {"plain", plain, plain.size(), true, 44, 16},
        {"list chunk", listed, listed.size(), true, 56, 16},
        // A file cut short holds fewer frames than its header says; half a frame is not read.
        {"cut short", plain, 44 + 10, true, 44, 8},
        {"data past the end", plain, 40, false, 0, 0},
        {"8-bit", eightBit, eightBit.size(), false, 0, 0},
        {"3 channels", threeChannels, threeChannels.size(), false, 0, 0},
        {"not PCM", compressed, compressed.size(), false, 0, 0},
        {"data before format", dataFirst, dataFirst.size(), false, 0, 0},
        {"no RIFF", std::vector<std::uint8_t>(plain.begin() + 4, plain.end()), plain.size() - 4, false, 0, 0},
        {"empty", {}, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WavLayout> layout = ParseWavHeader(c.bytes, c.fileSize);
        ASSERT_EQ(layout.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(layout->channels, 2);
        EXPECT_EQ(layout->sampleRate, 48000);
        EXPECT_EQ(layout->dataOffset, c.offset);
        EXPECT_EQ(layout->dataSize, c.size);
    }
}

TEST(SpeechWav, ResamplingKeepsTheDurationAndTheShape) {
    // The ramp has 22050 samples, one second at 22050 Hz. Each value equals its index, so position
    // and value can be compared directly.
    std::vector<std::int16_t> ramp(22050);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>(i);
    // One second at 48000 Hz is 48000 samples, so the length scales by the ratio of the rates.
    const std::vector<std::int16_t> up = Resample(ramp, 22050, 48000);
    EXPECT_EQ(up.size(), 48000u);
    // Halfway through the second is halfway up the ramp.
    EXPECT_NEAR(up[24000], 11025, 2);
    // A rising ramp must stay non-decreasing after resampling, with no overshoot or dips.
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_TRUE(Resample({}, 22050, 48000).empty());
    // An empty input and a source rate of 0 both give no output.
    EXPECT_TRUE(Resample(ramp, 0, 48000).empty());
}

TEST(SpeechWav, EspeakSpeechBecomesAClipWav) {
    SpeechVoice voice;
    voice.voiceName = "en-us+f3";
    voice.text = "Paper empty";
    SpeechPcm pcm;
    ASSERT_EQ(RenderSpeech(voice, pcm), SpeechResult::Done);
    ASSERT_GT(pcm.sampleRate, 0);
    // The duration is the sample count divided by espeak-ng's own output rate.
    const double seconds = static_cast<double>(pcm.samples.size()) / pcm.sampleRate;
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 5.0);

    const std::string path = ::testing::TempDir() + "speech_clip_test.wav";
    // The clip is written as 48 kHz stereo whatever rate espeak-ng produced, as the checks on the
    // layout show.
    ASSERT_TRUE(WriteClipWav(path, pcm.samples, pcm.sampleRate));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    const std::optional<WavLayout> layout = ParseWavHeader(bytes, bytes.size());
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->channels, 2);
    EXPECT_EQ(layout->sampleRate, 48000);
    // Each second takes 192000 bytes (48000 frames of 4 bytes), so the clip keeps the duration of
    // the rendered speech.
    EXPECT_NEAR(static_cast<double>(layout->dataSize) / 192000.0, seconds, 0.01);
    // Byte 32 is the block align field.
    EXPECT_EQ(bytes[32], 4); // bytes a frame
}

TEST(SpeechWav, ARaisedStopFlagEndsTheSpeech) {
    SpeechVoice voice;
    voice.text = std::string(600, 'a') + " and so on";
    // The stop flag is raised before the call, so the render must report Stopped instead of Done.
    std::atomic<bool> stop{true};
    SpeechPcm pcm;
    EXPECT_EQ(RenderSpeech(voice, pcm, &stop), SpeechResult::Stopped);
}

} // namespace
} // namespace platform
