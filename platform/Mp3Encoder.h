#pragma once

#include <functional>
#include <string>

namespace platform {

// How a speech clip is encoded: constant bit rate, one channel, the information tag written,
// replay-gain analysis on and no ID3 tag.
struct Mp3Settings {
    int bitrateKbps = 192;
    int quality = 2;
    bool mono = true;
    int outSampleRate = 44100;
    bool writeInfoTag = true;
    bool replayGain = true;
    bool id3Tag = false;
};

enum class Mp3Stage { Start, Position, End, Error };
// Position carries the share of the WAV's bytes read so far, in percent; the others carry 0.
using Mp3Progress = std::function<void(Mp3Stage stage, int percent)>;

constexpr int kMp3Done = 0;
constexpr int kMp3BadParameters = 254;
constexpr int kMp3FileError = 255;

// Encodes a 16-bit PCM WAV (1 or 2 channels) into an MP3. The encoder is told the WAV's own rate
// and gets the samples only, never the header. 0 done, 254 when the encoder rejects the settings,
// 255 when a file cannot be opened (or the WAV is not one we can read, or writing fails). What went
// wrong is appended to messages; on failure no MP3 is left behind.
int EncodeWavToMp3(const std::string& mp3Path, const std::string& wavPath, const Mp3Settings& settings,
                   const Mp3Progress& progress = {}, std::string* messages = nullptr);

} // namespace platform
