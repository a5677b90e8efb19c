#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace marlinq {

// "Play": speaks markup on a thread of its own. The end (spoken, stopped or failed) is reported
// once through the callback, on that thread; the owner hands it to its own thread.
class SpeechClipPlayer {
public:
    // NoAudio: the engine speaks, but there is no audio output to play it on.
    enum class Outcome { Spoken, Stopped, EngineFailed, NoAudio };
    using Finished = std::function<void(Outcome)>;

    SpeechClipPlayer() = default;
    ~SpeechClipPlayer();
    SpeechClipPlayer(const SpeechClipPlayer&) = delete;
    SpeechClipPlayer& operator=(const SpeechClipPlayer&) = delete;

    // False while an earlier text is still being spoken.
    bool Start(const std::string& markup, Finished finished);
    bool Running() const { return m_running.load(); }
    // Asks the speech to end and waits for the thread; the engine stops within its next block.
    void Stop();

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
};

} // namespace marlinq
