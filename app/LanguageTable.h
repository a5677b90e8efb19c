#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace marlinq::shell {

// The user-interface languages in the order of the "Select Language" choice.
constexpr int kLanguageCount = 12;
constexpr int kEnglishIndex = 2;
constexpr std::uint16_t kEnglishLangId = 0x0009;

struct LanguageEntry {
    const char* displayName;
    const char* packFile; // empty: the program's own (English) texts
    std::uint16_t langId;
};

// Entry for an index; nullptr outside 0..11.
const LanguageEntry* LanguageAt(int index);

// Which language index the system's primary language id (id AND 0x3FF) stands for; English for any
// language we have no pack for. Traditional Chinese shares its primary id with simplified Chinese,
// so only an explicit choice reaches index 1.
int LanguageIndexForSystemId(std::uint16_t primaryId);

// Which entry of the language choice to select for the active language id.
int LanguageIndexForActiveId(std::uint16_t langId);

// The primary language id for a POSIX locale name such as "de_DE.UTF-8" (0 when unknown).
std::uint16_t PrimaryLangIdForLocale(std::string_view locale);

// True when every pack file of the table exists (exists() is asked with the bare file name).
bool AllPacksPresent(const std::function<bool(const std::string&)>& exists);

// The outcome of applying a language: what becomes active and what is written back.
struct LanguageChoice {
    std::uint16_t activeLangId = kEnglishLangId;
    int storedIndex = kEnglishIndex; // the value written as "Language"
    std::string packFile;            // the pack that was loaded; empty for the program's own texts
};

// Decides the language for index (-1 follows the system). load() is asked to load a pack by file
// name and answers whether it worked; it is not called for English or for indexes without a pack.
LanguageChoice ChooseLanguage(int index, std::uint16_t systemPrimaryId,
                              const std::function<bool(const std::string&)>& load);

} // namespace marlinq::shell
