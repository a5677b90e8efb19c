// The speech clip window's logic: the voice choice built from the language texts, the language
// code and gender of an entry, the markup handed to the speech engine and the text check.
#include "app/StringTable.h"
#include "content/SpeechClip.h"
#include "support/PromptRecorder.h"

#include <gtest/gtest.h>

namespace marlinq::test {
namespace {

using Names = std::vector<std::string>;

// Twelve language names, each followed by ';', including the trailing one.
const char* const kGermanLanguages =
    "Chinesisch - vereinfacht;Chinesisch - traditionell;Englisch;Französisch;"
    "Deutsch;Ungarisch;Italienisch;Japanisch;Koreanisch;Polnisch;Russisch;Spanisch;";

TEST(SpeechVoiceList, TheEnglishTextsGiveElevenLanguagesAndThirteenVoices) {
    // Texts 291, 333 and 334 give the language names, the two genders and the default entry.
    const SpeechVoiceList voices = BuildVoiceList(EnglishText(291), EnglishText(333), EnglishText(334), true);
    // Eleven languages after the default: the two Chinese names share one language name.
    EXPECT_EQ(voices.languageNames,
              (Names{"System Default", "Chinese", "English", "French", "German", "Hungarian", "Italian",
                     "Japanese", "Korean", "Polish", "Russian", "Spanish"}));
    // English has both a male and a female entry, and every other language has only a female one,
    // which makes 13 entries.
    EXPECT_EQ(
        voices.entries,
        (Names{"System Default", "Chinese - Female", "English - Male", "English - Female", "French - Female",
               "German - Female", "Hungarian - Female", "Italian - Female", "Japanese - Female",
               "Korean - Female", "Polish - Female", "Russian - Female", "Spanish - Female"}));
    // ActiveVoiceList(true) must give the same entries as building from the English texts
    // directly.
    EXPECT_EQ(ActiveVoiceList(true).entries, voices.entries); // the command line has the English texts
}

TEST(SpeechVoiceList, AnotherLanguageGetsTheBracketAfterItsFirstName) {
    // Here the last argument is false, as for a language other than English.
    const SpeechVoiceList german =
        BuildVoiceList(kGermanLanguages, "Männlich;Weiblich", "Systemstandard", false);
    ASSERT_EQ(german.entries.size(), 13u);
    EXPECT_EQ(german.entries[0], "Systemstandard");
    // The first language name is cut before its " -" and a ")" is added. The language list keeps
    // the cut name without the bracket.
    EXPECT_EQ(german.entries[1], "Chinesisch) - Weiblich");
    EXPECT_EQ(german.entries[2], "Englisch - Männlich");
    EXPECT_EQ(german.entries[3], "Englisch - Weiblich");
    EXPECT_EQ(german.languageNames[1], "Chinesisch");
    // A pack whose Chinese names carry no " -" keeps both names, exactly as its list is written.
    const SpeechVoiceList chinese =
        BuildVoiceList("中文（簡體）;中文（繁體）;英文;法文;", "男聲;女聲", "系統預設", false);
    EXPECT_EQ(chinese.entries, (Names{"系統預設", "中文（簡體）) - 女聲", "中文（繁體） - 男聲",
                                      "中文（繁體） - 女聲", "英文 - 女聲", "法文 - 女聲"}));
}

TEST(SpeechVoiceList, EachEntryHasItsLanguageCodeAndGender) {
    const SpeechVoiceList en = BuildVoiceList(EnglishText(291), EnglishText(333), EnglishText(334), true);
    const SpeechVoiceList de = BuildVoiceList(kGermanLanguages, "Männlich;Weiblich", "Systemstandard", false);
    struct Case {
        const SpeechVoiceList* voices;
        const char* entry;
        const char* code;
        const char* gender;
    };
    // Entries are looked up by their text in the given list. An entry that is not in the list
    // gives code "0" and no gender.
    const Case cases[] = {
        {&en, "System Default", "0", ""},
        {&en, "Chinese - Female", "804", "Female"},
        {&en, "English - Male", "409", "Male"},
        // Case matters: "Female" does not hold "Male".
        {&en, "English - Female", "409", "Female"},
        {&en, "French - Female", "40C", "Female"},
        {&en, "Hungarian - Female", "40E", "Female"},
        {&en, "Korean - Female", "412", "Female"},
        {&en, "Spanish - Female", "C0A", "Female"},
        {&en, "Klingon", "0", ""},
        {&de, "Chinesisch) - Weiblich", "804", "Female"},
        {&de, "Englisch - Männlich", "409", "Male"},
        {&de, "Deutsch - Weiblich", "407", "Female"},
        {&de, "Russisch - Weiblich", "419", "Female"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The German entries give the same codes and English gender words as the English ones.
        EXPECT_EQ(LanguageCode(*c.voices, c.entry), c.code);
        EXPECT_EQ(GenderOf(*c.voices, c.entry), c.gender);
    }
}

TEST(SpeechMarkupText, TheVoiceElementNeedsALanguageAndAGender) {
    const SpeechVoiceList en = BuildVoiceList(EnglishText(291), EnglishText(333), EnglishText(334), true);
    // The pitch element always wraps the text. The voice element is added only when there is both
    // a language and a gender.
    EXPECT_EQ(MarkupFor(en, "English - Female", "text"),
              "<pitch middle=\"7\"><voice required=\"Language=409;Gender=Female\">text</voice></pitch>");
    EXPECT_EQ(MarkupFor(en, "System Default", "text"), "<pitch middle=\"7\">text</pitch>");
    EXPECT_EQ(
        MarkupFor(en, "Korean - Female", "안녕하세요"),
        "<pitch middle=\"7\"><voice required=\"Language=412;Gender=Female\">안녕하세요</voice></pitch>");
    // A code without a gender, or a code of "0" with a gender, leaves out the voice element.
    EXPECT_EQ(SpokenMarkup("a", "409", ""), "<pitch middle=\"7\">a</pitch>");
    EXPECT_EQ(SpokenMarkup("a", "0", "Male"), "<pitch middle=\"7\">a</pitch>");
}

TEST(SpeechText, OnlyLettersDigitsOrCharactersBeyondAsciiCount) {
    // Spaces, punctuation and ASCII symbols do not count. Any letter, digit or byte beyond ASCII
    // does.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"   ", false},
        {" .,;:!?-()\"'\t\n", false},
        {"~`@#$%^&*_+=[]{}|\\/<>", false},
        {"a", true},
        {"  7 ", true},
        {"Z!", true},
        {"한국어", true},
        {"...é...", true},
        {"中文", true},
    };
    for (const auto& [text, content] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextHasContent(text), content);
    }
    PromptRecorder prompts;
    // Only the refused text shows message 335. Text with content shows nothing.
    EXPECT_FALSE(CheckSpeechText(" ?! "));
    EXPECT_TRUE(CheckSpeechText("한국어"));
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{335}));
}

} // namespace
} // namespace marlinq::test
