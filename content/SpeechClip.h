#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The speech clip window's voice choice, built from the active language's texts.
struct SpeechVoiceList {
    // "System Default" first, then the language names; a name's position picks its language code.
    std::vector<std::string> languageNames;
    // The entries of the "Language" box, "System Default" first.
    std::vector<std::string> entries;
    std::string maleWord;
    std::string femaleWord;
};

// Built from the ";"-lists of the language names and the two gender words and the text for the
// system default. englishActive: the program runs with its own English texts (no pack loaded).
SpeechVoiceList BuildVoiceList(std::string_view languageList, std::string_view genderWords,
                               std::string_view systemDefault, bool englishActive);
// The same from the active texts 291, 333 and 334.
SpeechVoiceList ActiveVoiceList(bool englishActive);

// The language code of an entry: "0" for the system default, "409" for English and so on; "0"
// when no language name occurs in the entry.
std::string LanguageCode(const SpeechVoiceList& voices, std::string_view entry);
// "Male" when the entry holds the male word, else "Female" when it holds the female word, else
// empty. Case matters, so "Female" does not hold "Male".
std::string GenderOf(const SpeechVoiceList& voices, std::string_view entry);

// The text as handed to the speech engine: in a voice element when a language and a gender are
// chosen, always in the pitch element.
std::string SpokenMarkup(std::string_view text, std::string_view code, std::string_view gender);
std::string MarkupFor(const SpeechVoiceList& voices, std::string_view entry, std::string_view text);

// Whether the text holds anything to speak: a letter or digit of ASCII, or any character beyond it.
bool TextHasContent(std::string_view utf8);
// The same check with the user told (message 335) when there is nothing to speak.
bool CheckSpeechText(std::string_view utf8);

} // namespace marlinq
