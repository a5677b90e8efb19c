#include "platform/SpeechSynth.h"

#include <espeak-ng/speak_lib.h>
#include <mutex>

namespace platform {

namespace {

// espeak-ng keeps one engine per process; every use is serialised here and the engine is loaded
// for each request in the mode it needs (rendering into memory or speaking aloud).
std::mutex& EngineLock() {
    static std::mutex lock;
    return lock;
}

struct SynthContext {
    SpeechPcm* out = nullptr;
    const std::atomic<bool>* stop = nullptr;
};

int OnSynth(short* wav, int count, espeak_EVENT* events) {
    auto* context = events ? static_cast<SynthContext*>(events->user_data) : nullptr;
    if (!context)
        return 0;
    if (context->out && wav && count > 0)
        context->out->samples.insert(context->out->samples.end(), wav, wav + count);
    // Non-zero tells the engine to abandon the rest of the text.
    return context->stop && context->stop->load() ? 1 : 0;
}

class EngineSession {
public:
    explicit EngineSession(espeak_AUDIO_OUTPUT mode)
        : m_lock(EngineLock()), m_rate(espeak_Initialize(mode, 0, nullptr, espeakINITIALIZE_DONT_EXIT)) {}
    ~EngineSession() {
        if (m_rate > 0)
            espeak_Terminate();
    }
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    int Rate() const { return m_rate; }

    bool SetVoice(const SpeechVoice& voice) {
        if (espeak_SetVoiceByName(voice.voiceName.c_str()) != EE_OK && espeak_SetVoiceByName("en") != EE_OK)
            return false;
        espeak_SetParameter(espeakPITCH, voice.pitch, 0);
        espeak_SetSynthCallback(OnSynth);
        return true;
    }

    SpeechResult Speak(const SpeechVoice& voice, SynthContext& context) {
        const espeak_ERROR result = espeak_Synth(voice.text.c_str(), voice.text.size() + 1, 0, POS_CHARACTER,
                                                 0, espeakCHARS_UTF8, nullptr, &context);
        if (context.stop && context.stop->load()) {
            espeak_Cancel();
            return SpeechResult::Stopped;
        }
        if (result != EE_OK)
            return SpeechResult::EngineFailed;
        return espeak_Synchronize() == EE_OK ? SpeechResult::Done : SpeechResult::EngineFailed;
    }

private:
    std::lock_guard<std::mutex> m_lock;
    int m_rate;
};

} // namespace

SpeechResult RenderSpeech(const SpeechVoice& voice, SpeechPcm& out, const std::atomic<bool>* stop) {
    out = {};
    EngineSession engine(AUDIO_OUTPUT_SYNCHRONOUS);
    if (engine.Rate() <= 0 || !engine.SetVoice(voice))
        return SpeechResult::EngineFailed;
    out.sampleRate = engine.Rate();
    SynthContext context{&out, stop};
    return engine.Speak(voice, context);
}

SpeechResult PlaySpeech(const SpeechVoice& voice, const std::atomic<bool>& stop) {
    EngineSession engine(AUDIO_OUTPUT_SYNCH_PLAYBACK);
    if (engine.Rate() <= 0 || !engine.SetVoice(voice))
        return SpeechResult::EngineFailed;
    SynthContext context{nullptr, &stop};
    return engine.Speak(voice, context);
}

} // namespace platform
