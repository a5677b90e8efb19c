/*
 * Converts rendered speech into clip WAV files, and reads where the samples lie in an existing
 * WAV. WriteClipWav chains Resample to 48 000 Hz, doubles the one channel into interleaved stereo,
 * passes that to BuildWav, and writes the bytes with one call. ParseWavHeader walks the RIFF
 * chunks in a file's first bytes to find the format chunk and then the data chunk. PutLe, GetLe
 * and Tag handle the little-endian numbers and four-letter tags in both directions.
 */
#include "platform/SpeechWav.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t GetLe(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    // Compares four bytes at the given offset. The caller's at + 8 <= size check comes first, so
    // the comparison never runs past the span.
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace

std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int fromRate, int toRate) {
    if (samples.empty() || fromRate <= 0 || toRate <= 0)
        return {};
    // The output count is samples*toRate/fromRate rounded up, computed in 64 bits so the product
    // cannot overflow. For example, 3 samples going from 22050 Hz to 48000 Hz give (144000 +
    // 22049) / 22050 = 7.
    const std::size_t count = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(samples.size()) * static_cast<std::uint64_t>(toRate) +
         static_cast<std::uint64_t>(fromRate) - 1) /
        static_cast<std::uint64_t>(fromRate));
    std::vector<std::int16_t> out(count);
    const double step = static_cast<double>(fromRate) / toRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double position = static_cast<double>(i) * step;
        // Positions past the last sample are clamped to it, so the tail repeats the last value
        // instead of reading beyond the span.
        const std::size_t left = std::min(static_cast<std::size_t>(position), samples.size() - 1);
        const std::size_t right = std::min(left + 1, samples.size() - 1);
        const double fraction = position - static_cast<double>(left);
        out[i] = static_cast<std::int16_t>(samples[left] + (samples[right] - samples[left]) * fraction);
    }
    return out;
}

std::vector<std::uint8_t> BuildWav(std::span<const std::int16_t> interleaved, int sampleRate, int channels) {
    // 36 + dataBytes is the whole file size minus the 8 bytes taken by the RIFF tag and its size
    // field.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (std::int16_t sample : interleaved)
        PutLe(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

bool WriteClipWav(const std::string& path, std::span<const std::int16_t> mono, int sampleRate) {
    const std::vector<std::int16_t> resampled = Resample(mono, sampleRate, kClipSampleRate);
    std::vector<std::int16_t> stereo;
    stereo.reserve(resampled.size() * 2);
    for (std::int16_t sample : resampled)
        stereo.insert(stereo.end(), {sample, sample});
    const std::vector<std::uint8_t> wav = BuildWav(stereo, kClipSampleRate, kClipChannels);
    // The unique_ptr closes the file on the early return. On success the file is released and
    // closed by hand, so that a failing fclose also makes the result false.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    const bool written = std::fwrite(wav.data(), 1, wav.size(), file.get()) == wav.size();
    return std::fclose(file.release()) == 0 && written;
}

std::optional<WavLayout> ParseWavHeader(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    if (head.size() < 12 || !Tag(head, 0, "RIFF") || !Tag(head, 8, "WAVE"))
        return std::nullopt;
    WavLayout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::uint64_t size = GetLe(head, at + 4, 4);
        const std::size_t body = at + 8;
        if (Tag(head, at, "fmt ")) {
            if (size < 16 || body + 16 > head.size())
                return std::nullopt;
            const std::uint32_t format = GetLe(head, body, 2);
            layout.channels = static_cast<int>(GetLe(head, body + 2, 2));
            layout.sampleRate = static_cast<int>(GetLe(head, body + 4, 4));
            const std::uint32_t bits = GetLe(head, body + 14, 2);
            // Bytes 14..15 of the fmt body hold the bits per sample. Any format other than 1 (PCM)
            // at 16 bits is refused.
            if (format != 1 || bits != 16 || layout.channels < 1 || layout.channels > 2 ||
                layout.sampleRate < 8000 || layout.sampleRate > 192000)
                return std::nullopt;
            haveFormat = true;
        } else if (Tag(head, at, "data")) {
            // A data chunk seen before the fmt chunk is refused, because the frame size needs the
            // channel count.
            if (!haveFormat || body > fileSize)
                return std::nullopt;
            // A stream cut short, or one whose size was never filled in, holds what the file holds.
            const std::uint64_t available = std::min<std::uint64_t>(size, fileSize - body);
            const std::uint64_t frame = static_cast<std::uint64_t>(layout.channels) * 2;
            layout.dataOffset = body;
            // Worked: stereo has a frame of 4 bytes. With a size field of 1000 and 998 bytes left
            // in the file, available is 998 and dataSize is 996.
            layout.dataSize = available - available % frame;
            return layout;
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = body + size + (size & 1);
        if (next > head.size())
            return std::nullopt;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

} // namespace platform
