/*
 * Builds and checks the texts for BASIC program storage on the printer. Typed names for storing
 * are normalized, and names for delete and run are checked as given. It also forms the store,
 * list, delete and run command lines, splits a listing reply into program names, and counts upload
 * progress steps. Every function here is string or arithmetic work on its arguments; nothing talks
 * to the printer.
 */
#include "content/BasicCommands.h"

#include <algorithm>
#include <cctype>

namespace marlinq {

namespace {

constexpr std::size_t kLongestName = 24; // 20 characters and ".BAS"

// Printable ASCII without space, the quotes, the comma and the two wildcards.
bool IsPlainNameChar(unsigned char c) {
    return c > 0x20 && c < 0x7F && c != '\'' && c != '"' && c != ',' && c != '*' && c != '?';
}

} // namespace

// A match needs the storage's length, its letter in either case, and ':' second, so "a:" gives 1,
// "E:" gives 0, and "AB" gives -1. The size test runs first, so text shorter than two bytes is
// never indexed.
int BasStorageIndex(std::string_view text) {
    for (std::size_t i = 0; i < kBasStorages.size(); ++i) {
        const std::string_view s = kBasStorages[i];
        if (text.size() == s.size() && std::toupper(static_cast<unsigned char>(text[0])) == s[0] &&
            text[1] == ':')
            return static_cast<int>(i);
    }
    return -1;
}

BasNameCheck NormalizeBasName(std::string_view typed) {
    BasNameCheck check;
    // Blanks and tabs are dropped anywhere in the name, so " my prog " becomes "MYPROG".
    for (char c : typed)
        if (c != ' ' && c != '\t')
            check.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (check.name.empty()) {
        check.message = 352;
        return check;
    }
    if (!std::all_of(check.name.begin(), check.name.end(),
                     [](char c) { return IsPlainNameChar(static_cast<unsigned char>(c)); })) {
        check.message = 357;
        return check;
    }
    // ".BAS" found anywhere counts as present, so "X.BAS.TXT" gets no second suffix.
    if (check.name.find(".BAS") == std::string::npos)
        check.name += ".BAS";
    // The limit applies after the suffix is added: 21 typed characters become 25, which gives
    // message 350 with length 21, while the name is still filled in.
    if (check.name.size() > kLongestName) {
        check.message = 350;
        check.length = static_cast<int>(check.name.size()) - 4;
    }
    return check;
}

bool IsSendableProgramName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsPlainNameChar(static_cast<unsigned char>(c));
    });
}

std::string StoreBeginCommand(std::string_view storage, std::string_view name) {
    return "XS'" + std::string(storage) + std::string(name) + "'\r\n";
}

std::string ListCommand(std::string_view storage) {
    return "XN'" + std::string(storage) + "'\r\n";
}

std::string DeleteCommand(std::string_view storage, std::string_view name) {
    return "XD'" + std::string(storage) + std::string(name) + "'\r\n";
}

std::vector<std::string> DeleteAllCommands(std::string_view storage) {
    std::vector<std::string> commands{"XD'" + std::string(storage) + "*.BAS'\r\n"};
    // Index 0 is "E:"; any other storage text also gets the lower-case pattern.
    if (BasStorageIndex(storage) != 0)
        commands.push_back("XD'" + std::string(storage) + "*.bas'\r\n");
    return commands;
}

std::string RunCommand(std::string_view storage, std::string_view name) {
    return "ZB'" + std::string(storage) + std::string(name) + "'\r\n";
}

std::vector<std::string> SplitListing(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The "<=" reads the piece after the last comma. "A,,B," gives {"A","B"}, and an empty text
    // gives no names.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            names.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

int ProgressSteps(std::uint64_t length) {
    const std::uint64_t steps = length / kPieceSize;
    // 10000 bytes give 2 steps and 100 bytes give 1. Huge lengths are capped at the int maximum.
    return steps == 0 ? 1 : static_cast<int>(std::min<std::uint64_t>(steps, 0x7FFFFFFF));
}

} // namespace marlinq
