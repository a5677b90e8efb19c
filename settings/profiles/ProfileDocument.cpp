/*
 * Converts a printer profile to and from its JSON text. ProfileToJson builds the text by hand with
 * fixed indentation, quoting every string through the JSON helper. ParseProfile reads the text
 * with rapidjson and checks each field in turn against fixed bounds, stopping at the first problem
 * with one readable message. The anonymous-namespace readers share the `error` out-parameter: each
 * sets it and returns false on failure, and ParseProfile then prefixes or replaces that message.
 * ProfilePage::Find and Profile::Page are linear lookups by name that the parser also uses to
 * refuse duplicates.
 */
#include "foundation/KVXJson.h"
#include "settings/profiles/Profile.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace marlinq::profiles {

namespace {

// ParseProfile refuses any file whose "format" differs from this, and any "version" other than
// this one.
constexpr const char* kFormat = "marlinq-profile";
constexpr int kVersion = 1;
// Bounds on what a file may hold: a real profile is a few kilobytes.
constexpr std::size_t kMaxText = 1u << 20;
// At most this many pages per file; kPageNames lists ten, so a file within bounds can hold every
// known page.
constexpr std::size_t kMaxPages = 16;
// Checked in ReadPage before any value of the page is read.
constexpr std::size_t kMaxValues = 128;
// Longest accepted key or string value in bytes, for both ReadString and ReadPage.
constexpr std::size_t kMaxString = 1024;

// The only page names ParseProfile accepts; one name outside this list fails the whole file.
const char* const kPageNames[] = {"basic",     "advanced", "emulation",      "power",    "language",
                                  "interface", "page",     "tago-interface", "hardware", "tago-power"};

// Exact, case-sensitive match against the list.
bool KnownPage(const std::string& name) {
    return std::find_if(std::begin(kPageNames), std::end(kPageNames),
                        [&](const char* n) { return name == n; }) != std::end(kPageNames);
}

std::string Quote(const std::string& text) {
    return kvx::CKVXJson::Quote(text);
}

using JsonValue = rapidjson::GenericValue<rapidjson::UTF8<>>;

// A missing member, a non-string and one longer than kMaxString all give the same message; `out`
// is only assigned on success.
bool ReadString(const JsonValue& object, const char* name, std::string& out, std::string& error) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() > kMaxString) {
        error = std::string("\"") + name + "\" is missing or no text";
        return false;
    }
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// Inclusive bounds: with 1 to 10000, "dpi": 203 passes, while 0 and 203.5 fail (a double is not
// IsInt).
bool ReadInt(const JsonValue& object, const char* name, int min, int max, int& out, std::string& error) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsInt() || it->value.GetInt() < min ||
        it->value.GetInt() > max) {
        error = std::string("\"") + name + "\" is missing or not a number from " + std::to_string(min) +
                " to " + std::to_string(max);
        return false;
    }
    out = it->value.GetInt();
    return true;
}

// Copies one page's pairs in file order; empty keys, over-long keys or values, non-string values
// and repeated keys are refused, and the caller drops the partly filled page.
bool ReadPage(const std::string& name, const JsonValue& object, ProfilePage& page, std::string& error) {
    if (!object.IsObject() || object.MemberCount() > kMaxValues) {
        error = "page \"" + name + "\" is no object of at most " + std::to_string(kMaxValues) + " values";
        return false;
    }
    page.name = name;
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
        std::string key(m->name.GetString(), m->name.GetStringLength());
        if (!m->value.IsString() || m->value.GetStringLength() > kMaxString || key.empty() ||
            key.size() > kMaxString) {
            error = "page \"" + name + "\": the value of \"" + key + "\" is no text";
            return false;
        }
        // A JSON object may repeat a key and rapidjson keeps both members, so a repeat is caught
        // here rather than read twice.
        if (page.Find(key)) {
            error = "page \"" + name + "\" names \"" + key + "\" twice";
            return false;
        }
        page.values.emplace_back(std::move(key),
                                 std::string(m->value.GetString(), m->value.GetStringLength()));
    }
    return true;
}

} // namespace

// The first value stored under `key`, or null; the pointer points into the page's own values.
const std::string* ProfilePage::Find(const std::string& key) const {
    for (const auto& [k, v] : values)
        if (k == key)
            return &v;
    return nullptr;
}

