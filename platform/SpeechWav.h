#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The format speech clips are rendered in before they are encoded: PCM, 2 channels, 48 000 samples
// a second, 16 bits (4 bytes a frame, 192 000 bytes a second).
constexpr int kClipSampleRate = 48000;
constexpr int kClipChannels = 2;

// Linear interpolation of one channel from one rate to another.
std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int fromRate, int toRate);

// A whole 16-bit PCM WAV file (44-byte header and the interleaved samples).
std::vector<std::uint8_t> BuildWav(std::span<const std::int16_t> interleaved, int sampleRate, int channels);

// Writes one channel of speech as a clip WAV (resampled to 48 000 Hz, the channel doubled).
bool WriteClipWav(const std::string& path, std::span<const std::int16_t> mono, int sampleRate);

// Where the samples of a 16-bit PCM WAV lie.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    std::uint64_t dataOffset = 0;
    std::uint64_t dataSize = 0; // whole frames only, never past the end of the file
};

// Reads the layout from the start of a WAV file (head) whose full size is fileSize. nullopt for
// anything but RIFF/WAVE with 16-bit PCM in 1 or 2 channels at 8 000 to 192 000 Hz, or when the
// data chunk does not start within head.
std::optional<WavLayout> ParseWavHeader(std::span<const std::uint8_t> head, std::uint64_t fileSize);

} // namespace platform
