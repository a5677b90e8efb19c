#include "platform/SpeechSynth.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <mutex>

namespace platform {

namespace {

// espeak-ng keeps one engine per process; every use of it is serialised here.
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

// The engine's voice data is loaded once per process and stays loaded: unloading and loading it
// again leaves espeak-ng's internal queue waiting for ever. Each request only chooses where the
// sound goes (into memory or to the audio output).
class EngineSession {
public:
    explicit EngineSession(espeak_ng_OUTPUT_MODE mode) : m_lock(EngineLock()) {
        static const bool loaded = [] {
            espeak_ng_InitializePath(nullptr);
            espeak_ng_ERROR_CONTEXT context = nullptr;
            const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
            espeak_ng_ClearErrorContext(&context);
            return status == ENS_OK;
        }();
        m_ready = loaded && espeak_ng_InitializeOutput(mode, 0, nullptr) == ENS_OK;
    }
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    int Rate() const { return m_ready ? espeak_ng_GetSampleRate() : 0; }

    bool SetVoice(const SpeechVoice& voice) {
        if (espeak_SetVoiceByName(voice.voiceName.c_str()) != EE_OK && espeak_SetVoiceByName("en") != EE_OK)
            return false;
        espeak_SetParameter(espeakPITCH, voice.pitch, 0);
        espeak_SetSynthCallback(OnSynth);
        return true;
    }

    // Synchronous: returns when the whole text has been rendered or the callback asked to stop.
    SpeechResult Speak(const SpeechVoice& voice, SynthContext& context) {
        const espeak_ERROR result = espeak_Synth(voice.text.c_str(), voice.text.size() + 1, 0, POS_CHARACTER,
                                                 0, espeakCHARS_UTF8, nullptr, &context);
        if (context.stop && context.stop->load())
            return SpeechResult::Stopped;
        return result == EE_OK ? SpeechResult::Done : SpeechResult::EngineFailed;
    }

private:
    std::lock_guard<std::mutex> m_lock;
    bool m_ready = false;
};

} // namespace

SpeechResult RenderSpeech(const SpeechVoice& voice, SpeechPcm& out, const std::atomic<bool>* stop) {
    out = {};
    EngineSession engine(ENOUTPUT_MODE_SYNCHRONOUS);
    if (engine.Rate() <= 0 || !engine.SetVoice(voice))
        return SpeechResult::EngineFailed;
    out.sampleRate = engine.Rate();
    SynthContext context{&out, stop};
    return engine.Speak(voice, context);
}

SpeechResult PlaySpeech(const SpeechVoice& voice, const std::atomic<bool>& stop) {
    EngineSession engine(
        static_cast<espeak_ng_OUTPUT_MODE>(ENOUTPUT_MODE_SYNCHRONOUS | ENOUTPUT_MODE_SPEAK_AUDIO));
    if (engine.Rate() <= 0 || !engine.SetVoice(voice))
        return SpeechResult::EngineFailed;
    SynthContext context{nullptr, &stop};
    return engine.Speak(voice, context);
}

} // namespace platform
