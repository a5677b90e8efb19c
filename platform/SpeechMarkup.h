#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the speech engine is asked to speak: an espeak-ng voice name (language, then "+variant" for
// a gender), its pitch on espeak-ng's 0..100 scale, and the plain text.
struct SpeechVoice {
    std::string voiceName = "en";
    int pitch = 50;
    std::string text;
};

// The espeak-ng language for one of the speech clip's language codes ("409" -> "en-us"); empty for
// "0" (the system default) and for codes we have no voice for.
std::string EspeakLanguageFor(std::string_view code);

// Translates the voice/pitch markup the speech clips are built with:
//   <pitch middle="N"> [<voice required="Language=CODE;Gender=WORD">] text [</voice>] </pitch>
// The text inside is kept as it stands (it is spoken, never read as markup), so a "<" typed by the
// user cannot switch voices. nullopt when the outer elements are not closed as they were opened.
std::optional<SpeechVoice> TranslateSpeechMarkup(std::string_view markup);

} // namespace platform
