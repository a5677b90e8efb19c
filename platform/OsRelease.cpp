/*
 * Parses os-release text line by line into a name, a version and a pretty name, filling in
 * defaults. It also takes the kernel's major and minor numbers from uname's release. DescribeOs
 * reads the first os-release file that opens and then calls uname.
 */
#include "platform/OsRelease.h"

#include <fstream>
#include <iterator>
#include <sys/utsname.h>

namespace platform {
namespace {

constexpr std::size_t kMaxText = 64 * 1024;
constexpr int kMaxVersionPart = 1000000;

// Only a value wrapped in matching quotes is unquoted. Inside double quotes a backslash keeps the
// next character, so "a\"b" gives a"b; single quotes keep backslashes.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        const char quote = value.front();
        value = value.substr(1, value.size() - 2);
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (quote == '"' && value[i] == '\\' && i + 1 < value.size())
                ++i;
            out += value[i];
        }
        return out;
    }
    return std::string(value);
}

// Every leading digit is consumed, but the value stops growing once it reaches kMaxVersionPart, so
// a long run cannot overflow. "123abc" gives 123 and leaves "abc".
bool ReadNumber(std::string_view& text, int& value) {
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        if (value < kMaxVersionPart)
            value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

} // namespace

OsDescription ParseOsRelease(std::string_view text) {
    OsDescription out;
    text = text.substr(0, kMaxText);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes the rest of the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t equals = line.find('=');
        // When a key repeats, the later line overwrites the earlier one.
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, equals);
        const std::string value = Unquote(line.substr(equals + 1));
        if (key == "NAME")
            out.name = value;
        else if (key == "VERSION_ID")
            out.versionId = value;
        else if (key == "PRETTY_NAME")
            out.prettyName = value;
    }
    if (out.name.empty())
        out.name = "Linux";
    if (out.prettyName.empty())
        out.prettyName = out.versionId.empty() ? out.name : out.name + " " + out.versionId;
    return out;
}

bool ParseKernelVersion(std::string_view release, int& major, int& minor) {
    // "6.1.0-18" gives 6 and 1. "6" and "6-rc" return false after setting major.
    if (!ReadNumber(release, major) || release.empty() || release.front() != '.')
        return false;
    release.remove_prefix(1);
    return ReadNumber(release, minor);
}

OsDescription DescribeOs() {
    std::string text;
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            continue;
        text.resize(kMaxText);
        file.read(text.data(), static_cast<std::streamsize>(kMaxText));
        // gcount gives the bytes actually read, so a short file shrinks the buffer to its length.
        text.resize(static_cast<std::size_t>(file.gcount()));
        break;
    }
    OsDescription out = ParseOsRelease(text);
    utsname names{};
    if (::uname(&names) == 0) {
        out.kernelRelease = names.release;
        // Its result is ignored; a release that does not parse leaves the numbers at 0 or partly
        // set.
        ParseKernelVersion(out.kernelRelease, out.kernelMajor, out.kernelMinor);
    }
    return out;
}

} // namespace platform