// The first page of that name, or null.
const ProfilePage* Profile::Page(const std::string& name) const {
    for (const ProfilePage& p : pages)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Writes pages and values in the profile's order, so load then save keeps that order. Each entry
// but the first is preceded by a comma, and an empty page closes on the same line as "name": {}.
std::string ProfileToJson(const Profile& profile) {
    std::string out = "{\n";
    out += "  \"format\": " + Quote(kFormat) + ",\n";
    out += "  \"version\": " + std::to_string(kVersion) + ",\n";
    out += "  \"printer\": {\n";
    out += "    \"model\": " + Quote(profile.model) + ",\n";
    out += "    \"family\": " + std::to_string(profile.family) + ",\n";
    out += "    \"dpi\": " + std::to_string(profile.dpi) + ",\n";
    out += "    \"firmware\": " + Quote(profile.firmware) + ",\n";
    out += "    \"port\": " + Quote(profile.port) + "\n";
    out += "  },\n";
    out += "  \"taken\": " + Quote(profile.taken) + ",\n";
    out += "  \"pages\": {";
    for (std::size_t p = 0; p < profile.pages.size(); ++p) {
        const ProfilePage& page = profile.pages[p];
        out += std::string(p ? "," : "") + "\n    " + Quote(page.name) + ": {";
        for (std::size_t i = 0; i < page.values.size(); ++i)
            out += std::string(i ? "," : "") + "\n      " + Quote(page.values[i].first) + ": " +
                   Quote(page.values[i].second);
        out += page.values.empty() ? "}" : "\n    }";
    }
    // A profile without pages ends as "pages": {}.
    out += profile.pages.empty() ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset) {
    // Clamped so an offset at or past the end never reads beyond the text.
    offset = std::min(offset, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::optional<Profile> ParseProfile(std::string_view text, std::string& error) {
    // The size is checked before any parsing work is done.
    if (text.size() > kMaxText) {
        error = "the file is larger than a profile can be (" + std::to_string(kMaxText) + " bytes)";
        return std::nullopt;
    }
    rapidjson::Document doc;
    // Iterative parsing: no recursion however deep a damaged file nests.
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                      text.size());
    // With encoding validation on, text that is not valid UTF-8 also lands here with its position.
    if (doc.HasParseError()) {
        const auto [line, column] = LineAndColumn(text, doc.GetErrorOffset());
        error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return std::nullopt;
    }
    if (!doc.IsObject()) {
        error = "the file holds no profile (no JSON object)";
        return std::nullopt;
    }
    // Looked up through a const view, so every iterator compared is of one kind.
    const JsonValue& root = doc;
    std::string format;
    int version = 0;
    // ReadString's message is replaced, so a missing "format" and a wrong one give the same
    // message.
    if (!ReadString(root, "format", format, error) || format != kFormat) {
        error = "the file is no printer profile (\"format\" is not \"" + std::string(kFormat) + "\")";
        return std::nullopt;
    }
    // Any integer from 1 to 1000 passes the range read first, so a later version gets its own
    // message below rather than a range error.
    if (!ReadInt(root, "version", 1, 1000, version, error))
        return std::nullopt;
    if (version != kVersion) {
        error = "the profile is of version " + std::to_string(version) + "; this program reads version " +
                std::to_string(kVersion);
        return std::nullopt;
    }
    Profile profile;
    const auto printer = root.FindMember("printer");
    if (printer == root.MemberEnd() || !printer->value.IsObject()) {
        error = "\"printer\" is missing";
        return std::nullopt;
    }
    const JsonValue& p = printer->value;
    // "taken" sits at the top level beside "printer", as ProfileToJson writes it; a failure in any
    // of the six reads gets the "printer record:" prefix.
    if (!ReadString(p, "model", profile.model, error) ||
        !ReadInt(p, "family", 0, 100000, profile.family, error) ||
        !ReadInt(p, "dpi", 1, 10000, profile.dpi, error) ||
        !ReadString(p, "firmware", profile.firmware, error) || !ReadString(p, "port", profile.port, error) ||
        !ReadString(root, "taken", profile.taken, error)) {
        error = "printer record: " + error;
        return std::nullopt;
    }
    const auto pages = root.FindMember("pages");
    // A "pages" object with more members than kMaxPages is refused before any page is read.
    if (pages == root.MemberEnd() || !pages->value.IsObject() || pages->value.MemberCount() > kMaxPages) {
        error = "\"pages\" is missing or holds more than " + std::to_string(kMaxPages) + " pages";
        return std::nullopt;
    }
    // Pages are kept in file order.
    for (auto m = pages->value.MemberBegin(); m != pages->value.MemberEnd(); ++m) {
        const std::string name(m->name.GetString(), m->name.GetStringLength());
        if (!KnownPage(name)) {
            // The name has no length check of its own, so only its first 64 bytes go into the
            // message.
            error = "no settings page is called \"" + name.substr(0, 64) + "\"";
            return std::nullopt;
        }
        // Page() finds the copy kept earlier, so a page given twice is refused rather than merged.
        if (profile.Page(name)) {
            error = "page \"" + name + "\" is given twice";
            return std::nullopt;
        }
        ProfilePage page;
        if (!ReadPage(name, m->value, page, error))
            return std::nullopt;
        profile.pages.push_back(std::move(page));
    }
    return profile;
}

} // namespace marlinq::profiles
