/*
 * Turns the markup a speech clip is built with into an espeak-ng voice name, a 0..100 pitch and
 * plain text. OpenElement peels one opening element off the front and returns its quoted attribute
 * along with the rest. RequiredValue picks one key from the voice's semicolon list, and
 * EspeakLanguageFor maps that language code. TranslateSpeechMarkup applies these from the outside
 * in: the pitch element first, then an optional voice element.
 */
#include "platform/SpeechMarkup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace platform {

namespace {

// Each opening literal runs up to and including the attribute's opening quote, so what follows it,
// up to kTagEnd, is the value itself.
constexpr std::string_view kPitchOpen = "<pitch middle=\"";
constexpr std::string_view kPitchClose = "</pitch>";
constexpr std::string_view kVoiceOpen = "<voice required=\"";
constexpr std::string_view kVoiceClose = "</voice>";
constexpr std::string_view kTagEnd = "\">";

// The pitch element counts in steps from -10 to +10 around the voice's own pitch; espeak-ng's
// pitch runs from 0 to 100 around 50. Three points a step keep "+7" bright but natural.
constexpr int kPitchBase = 50;
// Worked: 7 steps give 50 + 7*3 = 71. The clamp to -10..10 keeps the result within 20..80.
constexpr int kPitchPerStep = 3;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The attribute value of an element that starts text ("<name attr=\"VALUE\">"), and the rest
// after the element. nullopt when the element is not closed.
std::optional<std::pair<std::string_view, std::string_view>> OpenElement(std::string_view text,
                                                                         std::string_view open) {
    if (!StartsWith(text, open))
        return std::nullopt;
    text.remove_prefix(open.size());
    // The value ends at the first quote-and-bracket after the opening. For example, <pitch
    // middle="3">hi gives the pair ("3", "hi").
    const std::size_t end = text.find(kTagEnd);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::make_pair(text.substr(0, end), text.substr(end + kTagEnd.size()));
}

// "Language=409;Gender=Female" -> the value of one key (empty when absent).
std::string_view RequiredValue(std::string_view required, std::string_view key) {
    // Walks the ';'-separated pairs from left to right and returns the first whose key matches
    // exactly. A pair without '=' is skipped. For "Language=409;Gender=Female" and the key Gender,
    // the first pair does not match, everything up to the ';' is removed, and "Female" is
    // returned.
    while (!required.empty()) {
        const std::size_t cut = required.find(';');
        const std::string_view pair = required.substr(0, cut);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == key)
            return pair.substr(equals + 1);
        if (cut == std::string_view::npos)
            break;
        required.remove_prefix(cut + 1);
    }
    return {};
}

} // namespace

std::string EspeakLanguageFor(std::string_view code) {
    // Codes are compared as exact strings, so case matters: "40c" finds nothing.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kLanguages{{
        {"804", "cmn"},
        {"409", "en-us"},
        {"40C", "fr"},
        {"407", "de"},
        {"40E", "hu"},
        {"410", "it"},
        {"411", "ja"},
        {"412", "ko"},
        {"415", "pl"},
        {"419", "ru"},
        {"C0A", "es"},
    }};
    for (const auto& [known, language] : kLanguages)
        if (known == code)
            return std::string(language);
    return {};
}

std::optional<SpeechVoice> TranslateSpeechMarkup(std::string_view markup) {
    SpeechVoice voice;
    auto pitch = OpenElement(markup, kPitchOpen);
    if (!pitch || !EndsWith(pitch->second, kPitchClose))
        return std::nullopt;
    int steps = 0;
    const std::string_view number = pitch->first;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), steps);
    // The end check rejects anything after the digits, such as "3x". A number too large for int
    // sets an error here and is rejected rather than clamped.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    steps = std::clamp(steps, -10, 10);
    voice.pitch = kPitchBase + steps * kPitchPerStep;

    // The closing tag was checked at the very end of the markup, so cutting its length off the end
    // leaves exactly the inner part.
    std::string_view inner = pitch->second.substr(0, pitch->second.size() - kPitchClose.size());
    if (StartsWith(inner, kVoiceOpen)) {
        auto element = OpenElement(inner, kVoiceOpen);
        if (!element || !EndsWith(element->second, kVoiceClose))
            return std::nullopt;
        // A missing or unknown Language leaves the default "en" in place, but the gender variant
        // is still appended: Gender=Female alone gives "en+f3".
        const std::string language = EspeakLanguageFor(RequiredValue(element->first, "Language"));
        if (!language.empty())
            voice.voiceName = language;
        const std::string_view gender = RequiredValue(element->first, "Gender");
        // espeak-ng's voices are male by their nature; a variant gives the female one.
        if (gender == "Female")
            voice.voiceName += "+f3";
        else if (gender == "Male")
            voice.voiceName += "+m3";
        inner = element->second.substr(0, element->second.size() - kVoiceClose.size());
    }
    voice.text = std::string(inner);
    return voice;
}

} // namespace platform
