// marlinq-cli tts: the voice list, a clip saved with a chosen voice, and what it refuses.
#include "Subprocess.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 60000);
}

TEST(CliTts, ListsTheVoices) {
    RunResult r = Cli({"tts", "--voices"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "System Default\nChinese - Female\nEnglish - Male\nEnglish - Female\nFrench - Female\n"
              "German - Female\nHungarian - Female\nItalian - Female\nJapanese - Female\nKorean - Female\n"
              "Polish - Female\nRussian - Female\nSpanish - Female\n");
    r = Cli({"tts", "--voices", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the first 39 characters are compared: "[\n" (2), "\"System Default\",\n" (18) and
    // "\"Chinese - Female\"," (19), the same first two names, in the same order, as the text list.
    EXPECT_EQ(r.out.substr(0, 39), "[\n\"System Default\",\n\"Chinese - Female\",");
}

TEST(CliTts, SavesAClipInTheChosenVoice) {
    TempDir dir;
    const std::string out = dir.Path() + "/clip.mp3";
    const RunResult r = Cli({"tts", "Paper empty", "--voice", "English - Female", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, out + "\n");
    ASSERT_TRUE(std::filesystem::exists(out));
    // The size floor shows the file holds real content rather than being empty or a stub.
    EXPECT_GT(std::filesystem::file_size(out), 2000u);
    // Exactly one entry in the folder shows that nothing else, such as a temporary file, was left
    // beside the clip.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CliTts, RefusesWhatItCannotSpeak) {
    TempDir dir;
    const std::string out = dir.Path() + "/clip.mp3";
    // Each case gives the argument list, the expected exit status and a piece of text that stderr
    // must contain.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // Bad arguments give status 2 and a failing conversion gives 1; the lowercase case shows that
    // voice names are matched with their case, and the last case writes into a folder that does
    // not exist.
    const Case cases[] = {
        {{"tts", "hello", "--voice", "Klingon - Female", "--out", out},
         2,
         "unknown voice \"Klingon - Female\""},
        {{"tts", "hello", "--voice", "english - female", "--out", out}, 2, "unknown voice"},
        {{"tts", " ?!. ", "--out", out}, 2, "Please enter the text."},
        {{"tts", "hello"}, 2, "--out FILE.mp3, --play"},
        {{"tts", "--out", out}, 2, "needs the text"},
        {{"tts", std::string(701, 'a'), "--out", out}, 2, "701 characters"},
        {{"tts", "--voices", "hello"}, 2, "takes nothing else"},
        {{"tts", "hello", "--out", dir.Path() + "/missing/clip.mp3"}, 1, "Fail to convert TTS!"},
    };
    for (const Case& c : cases) {
        // c.args[1] is the text or the first option, which names the case in a failure message.
        SCOPED_TRACE(c.args[1]);
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // After every case, no clip and no other file exists, so a refused or failed run left nothing
    // behind, not even a partial file.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
}

} // namespace
} // namespace clitest
