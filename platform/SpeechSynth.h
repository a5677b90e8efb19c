#pragma once

#include "platform/SpeechMarkup.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace platform {

// Speech as the engine renders it: one channel of 16-bit samples at the engine's own rate.
struct SpeechPcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

enum class SpeechResult {
    Done,
    EngineFailed, // espeak-ng or its voice data could not be loaded, or no audio output
    Stopped,      // the stop flag was raised while speaking
};

// Renders the voice's text into memory. The stop flag (optional) is read between the engine's
// blocks, so a raised flag ends the rendering within a few milliseconds.
SpeechResult RenderSpeech(const SpeechVoice& voice, SpeechPcm& out, const std::atomic<bool>* stop = nullptr);

// Speaks the voice's text on the default audio output and returns when it has been spoken or the
// stop flag was raised.
SpeechResult PlaySpeech(const SpeechVoice& voice, const std::atomic<bool>& stop);

} // namespace platform
