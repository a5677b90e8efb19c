/*
 * Encodes a 16-bit PCM WAV into a constant-bit-rate MP3 in one pass. The WAV header is parsed for
 * its layout, LAME is configured and checked, and then the ID3v2 tag, the sample blocks, the flush
 * and the information tag are written in that order. Progress goes out as Start, then Position
 * after each block, then End or Error. Any failure after the MP3 is opened closes and removes it.
 */
#include "platform/Mp3Encoder.h"

#include "platform/SpeechWav.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <lame/lame.h>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Makes the Lame handle release the encoder with lame_close on every early return.
struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

// Sample frames read per block. With two 16-bit channels a block is 4096 × 2 × 2 = 16384 bytes of
// WAV data.
constexpr std::size_t kFramesPerBlock = 4096;

void Note(std::string* messages, const std::string& text) {
    if (messages)
        *messages += text;
}

void Report(const Mp3Progress& progress, Mp3Stage stage, int percent = 0) {
    if (progress)
        progress(stage, percent);
}

// The encoder is configured before the MP3 is created, so rejected settings leave nothing behind.
Lame ConfigureEncoder(const Mp3Settings& settings, const WavLayout& wav) {
    Lame lame(lame_init());
    if (!lame)
        return nullptr;
    lame_global_flags* flags = lame.get();
    // Each setter returns 0 when it takes the value, and && stops at the first refusal, so the
    // setters after it are skipped.
    const bool accepted =
        lame_set_num_channels(flags, wav.channels) == 0 &&
        lame_set_in_samplerate(flags, wav.sampleRate) == 0 && lame_set_VBR(flags, vbr_off) == 0 &&
        lame_set_brate(flags, settings.bitrateKbps) == 0 && lame_set_quality(flags, settings.quality) == 0 &&
        lame_set_mode(flags, settings.mono ? MONO : JOINT_STEREO) == 0 &&
        lame_set_out_samplerate(flags, settings.outSampleRate) == 0 &&
        lame_set_bWriteVbrTag(flags, settings.writeInfoTag ? 1 : 0) == 0 &&
        lame_set_findReplayGain(flags, settings.replayGain ? 1 : 0) == 0;
    lame_set_write_id3tag_automatic(flags, settings.id3Tag ? 1 : 0);
    if (!accepted || lame_init_params(flags) < 0)
        return nullptr;
    // LAME moves a bit rate it has no frame size for to the nearest one; a clip must have the rate
    // it was asked for.
    if (lame_get_brate(flags) != settings.bitrateKbps ||
        lame_get_out_samplerate(flags) != settings.outSampleRate)
        return nullptr;
    return lame;
}

// A count of zero writes nothing and counts as success, as for an absent ID3 tag or a block LAME
// kept buffered.
bool Put(FILE* file, const unsigned char* bytes, int count) {
    return count <= 0 ||
           std::fwrite(bytes, 1, static_cast<std::size_t>(count), file) == static_cast<std::size_t>(count);
}

} // namespace

