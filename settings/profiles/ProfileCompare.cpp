/*
 * Decides which profile values take part in diff and apply, and fits a profile to a printer.
 * IsDescriptive marks keys that only describe the printer and are never compared. IsLengthKey
 * marks the dot-valued keys that unit conversion scales. SplitNames and SelectPages turn a
 * "--pages" list into checked page names. Compare walks the wanted pages and lists values that
 * differ. FitProfile refuses a profile from another family, and scales lengths to a new dpi only
 * when asked.
 */
#include "settings/profiles/ProfileCompare.h"

#include <charconv>
#include <cmath>

namespace marlinq::profiles {

bool IsDescriptive(const std::string& page, const std::string& key) {
    if (page == "basic" || page == "page")
        return key == "unit";
    if (page == "language")
        return key == "codepage.name" || key == "ics.name";
    if (page == "interface")
        return key == "mac" || key == "pin";
    if (page == "hardware")
        return key == "version";
    return false;
}

bool IsLengthKey(const std::string& page, const std::string& key) {
    if (page == "basic")
        return key == "width" || key == "height" || key == "tearoff" || key == "offset";
    if (page == "page")
        return key == "width" || key == "length" || key == "gap" || key == "hmargin" || key == "vmargin" ||
               key == "offset" || key == "tearoff";
    return false;
}

// Empty items are dropped: "a,,b," gives {"a","b"}, and "" gives no names.
std::vector<std::string> SplitNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string::npos ? list.size() : comma;
        // Skips empty items such as the one between two adjacent commas.
        if (end > start)
            names.push_back(list.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

// Each named page must exist in the profile, and names are kept in the order given. Without names,
// every page is used except "hardware".
bool SelectPages(const Profile& profile, const std::vector<std::string>& named,
                 std::vector<std::string>& pages, std::string& error) {
    pages.clear();
    if (named.empty()) {
        for (const ProfilePage& p : profile.pages)
            if (p.name != "hardware")
                pages.push_back(p.name);
        return true;
    }
    for (const std::string& name : named) {
        if (!profile.Page(name)) {
            error = "the profile has no page \"" + name + "\"";
            return false;
        }
        pages.push_back(name);
    }
    return true;
}

std::vector<Difference> Compare(const Profile& printer, const Profile& wanted,
                                const std::vector<std::string>& pages) {
    std::vector<Difference> differences;
    // Follows the profile's page order. A page named twice in pages is still compared once,
    // because selected is only a flag.
    for (const ProfilePage& page : wanted.pages) {
        bool selected = false;
        for (const std::string& p : pages)
            selected = selected || p == page.name;
        if (!selected)
            continue;
        const ProfilePage* has = printer.Page(page.name);
        for (const auto& [key, value] : page.values) {
            // An empty wanted value means "no value" and never produces a difference.
            if (value.empty() || IsDescriptive(page.name, key))
                continue;
            const std::string* current = has ? has->Find(key) : nullptr;
            // A page or key the printer lacks counts as a difference, with the printer side shown
            // as an empty string.
            if (!current || *current != value)
                differences.push_back({page.name, key, current ? *current : std::string(), value});
        }
    }
    return differences;
}

namespace {

// A whole number of dots, with an optional sign; the sign is kept as written ("+0" stays signed).
bool ScaleDots(std::string& value, int from, int to) {
    std::string_view digits = value;
    std::string sign;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        sign = std::string(1, digits[0]);
        digits.remove_prefix(1);
    }
    long long dots = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), dots);
    // The whole text after the sign must be digits, and at most 1000000, so "12mm" or "" is
    // refused.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || dots > 1000000)
        return false;
    // Rounds to nearest: 100 dots at 203 dpi to 300 dpi is 100*300/203 = 147.78, which gives
    // "148"; "-8" keeps its "-".
    const long long scaled = std::llround(static_cast<double>(dots) * to / from);
    value = sign + std::to_string(scaled);
    return true;
}

} // namespace

// Checks family and dpi and, when allowed, scales length keys. On success, wanted.dpi equals dpi.
bool FitProfile(Profile& wanted, int family, int dpi, bool convertUnits, std::string& error) {
    if (wanted.family != family) {
        error = "the profile is of a family-" + std::to_string(wanted.family) + " printer (" + wanted.model +
                "); this printer is of family " + std::to_string(family);
        return false;
    }
    if (wanted.dpi == dpi)
        return true;
    if (!convertUnits) {
        error = "the profile's lengths are dots at " + std::to_string(wanted.dpi) +
                " dpi; this printer prints " + std::to_string(dpi) + " dpi (--convert-units scales them)";
        return false;
    }
    for (ProfilePage& page : wanted.pages)
        for (auto& [key, value] : page.values)
            if (IsLengthKey(page.name, key) && !value.empty() && !ScaleDots(value, wanted.dpi, dpi)) {
                error = page.name + "." + key + ": \"" + value + "\" is no whole number of dots";
                return false;
            }
    // Set only after every length was scaled, so a refused profile keeps its old dpi.
    wanted.dpi = dpi;
    return true;
}

} // namespace marlinq::profiles
