#include "content/SpeechClipPlayer.h"

#include "platform/SpeechSynth.h"

namespace marlinq {

SpeechClipPlayer::~SpeechClipPlayer() {
    Stop();
}

bool SpeechClipPlayer::Start(const std::string& markup, Finished finished) {
    if (m_running.load())
        return false;
    if (m_thread.joinable())
        m_thread.join();
    m_stop = false;
    m_running = true;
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
            case platform::SpeechResult::EngineFailed:
                break;
            }
        }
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
