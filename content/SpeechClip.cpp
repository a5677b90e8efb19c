/*
 * Turns the active language's texts into the speech window's voice choices, and wraps the typed
 * text in the markup the speech engine reads. BuildVoiceList splits the ";"-lists into parallel
 * languageNames and entries, each with the system default first. LanguageCode and GenderOf then
 * read a chosen entry back by substring search against those names and the two gender words.
 * MarkupFor joins both results into SpokenMarkup. TextHasContent and CheckSpeechText decide
 * whether anything is worth speaking.
 */
#include "content/SpeechClip.h"

#include "app/Prompts.h"
#include "app/StringTable.h"

#include <array>

namespace marlinq {

namespace {

// Example: "a;;b" gives "a", "", "b". A trailing ";" adds no empty item, and an empty list gives
// none.
std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const std::size_t cut = list.find(';');
        items.emplace_back(list.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        list.remove_prefix(cut + 1);
    }
    return items;
}

std::string CutAtDash(const std::string& name) {
    const std::size_t dash = name.find(" -");
    return dash == std::string::npos ? name : name.substr(0, dash);
}

bool Contains(std::string_view entry, std::string_view word) {
    // An empty word never matches, so a missing gender word cannot claim every entry.
    return !word.empty() && entry.find(word) != std::string_view::npos;
}

} // namespace

SpeechVoiceList BuildVoiceList(std::string_view languageList, std::string_view genderWords,
                               std::string_view systemDefault, bool englishActive) {
    SpeechVoiceList voices;
    const std::vector<std::string> words = SplitList(genderWords);
    voices.maleWord = words.empty() ? std::string() : words[0];
    voices.femaleWord = words.size() > 1 ? words[1] : std::string();

    // A name with a variant after " -" stands with the next one for one language: the pair is
    // folded into the next name cut before its " -" (the two Chinese scripts become "Chinese").
    const std::vector<std::string> names = SplitList(languageList);
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Example: "X -s;X -t;Y" gives "X" and "Y". A dashed name that is last has no partner and
        // is kept whole.
        if (names[i].find(" -") != std::string::npos && i + 1 < names.size()) {
            languages.push_back(CutAtDash(names[i + 1]));
            ++i;
        } else {
            languages.push_back(names[i]);
        }
    }

    voices.languageNames.emplace_back(systemDefault);
    voices.entries.emplace_back(systemDefault);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        voices.languageNames.push_back(languages[i]);
        std::string name = languages[i];
        // Only the first language gets the ")" appended, and only when a language pack is loaded.
        if (i == 0 && !englishActive)
            name += ")";
        // Only the second language gets a male entry, placed before its female one. Entries:
        // default, lang0 - female, lang1 - male, lang1 - female, lang2 - female, and so on.
        if (i == 1)
            voices.entries.push_back(name + " - " + voices.maleWord);
        voices.entries.push_back(name + " - " + voices.femaleWord);
    }
    return voices;
}

SpeechVoiceList ActiveVoiceList(bool englishActive) {
    return BuildVoiceList(ActiveText(291), ActiveText(333), ActiveText(334), englishActive);
}

std::string LanguageCode(const SpeechVoiceList& voices, std::string_view entry) {
    static constexpr std::array<const char*, 12> kCodes{"0",   "804", "409", "40C", "407", "40E",
                                                        "410", "411", "412", "415", "419", "C0A"};
    // The first name found in the entry wins, and the system default sits at index 0. A language
    // past the twelfth slot of the table gives "0".
    for (std::size_t i = 0; i < voices.languageNames.size(); ++i)
        if (Contains(entry, voices.languageNames[i]))
            return i < kCodes.size() ? kCodes[i] : "0";
    return "0";
}

std::string GenderOf(const SpeechVoiceList& voices, std::string_view entry) {
    // The male word is tested first, so an entry holding both words counts as "Male".
    if (Contains(entry, voices.maleWord))
        return "Male";
    if (Contains(entry, voices.femaleWord))
        return "Female";
    return {};
}

std::string SpokenMarkup(std::string_view text, std::string_view code, std::string_view gender) {
    std::string spoken(text);
    // Example: "hi" with "409" and "Male" gives <pitch middle="7"><voice
    // required="Language=409;Gender=Male">hi</voice></pitch>. Code "0" or an empty gender leaves
    // only the pitch element.
    if (code != "0" && !gender.empty())
        spoken = "<voice required=\"Language=" + std::string(code) + ";Gender=" + std::string(gender) +
                 "\">" + spoken + "</voice>";
    return "<pitch middle=\"7\">" + spoken + "</pitch>";
}

std::string MarkupFor(const SpeechVoiceList& voices, std::string_view entry, std::string_view text) {
    return SpokenMarkup(text, LanguageCode(voices, entry), GenderOf(voices, entry));
}

bool TextHasContent(std::string_view utf8) {
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Any byte at or above 0x80 counts, so every non-ASCII UTF-8 character counts as content,
        // punctuation included.
        if (byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z'))
            return true;
    }
    return false;
}

bool CheckSpeechText(std::string_view utf8) {
    if (TextHasContent(utf8))
        return true;
    CurrentPrompts().ShowMessage(335, Icon::Warning);
    return false;
}

} // namespace marlinq
