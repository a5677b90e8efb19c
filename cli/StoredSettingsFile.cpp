/*
 * Loads an INI-style file into a name-to-text map when constructed, then answers integer lookups
 * from that map. Only keys under the [CurrentSettings] header are kept. Comments, blank lines,
 * other sections and lines without '=' are skipped, and a repeated key keeps its last value. A
 * missing or unreadable file leaves the map empty, so every ReadInt returns its default.
 */
#include "StoredSettingsFile.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

namespace cli {

namespace {

// Strips spaces, tabs and CR from both ends, so files with CR LF line ends read the same; an
// all-blank line becomes empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

StoredSettingsFile::StoredSettingsFile() : StoredSettingsFile(DefaultPath()) {}

StoredSettingsFile::StoredSettingsFile(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            // Any other header ends the section; the match is exact after trimming, so "[
            // CurrentSettings ]" does not count.
            inSection = line == "[CurrentSettings]";
            continue;
        }
        const auto equals = line.find('=');
        if (inSection && equals != std::string::npos)
            m_values[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
    }
}

int StoredSettingsFile::ReadInt(const std::string& name, int defaultValue) const {
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return defaultValue;
    int value = 0;
    const std::string& text = it->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "12" gives 12, while "12px", an empty value or a number out of
    // int range give the default.
    return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string StoredSettingsFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // Only an absolute XDG_CONFIG_HOME is used; an empty or relative one falls back to
    // HOME/.config, and with no HOME the path is empty.
    if (config && *config == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return {};
        folder = std::string(home) + "/.config";
    }
    return folder + "/KORVANE/marlinq.conf";
}

} // namespace cli
