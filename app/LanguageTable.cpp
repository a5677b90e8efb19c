/*
 * Maps between the language choice's entries, pack files and language ids. An index into
 * kLanguages is a position in the choice. ChooseLanguage combines the system-id mapping, this
 * table and a caller-supplied loader to decide the active language and the stored index.
 */
#include "app/LanguageTable.h"

#include <array>
#include <cctype>

namespace marlinq::shell {

namespace {

// English has no pack file, so it never depends on a loader.
constexpr std::array<LanguageEntry, kLanguageCount> kLanguages{{
    {"Chinese - Simplified", "MQU_Chinese_S.qm", 0x0004},
    {"Chinese - Traditional", "MQU_Chinese_T.qm", 0x7C04},
    {"English", "", 0x0009},
    {"French", "MQU_French.qm", 0x000C},
    {"German", "MQU_German.qm", 0x0007},
    {"Hungarian", "MQU_Hungarian.qm", 0x000E},
    {"Italian", "MQU_Italian.qm", 0x0010},
    {"Japanese", "MQU_Japanese.qm", 0x0011},
    {"Korean", "MQU_Korean.qm", 0x0012},
    {"Polish", "MQU_Polish.qm", 0x0015},
    {"Russian", "MQU_Russian.qm", 0x0019},
    {"Spanish", "MQU_Spanish.qm", 0x000A},
}};

struct LocaleId {
    const char* code;
    std::uint16_t primaryId;
};

// ISO 639-1 codes of the languages Windows numbers as primary language ids that matter here.
constexpr std::array<LocaleId, 11> kLocaleIds{{
    {"zh", 0x04},
    {"de", 0x07},
    {"en", 0x09},
    {"es", 0x0A},
    {"fr", 0x0C},
    {"hu", 0x0E},
    {"it", 0x10},
    {"ja", 0x11},
    {"ko", 0x12},
    {"pl", 0x15},
    {"ru", 0x19},
}};

} // namespace

const LanguageEntry* LanguageAt(int index) {
    if (index < 0 || index >= kLanguageCount)
        return nullptr;
    return &kLanguages[static_cast<std::size_t>(index)];
}

int LanguageIndexForSystemId(std::uint16_t primaryId) {
    // This mapping must stay in step with the order of kLanguages; 0x09 and any unlisted id fall
    // to English.
    switch (primaryId) {
    case 0x04:
        return 0;
    case 0x07:
        return 4;
    case 0x0A:
        return 11;
    case 0x0C:
        return 3;
    case 0x0E:
        return 5;
    case 0x10:
        return 6;
    case 0x11:
        return 7;
    case 0x12:
        return 8;
    case 0x15:
        return 9;
    case 0x19:
        return 10;
    default:
        return kEnglishIndex;
    }
}

int LanguageIndexForActiveId(std::uint16_t langId) {
    for (int i = 0; i < kLanguageCount; ++i) {
        // English is skipped in the search and reached only as the fallback; the first other match
        // wins.
        if (i != kEnglishIndex && kLanguages[static_cast<std::size_t>(i)].langId == langId)
            return i;
    }
    return kEnglishIndex;
}

std::uint16_t PrimaryLangIdForLocale(std::string_view locale) {
    if (locale.size() < 2)
        return 0;
    const char code[3] = {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
                          static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1]))), 0};
    // Only the first two letters count, and only when no third letter follows: "de_DE.UTF-8" gives
    // 0x07, while "deu" and "C" give 0.
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2])))
        return 0; // a three-letter code is none of ours
    for (const LocaleId& entry : kLocaleIds) {
        if (std::string_view(entry.code) == code)
            return entry.primaryId;
    }
    return 0;
}

bool AllPacksPresent(const std::function<bool(const std::string&)>& exists) {
    for (const LanguageEntry& entry : kLanguages) {
        // Entries without a pack file are not checked.
        if (*entry.packFile == '\0')
            continue;
        if (!exists(entry.packFile))
            return false;
    }
    return true;
}

LanguageChoice ChooseLanguage(int index, std::uint16_t systemPrimaryId,
                              const std::function<bool(const std::string&)>& load) {
    LanguageChoice choice;
    std::uint16_t wanted = kEnglishLangId;
    // A negative index follows the system: the system id is the wanted language and its mapped
    // index is stored, so a German system stores 4.
    if (index < 0) {
        wanted = systemPrimaryId;
        index = LanguageIndexForSystemId(systemPrimaryId);
    } else if (const LanguageEntry* entry = LanguageAt(index)) {
        wanted = entry->langId;
    }
    choice.storedIndex = index;
    const LanguageEntry* entry = LanguageAt(index);
    // English, an index without a pack or a failed load keep the English defaults for activeLangId
    // and packFile. storedIndex still keeps the index, even an out-of-range one.
    if (wanted != kEnglishLangId && entry && *entry->packFile != '\0' && load(entry->packFile)) {
        choice.activeLangId = wanted;
        choice.packFile = entry->packFile;
    }
    return choice;
}

} // namespace marlinq::shell
