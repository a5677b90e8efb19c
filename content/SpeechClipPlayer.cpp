/*
 * Runs speech playback on one worker thread at a time and reports its outcome through the caller's
 * callback. m_running guards against a second start, m_stop is shared with the engine as its
 * cancel flag, and Stop or the destructor joins the thread.
 */
#include "content/SpeechClipPlayer.h"

#include "platform/SpeechSynth.h"

namespace marlinq {

SpeechClipPlayer::~SpeechClipPlayer() {
    Stop();
}

bool SpeechClipPlayer::Start(const std::string& markup, Finished finished) {
    if (m_running.load())
        return false;
    // A finished thread must be joined before m_thread is reassigned, because assigning to a
    // joinable std::thread ends the program.
    if (m_thread.joinable())
        m_thread.join();
    m_stop = false;
    m_running = true;
    // The markup is captured by copy, so the caller's string may go away while the thread speaks.
    m_thread = std::thread([this, markup, finished = std::move(finished)] {
        Outcome outcome = Outcome::EngineFailed;
        if (const std::optional<platform::SpeechVoice> voice = platform::TranslateSpeechMarkup(markup)) {
            switch (platform::PlaySpeech(*voice, m_stop)) {
            case platform::SpeechResult::Done:
                outcome = Outcome::Spoken;
                break;
            case platform::SpeechResult::Stopped:
                outcome = Outcome::Stopped;
                break;
            case platform::SpeechResult::EngineFailed: {
                // Which half failed decides what to tell: an engine that renders into memory is
                // fine, and only the audio output is missing.
                platform::SpeechPcm pcm;
                // Rendering uses the same stop flag, so Stop still ends this check. An empty
                // render counts as an engine failure.
                if (platform::RenderSpeech(*voice, pcm, &m_stop) == platform::SpeechResult::Done &&
                    !pcm.samples.empty())
                    outcome = Outcome::NoAudio;
                break;
            }
            }
        }
        // m_running is cleared before the callback, so Running() already reads false inside it.
        m_running = false;
        if (finished)
            finished(outcome);
    });
    return true;
}

void SpeechClipPlayer::Stop() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace marlinq
