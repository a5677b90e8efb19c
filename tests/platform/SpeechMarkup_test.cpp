// The translator from the speech clips' voice/pitch markup to an espeak-ng voice, pitch and text.
#include "platform/SpeechMarkup.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SpeechMarkup, VoiceAndPitchElementsBecomeAnEspeakVoice) {
    struct Case {
        const char* markup;
        const char* voice;
        int pitch;
        const char* text;
    };
    const Case cases[] = {
        {"<pitch middle=\"7\"><voice required=\"Language=409;Gender=Female\">Hello</voice></pitch>",
         "en-us+f3", 71, "Hello"},
        {"<pitch middle=\"7\"><voice required=\"Language=407;Gender=Male\">Hallo</voice></pitch>", "de+m3",
         71, "Hallo"},
        {"<pitch middle=\"7\"><voice required=\"Language=412;Gender=Female\">안녕</voice></pitch>", "ko+f3",
         71, "안녕"},
        {"<pitch middle=\"7\"><voice required=\"Language=C0A;Gender=Female\">Hola</voice></pitch>", "es+f3",
         71, "Hola"},
        // The system default: no voice element, espeak-ng's default language and voice.
        {"<pitch middle=\"7\">Plain</pitch>", "en", 71, "Plain"},
        {"<pitch middle=\"-2\">low</pitch>", "en", 44, "low"},
        // Steps beyond the element's range are held at its ends.
        {"<pitch middle=\"40\">x</pitch>", "en", 80, "x"},
        // An unknown language keeps the default voice, with the gender still applied.
        {"<pitch middle=\"0\"><voice required=\"Language=999;Gender=Female\">x</voice></pitch>", "en+f3", 50,
         "x"},
        // Markup typed by the user is spoken as text, never obeyed.
        {"<pitch middle=\"7\">a <voice required=\"Language=411\">b</voice></pitch>", "en", 71,
         "a <voice required=\"Language=411\">b</voice>"},
        {"<pitch middle=\"7\"></pitch>", "en", 71, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::optional<SpeechVoice> voice = TranslateSpeechMarkup(c.markup);
        ASSERT_TRUE(voice.has_value());
        EXPECT_EQ(voice->voiceName, c.voice);
        EXPECT_EQ(voice->pitch, c.pitch);
        EXPECT_EQ(voice->text, c.text);
    }
}

TEST(SpeechMarkup, ElementsNotClosedAsOpenedAreRefused) {
    for (const char* markup :
         {"", "Hello", "<pitch middle=\"7\">Hello", "<pitch middle=\"x\">a</pitch>",
          "<pitch middle=\"7\"<voice", "<pitch middle=\"7\"><voice required=\"a\">b</pitch>",
          "<pitch middle=\"7\"><voice required=\"a>b</voice></pitch>"}) {
        SCOPED_TRACE(markup);
        EXPECT_FALSE(TranslateSpeechMarkup(markup).has_value());
    }
}

TEST(SpeechMarkup, EveryLanguageCodeHasAnEspeakVoice) {
    const std::pair<const char*, const char*> codes[] = {
        {"804", "cmn"}, {"409", "en-us"}, {"40C", "fr"}, {"407", "de"}, {"40E", "hu"}, {"410", "it"},
        {"411", "ja"},  {"412", "ko"},    {"415", "pl"}, {"419", "ru"}, {"C0A", "es"}, {"0", ""},
    };
    for (const auto& [code, language] : codes)
        EXPECT_EQ(EspeakLanguageFor(code), language) << code;
}

} // namespace
} // namespace platform
