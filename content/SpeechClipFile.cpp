/*
 * Renders speech markup to an MP3 file by way of a temporary WAV, and drives the window's "Save to
 * file" around it. SaveSpeechClip checks the text, asks for a path, records it in the caller's
 * state and calls MakeSpeechMp3. That function translates and renders the markup, claims a WAV
 * name with ClaimIntermediate, writes the WAV, encodes it to the chosen path and removes the WAV
 * whether or not encoding worked.
 */
#include "content/SpeechClipFile.h"

#include "app/Prompts.h"
#include "content/SpeechClip.h"
#include "platform/SpeechSynth.h"
#include "platform/SpeechWav.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace marlinq {

namespace {

constexpr const char* kSaveFilter = "MP3 file(*.mp3, *.MP3)|*.mp3;*.MP3|";

std::size_t NameStart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// Claims a name for the intermediate WAV without touching a file of the user's: the preferred
// name when it is free, else a fresh one beside it.
std::string ClaimIntermediate(const std::string& mp3Path) {
    const std::string preferred = IntermediateWavPath(mp3Path);
    // O_EXCL makes the create fail if the file exists, so an existing WAV is never truncated. The
    // empty file is left in place to hold the name.
    int fd = ::open(preferred.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return preferred;
    }
    if (errno != EEXIST)
        return {};
    // preferred always ends in ".wav", so dropping four characters and passing a suffix length of
    // 4 to mkstemps keeps ".wav" after the six random characters.
    std::string pattern = preferred.substr(0, preferred.size() - 4) + ".XXXXXX.wav";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        return {};
    ::close(fd);
    return name.data();
}

} // namespace

platform::Mp3Settings SpeechClipMp3Settings() {
    return platform::Mp3Settings{};
}

std::string IntermediateWavPath(const std::string& mp3Path) {
    const std::size_t found = mp3Path.rfind(".mp3");
    // Example: "/a/b.mp3.bak" gives "/a/b.wav.bak". In "/x.mp3/clip", the ".mp3" sits in a
    // directory, so the result is "/x.mp3/clip.wav".
    if (found == std::string::npos || found < NameStart(mp3Path))
        return mp3Path + ".wav";
    return mp3Path.substr(0, found) + ".wav" + mp3Path.substr(found + 4);
}

bool MakeSpeechMp3(const std::string& markup, const std::string& mp3Path, std::string* messages) {
    const std::optional<platform::SpeechVoice> voice = platform::TranslateSpeechMarkup(markup);
    if (!voice)
        return false;
    platform::SpeechPcm pcm;
    if (platform::RenderSpeech(*voice, pcm) != platform::SpeechResult::Done)
        return false;
    const std::string wav = ClaimIntermediate(mp3Path);
    if (wav.empty())
        return false;
    const bool done =
        platform::WriteClipWav(wav, pcm.samples, pcm.sampleRate) &&
        platform::EncodeWavToMp3(mp3Path, wav, SpeechClipMp3Settings(), {}, messages) == platform::kMp3Done;
    // The claimed WAV is removed on success and on failure alike.
    std::remove(wav.c_str());
    return done;
}

SpeechSaveOutcome SaveSpeechClip(std::string_view text, const std::string& markup, SpeechSaveState& state) {
    if (!CheckSpeechText(text))
        return SpeechSaveOutcome::NoText;
    std::string path = CurrentPrompts().ChooseSaveFile(kSaveFilter, "");
    if (path.empty())
        return SpeechSaveOutcome::Cancelled;
    // The default extension, added when the name has none of its own.
    if (path.find('.', NameStart(path)) == std::string::npos)
        path += ".mp3";
    // The path is recorded before the clip is made, so it is kept even when making it fails.
    state.lastFilePath = path;
    state.lastFileName = path.substr(NameStart(path));
    bool done = false;
    {
        WaitCursorScope wait;
        done = MakeSpeechMp3(markup, path);
    }
    if (!done) {
        CurrentPrompts().ShowMessage(336, Icon::Error);
        return SpeechSaveOutcome::Failed;
    }
    return CurrentPrompts().AskYesNo(337) ? SpeechSaveOutcome::SavedClose : SpeechSaveOutcome::Saved;
}

} // namespace marlinq
