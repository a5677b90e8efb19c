#pragma once

#include "platform/Mp3Encoder.h"

#include <string>
#include <string_view>

namespace marlinq {

// The encoder settings of every speech clip.
platform::Mp3Settings SpeechClipMp3Settings();

// The preferred name of the WAV rendered beside an MP3: the file name's last ".mp3" becomes ".wav";
// a name without a lower-case ".mp3" gets ".wav" added, so the two never coincide.
std::string IntermediateWavPath(const std::string& mp3Path);

// Speaks the markup into a WAV beside the MP3, encodes it and deletes the WAV. A WAV of that name
// that already exists is left alone (another name beside it is used). On failure nothing of ours
// is left behind. messages collects the encoder's texts.
bool MakeSpeechMp3(const std::string& markup, const std::string& mp3Path, std::string* messages = nullptr);

// What "Save to file" ended with.
enum class SpeechSaveOutcome {
    NoText,    // message 335 was shown
    Cancelled, // no file chosen
    Failed,    // message 336 was shown
    Saved,     // saved; the user keeps the window open
    SavedClose // saved; the user wants the clip taken for download (message 337 answered Yes)
};

struct SpeechSaveState {
    std::string lastFilePath;
    std::string lastFileName;
};

// The window's "Save to file": the text check, the save-file choice, the clip, and the message.
SpeechSaveOutcome SaveSpeechClip(std::string_view text, const std::string& markup, SpeechSaveState& state);

} // namespace marlinq
