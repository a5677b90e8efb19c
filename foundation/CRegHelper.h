#pragma once

#include "foundation/XString.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvx {

// Value types as the registry named them.
enum RegValueType : int {
    kRegNone = 0,
    kRegSz = 1,
    kRegDword = 4,
    kRegQword = 11,
};

// One value of the machine-wide store, as ParseRegStore finds it.
struct RegValue {
    RegValueType type = kRegNone;
    std::string text;         // kRegSz
    std::uint64_t number = 0; // kRegDword, kRegQword
};

enum class RegLookup { Found, NoKey, NoValue, TooLarge };

// The machine-wide store is an INI file written by the administrator: the key is the section name
// ("[SOFTWARE\Vendor\Product]"), each value a "name=value" line; "dword:XXXXXXXX" (up to 8 hex digits)
// and "qword:XXXXXXXXXXXXXXXX" (up to 16) are numbers, anything else is text. Names compare ignoring case.
// `sizeOut` tells the digits found when a number is too large for its type.
RegLookup ParseRegStore(std::string_view text, std::string_view key, std::string_view valueName,
                        RegValue& out, int& sizeOut);

// Reads machine-wide values (what lived under HKEY_LOCAL_MACHINE) from the platform's settings store:
// $XDG_CONFIG_DIRS' first folder (default /etc/xdg), file "KORVANE/marlinq.conf".
class CRegHelper {
public:
    CRegHelper();
    explicit CRegHelper(std::string storeFile);

    static std::string DefaultStoreFile();
    const std::string& StoreFile() const { return m_storeFile; }

    // Text: strings unchanged, numbers as unsigned decimal; empty when missing.
    XStringW GetValue(const XStringW& key, const XStringW& valueName) const;
    RegValueType GetValueType(const XStringW& key, const XStringW& valueName) const;
    // Only text values; empty for numbers.
    XStringW GetValueText(const XStringW& key, const XStringW& valueName) const;
    // Only number values; false for text.
    bool GetValueInt(const XStringW& key, const XStringW& valueName, std::uint64_t& value) const;

private:
    bool Lookup(const char* tag, const XStringW& key, const XStringW& valueName, RegValue& out) const;

    std::string m_storeFile;
};

} // namespace kvx