int EncodeWavToMp3(const std::string& mp3Path, const std::string& wavPath, const Mp3Settings& settings,
                   const Mp3Progress& progress, std::string* messages) {
    Report(progress, Mp3Stage::Start);
    // Every failure returns through this, so the progress sink sees Error once before the code.
    const auto fail = [&](int code) {
        Report(progress, Mp3Stage::Error);
        return code;
    };
    File wav(std::fopen(wavPath.c_str(), "rb"), &std::fclose);
    std::optional<WavLayout> layout;
    if (wav) {
        std::array<std::uint8_t, 4096> head{};
        // Only the first 4096 bytes go to the header parser; it also gets the whole file's size,
        // found by seeking to the end.
        const std::size_t got = std::fread(head.data(), 1, head.size(), wav.get());
        std::fseek(wav.get(), 0, SEEK_END);
        const long size = std::ftell(wav.get());
        if (size >= 0)
            layout = ParseWavHeader(std::span(head.data(), got), static_cast<std::uint64_t>(size));
    }
    // A missing file, an unreadable size, a header that does not parse and a failed seek to the
    // samples all give the same file error.
    if (!layout || std::fseek(wav.get(), static_cast<long>(layout->dataOffset), SEEK_SET) != 0) {
        Note(messages, "FATAL ERROR: file '" + wavPath + "' can't be open for read. Aborting!\n");
        return fail(kMp3FileError);
    }
    Lame lame = ConfigureEncoder(settings, *layout);
    if (!lame) {
        Note(messages, "FATAL ERROR: parameters failed to initialize properly in lame. Aborting!\n");
        return fail(kMp3BadParameters);
    }
    // Read-write, so that the information tag can be written over the first frame at the end.
    File mp3(std::fopen(mp3Path.c_str(), "w+b"), &std::fclose);
    if (!mp3) {
        Note(messages, "FATAL ERROR: file '" + mp3Path + "' can't be open for write. Aborting!\n");
        return fail(kMp3FileError);
    }
    // Used once the MP3 exists: it is closed before remove so the partial file goes too.
    const auto abandon = [&] {
        mp3.reset();
        std::remove(mp3Path.c_str());
        Note(messages, "FATAL ERROR: file '" + mp3Path + "' can't be open for write. Aborting!\n");
        return fail(kMp3FileError);
    };

    std::vector<unsigned char> out(LAME_MAXMP3BUFFER);
    // The ID3v2 tag is asked for by hand and written first. A size larger than the buffer means it
    // did not fit, which is handled as a write failure.
    const int id3 = static_cast<int>(lame_get_id3v2_tag(lame.get(), out.data(), out.size()));
    if (id3 > static_cast<int>(out.size()) || !Put(mp3.get(), out.data(), id3))
        return abandon();
    // Where the audio starts, after any ID3 tag. The information tag is written back over the
    // first frame here.
    const long tagPosition = std::ftell(mp3.get());

    const std::size_t channels = static_cast<std::size_t>(layout->channels);
    std::vector<std::uint8_t> raw(kFramesPerBlock * channels * 2);
    std::vector<short> samples(kFramesPerBlock * channels);
    std::uint64_t remaining = layout->dataSize;
    // LAME's worst case for n samples is 1.25 n + 7200 bytes; for 4096 frames that is 5120 + 7200
    // = 12320.
    out.resize(kFramesPerBlock * 5 / 4 + 7200);
    while (remaining > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, raw.size()));
        const std::size_t got = std::fread(raw.data(), 1, want, wav.get());
        // A partial sample frame at the end is dropped. When not even one whole frame was read,
        // the loop ends and the flush follows.
        const std::size_t frames = got / (channels * 2);
        if (frames == 0)
            break;
        remaining -= got;
        // Little-endian 16-bit samples: bytes 0x34, 0x12 give 0x1234.
        for (std::size_t i = 0; i < frames * channels; ++i)
            samples[i] = static_cast<short>(raw[2 * i] | (raw[2 * i + 1] << 8));
        const int count = static_cast<int>(frames);
        const int encoded = channels == 2
                                ? lame_encode_buffer_interleaved(lame.get(), samples.data(), count,
                                                                 out.data(), static_cast<int>(out.size()))
                                : lame_encode_buffer(lame.get(), samples.data(), samples.data(), count,
                                                     out.data(), static_cast<int>(out.size()));
        if (encoded < 0 || !Put(mp3.get(), out.data(), encoded))
            return abandon();
        const std::uint64_t done = layout->dataSize - remaining;
        // The percentage of data bytes read so far. With dataSize 100000 and 25000 left, done is
        // 75000 and 75 is reported.
        Report(progress, Mp3Stage::Position, static_cast<int>(done * 100 / layout->dataSize));
    }
    const int flushed = lame_encode_flush(lame.get(), out.data(), static_cast<int>(out.size()));
    if (flushed < 0 || !Put(mp3.get(), out.data(), flushed))
        return abandon();

    if (settings.writeInfoTag) {
        std::array<unsigned char, 2880> tag{};
        const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
        if (tagSize > 0 && tagSize <= tag.size()) {
            if (tagPosition < 0 || std::fseek(mp3.get(), tagPosition, SEEK_SET) != 0)
                Note(messages, "WARNING: can't seek back to update LAME-tag frame!\n");
            else if (!Put(mp3.get(), tag.data(), static_cast<int>(tagSize)))
                return abandon();
        }
    }
    // release hands the FILE over so the deleter does not close it again. A failing close removes
    // the MP3 like any other write failure.
    if (std::fclose(mp3.release()) != 0) {
        std::remove(mp3Path.c_str());
        Note(messages, "FATAL ERROR: file '" + mp3Path + "' can't be open for write. Aborting!\n");
        return fail(kMp3FileError);
    }
    Report(progress, Mp3Stage::End);
    return kMp3Done;
}

} // namespace platform
