// "Save to file" of the speech clips with the real speech engine and encoder: what is left on disk,
// what a real decoder reads in the clip and what the user is told.
#include "content/ContentFixture.h"
#include "content/SpeechClip.h"
#include "content/SpeechClipFile.h"
#include "platform/Mp3Probe.h"
#include "platform/SpeechSynth.h"
#include "support/PromptRecorder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace marlinq::test {
namespace {

namespace fs = std::filesystem;

// kFemale is the markup for kText with the English female voice, in the same form MarkupFor
// builds.
const std::string kText = "The cover is open. Please close the cover.";
const std::string kFemale =
    "<pitch middle=\"7\"><voice required=\"Language=409;Gender=Female\">" + kText + "</voice></pitch>";

// The names are sorted so the comparison does not depend on the order of the directory listing.
std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SpeechClipFile, SavingLeavesOnlyTheMp3WhichADecoderReads) {
    TempFolder folder;
    PromptRecorder prompts;
    // The recorder answers the file dialog with this path and the following yes/no question with
    // yes. That path through the save gives SavedClose.
    prompts.fileAnswers.push_back(folder.Path("clip.mp3"));
    prompts.yesNoAnswers.push_back(true);
    SpeechSaveState state;
    EXPECT_EQ(SaveSpeechClip(kText, kFemale, state), SpeechSaveOutcome::SavedClose);
    EXPECT_EQ(state.lastFilePath, folder.Path("clip.mp3"));
    EXPECT_EQ(state.lastFileName, "clip.mp3");
    // Only the MP3 is left, so the intermediate WAV was removed after encoding.
    EXPECT_EQ(Files(folder.Root()), (std::vector<std::string>{"clip.mp3"}));
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{}); // only the question 337 was put
    // A depth of 0 means every wait cursor shown during the save was taken down again.
    EXPECT_EQ(prompts.WaitCursorDepth(), 0);

    // The first MPEG audio frame must be layer 3, that is, an MP3 frame.
    const auto frame = FirstFrame(FileBytes(state.lastFilePath));
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->layer, 3);
    const auto decoded = DecodeWithSox(state.lastFilePath);
    ASSERT_TRUE(decoded.has_value()) << "soxi with MP3 support is needed (scripts/setup.sh installs it)";
    EXPECT_EQ(decoded->type, "mp3");
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->sampleRate, 44100);
    EXPECT_EQ(decoded->bitRate, "192k");
    // The same markup is rendered again so the clip length can be compared with the spoken length,
    // within 10 %.
    platform::SpeechPcm speech;
    ASSERT_EQ(platform::RenderSpeech(*platform::TranslateSpeechMarkup(kFemale), speech),
              platform::SpeechResult::Done);
    const double spoken = static_cast<double>(speech.samples.size()) / speech.sampleRate;
    EXPECT_NEAR(decoded->seconds, spoken, spoken * 0.1);
}

TEST(SpeechClipFile, TheIntermediateWavNeverTakesTheMp3sNameOrAUsersFile) {
    // The expectations match replacing the last lower-case ".mp3" inside the file name with
    // ".wav", and otherwise appending ".wav". For example, "clip.mp3.bak" becomes "clip.wav.bak",
    // while "old.mp3s" in the folder part is untouched.
    const std::pair<const char*, const char*> names[] = {
        {"/t/clip.mp3", "/t/clip.wav"},
        {"/t/clip.MP3", "/t/clip.MP3.wav"},
        {"/t/clip", "/t/clip.wav"},
        {"/t/a.mp3.mp3", "/t/a.mp3.wav"},
        {"/t/old.mp3s/clip.MP3", "/t/old.mp3s/clip.MP3.wav"},
        {"/t/clip.mp3.bak", "/t/clip.wav.bak"},
    };
    for (const auto& [mp3, wav] : names)
        EXPECT_EQ(IntermediateWavPath(mp3), wav) << mp3;

    // A WAV of the user's beside the clip is left as it was; the upper-case name gets a clip too.
    TempFolder folder;
    // A WAV of the user's with the clip's base name, which must survive the save of clip.mp3.
    folder.Write("clip.wav", "mine");
    PromptRecorder prompts;
    // Each of the three saves takes one file answer in turn.
    prompts.fileAnswers = {folder.Path("clip.mp3"), folder.Path("Alarm.MP3"), folder.Path("plain")};
    SpeechSaveState state;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SaveSpeechClip(kText, "<pitch middle=\"7\">" + kText + "</pitch>", state),
                  SpeechSaveOutcome::Saved);
    EXPECT_EQ(state.lastFileName, "plain.mp3"); // the default extension
    EXPECT_EQ(Files(folder.Root()),
              (std::vector<std::string>{"Alarm.MP3", "clip.mp3", "clip.wav", "plain.mp3"}));
    // The user's WAV still holds its own bytes after clip.mp3 was saved beside it.
    EXPECT_EQ(TempFolder::Read(folder.Path("clip.wav")), "mine");
}

TEST(SpeechClipFile, RefusedTextCancelAndUnwritableFoldersLeaveNothing) {
    TempFolder folder;
    folder.Write("file", "x");
    PromptRecorder prompts;
    SpeechSaveState state;
    // No text: message 335 and no file dialog (its answer stays queued).
    prompts.fileAnswers = {folder.Path("unused.mp3")};
    // Text of only spaces and punctuation is refused before any dialog is shown, so the queued
    // file answer is still there afterwards.
    EXPECT_EQ(SaveSpeechClip(" .,!? ", kFemale, state), SpeechSaveOutcome::NoText);
    EXPECT_EQ(prompts.fileAnswers.size(), 1u);
    // An empty answer from the file dialog counts as a cancel.
    prompts.fileAnswers = {""};
    EXPECT_EQ(SaveSpeechClip(kText, kFemale, state), SpeechSaveOutcome::Cancelled);
    // A folder that does not exist and a path under a plain file both fail. The chosen path is
    // still kept as the last file path.
    for (const std::string& path : {folder.Path("missing/clip.mp3"), folder.Path("file/clip.mp3")}) {
        prompts.fileAnswers = {path};
        EXPECT_EQ(SaveSpeechClip(kText, kFemale, state), SpeechSaveOutcome::Failed) << path;
        EXPECT_EQ(state.lastFilePath, path);
    }
    // The refused text gives message 335 and each failed write gives 336. The cancel gives no
    // message.
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{335, 336, 336}));
    EXPECT_EQ(Files(folder.Root()), (std::vector<std::string>{"file"}));
    EXPECT_EQ(prompts.WaitCursorDepth(), 0);
}

} // namespace
} // namespace marlinq::test
