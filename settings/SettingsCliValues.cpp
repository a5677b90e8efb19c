/*
 * Turns command-line words into settings values and prints values back. SplitAssignments breaks
 * KEY=VALUE words into ordered pairs and rejects malformed or repeated keys. ParseIntIn,
 * ChoiceIndex and ParseFlag then check each value; ChoiceIndex falls back on ParseIntIn, so a
 * choice can be given by word or by its index. NamedValues collects entries in the order added and
 * renders them either as escaped key=value lines or as one JSON object.
 */
#include "settings/SettingsCliValues.h"

#include "foundation/KVXJson.h"

#include <charconv>
#include <cstdio>

namespace marlinq::cli_values {

bool SplitAssignments(const std::vector<std::string>& words, std::size_t first, Assignments& out,
                      std::string& error) {
    // Words before `first` are skipped. Pairs are appended to `out`, so on failure it still holds
    // the pairs accepted before the bad word.
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string& w = words[i];
        const std::size_t eq = w.find('=');
        // Rejects a word with no '=', an empty key ("=5") or an empty value ("speed="). The first
        // '=' splits, so "a=b=c" gives key "a" and value "b=c".
        if (eq == std::string::npos || eq == 0 || eq + 1 == w.size()) {
            error = "\"" + w + "\" is not KEY=VALUE";
            return false;
        }
        std::string key = w.substr(0, eq);
        // The duplicate check is a linear scan over every pair already in `out`, including any the
        // caller put there before the call.
        for (const auto& [k, v] : out)
            if (k == key) {
                error = "\"" + key + "\" is given twice";
                return false;
            }
        out.emplace_back(std::move(key), w.substr(eq + 1));
    }
    return true;
}

bool ParseIntIn(const std::string& text, int min, int max, int& value) {
    // Eleven characters fit "-2147483648"; longer text is refused before parsing.
    if (text.empty() || text.size() > 11)
        return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars takes no leading '+' or blanks, and trailing text such as "5x" leaves `end` short
    // of the end, so both fail; `value` is left untouched on any failure.
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        return false;
    value = v;
    return true;
}

int ChoiceIndex(const std::vector<const char*>& words, const std::string& value) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (value == words[i])
            return static_cast<int>(i);
    int index = -1;
    // Example: with {"web","continuous","mark"}, "mark" matches as word 2 and "1" as index 1; "3"
    // is outside [0, 2] and gives -1. An empty list makes max -1, so every number fails.
    if (ParseIntIn(value, 0, static_cast<int>(words.size()) - 1, index))
        return index;
    return -1;
}

bool ParseFlag(const std::string& text, bool& value) {
    if (text == "1" || text == "on" || text == "yes") {
        value = true;
        return true;
    }
    if (text == "0" || text == "off" || text == "no") {
        value = false;
        return true;
    }
    return false;
}

std::string JsonQuote(const std::string& text) {
    return kvx::CKVXJson::Quote(text);
}

void NamedValues::Add(std::string key, std::string value, bool quoted) {
    m_entries.push_back({std::move(key), std::move(value), quoted});
}

std::string NamedValues::Text(bool json) const {
    std::string out;
    if (json) {
        out = "{";
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& e = m_entries[i];
            // Values added with quoted=false are inserted verbatim, so they must already be valid
            // JSON such as a number or true/false.
            out += (i ? "," : "") + JsonQuote(e.key) + ":" + (e.quoted ? JsonQuote(e.value) : e.value);
        }
        return out + "}\n";
    }
    // Printer texts never reach the terminal raw: control bytes are shown as \xHH.
    for (const Entry& e : m_entries) {
        out += e.key + "=";
        for (unsigned char c : e.value) {
            // Example: a value "a\tb" is written as "a\x09b". Bytes of 0x80 and up pass through
            // unchanged.
            if (c < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
        out += "\n";
    }
    return out;
}

} // namespace marlinq::cli_values
