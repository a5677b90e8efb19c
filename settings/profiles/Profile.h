#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marlinq::profiles {

// One settings page as "settings get PAGE --json" shows it, in the page's order.
struct ProfilePage {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    const std::string* Find(const std::string& key) const;
};

// A printer's settings with the printer they came from. Lengths are in dots at `dpi`.
struct Profile {
    std::string model;
    int family = 0;
    int dpi = 0;
    std::string firmware;
    std::string port;
    std::string taken; // UTC, as 2026-01-31T12:00:00Z
    std::vector<ProfilePage> pages;

    const ProfilePage* Page(const std::string& name) const;
};

// The document as written to a file (UTF-8 JSON, one value per line).
std::string ProfileToJson(const Profile& profile);

// Reads a document; none, with the message ("line L, column C: ..." where the text is damaged), when
// it is no profile. Never reads past the text and keeps nesting and sizes bounded.
std::optional<Profile> ParseProfile(std::string_view text, std::string& error);

// Line and column (both from 1) of a byte offset in a text.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset);

} // namespace marlinq::profiles
