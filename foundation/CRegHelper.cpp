/*
 * Reads machine-wide settings from an INI-style file. Lookup loads at most 1 MiB, and
 * ParseRegStore scans it line by line for the first matching value in a matching section. The
 * getters then convert that RegValue to text or a number. Misses and oversize numbers are traced
 * with registry-style messages carrying code 2.
 */
#include "foundation/CRegHelper.h"

#include "foundation/XTraceLog.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace kvx {
namespace {

// Caps both the bytes read from the file and the text parsed.
constexpr std::size_t kMaxStoreBytes = 1024 * 1024;
constexpr int kErrorFileNotFound = 2; // the code a missing key gave

// Trailing '\r' is also trimmed so files with CRLF line ends parse the same.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Folds ASCII A–Z only; other bytes must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] | 0x20) : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] | 0x20) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// "dword:" / "qword:" numbers; false when the text is not one (then it is a string).
RegLookup ParseNumber(std::string_view value, RegValue& out, int& sizeOut) {
    // Example: "dword:1A" gives 26. A non-hex digit anywhere, even past the limit, turns the whole
    // value into text. Digits are only accumulated when within the limit, so 16 hex digits fill 64
    // bits without overflow.
    const bool dword = value.substr(0, 6) == "dword:";
    const std::size_t maxDigits = dword ? 8 : 16;
    std::string_view digits = value.substr(6);
    std::uint64_t number = 0;
    for (char c : digits) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            v = (c | 0x20) - 'a' + 10;
        if (v < 0) {
            out.type = kRegSz; // not a number after all: the whole text is the value
            out.text = std::string(value);
            return RegLookup::Found;
        }
        if (digits.size() <= maxDigits)
            number = number * 16 + static_cast<std::uint64_t>(v);
    }
    out.type = dword ? kRegDword : kRegQword;
    // "dword:" with no digits, or "dword:123456789" with 9 digits, is TooLarge with sizeOut 0 or
    // 9, and out.type still names the number kind.
    if (digits.empty() || digits.size() > maxDigits) {
        sizeOut = static_cast<int>(digits.size());
        return RegLookup::TooLarge;
    }
    out.number = number;
    return RegLookup::Found;
}

} // namespace

// Example: "[A]\nx = dword:10" with key "a" and name "X" gives a Dword of 16. Sections may repeat,
// and each header resets inKey. Only the first '=' splits name from value.
RegLookup ParseRegStore(std::string_view text, std::string_view key, std::string_view valueName,
                        RegValue& out, int& sizeOut) {
    out = RegValue{};
    sizeOut = 0;
    bool keyFound = false;
    bool inKey = false;
    text = text.substr(0, kMaxStoreBytes);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // A last line without '\n' is consumed whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            inKey =
                line.size() >= 2 && line.back() == ']' && EqualNoCase(line.substr(1, line.size() - 2), key);
            keyFound = keyFound || inKey;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inKey || equals == std::string_view::npos ||
            !EqualNoCase(Trim(line.substr(0, equals)), valueName))
            continue;
        const std::string_view value = Trim(line.substr(equals + 1));
        if (value.substr(0, 6) == "dword:" || value.substr(0, 6) == "qword:")
            return ParseNumber(value, out, sizeOut);
        out.type = kRegSz;
        out.text = std::string(value);
        return RegLookup::Found;
    }
    // NoValue means some header matched but no line in it named the value.
    return keyFound ? RegLookup::NoValue : RegLookup::NoKey;
}

CRegHelper::CRegHelper() : m_storeFile(DefaultStoreFile()) {}

CRegHelper::CRegHelper(std::string storeFile) : m_storeFile(std::move(storeFile)) {}

// Only the part of XDG_CONFIG_DIRS before the first ':' is used. Example: "/opt/cfg:/etc/xdg"
// gives "/opt/cfg" plus the fixed file path; an empty or relative first entry falls back to
// /etc/xdg.
std::string CRegHelper::DefaultStoreFile() {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string first =
        dirs != nullptr ? std::string(dirs).substr(0, std::string(dirs).find(':')) : std::string();
    if (first.empty() || first.front() != '/')
        first = "/etc/xdg";
    return first + "/KORVANE/marlinq.conf";
}

// A missing or unreadable file leaves text empty, which parses as NoKey and is traced as a missing
// key.
bool CRegHelper::Lookup(const char* tag, const XStringW& key, const XStringW& valueName,
                        RegValue& out) const {
    std::ifstream file(m_storeFile, std::ios::binary);
    std::string text;
    if (file) {
        text.resize(kMaxStoreBytes);
        file.read(text.data(), static_cast<std::streamsize>(kMaxStoreBytes));
        // gcount shrinks the buffer to the bytes actually read.
        text.resize(static_cast<std::size_t>(file.gcount()));
    }
    int size = 0;
    switch (ParseRegStore(text, Narrow(key), Narrow(valueName), out, size)) {
    case RegLookup::Found:
        return true;
    case RegLookup::NoKey:
        XTraceLog::TraceError(kGeneralLogId, tag, __LINE__, u"RegOpenKeyEx(GetLastError:%d)",
                              kErrorFileNotFound);
        return false;
    case RegLookup::NoValue:
        XTraceLog::TraceError(kGeneralLogId, tag, __LINE__, u"RegQueryValueEx(GetLastError:%d), %@",
                              kErrorFileNotFound, valueName);
        return false;
    case RegLookup::TooLarge:
        XTraceLog::TraceError(kGeneralLogId, tag, __LINE__,
                              out.type == kRegDword ? u"REG_DWORD ERROR_MORE_DATA, size:%d\n"
                                                    : u"REG_QWORD ERROR_MORE_DATA, size:%d\n",
                              size);
        return false;
    }
    return false;
}

// Numbers are printed as unsigned decimal, so a dword of FFFFFFFF gives "4294967295".
XStringW CRegHelper::GetValue(const XStringW& key, const XStringW& valueName) const {
    RegValue value;
    if (!Lookup("CRegHelper::GetValue", key, valueName, value))
        return {};
    if (value.type == kRegSz)
        return Widen(value.text);
    return Widen(std::to_string(value.number));
}

RegValueType CRegHelper::GetValueType(const XStringW& key, const XStringW& valueName) const {
    RegValue value;
    return Lookup("CRegHelper::GetValueType", key, valueName, value) ? value.type : kRegNone;
}

XStringW CRegHelper::GetValueText(const XStringW& key, const XStringW& valueName) const {
    RegValue value;
    if (!Lookup("CRegHelper::GetValueText", key, valueName, value) || value.type != kRegSz)
        return {};
    return Widen(value.text);
}

// result is left untouched when false is returned.
bool CRegHelper::GetValueInt(const XStringW& key, const XStringW& valueName, std::uint64_t& result) const {
    RegValue value;
    if (!Lookup("CRegHelper::GetValueInt", key, valueName, value) || value.type == kRegSz)
        return false;
    result = value.number;
    return true;
}

} // namespace kvx
